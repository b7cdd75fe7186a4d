/*
 * Tests the Catalogue against libraries written into a temporary program folder. It checks which
 * library each style reads, how faces, backs, suit symbols and backgrounds come out, and what
 * happens when a library is absent. A missing library produces one notification, resets the
 * affected settings to their defaults, and falls back to the program's own art. Each test sets the
 * settings first, builds the catalogue through the fixture, which also sets the window mode, and
 * calls loadFaces or loadBackground before reading pictures. Back choice for a deal is checked
 * with a scripted random source.
 */
#include "catalogue_fixture.h"
#include "presentation/catalogue/card_slot.h"
#include "presentation/catalogue/catalogue.h"
#include "presentation/catalogue/face_ellipse.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/resources/library_fixture.h"

#include <gtest/gtest.h>

namespace torlin::presentation {
namespace {

using namespace fixture;
namespace fs = std::filesystem;

// This is the start of the notification for a library that is not found. The quote character and
// the spelling must match the catalogue's text exactly.
const std::string MissingPrefix = "Can`t find the file ";

// A random source that records every requested range and always returns the value it was built
// with. A test can then tell whether a random back was drawn and which one.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(int value) : value_(value) {}
    int uniform(int low, int high) override {
        calls.emplace_back(low, high);
        return value_;
    }
    std::vector<std::pair<int, int>> calls;

private:
    int value_;
};

// A program folder with nothing beside it, which is also the current folder, so that the
// catalogue finds exactly the libraries a test puts there.
class CatalogueTest : public ::testing::Test {
protected:
    // programDir_ is built from root_'s path, which works only because root_ is declared, and
    // therefore constructed, before it.
    CatalogueTest() : programDir_(root_.path() / "program"), previous_(fs::current_path()) {
        fs::create_directories(programDir_);
        fs::current_path(programDir_);
    }
    ~CatalogueTest() override { fs::current_path(previous_); }

    // Builds a fresh catalogue in place, replacing any earlier one, so it sees the current
    // settings and library files. It is given the fixture's settings_, and tests read those
    // settings back after a failed load.
    Catalogue& catalogue(WindowSizeMode mode) {
        catalogue_.emplace(settings_, own_, programDir_, notifier_);
        catalogue_->setWindow(windowSizeFor(mode, 1600, 1000));
        return *catalogue_;
    }
    void putLibrary(std::string_view name, const LibraryBuilder& library) {
        library.writeTo(programDir_ / name);
    }
    // The expected notifier log: one message holding a single line, the prefix followed by the
    // file name.
    std::vector<std::vector<std::string>> missing(std::string_view file) const {
        return {{MissingPrefix + std::string(file)}};
    }

    TemporaryFolder root_;
    fs::path programDir_;
    fs::path previous_;
    std::string own_ = ownResources();
    settings::Settings settings_;
    RecordingNotifier notifier_;
    std::optional<Catalogue> catalogue_;
};

// Slots 1, 23 and 36 are the first, a middle and the last slot, whose stems are Ch06, Kr2J and
// Pi5A.
const engine::CardCode SixOfHearts = engine::cardFromNumber(1);
const engine::CardCode JackOfClubs = engine::cardFromNumber(23);
const engine::CardCode AceOfSpades = engine::cardFromNumber(36);

// In small mode with default styles nothing comes from a library. Faces, backs and suit symbols
// come from own_, the empty card has no picture, the cell is 71 wide and there is no narrow shift.
TEST_F(CatalogueTest, OwnSmallArtNeedsNoLibrary) {
    Catalogue& art = catalogue(WindowSizeMode::Small);
    EXPECT_TRUE(art.loadFaces());
    EXPECT_TRUE(notifier_.messages.empty());
    ASSERT_NE(art.facePicture(SixOfHearts), nullptr);
    // Own art is stored plain: the ellipse must not be inverted.
    EXPECT_TRUE(isSolid(*art.facePicture(SixOfHearts), "Ch06"));
    EXPECT_TRUE(isSolid(*art.facePicture(AceOfSpades), "Pi5A"));
    EXPECT_EQ(art.facePicture(engine::EmptyCard), nullptr);
    EXPECT_TRUE(isSolid(art.backPicture(3, false), "Ob03We"));
    EXPECT_TRUE(isSolid(art.backPicture(3, true), "Ob03WeR"));
    const QImage& hearts = art.smallSuitSymbol(0);
    EXPECT_EQ(qAlpha(hearts.pixel(0, 0)), 0) << "silver is the symbols' transparent colour";
    EXPECT_EQ(hearts.pixel(5, 5), colourOf("Cher").rgb());
    EXPECT_EQ(art.cardCell().width, 71);
    EXPECT_EQ(art.narrowShift(), 0);
}

TEST_F(CatalogueTest, LibraryFacesHaveTheirEllipseRestored) {
    struct Case {
        WindowSizeMode mode;
        std::string suffix;
        QSize size;
        bool large;
    };
    // Each library face is written with its ellipse inverted, and loadFaces must invert it back so
    // that the face reads as one solid colour. Small mode reads names without a suffix at 69 by
    // 94, and large mode reads the B names at 146 by 198.
    for (const Case& c : {Case{WindowSizeMode::Small, "", {69, 94}, false},
                          Case{WindowSizeMode::Large, "B", {146, 198}, true}}) {
        SCOPED_TRACE(c.suffix);
        LibraryBuilder cards;
        for (int slot = 1; slot <= CardSlotCount; ++slot) {
            // Style 7 takes its number cards and aces from "Mod".
            const std::string code = isPipSlot(slot) || isAceSlot(slot) ? "Mod" : "Cro";
            cards.libraryFace(cardStem(slot) + code + c.suffix, c.size, faceEllipseBox(c.large, true));
        }
        // The second pass overwrites the file, and catalogue() then builds a new Catalogue that
        // reads it.
        putLibrary("QimCards06A.dll", cards);
        settings_.faceStyle = 7;
        Catalogue& art = catalogue(c.mode);
        EXPECT_TRUE(art.loadFaces());
        EXPECT_TRUE(notifier_.messages.empty());
        EXPECT_TRUE(isSolid(*art.facePicture(SixOfHearts), "Ch06Mod" + c.suffix));
        EXPECT_TRUE(isSolid(*art.facePicture(JackOfClubs), "Kr2JCro" + c.suffix));
        EXPECT_TRUE(isSolid(*art.facePicture(AceOfSpades), "Pi5AMod" + c.suffix));
    }
}

TEST_F(CatalogueTest, LibrarySuitSymbolsAreTransparentWhereSilver) {
    // Deck 26 draws its diamond on light grey, which only that symbol turns transparent.
    QImage grey(20, 20, QImage::Format_RGB32);
    grey.fill(qRgb(195, 195, 195));
    grey.setPixel(10, 10, qRgb(200, 0, 0));
    QImage silver = grey;
    silver.setPixel(0, 0, Silver);
    LibraryBuilder cards;
    cards.raw(ResourceType::rcData(), "BubiEpi", pngBytes(grey)).raw(ResourceType::rcData(), "CherEpi", pngBytes(grey));
    cards.raw(ResourceType::rcData(), "KresEpi", pngBytes(silver)).png("PikiEpiB", {40, 40});
    putLibrary("QimCards06A.dll", cards);
    settings_.faceStyle = 26;
    Catalogue& art = catalogue(WindowSizeMode::Small);
    EXPECT_TRUE(art.loadFaces());
    // Symbol 1 loses its grey, while symbol 0 keeps grey at the same spot. Symbol 2 turns only its
    // one silver pixel transparent and keeps the grey next to it.
    EXPECT_EQ(qAlpha(art.smallSuitSymbol(1).pixel(19, 19)), 0);
    EXPECT_EQ(art.smallSuitSymbol(1).pixel(10, 10), qRgb(200, 0, 0));
    EXPECT_EQ(art.smallSuitSymbol(0).pixel(19, 19), qRgb(195, 195, 195));
    EXPECT_EQ(qAlpha(art.smallSuitSymbol(2).pixel(0, 0)), 0);
    EXPECT_EQ(art.smallSuitSymbol(2).pixel(1, 0), qRgb(195, 195, 195));
    EXPECT_TRUE(isSolid(art.largeSuitSymbol(3), "PikiEpiB"));
}

TEST_F(CatalogueTest, MissingFaceLibraryFallsBackToOwnArt) {
    // Style 41 needs a library absent from the empty folder. loadFaces returns false, one message
    // names the library, faceStyle falls back to 0, and the faces become the program's own.
    settings_.faceStyle = 41;
    Catalogue& art = catalogue(WindowSizeMode::Small);
    EXPECT_FALSE(art.loadFaces());
    EXPECT_EQ(notifier_.messages, missing("QimCards06C.dll"));
    EXPECT_EQ(settings_.faceStyle, 0);
    EXPECT_TRUE(isSolid(*art.facePicture(SixOfHearts), "Ch06"));
}

// Narrow style 28 in large mode reads 126 by 198 faces from one library and the matching upright
// and rotated backs from the other. The cell is then 126 wide with a shift of 5.
TEST_F(CatalogueTest, NarrowLargeDeckTakesItsOwnBacksFromTheBackLibrary) {
    LibraryBuilder faces;
    for (int slot = 1; slot <= CardSlotCount; ++slot) {
        faces.libraryFace(cardStem(slot) + "PlaB", {126, 198}, faceEllipseBox(true, false));
    }
    putLibrary("QimCards06A.dll", faces);
    LibraryBuilder backs;
    backs.png("Ob01MoU", {126, 198}).png("Ob01MoRU", {198, 126});
    putLibrary("QimCards06B.dll", backs);
    settings_.faceStyle = 28;
    Catalogue& art = catalogue(WindowSizeMode::Large);
    EXPECT_TRUE(art.loadFaces());
    EXPECT_TRUE(notifier_.messages.empty());
    EXPECT_FALSE(art.wideFaces());
    EXPECT_EQ(art.cardCell().width, 126);
    EXPECT_EQ(art.narrowShift(), 5);
    EXPECT_TRUE(isSolid(*art.facePicture(SixOfHearts), "Ch06PlaB"));
    EXPECT_TRUE(isSolid(art.backPicture(1, false), "Ob01MoU"));
    EXPECT_TRUE(isSolid(art.backPicture(1, true), "Ob01MoRU"));
}

// With the back library gone in Average1 mode, both face and back styles return to 0 even though
// the face library is present. The catalogue then uses the wide own art, with a 92-wide cell and
// no shift.
TEST_F(CatalogueTest, NarrowLargeDeckWithoutBackLibraryFallsBackToWideOwnArt) {
    LibraryBuilder faces;
    faces.libraryFace("Ch06PlaB", {126, 198}, faceEllipseBox(true, false));
    putLibrary("QimCards06A.dll", faces);
    settings_.faceStyle = 28;
    Catalogue& art = catalogue(WindowSizeMode::Average1);
    EXPECT_FALSE(art.loadFaces());
    EXPECT_EQ(notifier_.messages, missing("QimCards06B.dll"));
    EXPECT_EQ(settings_.faceStyle, 0);
    EXPECT_EQ(settings_.backStyle, 0);
    EXPECT_TRUE(art.wideFaces());
    EXPECT_EQ(art.cardCell().width, 92);
    EXPECT_EQ(art.narrowShift(), 0);
    EXPECT_TRUE(isSolid(*art.facePicture(SixOfHearts), "Ch06B"));
    EXPECT_TRUE(isSolid(art.backPicture(1, false), "Ob01MoB"));
}

// A back style alone needs the back library. When that library is missing, both styles reset and
// the own back 7 is served.
TEST_F(CatalogueTest, MissingBackLibraryGivesOwnBacks) {
    settings_.backStyle = 4;
    Catalogue& art = catalogue(WindowSizeMode::Small);
    EXPECT_FALSE(art.loadFaces());
    EXPECT_EQ(notifier_.messages, missing("QimCards06B.dll"));
    EXPECT_EQ(settings_.backStyle, 0);
    EXPECT_EQ(settings_.faceStyle, 0);
    EXPECT_TRUE(isSolid(art.backPicture(7, false), "Ob07Su"));
}

TEST_F(CatalogueTest, TenBackStyleDealsARandomBackWhateverTheOption) {
    LibraryBuilder backs;
    for (const char* stem : {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX",
                             "Ob09XX", "Ob10XX"}) {
        backs.png(std::string(stem) + "FloB", {146, 198}).png(std::string(stem) + "RFloB", {198, 146});
    }
    putLibrary("QimCards06B.dll", backs);
    settings_.backStyle = 9;
    settings_.alwaysOneBack = true;
    Catalogue& art = catalogue(WindowSizeMode::Large);
    EXPECT_TRUE(art.loadFaces());
    // Back style 9 has ten backs, so chooseBackForDeal asks for a number from 1 to 10 even with
    // alwaysOneBack set. The scripted 10 picks the last back, upright and rotated.
    ScriptedRandom random(10);
    art.chooseBackForDeal(QDate(2026, 12, 13), random);
    EXPECT_EQ(random.calls, (std::vector<std::pair<int, int>>{{1, 10}}));
    EXPECT_EQ(art.backIndex(), 10);
    EXPECT_TRUE(isSolid(art.backPicture(art.backIndex(), false), "Ob10XXFloB"));
    EXPECT_TRUE(isSolid(art.backPicture(art.backIndex(), true), "Ob10XXRFloB"));
}

TEST_F(CatalogueTest, SevenBackStylesFollowTheWeekday) {
    struct Case {
        QDate date;
        bool alwaysOneBack;
        std::string back;
    };
    Catalogue& art = catalogue(WindowSizeMode::Small);
    ASSERT_TRUE(art.loadFaces());
    // With seven backs no random number is drawn; the back follows the deal date's weekday. Sunday
    // 13 December gives back 7, Saturday gives 6 and Monday gives 1. With alwaysOneBack, Wednesday
    // still gives back 7.
    for (const Case& c : {Case{QDate(2026, 12, 13), false, "Ob07Su"}, Case{QDate(2026, 12, 12), false, "Ob06Su"},
                          Case{QDate(2026, 12, 14), false, "Ob01Mo"}, Case{QDate(2026, 12, 16), true, "Ob07Su"}}) {
        SCOPED_TRACE(c.back);
        settings_.alwaysOneBack = c.alwaysOneBack;
        ScriptedRandom random(3);
        art.chooseBackForDeal(c.date, random);
        EXPECT_TRUE(random.calls.empty());
        EXPECT_TRUE(isSolid(art.backPicture(art.backIndex(), false), c.back));
    }
}

TEST_F(CatalogueTest, BackgroundsComeFromTheBackgroundLibraryAndFitTheWindow) {
    LibraryBuilder backgrounds;
    backgrounds.jpeg("Fon07YeB", {380, 250});
    putLibrary("QimBackG03.dll", backgrounds);
    settings_.backgroundPicture = 7;
    settings_.backgroundVariant = 3;
    Catalogue& art = catalogue(WindowSizeMode::Average1);
    EXPECT_TRUE(art.loadBackground(false));
    EXPECT_TRUE(notifier_.messages.empty());
    // The 380 by 250 picture is stretched to the Average1 client area of 990 by 650.
    EXPECT_EQ(art.background().size(), QSize(990, 650));
}

TEST_F(CatalogueTest, MissingBackgroundLibraryGivesTheOwnBackground) {
    // Without the background library, the picture resets to 2 and the variant to 0, which the
    // program carries itself.
    settings_.backgroundPicture = 7;
    settings_.backgroundVariant = 3;
    Catalogue& art = catalogue(WindowSizeMode::Small);
    EXPECT_FALSE(art.loadBackground(false));
    EXPECT_EQ(notifier_.messages, missing("QimBackG03.dll"));
    EXPECT_EQ(settings_.backgroundPicture, 2);
    EXPECT_EQ(settings_.backgroundVariant, 0);
    // The small window takes the picture at its own size.
    EXPECT_EQ(art.background().size(), QSize(760, 500));
}

TEST_F(CatalogueTest, SecondDesignPictureOrTheFirstDesign) {
    settings_.mainMenuDesign = 1;
    settings_.gameTableDesign = 1;
    Catalogue& art = catalogue(WindowSizeMode::Large);
    // With design 1 the background comes from a design library. When it is absent, both design
    // settings go back to 0 and the first design fills 1520 by 1000 in large mode.
    EXPECT_FALSE(art.loadBackground(true));
    EXPECT_EQ(notifier_.messages, missing("QimCGraph1.dll"));
    EXPECT_EQ(settings_.mainMenuDesign, 0);
    EXPECT_EQ(settings_.gameTableDesign, 0);
    EXPECT_EQ(art.background().size(), QSize(1520, 1000));

    // The same catalogue loads again without a message once the library file exists, and the
    // result keeps the same size.
    notifier_.messages.clear();
    LibraryBuilder design;
    design.jpeg("BGLilu", {300, 200});
    putLibrary("QimCGraph1.dll", design);
    EXPECT_TRUE(art.loadBackground(true));
    EXPECT_TRUE(notifier_.messages.empty());
    EXPECT_EQ(art.background().size(), QSize(1520, 1000));
}

}  // namespace
}  // namespace torlin::presentation
