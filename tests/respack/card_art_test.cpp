/*
 * Checks the card art libraries against picture names built here on their own. It covers the faces
 * and suit symbols of each deck style in two sizes, the program's own bitmaps and PNGs, every card
 * back both upright and turned, and the background JPEGs. A name is a rank-and-suit stem plus a
 * code for the style, taken from exception tables where they apply, and the library file is chosen
 * from the style number. A wrong size does not stop a test: each such name is collected and
 * reported once in TearDown. The last test tells library faces, stored with an ellipse of colours
 * complemented, from the program's own faces stored plain.
 */
#include "presentation/resources/resource_library.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace torlin::presentation {
namespace {

// The names the program looks up, written out here on their own so that a slip in the
// generators' tables shows up as a missing picture.
constexpr std::array<const char*, 48> baseCodes{
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat", "Old", "Par", "Roy", "Sha",
    "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2", "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF",
    "Bel", "Dia", "Kny", "Pas", "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

// Styles whose number faces use another style's code. Style 6, whose base code is Cor, draws its
// pips as Mod, so its seven of one suit is "Ch07Mod".
const std::map<int, std::string> pipExceptions{{6, "Mod"},  {7, "Mod"},  {10, "Mod"}, {13, "Mod"},
                                               {19, "Hea"}, {20, "Hea"}, {25, "Rhi"}, {27, "Big"}};
// The same for aces. Style 6 keeps Cor here, while style 25 keeps its own Boy although its pips
// use Rhi.
const std::map<int, std::string> aceExceptions{{6, "Cor"},  {7, "Mod"},  {10, "Mod"}, {13, "Mod"},
                                               {19, "Hea"}, {20, "Hea"}, {25, "Boy"}, {27, "USR"}};

std::string pipCode(int style) {
    const auto found = pipExceptions.find(style);
    // Falls back to the base code when the style has no exception.
    return found != pipExceptions.end() ? found->second : baseCodes[style];
}
std::string aceCode(int style) {
    const auto found = aceExceptions.find(style);
    return found != aceExceptions.end() ? found->second : baseCodes[style];
}
// Symbols follow the pip codes, except that style 11 uses Mod; style 19 symbols therefore read
// "CherHea".
std::string symbolCode(int style) { return style == 11 ? "Mod" : pipCode(style); }
// Wide styles have large faces 146 pixels across; the rest are 126.
bool isWide(int style) { return style <= 27 || style == 40 || style == 45; }
// Styles 1 to 31 live in library A, 32 to 39 in B, and 40 and above in C.
std::string libraryOf(int style) {
    if (style <= 31) return "QimCards06A.dll";
    return style <= 39 ? "QimCards06B.dll" : "QimCards06C.dll";
}

struct Card {
    std::string stem;
    bool court;
    bool ace;
};

std::vector<Card> allCards() {
    std::vector<Card> cards;
    // Nine ranks times four suits gives 36 cards, each stem written suit first, as in "Bu3Q".
    // Ranks starting with 2, 3 or 4 are court cards, and number ranks start with 0 or 1.
    for (const std::string rank : {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"}) {
        for (const std::string suit : {"Ch", "Bu", "Kr", "Pi"}) {
            cards.push_back({suit + rank, rank[0] >= '2' && rank[0] <= '4', rank == "5A"});
        }
    }
    return cards;
}

std::string faceName(int style, const Card& card) {
    // Court cards always take the base code; aces and number cards go through their exception
    // tables. For style 25 this gives "Pi2JBoy", "Pi5ABoy" and "Pi09Rhi".
    return card.stem + (card.court ? std::string(baseCodes[style]) : card.ace ? aceCode(style) : pipCode(style));
}

const std::array<std::string, 4> symbolStems{"Cher", "Bubi", "Kres", "Piki"};
// The first seven backs serve the program's own art and most styles; styles 8 to 11 use all ten.
const std::array<std::string, 10> backStems{"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                            "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
const std::array<std::string, 12> backCodes{"Cl1", "Cl2", "Car", "Cro", "Che", "Dia",
                                            "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

QSize largeFace(bool wide) { return wide ? QSize(146, 198) : QSize(126, 198); }
QSize turned(QSize size) { return size.transposed(); }

class CardArtTest : public ::testing::Test {
protected:
    // Opened libraries are cached in a static map for the whole run, so each file is opened once
    // across all tests. The returned reference stays valid because inserting into a std::map does
    // not move its elements.
    static const ResourceLibrary& library(const std::string& name) {
        static std::map<std::string, ResourceLibrary> opened;
        auto found = opened.find(name);
        if (found == opened.end()) {
            found = opened.emplace(name, ResourceLibrary::openFile(std::string(TORLIN_LIBRARY_DIR) + "/" + name)).first;
        }
        return found->second;
    }

    static QImage decoded(const std::optional<std::string>& bytes, const char* format) {
        // A missing resource gives a null 0 by 0 image, so expectSize records it just like a
        // picture of the wrong size.
        if (!bytes) return {};
        return QImage::fromData(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size())), format);
    }

    static QImage png(const std::string& libraryName, const std::string& name) {
        return decoded(library(libraryName).read(ResourceType::rcData(), name), "PNG");
    }
    static QImage bitmap(const std::string& libraryName, const std::string& name) {
        return decoded(library(libraryName).readBitmapFile(name), "BMP");
    }
    static QImage jpeg(const std::string& libraryName, const std::string& name) {
        return decoded(library(libraryName).read(ResourceType::jpeg(), name), "JPG");
    }

    // Collects every name whose picture is missing or of another size, for one report.
    void expectSize(const QImage& picture, QSize size, const std::string& name) {
        if (picture.size() != size) wrong_.push_back(name);
    }
    void TearDown() override {
        // Reports how many names failed and the first of them.
        EXPECT_TRUE(wrong_.empty()) << wrong_.size() << " pictures missing or of a wrong size, first "
                                    << (wrong_.empty() ? "" : wrong_.front());
    }

    std::vector<std::string> wrong_;
};

TEST_F(CardArtTest, LibrariesOpen) {
    for (const char* name :
         {"TorlinOwn.dll", "QimCards06A.dll", "QimCards06B.dll", "QimCards06C.dll", "QimBackG03.dll"}) {
        EXPECT_TRUE(library(name).isOpen()) << name;
    }
}

TEST_F(CardArtTest, EveryLibraryStyleHasItsFacesAndSymbolsAsPngInBothSizes) {
    // Starts at style 1, since style 0 with its empty code is the program's own art, checked
    // separately.
    for (int style = 1; style < static_cast<int>(baseCodes.size()); ++style) {
        const std::string file = libraryOf(style);
        for (const Card& card : allCards()) {
            const std::string name = faceName(style, card);
            expectSize(png(file, name), QSize(69, 94), name);
            expectSize(png(file, name + "B"), largeFace(isWide(style)), name + "B");
        }
        for (const std::string& stem : symbolStems) {
            const std::string name = stem + symbolCode(style);
            expectSize(png(file, name), QSize(20, 20), name);
            expectSize(png(file, name + "B"), QSize(40, 40), name + "B");
        }
    }
}

TEST_F(CardArtTest, OwnArtHasSmallBitmapsAndLargePngs) {
    const std::string own = "TorlinOwn.dll";
    for (const Card& card : allCards()) {
        // The program's own small pictures are BMPs and its large ones are PNGs. Its large faces
        // are always the wide 146 by 198.
        expectSize(bitmap(own, card.stem), QSize(69, 94), card.stem);
        expectSize(png(own, card.stem + "B"), QSize(146, 198), card.stem + "B");
    }
    for (const std::string& stem : symbolStems) {
        expectSize(bitmap(own, stem), QSize(20, 20), stem);
        expectSize(png(own, stem + "B"), QSize(40, 40), stem + "B");
    }
    for (int picture = 0; picture < 7; ++picture) {
        const std::string& stem = backStems[picture];
        expectSize(bitmap(own, stem), QSize(69, 94), stem);
        // The R forms are turned, so their width and height swap.
        expectSize(bitmap(own, stem + "R"), QSize(94, 69), stem + "R");
        expectSize(png(own, stem + "B"), QSize(146, 198), stem + "B");
        expectSize(png(own, stem + "RB"), QSize(198, 146), stem + "RB");
    }
}

TEST_F(CardArtTest, SmallOwnSymbolsLieOnTheTransparentSilver) {
    for (const std::string& stem : symbolStems) {
        const QImage symbol = bitmap("TorlinOwn.dll", stem);
        ASSERT_FALSE(symbol.isNull()) << stem;
        // The corner carries the silver used as the transparent colour; pixel (10, 10) must differ
        // from it, showing that a symbol is drawn there.
        EXPECT_EQ(symbol.pixel(0, 0), qRgb(192, 192, 192)) << stem;
        EXPECT_NE(symbol.pixel(10, 10), qRgb(192, 192, 192)) << stem;
    }
}

TEST_F(CardArtTest, EveryBackStyleHasItsBacksUprightAndTurnedInEveryForm) {
    const std::string file = "QimCards06B.dll";
    const std::vector<std::pair<std::string, QSize>> forms{
        {"", QSize(69, 94)}, {"B", QSize(146, 198)}, {"U", QSize(126, 198)}};
    for (int style = 1; style <= 12; ++style) {
        // Styles 8 to 11 have ten backs; the others have seven.
        const int pictures = style >= 8 && style <= 11 ? 10 : 7;
        for (int picture = 0; picture < pictures; ++picture) {
            for (const auto& [suffix, size] : forms) {
                const std::string upright = backStems[picture] + backCodes[style - 1] + suffix;
                // Turned names put R right after the stem, as in "Ob01MoRCl1B", and their sizes
                // swap.
                const std::string sideways = backStems[picture] + "R" + backCodes[style - 1] + suffix;
                expectSize(png(file, upright), size, upright);
                expectSize(png(file, sideways), turned(size), sideways);
            }
        }
    }
    // The program's own backs for narrow decks.
    for (int picture = 0; picture < 7; ++picture) {
        expectSize(png(file, backStems[picture] + "U"), QSize(126, 198), backStems[picture] + "U");
        expectSize(png(file, backStems[picture] + "RU"), QSize(198, 126), backStems[picture] + "RU");
    }
}

TEST_F(CardArtTest, EveryBackgroundIsAJpegForTheSmallAndTheLargerWindows) {
    const std::array<std::string, 7> tints{"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
    const auto check = [&](const std::string& file, const std::string& name) {
        expectSize(jpeg(file, name), QSize(760, 500), name);
        const QImage large = jpeg(file, name + "B");
        // Large enough for the largest fixed window, so that it is never enlarged there.
        if (large.width() < 1520 || large.height() < 1000) wrong_.push_back(name + "B");
    };
    for (int set = 1; set <= 10; ++set) {
        for (int tint = 0; tint < 7; ++tint) {
            // Set 2 is checked without its first tint.
            if (set == 2 && tint == 0) continue;
            // Sets below 10 get a leading zero: set 3 with tint Or gives "Fon03Or".
            check("QimBackG03.dll", "Fon" + std::string(set < 10 ? "0" : "") + std::to_string(set) + tints[tint]);
        }
    }
    check("TorlinOwn.dll", "FonG");
}

// The ellipse inscribed 10 pixels inside a face, every pixel whose centre lies in it
// complemented: how library faces are stored and how the program restores them.
QImage complemented(QImage face) {
    // In RGB32 the alpha byte is 0xff, so XOR with 0xffffff complements the three colour channels
    // and leaves alpha alone.
    face = face.convertToFormat(QImage::Format_RGB32);
    const double cx = face.width() / 2.0;
    const double cy = face.height() / 2.0;
    // The radii leave 10 pixels at each side: a 69 by 94 face gives rx 24.5 and ry 37.
    const double rx = (face.width() - 20) / 2.0;
    const double ry = (face.height() - 20) / 2.0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            // Complementing twice gives back the original, so the same function both makes and
            // undoes the stored form.
            if (dx * dx + dy * dy <= 1) face.setPixel(x, y, face.pixel(x, y) ^ 0xffffffu);
        }
    }
    return face;
}

// How sharply colours change across the ellipse's edge, as the median over points along it:
// a picture drawn as a whole changes little there; one with the inside complemented changes
// a lot. Only the slanting stretches are sampled, well inside the card, where no deck draws
// a border line.
double edgeContrast(const QImage& face) {
    const double cx = face.width() / 2.0;
    const double cy = face.height() / 2.0;
    const double rx = (face.width() - 20) / 2.0;
    const double ry = (face.height() - 20) / 2.0;
    std::vector<int> steps;
    constexpr int samples = 120;
    for (int i = 0; i < samples; ++i) {
        const double angle = 2 * std::numbers::pi * i / samples;
        // Keeps only angles with both |cos| and |sin| at least 0.4, roughly 24 to 66 degrees
        // within each quadrant. Of the 120 angles, 3 degrees apart, 60 pass.
        if (std::abs(std::cos(angle)) < 0.4 || std::abs(std::sin(angle)) < 0.4) continue;
        const auto at = [&](double grow) {
            return face.pixel(static_cast<int>(cx + (rx + grow) * std::cos(angle)),
                              static_cast<int>(cy + (ry + grow) * std::sin(angle)));
        };
        // Samples 1.5 pixels inside and outside the ellipse along the same ray. The step is the
        // sum of absolute channel differences, from 0 to 765.
        const QRgb inside = at(-1.5);
        const QRgb outside = at(1.5);
        steps.push_back(std::abs(qRed(inside) - qRed(outside)) + std::abs(qGreen(inside) - qGreen(outside)) +
                        std::abs(qBlue(inside) - qBlue(outside)));
    }
    // Takes the median of the 60 steps, so a few points where a deck's drawing crosses the edge do
    // not decide the result.
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

TEST_F(CardArtTest, LibraryFacesCarryTheInvertedEllipseAndOwnFacesDoNot) {
    const auto numberCards = [] {
        std::vector<Card> cards = allCards();
        // Keeps only the 20 number cards, sixes to tens.
        std::erase_if(cards, [](const Card& card) { return card.court || card.ace; });
        return cards;
    }();
    for (int style = 0; style < static_cast<int>(baseCodes.size()); ++style) {
        for (const std::string suffix : {"", "B"}) {
            double asStored = 0;
            double restored = 0;
            for (const Card& card : numberCards) {
                // Style 0 reads the program's own art: the BMP for the small size and the PNG for
                // the large one.
                const QImage face = style == 0 ? (suffix.empty() ? bitmap("TorlinOwn.dll", card.stem)
                                                                 : png("TorlinOwn.dll", card.stem + "B"))
                                               : png(libraryOf(style), faceName(style, card) + suffix);
                ASSERT_FALSE(face.isNull()) << style << ' ' << card.stem << suffix;
                asStored += edgeContrast(face);
                restored += edgeContrast(complemented(face));
            }
            if (style == 0) {
                // Summed over the cards, own faces must gain more than twice their contrast when
                // complemented, and library faces must lose it just as clearly.
                EXPECT_LT(asStored * 2, restored) << "own faces must be stored plain, suffix " << suffix;
            } else {
                EXPECT_LT(restored * 2, asStored) << "style " << style << " suffix " << suffix;
            }
        }
    }
}

}  // namespace
}  // namespace torlin::presentation
