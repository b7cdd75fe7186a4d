// Opens the built libraries and checks every own picture, cursor and design-library picture:
// its type, its size, and the properties the drawing code relies on.
#include "presentation/resources/little_endian.h"
#include "presentation/resources/resource_library.h"
#include "presentation/resources/window_design_pictures.h"
#include "respack/pictures/gif_animation.h"
#include "settings/language.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using torlin::presentation::readU16;
using torlin::presentation::readU32;
using torlin::presentation::ResourceLibrary;
using torlin::presentation::ResourceType;

// The expected resource name and pixel size of one own PNG.
struct Picture {
    std::string name;
    int width;
    int height;
};

// With no format hint, Qt guesses the format from the bytes. Bytes that fail to decode give a null
// image, which callers catch through isNull or a size check.
QImage decoded(const std::string& bytes, const char* format = nullptr) {
    return QImage::fromData(QByteArray::fromStdString(bytes), format);
}

// QBuffer needs a non-const QByteArray, hence the copy. The reader opens the buffer itself and
// counts the frames without decoding them all.
int frameCountOf(const std::string& gif) {
    QByteArray bytes = QByteArray::fromStdString(gif);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    return reader.imageCount();
}

// A fixed table plus generated families. For example, "GKnockY" yields "GKnockYSm" at 69x94 and
// "GKnockYBg" at 146x198, and "SPRed" yields "SPRed" at 160x20 and "SPRedB" at 320x40.
std::vector<Picture> ownPngPictures() {
    std::vector<Picture> pictures = {
        {"GFree", 10, 10},           {"GKolodaSmall", 58, 25}, {"GKolodaSmallB", 116, 50}, {"GKolodaLarge", 60, 60},
        {"GKolodaLargeB", 120, 120}, {"RamkaABSm", 110, 160},  {"RamkaABBg", 220, 320},    {"RamkaERSm", 130, 90},
        {"RamkaERBg", 260, 180},     {"TabloSm", 155, 95},     {"TabloBg", 310, 190},      {"Hand_Up", 40, 60},
        {"Hand_Right", 60, 40},      {"ZvezdaYSm", 25, 25},    {"ZvezdaY", 50, 50},        {"ZvezdaRSm", 25, 25},
        {"ZvezdaR", 50, 50},         {"ZvezdaXSm", 25, 25},    {"GTimerY", 40, 40},        {"GTimerR", 40, 40},
        {"GTitle", 300, 90},         {"Logo", 64, 64},         {"AdvBar3", 350, 80},
        {"AdvGiftR", 48, 48},        {"AdvGiftG", 48, 48},     {"AdvBar1", 391, 81},       {"AdvBar2", 391, 81},
        {"AdvButR", 51, 51},
    };
    for (const char* mark : {"GCard0", "GKnockY", "GKnockN", "GCardBlack", "GCardRed", "GCardNavy", "GCardGreen",
                             "GCardYellow", "GCardViolet", "GCardAqua", "GCardOrang"}) {
        pictures.push_back({std::string(mark) + "Sm", 69, 94});
        pictures.push_back({std::string(mark) + "Bg", 146, 198});
    }
    for (const char* bar : {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"}) {
        pictures.push_back({bar, 160, 20});
        pictures.push_back({std::string(bar) + "B", 320, 40});
    }
    for (const char* set : {"R", "Q"}) {
        // Each height brings its own end width. "Q44", for instance, gives Q44_L and Q44_R at
        // 13x44 and a two-column middle Q44_2 at 2x44.
        for (const auto& [height, endWidth] : {std::pair{29, 8}, {44, 13}, {59, 17}}) {
            const std::string stem = set + std::to_string(height);
            pictures.push_back({stem + "_L", endWidth, height});
            pictures.push_back({stem + "_R", endWidth, height});
            pictures.push_back({stem + "_2", 2, height});
        }
    }
    // Every language reaches a caption, Japanese and Korean through the English one.
    for (int language = 0; language < torlin::words::languageCount; ++language) {
        // Languages that share a resource name push the same entry more than once, which only
        // checks that picture again.
        pictures.push_back({torlin::words::resourceName("Cap", language), 600, 105});
        pictures.push_back({torlin::words::resourceName("Elite", language), 525, 60});
        pictures.push_back({torlin::words::resourceName("Net__", language), 525, 60});
    }
    return pictures;
}

class BuiltPictures : public testing::Test {
protected:
    // Both libraries open once for the suite and are shared by every test through the static
    // pointers; TearDownTestSuite frees them.
    static void SetUpTestSuite() {
        own = new ResourceLibrary(ResourceLibrary::openFile(TORLIN_LIBRARY_DIR "/TorlinOwn.dll"));
        graph = new ResourceLibrary(ResourceLibrary::openFile(TORLIN_LIBRARY_DIR "/QimCGraph1.dll"));
    }
    static void TearDownTestSuite() {
        delete own;
        delete graph;
    }

    // A missing name and undecodable bytes both come back as a null image, so a caller's isNull
    // check covers either case.
    static QImage ownPng(const std::string& name) {
        const auto bytes = own->read(ResourceType::rcData(), name);
        return bytes ? decoded(*bytes, "png") : QImage();
    }

    static inline ResourceLibrary* own = nullptr;
    static inline ResourceLibrary* graph = nullptr;
};

TEST_F(BuiltPictures, LibrariesOpen) {
    EXPECT_TRUE(own->isOpen());
    EXPECT_TRUE(graph->isOpen());
}

TEST_F(BuiltPictures, EveryOwnPngHasItsSizeAndAnAlphaChannel) {
    for (const Picture& picture : ownPngPictures()) {
        SCOPED_TRACE(picture.name);
        const QImage image = ownPng(picture.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
        // The resampler takes only RGB and RGBA pictures, and these are drawn over the table.
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

TEST_F(BuiltPictures, MarksAndOverlaysLeaveTheCardCornersClear) {
    // These are sampled mark and tint pictures at both sizes. Their four corners must be fully
    // transparent so the card's own corners show through.
    for (const std::string mark : {"GCard0Sm", "GKnockYBg", "GCardRedSm", "GCardOrangBg", "GCardBlackBg"}) {
        SCOPED_TRACE(mark);
        const QImage image = ownPng(mark);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        }
        // An overlay tints the face below without hiding it.
        const int middle = qAlpha(image.pixel(image.width() / 2, image.height() / 2));
        EXPECT_GT(middle, 0);
        // The red, orange and black overlays are tints, so their middle must stay well below
        // opaque.
        if (mark.starts_with("GCardRed") || mark.starts_with("GCardOrang") || mark.starts_with("GCardBlack")) {
            EXPECT_LT(middle, 160);
        }
    }
}

// The button draws its ends from the pictures and, at the standard heights, its middle
// from colour rows; the ends' inner column must meet the middle without a seam.
TEST_F(BuiltPictures, ButtonEndsMeetTheirMiddleWithoutASeam) {
    for (const std::string stem : {"R29", "R44", "R59", "Q29", "Q44", "Q59"}) {
        SCOPED_TRACE(stem);
        const QImage left = ownPng(stem + "_L");
        const QImage right = ownPng(stem + "_R");
        const QImage middle = ownPng(stem + "_2");
        ASSERT_FALSE(left.isNull() || right.isNull() || middle.isNull());
        // The first and last rows are skipped. On every other row, the left end's last column and
        // the right end's first column must be opaque and within 8 per channel of the middle's
        // column 0.
        for (int row = 1; row < middle.height() - 1; ++row) {
            SCOPED_TRACE(row);
            const QRgb inner = middle.pixel(0, row);
            for (const QRgb end : {left.pixel(left.width() - 1, row), right.pixel(0, row)}) {
                EXPECT_LE(std::abs(qRed(end) - qRed(inner)), 8);
                EXPECT_LE(std::abs(qGreen(end) - qGreen(inner)), 8);
                EXPECT_LE(std::abs(qBlue(end) - qBlue(inner)), 8);
                EXPECT_EQ(qAlpha(end), 255);
            }
        }
        // The outer corners are clear, so the button's ends look rounded rather than square.
        EXPECT_EQ(qAlpha(left.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(right.pixel(right.width() - 1, right.height() - 1)), 0);
    }
}

TEST_F(BuiltPictures, RoundButtonMiddleIsTheRedRampTheButtonDraws) {
    const QImage middle = ownPng("R29_2");
    ASSERT_EQ(middle.height(), 29);
    // QColor built from a QRgb drops the alpha, so only the colour is compared. Rows 0 and 28 are
    // the same dark edge, with the ramp between them.
    EXPECT_EQ(QColor(middle.pixel(1, 0)), QColor(128, 0, 0));
    EXPECT_EQ(QColor(middle.pixel(1, 3)), QColor(232, 173, 173));
    EXPECT_EQ(QColor(middle.pixel(1, 27)), QColor(238, 0, 0));
    EXPECT_EQ(QColor(middle.pixel(1, 28)), QColor(128, 0, 0));
}

TEST_F(BuiltPictures, MedalGlyphsAreBitmapsKeyedByTheirLowerLeftPixel) {
    for (const std::string name : {"GMEDAL01", "GMEDAL02", "GMEDAL03"}) {
        SCOPED_TRACE(name);
        // This reads a complete BMP file rather than raw pixel rows, so Qt's bmp reader can decode
        // it.
        const auto file = own->readBitmapFile(name);
        ASSERT_TRUE(file.has_value());
        const QImage image = decoded(*file, "bmp");
        ASSERT_EQ(image.size(), QSize(28, 28));
        // The key colour, taken at the lower left, must also fill the opposite corner but not the
        // point (14,18) inside the glyph.
        const QRgb key = image.pixel(0, 27);
        EXPECT_EQ(image.pixel(27, 0), key);
        EXPECT_NE(image.pixel(14, 18), key);
    }
}

TEST_F(BuiltPictures, MenuAnimationsAreAnimatedGifs) {
    for (const std::string name : {"GifMenu1", "GifMenu2"}) {
        SCOPED_TRACE(name);
        const auto gif = own->read(ResourceType::gif(), name);
        ASSERT_TRUE(gif.has_value());
        // The decoded size is that of the first frame. A frame count above one is what makes the
        // GIF animated.
        EXPECT_EQ(decoded(*gif, "gif").size(), QSize(160, 200));
        EXPECT_GT(frameCountOf(*gif), 1);
    }
}

// A .cur file: one image entry of type 2 whose hot spot lies inside the decoded image.
void expectCursorFile(const std::string& file) {
    // The ICONDIR header holds a reserved 0, type 2 for a cursor (an icon would be 1) and one
    // image entry.
    EXPECT_EQ(readU16(file, 0), std::uint16_t{0});
    EXPECT_EQ(readU16(file, 2), std::uint16_t{2});
    EXPECT_EQ(readU16(file, 4), std::uint16_t{1});
    const QImage image = decoded(file, "cur");
    ASSERT_EQ(image.size(), QSize(32, 32));
    // In a cursor's directory entry, the fields at offsets 10 and 12 hold the hot spot's x and y.
    // readU16 yields an empty optional when it cannot read, which the next assertion catches.
    const auto hotX = readU16(file, 10);
    const auto hotY = readU16(file, 12);
    // The optionals are tested for presence here, not for being nonzero, so a hot spot at 0 still
    // passes.
    ASSERT_TRUE(hotX && hotY);
    EXPECT_LT(*hotX, 32);
    EXPECT_LT(*hotY, 32);
    // The pointer acts where something is drawn, near the hot spot.
    bool drawnNear = false;
    // Every point of the 5x5 square around the hot spot is tried. Points outside the image are
    // skipped by the contains check, so a corner hot spot stays in bounds.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint point(*hotX + dx, *hotY + dy);
            drawnNear = drawnNear || (image.rect().contains(point) && qAlpha(image.pixel(point)) > 0);
        }
    }
    EXPECT_TRUE(drawnNear);
}

TEST_F(BuiltPictures, ArrowCursorIsACompleteCursorFile) {
    const auto file = own->read(ResourceType::rcData(), "CURARROW");
    ASSERT_TRUE(file.has_value());
    expectCursorFile(*file);
}

// Walks a RIFF "ACON" file: the header's frame count must match the cursor frames it holds.
TEST_F(BuiltPictures, AnimatedCursorsAreRiffAconFilesOfCursorFrames) {
    for (const std::string name : {"CURHAND", "CURWAIT", "CUREDIT"}) {
        SCOPED_TRACE(name);
        const auto ani = own->read(ResourceType::aniCursor(), name);
        ASSERT_TRUE(ani.has_value());
        // Twelve bytes cover the "RIFF" id, the size field and the "ACON" form type. The size
        // field counts everything after its own eight bytes.
        ASSERT_GE(ani->size(), 12u);
        EXPECT_EQ(ani->substr(0, 4), "RIFF");
        EXPECT_EQ(ani->substr(8, 4), "ACON");
        EXPECT_EQ(readU32(*ani, 4), std::uint32_t(ani->size() - 8));

        std::optional<std::uint32_t> declaredFrames;
        std::vector<std::string> frames;
        // Chunks begin after the 12-byte header. Each one is a 4-byte id, a 4-byte length and data
        // padded to an even length, so a length of 7 advances 8 + 7 + 1 = 16 bytes.
        std::size_t at = 12;
        while (at + 8 <= ani->size()) {
            const std::string id = ani->substr(at, 4);
            const std::uint32_t length = *readU32(*ani, at + 4);
            // A chunk reaching past the end would make the substr and readU32 calls below read
            // garbage, so the walk stops there.
            ASSERT_LE(at + 8 + length, ani->size());
            if (id == "anih") {
                // The anih data begins with its own header size; the frame count is the next u32,
                // at data start plus 4.
                declaredFrames = readU32(*ani, at + 8 + 4);
            } else if (id == "LIST") {
                EXPECT_EQ(ani->substr(at + 8, 4), "fram");
                // A LIST's data opens with its 4-byte list type. Its subchunks therefore start at
                // at + 12 and end where the LIST's data ends, at at + 8 + length.
                std::size_t inner = at + 12;
                while (inner + 8 <= at + 8 + length) {
                    const std::uint32_t frameLength = *readU32(*ani, inner + 4);
                    EXPECT_EQ(ani->substr(inner, 4), "icon");
                    frames.push_back(ani->substr(inner + 8, frameLength));
                    inner += 8 + frameLength + frameLength % 2;
                }
            }
            at += 8 + length + length % 2;
        }
        ASSERT_TRUE(declaredFrames.has_value());
        EXPECT_GT(frames.size(), 1u);
        // The declared count must equal the icon chunks found, and each frame must itself be a
        // complete .cur file.
        EXPECT_EQ(*declaredFrames, frames.size());
        for (const std::string& frame : frames) expectCursorFile(frame);
    }
}

TEST_F(BuiltPictures, SecondMenuBackgroundFillsTheSmallWindow) {
    const auto jpeg = graph->read(ResourceType::jpeg(), "BGLilu");
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(decoded(*jpeg, "jpeg").size(), QSize(760, 500));
}

// The windows ask for these names in every language; Japanese and Korean reach the English ones.
TEST_F(BuiltPictures, EveryWindowDesignPictureHasItsSizeInEveryLanguage) {
    // The set merges names that several languages share, so each distinct resource is read once.
    for (const auto& picture : torlin::presentation::windowDesignPictures) {
        std::set<std::string> names;
        for (int language = 0; language < torlin::words::languageCount; ++language) {
            names.insert(picture.perLanguage ? torlin::words::resourceName(picture.name, language)
                                             : std::string(picture.name));
        }
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const auto png = graph->read(ResourceType::rcData(), name);
            ASSERT_TRUE(png.has_value());
            const QImage image = decoded(*png, "png");
            EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
            EXPECT_TRUE(image.hasAlphaChannel());
        }
        // Languages 0 and 1 must get different images, so a per-language picture is not one
        // picture filed under two names.
        if (picture.perLanguage) {
            const auto english = graph->read(ResourceType::rcData(), torlin::words::resourceName(picture.name, 0));
            const auto russian = graph->read(ResourceType::rcData(), torlin::words::resourceName(picture.name, 1));
            ASSERT_TRUE(english && russian);
            EXPECT_NE(decoded(*english, "png"), decoded(*russian, "png")) << picture.name;
        }
    }
}

// The third design lays each title centred on its ribbon: the ribbon must show all round it.
TEST_F(BuiltPictures, RibbonsFrameTheTitlesLaidOnThem) {
    const std::pair<std::string, std::string> pairs[] = {
        {"GLenta280x090", "GFormOptEng"}, {"GLenta200x100", "GFormCountLEng"}, {"GLenta300x100", "GFormThankEng"}};
    for (const auto& [ribbonName, titleName] : pairs) {
        SCOPED_TRACE(ribbonName);
        const auto ribbonPng = graph->read(ResourceType::rcData(), ribbonName);
        const auto titlePng = graph->read(ResourceType::rcData(), titleName);
        ASSERT_TRUE(ribbonPng && titlePng);
        const QImage ribbon = decoded(*ribbonPng, "png");
        const QSize title = decoded(*titlePng, "png").size();
        // The title is centred with integer division. A ribbon 280 wide under a title 200 wide,
        // for example, puts the title at x = 40.
        const QRect titleArea(QPoint((ribbon.width() - title.width()) / 2, (ribbon.height() - title.height()) / 2),
                              title);
        ASSERT_TRUE(ribbon.rect().contains(titleArea));
        // The ring four pixels outside the title must be fully opaque all the way round, or the
        // ribbon would end under the title's edge.
        const QRect surround = titleArea.adjusted(-4, -4, 4, 4);
        for (int x = surround.left(); x <= surround.right(); ++x) {
            EXPECT_EQ(qAlpha(ribbon.pixel(x, surround.top())), 255) << x;
            EXPECT_EQ(qAlpha(ribbon.pixel(x, surround.bottom())), 255) << x;
        }
        for (int y = surround.top(); y <= surround.bottom(); ++y) {
            EXPECT_EQ(qAlpha(ribbon.pixel(surround.left(), y)), 255) << y;
            EXPECT_EQ(qAlpha(ribbon.pixel(surround.right(), y)), 255) << y;
        }
    }
}

// The purple frame is stretched as a nine-patch: between the corners every edge row and
// column repeats, or stretching would smear an ornament.
TEST_F(BuiltPictures, PurpleFrameEdgesRepeatBetweenItsCorners) {
    const auto png = graph->read(ResourceType::rcData(), "GPurpleFrame");
    ASSERT_TRUE(png.has_value());
    const QImage frame = decoded(*png, "png");
    const int border = torlin::presentation::purpleFrameBorder;
    // last is the final index before the far corner. Every pixel from border + 1 to last in the
    // border strips must equal the one at index border, so stretching repeats a single line.
    const int last = frame.width() - border - 1;
    for (int across = 0; across < frame.width(); ++across) {
        for (int along = border + 1; along <= last; ++along) {
            // Top and bottom edges run along x; left and right ones along y.
            if (across < border || across > last) {
                EXPECT_EQ(frame.pixel(along, across), frame.pixel(border, across)) << along << "," << across;
                EXPECT_EQ(frame.pixel(across, along), frame.pixel(across, border)) << across << "," << along;
            }
        }
    }
    // The middle is left clear for the window's own background.
    EXPECT_EQ(qAlpha(frame.pixel(frame.width() / 2, frame.height() / 2)), 0);
}

// The salute is drawn over the screen frame by frame: each frame must fade out to its
// square's edges, or a box would flash around the pointer.
TEST_F(BuiltPictures, SaluteStripHasThirtyFramesClearAtTheirEdges) {
    const auto png = graph->read(ResourceType::rcData(), "GTouch");
    ASSERT_TRUE(png.has_value());
    const QImage strip = decoded(*png, "png");
    // There are thirty 100x100 frames side by side, hence 3000 by 100.
    ASSERT_EQ(strip.size(), QSize(3000, 100));
    ASSERT_TRUE(strip.hasAlphaChannel());
    std::vector<QImage> frames;
    std::vector<int> strongest;
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        // Frame n occupies columns n*100 to n*100 + 99.
        frames.push_back(strip.copy(frame * 100, 0, 100, 100));
        int edgeAlpha = 0;
        int maxAlpha = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const int alpha = qAlpha(frames.back().pixel(x, y));
                maxAlpha = std::max(maxAlpha, alpha);
                // The edge is the frame's outermost one-pixel ring, and the strongest alpha found
                // there must be 0.
                if (x == 0 || y == 0 || x == 99 || y == 99) edgeAlpha = std::max(edgeAlpha, alpha);
            }
        }
        EXPECT_EQ(edgeAlpha, 0);
        strongest.push_back(maxAlpha);
    }
    // It starts with a flash at the pointer, burns brightly and fades away.
    EXPECT_GT(qAlpha(frames.front().pixel(50, 50)), 200);
    // Frame 15 is the middle of the thirty, where the salute should still burn brightly.
    EXPECT_GT(strongest[15], 200);
    EXPECT_LT(strongest.back(), 40);
    // Each frame from 1 to 28 must differ from the one before it, so the strip really animates.
    for (int frame = 1; frame < 29; ++frame) EXPECT_NE(frames[frame], frames[frame - 1]) << frame;
}

// Many more colours than a GIF palette holds, over a transparent half: the opaque half
// must stay opaque and near its colours, the transparent half transparent.
TEST(AnimatedGif, KeepsTransparencyAndColoursAcrossFrames) {
    std::vector<QImage> frames;
    // The left 32x32 half spreads red and green over 0 to 248 in steps of 8, and blue is 0, 100 or
    // 200 per frame. That gives 1024 colours in each frame, against a palette of at most 256.
    for (int frame = 0; frame < 3; ++frame) {
        QImage image(64, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) image.setPixel(x, y, qRgb(x * 8, y * 8, frame * 100));
        }
        frames.push_back(image);
    }
    // The encoder's output is read back frame by frame with Qt's GIF reader and compared with its
    // source.
    const std::string gif = torlin::respack::pictures::animatedGif(frames, 5, Qt::black);
    ASSERT_EQ(frameCountOf(gif), 3);
    QByteArray bytes = QByteArray::fromStdString(gif);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    for (const QImage& original : frames) {
        const QImage frame = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(frame.size(), original.size());
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb written = frame.pixel(x, y);
                const QRgb source = original.pixel(x, y);
                // GIF transparency is all or nothing and every source alpha is 0 or 255, so alpha
                // must match exactly.
                ASSERT_EQ(qAlpha(written), qAlpha(source)) << x << "," << y;
                if (qAlpha(source) == 0) continue;
                // Colours may move by quantisation, but the summed difference over the three
                // channels must stay at 60 or below.
                EXPECT_LE(std::abs(qRed(written) - qRed(source)) + std::abs(qGreen(written) - qGreen(source)) +
                              std::abs(qBlue(written) - qBlue(source)),
                          60)
                    << x << "," << y;
            }
        }
    }
}

}  // namespace
