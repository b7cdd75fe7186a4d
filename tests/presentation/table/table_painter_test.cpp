/*
 * Tests that TablePainter draws card cells, marked hand cards and the two middle-of-table notices
 * correctly on its canvas. The fixture builds a Catalogue from ownResources() and a second library
 * from painterResources(). The tests look up every picture's colour through colourOf(name), so
 * single pixels can be compared exactly. painterFor must run before seatOnePlace or any drawing,
 * because it creates the painter and lays it out for one window mode. Most checks copy the canvas
 * before drawing, so that pixels meant to stay unchanged can be compared with that copy.
 */
#include "presentation/catalogue/catalogue_fixture.h"
#include "presentation/layout/table_geometry.h"
#include "presentation/resources/library_fixture.h"
#include "presentation/table/painter.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <optional>

namespace torlin::presentation {
namespace {

using namespace fixture;

// Builds one QGuiApplication per process on the offscreen platform, so the tests run without a
// display. argc and argv are static because the application object uses them for its whole
// lifetime.
void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "table_painter_tests";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        // Set before the application object exists, because the platform is chosen when it is
        // constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Constructed on the first call only; later calls find instance() non-null and do nothing.
        static QGuiApplication application(argc, argv);
    }
}

// Marks deliberately smaller than a card, so that drawing at their own size and stretching
// them over the cell give different pictures.
const QSize MarkSize(40, 50);
const QSize OverlaySize(20, 20);

// Pairs each overlay letter, used as the suit byte of an 'X' card code, with the base name of its
// picture. Each name gets an "Sm" and a "Bg" variant.
const std::vector<std::pair<char, std::string>> Overlays{
    {'b', "GCardBlack"}, {'r', "GCardRed"},    {'n', "GCardNavy"}, {'g', "GCardGreen"},
    {'y', "GCardYellow"}, {'v', "GCardViolet"}, {'a', "GCardAqua"}, {'o', "GCardOrang"}};

// Per suffix it adds three marks at MarkSize and eight overlays at OverlaySize, so 2 × 11
// pictures, plus one AdvBar3 bar: 23 pictures in all.
std::string painterResources() {
    LibraryBuilder own;
    for (const char* suffix : {"Sm", "Bg"}) {
        for (const char* mark : {"GCard0", "GKnockY", "GKnockN"}) own.png(std::string(mark) + suffix, MarkSize);
        for (const auto& overlay : Overlays) own.png(overlay.second + suffix, OverlaySize);
    }
    // The wait notice bar; its 350×80 matches the size that notice is expected to have below.
    own.png("AdvBar3", {350, 80});
    return own.build();
}

// The outline colour that Small-mode cells are expected to show.
const QRgb Black = qRgb(0, 0, 0);

// Forces the alpha byte to opaque so comparisons look at colour only; for example 0x00112233 reads
// as 0xFF112233.
QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

class TablePainterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    // Each call replaces any earlier painter through emplace, so every case starts from a freshly
    // laid-out canvas for that mode. loadFaces must succeed before the painter is built.
    TablePainter& painterFor(WindowSizeMode mode) {
        catalogue_.setWindow(windowSizeFor(mode, 1366, 705));
        EXPECT_TRUE(catalogue_.loadFaces());
        painter_.emplace(catalogue_, own_);
        painter_->layOut(LayoutTable(catalogue_.window(), catalogue_.cardHeight(), catalogue_.narrowShift(), false),
                         settings_.fontScales, QStringLiteral("Comic Neue"), QStringLiteral("Comic Neue"));
        return *painter_;
    }
    // Where seat 1's card lies on the table.
    QPoint seatOnePlace() const {
        // Seat 1 is centrePlaces[0], offset from the table centre's top-left. Calling this before
        // painterFor would dereference an empty optional.
        const TableLayout& layout = painter_->layout();
        return {layout.tableCentre.left + layout.centrePlaces[0].x, layout.tableCentre.top + layout.centrePlaces[0].y};
    }

    TemporaryFolder folder_;
    settings::Settings settings_;
    RecordingNotifier notifier_;
    // Declaration order matters: members are initialised in the order they are declared, so the
    // byte strings exist before catalogue_ and own_ are built from them.
    std::string catalogueBytes_ = ownResources();
    Catalogue catalogue_{settings_, catalogueBytes_, folder_.path(), notifier_};
    std::string ownBytes_ = painterResources();
    ResourceLibrary own_ = ResourceLibrary::fromMemory(ownBytes_);
    // Empty until painterFor; an optional lets the painter be rebuilt for another mode.
    std::optional<TablePainter> painter_;
};

// What one pixel of a card cell shows, relative to the cell's top-left corner.
struct Expected {
    QPoint at;
    std::string picture;  // a resource name; "black" for the outline; "" for untouched
};

// In Small mode the cell is 71×96: (70,93) and (68,95) are outline, and (0,0) is left untouched
// while (2,0) and (0,2) are black, so the corners are cut. A mark is drawn at its own 40×50 from
// (1,1), so (40,50) is its last pixel and (45,60) is untouched. An overlay fills (1,1)–(69,94). In
// Large mode the pictures are stretched over a 146×198 cell.
TEST_F(TablePainterTest, CardCellDrawsMarksOverlaysAndOutlines) {
    struct Case {
        WindowSizeMode mode;
        engine::CardCode code;
        std::vector<Expected> pixels;
    };
    const std::vector<Case> cases{
        // Small art: an outline with cut corners around everything but "##" and "X#".
        {WindowSizeMode::Small, {'F', 'r'}, {{{2, 0}, "black"}, {{0, 2}, "black"}, {{0, 0}, ""},
                                             {{1, 1}, "GCard0Sm"}, {{40, 50}, "GCard0Sm"}, {{45, 60}, ""}}},
        {WindowSizeMode::Small, {'K', 'Y'}, {{{68, 95}, "black"}, {{1, 1}, "GKnockYSm"}, {{45, 60}, ""}}},
        {WindowSizeMode::Small, {'K', 'N'}, {{{70, 93}, "black"}, {{40, 50}, "GKnockNSm"}, {{60, 80}, ""}}},
        // An overlay is stretched inside the outline.
        {WindowSizeMode::Small, {'X', 'r'}, {{{2, 0}, "black"}, {{1, 1}, "GCardRedSm"}, {{69, 94}, "GCardRedSm"},
                                             {{70, 95}, ""}}},
        {WindowSizeMode::Small, {'X', '#'}, {{{2, 0}, ""}, {{35, 48}, ""}}},
        {WindowSizeMode::Small, engine::EmptyCard, {{{2, 0}, ""}, {{0, 40}, ""}, {{35, 48}, ""}}},
        {WindowSizeMode::Small, {'N', 'o'}, {{{2, 0}, "black"}, {{1, 1}, "black"}, {{69, 1}, "black"},
                                             {{1, 94}, "black"}, {{69, 94}, "black"}, {{35, 48}, ""}}},
        {WindowSizeMode::Small, {'-', '-'}, {{{2, 0}, "black"}, {{1, 1}, ""}, {{35, 48}, ""}}},
        // Codes without a picture show the outline only.
        {WindowSizeMode::Small, {'Z', 'z'}, {{{2, 0}, "black"}, {{35, 48}, ""}}},
        {WindowSizeMode::Small, {'X', 'z'}, {{{2, 0}, "black"}, {{35, 48}, ""}}},
        // Large art: no outline; marks and overlays cover the whole cell.
        {WindowSizeMode::Large, {'F', 'r'}, {{{0, 0}, "GCard0Bg"}, {{145, 197}, "GCard0Bg"}, {{146, 100}, ""}}},
        {WindowSizeMode::Large, {'K', 'N'}, {{{0, 0}, "GKnockNBg"}, {{145, 197}, "GKnockNBg"}}},
        {WindowSizeMode::Large, {'X', 'v'}, {{{0, 0}, "GCardVioletBg"}, {{145, 197}, "GCardVioletBg"}}},
        {WindowSizeMode::Large, {'N', 'o'}, {{{2, 0}, ""}, {{1, 1}, ""}, {{73, 99}, ""}}},
        {WindowSizeMode::Large, {'Z', 'z'}, {{{2, 0}, ""}, {{73, 99}, ""}}},
    };
    for (const Case& c : cases) {
        TablePainter& painter = painterFor(c.mode);
        // Pixels listed with an empty picture name are checked against this copy, so they assert
        // that drawing left them unchanged.
        const QImage before = painter.canvas().copy();
        painter.drawTablePlace(1, c.code);
        const QPoint cell = seatOnePlace();
        for (const Expected& pixel : c.pixels) {
            const QPoint at = cell + pixel.at;
            // Picks the expected colour: the pre-draw pixel for "", pure black for the outline,
            // otherwise the named picture's colour.
            const QRgb expected = pixel.picture.empty()     ? rgbAt(before, at.x(), at.y())
                                  : pixel.picture == "black" ? Black
                                                            : colourOf(pixel.picture).rgb();
            EXPECT_EQ(rgbAt(painter.canvas(), at.x(), at.y()), expected)
                << c.code.rank << c.code.suit << " in mode " << static_cast<int>(c.mode) << " at (" << pixel.at.x()
                << ", " << pixel.at.y() << ")";
        }
    }
}

// Draws all eight letters into seat 2 (centrePlaces[1]) on one painter, so each draw must cover
// the previous overlay at (35,48), which lies inside the Small outline.
TEST_F(TablePainterTest, EveryOverlayLetterHasItsColour) {
    TablePainter& painter = painterFor(WindowSizeMode::Small);
    for (const auto& [letter, name] : Overlays) {
        painter.drawTablePlace(2, {'X', letter});
        const TableLayout& layout = painter.layout();
        const QPoint cell(layout.tableCentre.left + layout.centrePlaces[1].x,
                          layout.tableCentre.top + layout.centrePlaces[1].y);
        EXPECT_EQ(rgbAt(painter.canvas(), cell.x() + 35, cell.y() + 48), colourOf(name + "Sm").rgb()) << letter;
    }
}

TEST_F(TablePainterTest, SlotMarksTintTheFaceUpCardsOfAHand) {
    TablePainter& painter = painterFor(WindowSizeMode::Small);
    engine::HandRow hand;
    for (int slot = 1; slot <= engine::HandSize; ++slot) {
        // Slot s holds cardFromNumber(3s); only slot 2 gets the mark 'g'. A zero mark byte means
        // no mark, as the last step of this test shows.
        hand.put(slot, {engine::cardFromNumber(slot * 3), 1, static_cast<std::uint8_t>(slot == 2 ? 'g' : 0)});
    }
    const PixelRect& area = painter.layout().hands[0];
    const std::vector<int> positions = painter.handPositions(engine::HandSize);
    // Inside the visible strip of slot s.
    const auto shown = [&](int slot) {
        return rgbAt(painter.canvas(), area.left + positions[static_cast<std::size_t>(slot - 1)] + 10, area.top + 48);
    };
    // The expectations place a face's pixel (10,47) at offset (10,48) of the slot's strip. Further
    // down, a back's pixel (9,47) is placed at that same spot.
    const auto faceOf = [&](int slot) { return catalogue_.facePicture(hand.cards[slot])->pixel(10, 47) | 0xFF000000u; };

    // The fourth argument chooses faces (true) or backs (false); hand 1 is drawn in
    // layout().hands[0].
    painter.drawHand(1, hand, engine::HandSize, true, {});
    EXPECT_EQ(shown(2), colourOf("GCardGreenSm").rgb());
    EXPECT_EQ(shown(1), faceOf(1));
    EXPECT_EQ(shown(3), faceOf(3));

    painter.drawHand(1, hand, engine::HandSize, false, {});
    // A marked card drawn face down must show the plain back, not the green tint.
    EXPECT_EQ(shown(2), catalogue_.backPicture(catalogue_.backIndex(), false).pixel(9, 47) | 0xFF000000u)
        << "backs carry no marks";

    // marks is indexed by slot, like cards. Clearing only the mark and redrawing must show the
    // plain face again.
    hand.marks[2] = 0;
    painter.drawHand(1, hand, engine::HandSize, true, {});
    EXPECT_EQ(shown(2), faceOf(2));
}

// The two notices over the middle of the table: "Please, wait..." while a game is recorded,
// "Creating a GIF..." while a deal recording is saved.
struct NoticeCase {
    const char* text;
    void (TablePainter::*show)(const QString&);
    WaitNoticeGeometry (*geometry)(const WindowSize&, const FontScales&);
    QSize size;
    int textTop;
};

// Parameterised over the two notices and reuses the painter fixture.
class TableNoticeTest : public TablePainterTest, public ::testing::WithParamInterface<NoticeCase> {};

// For both modes, it puts a hand card and a table card at seat 4 so that the middle holds drawn
// content. It then checks the notice's size, its centring within one pixel, the bar colour, red
// centred text, and that hiding restores the canvas exactly.
TEST_P(TableNoticeTest, CoversTheMiddleAndGoesWithoutATrace) {
    const NoticeCase& notice = GetParam();
    for (const WindowSizeMode mode : {WindowSizeMode::Small, WindowSizeMode::Large}) {
        TablePainter& painter = painterFor(mode);
        engine::HandRow hand;
        hand.put(1, {engine::cardFromNumber(7), 1, 0});
        painter.drawHand(4, hand, 1, true, {});
        painter.drawTablePlace(4, engine::cardFromNumber(9));
        const QImage before = painter.canvas().copy();

        (painter.*notice.show)(QString::fromUtf8(notice.text));
        // The geometry is computed apart from the painter, from the same window and font scales.
        const PixelRect area = notice.geometry(catalogue_.window(), settings_.fontScales).area;
        EXPECT_EQ(QSize(area.width, area.height), notice.size);
        // For example, a 350-wide wait notice needs left + 175 within one pixel of half the client
        // width.
        EXPECT_NEAR(area.left + area.width / 2.0, catalogue_.window().clientWidth / 2.0, 1.0);
        EXPECT_NEAR(area.top + area.height / 2.0, catalogue_.window().clientHeight / 2.0, 1.0);
        const QImage& canvas = painter.canvas();
        const QRgb bar = colourOf("AdvBar3").rgb();
        EXPECT_EQ(rgbAt(canvas, area.left, area.top), bar);
        EXPECT_EQ(rgbAt(canvas, area.right() - 1, area.bottom() - 1), bar);
        // The test treats right() and bottom() as one past the bar's last column and row: right()
        // - 1 is bar colour, while right() must keep its pre-notice pixel.
        EXPECT_EQ(rgbAt(canvas, area.right(), area.top), rgbAt(before, area.right(), area.top));
        // The text: red, below its top line in the bar, centred over the bar's width.
        int first = area.width;
        int last = -1;
        int red = 0;
        // Any bar pixel that is not the bar colour counts as text, edge shading included. Each
        // must lie at or below textTop; the scan records the leftmost and rightmost text columns
        // and counts pure red pixels.
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const QRgb pixel = rgbAt(canvas, area.left + x, area.top + y);
                if (pixel == bar) continue;
                EXPECT_GE(y, notice.textTop) << x;
                first = std::min(first, x);
                last = std::max(last, x);
                red += pixel == qRgb(255, 0, 0) ? 1 : 0;
            }
        }
        EXPECT_GT(red, 0);
        // For example, with a 350-wide bar, the midpoint of the text columns must fall between 172
        // and 178.
        EXPECT_NEAR((first + last) / 2.0, area.width / 2.0, 3.0);

        painter.hideWaitNotice();
        // Exact equality, so hiding must also restore the hand card and table card that lay under
        // the bar.
        EXPECT_EQ(painter.canvas(), before) << static_cast<int>(mode);
    }
}

// The same size is expected in Small and Large mode. The GIF notice is half the wait notice in
// both size and text top.
INSTANTIATE_TEST_SUITE_P(
    Notices, TableNoticeTest,
    ::testing::Values(NoticeCase{"Please, wait...", &TablePainter::showWaitNotice, waitNoticeGeometry, {350, 80}, 22},
                      NoticeCase{"Creating a GIF...", &TablePainter::showGifNotice, gifNoticeGeometry, {175, 40}, 11}));

}  // namespace
}  // namespace torlin::presentation
