/*
 * Tests the table window view: card flights when a trick is collected and when a card is drawn
 * from the stock, marks in the own hand after the exchange, speech strips redrawn in a new
 * language, and whether action-button captions fit. The fixture lays out two painters over the
 * same catalogue with identical layout and fonts. The view draws on `painter_`, while each test
 * draws what it expects on `reference_` itself, so the two canvases can be compared pixel for
 * pixel. Flight frames and pauses land in one shared `events_` list through the recording surface
 * and pacer, which lets a test check their order. A single-player engine fed by a scripted random
 * source drives the view. The caption test needs no fixture: it paints each caption onto a bare
 * button picture and checks where the written pixels lie.
 */
#include "presentation/fonts/font_families.h"
#include "app/table_window_view.h"
#include "app/word_text.h"
#include "engine/table_driver.h"
#include "presentation/cards_button/face.h"
#include "presentation/cards_button/look.h"
#include "presentation/cards_button/painter.h"
#include "presentation/catalogue/catalogue_fixture.h"
#include "presentation/flights/paths.h"
#include "presentation/layout/fonts.h"
#include "presentation/resources/library_fixture.h"
#include "sim/seeded_random.h"
#include "sound/player_recording.h"
#include "support/cards_for_tests.h"
#include "support/recording_view.h"
#include "support/window_tests.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace torlin::app {
namespace {

using engine::Phase;
using engine::Stage;
using presentation::PixelPoint;
using torlin::testing::card;

// The client area as the view shows it, with every flight frame and every wait written into
// one list, so that a test sees what happened in which order.
class RecordingSurface : public presentation::FlightSurface {
public:
    // Holds the events list by reference, so that list must outlive the surface; the fixture
    // declares `events_` before `surface_` and `pacer_` for this reason.
    explicit RecordingSurface(std::vector<std::string>& events) : events_(events) {}
    // Flights grab whatever image the test put in `client`. The fixture sets it to the laid-out
    // canvas.
    QImage grabClientArea() override { return client; }
    // Only the dirty rectangle is copied into `shown`, and Source mode replaces pixels rather than
    // blending them. Anything outside every dirty rectangle keeps what `shown` held before, so
    // after a flight `shown` is exactly what the screen would show.
    void present(const QImage& picture, const QRect& dirty) override {
        events_.push_back("frame");
        QPainter painter(&shown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(dirty.topLeft(), picture, dirty);
        // Keeps the whole first picture so a test can check where the card started even after
        // later frames have overwritten `shown`.
        if (frames.empty()) firstFrame = picture.copy();
        frames.push_back(dirty);
    }
    void endFlight() override {}

    QImage client;
    QImage shown;  // the screen, built from nothing but the dirty pieces
    QImage firstFrame;
    std::vector<QRect> frames;

private:
    std::vector<std::string>& events_;
};

// Writes each pause into the same list as the frames, so pause(700) appends "wait 700" after any
// frames already recorded.
class RecordingPacer : public presentation::FlightPacer {
public:
    explicit RecordingPacer(std::vector<std::string>& events) : events_(events) {}
    void pause(int milliseconds) override { events_.push_back("wait " + std::to_string(milliseconds)); }

private:
    std::vector<std::string>& events_;
};

// Seat 4 opens (game 4) and holds "Тп", which it can never give away.
const std::vector<int> SeatFourOpens = torlin::testing::deckNumbers(
    {"7ч 8б 9б 1б Вб", "8ч 8к 9к 1к Вк", "9ч 8п 9п 1п Вп", "Тп 7б 6к 7к Дб"}, "6ч");

// Returns the numbers followed by themselves again: {3, 1} becomes {3, 1, 3, 1}. The scripted
// random source therefore gets the SeatFourOpens sequence two times over.
std::vector<int> twice(const std::vector<int>& deck) {
    std::vector<int> numbers = deck;
    numbers.insert(numbers.end(), deck.begin(), deck.end());
    return numbers;
}

// The view on a plain widget over the small window's table, with recorded flights, waits and
// sounds, and a single-player engine attached.
class TableViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { torlin::test::ensureApplication(); }

    // Members are already built when this body runs. The body only sets the flight speed and
    // window size, loads faces, lays out both painters, and attaches the engine to the view.
    TableViewTest() {
        settings_.cardFlightSpeed = 6;  // no pauses between frames: every wait is the view's own
        catalogue_.setWindow(presentation::windowSizeFor(presentation::WindowSizeMode::Small, 760, 500));
        EXPECT_TRUE(catalogue_.loadFaces());
        // Both painters get exactly the same layout and fonts, so any later difference between
        // their canvases comes only from what was drawn afterwards.
        for (presentation::TablePainter* painter : {&painter_, &reference_}) {
            painter->layOut(presentation::LayoutTable(catalogue_.window(), catalogue_.cardHeight(),
                                                      catalogue_.narrowShift(), false),
                            settings_.fontScales, presentation::fontFamily(QStringLiteral("Comic Sans MS"), 0),
                            presentation::fontFamily(QStringLiteral("Comic Sans MS"), 0));
        }
        // The copy is taken after layout, so flights grab the laid-out empty table as their client
        // area.
        surface_.client = painter_.canvas().copy();
        window_.resize(presentation::DesignWidth, presentation::DesignHeight);
        engine_.setTable({.kind = engine::GameKind::SinglePlayer});
        view_.attach(engine_);
    }

    const engine::GameState& state() const { return engine_.state(); }
    // The same point is sampled from the back picture here, from face pictures in faceColour, and
    // from the screen in the tests. Each sample is ORed with 0xFF000000 to force full alpha, so
    // only the RGB values decide equality.
    QRgb backColour() const { return catalogue_.backPicture(catalogue_.backIndex(), false).pixel(30, 40) | 0xFF000000u; }
    QRgb faceColour(engine::CardCode code) const { return catalogue_.facePicture(code)->pixel(30, 40) | 0xFF000000u; }
    // The own hand's area on a painter's canvas.
    QImage ownHand(const presentation::TablePainter& painter) const {
        // Hands are stored from index zero, so the local seat's area is element LocalSeat - 1.
        const presentation::PixelRect& area = painter.layout().hands[engine::LocalSeat - 1];
        return painter.canvas().copy(area.left, area.top, area.width, area.height);
    }
    // The own hand as it is now, drawn with no card marked.
    QImage unmarkedOwnHand() {
        // Redraws the reference hand from the engine's current state with an empty set of marks.
        // This is the picture the view should show when no card is marked.
        reference_.drawHand(engine::LocalSeat, state().hands[engine::LocalSeat], state().handCount[engine::LocalSeat],
                            true, {});
        return ownHand(reference_);
    }
    // Feeds the engine one press or tick at a time until its phase reaches `stage`. It gives up
    // after 1000 inputs, or when pressOrTick finds nothing to do. A failed ASSERT here only leaves
    // this helper, so the calling test goes on.
    void runUntil(Stage stage) {
        for (int inputs = 0; !state().Phase.is(stage); ++inputs) {
            ASSERT_LT(inputs, 1000) << "stuck in phase " << state().Phase.code();
            ASSERT_TRUE(engine::pressOrTick(engine_)) << "nothing to do in phase " << state().Phase.code();
        }
    }

    // Declaration order is construction order. The catalogue needs the folder, settings, notifier
    // and bytes above it; the painters need the catalogue and `own_`; the view needs the window,
    // painter, sound, timer and recorders; and the engine, built last, needs the view, sender and
    // random source.
    presentation::fixture::TemporaryFolder folder_;
    settings::Settings settings_;
    presentation::fixture::RecordingNotifier notifier_;
    std::string ownBytes_ = presentation::fixture::ownResources();
    presentation::Catalogue catalogue_{settings_, ownBytes_, folder_.path(), notifier_};
    presentation::ResourceLibrary own_ = presentation::ResourceLibrary::fromMemory(ownBytes_);
    presentation::TablePainter painter_{catalogue_, own_};
    presentation::TablePainter reference_{catalogue_, own_};
    QWidget window_;
    sound::RecordingSoundPlayer sound_;
    QTimer tick_;
    std::vector<std::string> events_;
    RecordingSurface surface_{events_};
    RecordingPacer pacer_{events_};
    TableWindowView view_{window_, catalogue_, painter_, sound_, settings_, tick_, Pacing{}, {&surface_, &pacer_}};
    sim::ScriptedRandom random_{twice(SeatFourOpens)};
    torlin::testing::NullSender sender_;
    engine::Engine engine_{view_, sender_, random_};
};

TEST_F(TableViewTest, TrickCardsFlyFirstAndTheTableRestsOnlyAfterThem) {
    struct Case {
        bool flyingCards;
        bool flies;
    };
    // Runs once with flying cards on and once with them off. Only the first run is expected to
    // record frames and a rest.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        settings_.flyingCardsOn = c.flyingCards;
        engine::GameState position = state();
        position.TrickLeader = 2;
        for (int place = 1; place <= engine::SeatCount; ++place) {
            // Places take cards 11, 12, … in order. Place 1 goes to seat seatAt(2), place 2 to
            // seatAt(3), and so on, starting from leader 2.
            position.lastTrick[place] = engine::cardFromNumber(10 + place);
            painter_.drawTablePlace(engine::seatAt(position.TrickLeader + place - 1), position.lastTrick[place]);
        }
        engine_.loadPosition(position);
        // Cleared after loadPosition, so only what collectTrick records is checked.
        events_.clear();

        view_.collectTrick(3, 700);

        const presentation::PixelRect& centre = painter_.layout().tableCentre;
        const QRect centreRect(centre.left, centre.top, centre.width, centre.height);
        // `reference_` never drew the places, so its centre shows them empty.
        EXPECT_EQ(painter_.canvas().copy(centreRect), reference_.canvas().copy(centreRect))
            << "the places are empty whether cards fly or not";
        if (!c.flies) {
            // The message is built only when the expectation fails, that is, when the list is not
            // empty, so front() is then valid.
            EXPECT_TRUE(events_.empty()) << "no flight and no rest: " << events_.front();
            continue;
        }
        ASSERT_GE(events_.size(), 2U);
        EXPECT_EQ(events_.back(), "wait 700");
        // Together with the last event being "wait 700", a frame count of size - 1 proves there is
        // exactly one wait and that it comes after every frame. The cast matches the signed type
        // that std::count returns.
        EXPECT_EQ(std::count(events_.begin(), events_.end(), "frame"), static_cast<long>(events_.size() - 1))
            << "every frame comes before the one rest: " << events_.front();
    }
}

TEST_F(TableViewTest, CardsFromTheStockFlyFaceDownToEverySeat) {
    const engine::CardCode drawn = card("Дб");
    // If the back and this face gave the same sample colour, the checks below could not tell
    // face-down from face-up.
    ASSERT_NE(backColour(), faceColour(drawn));
    for (int seat = 1; seat <= engine::SeatCount; ++seat) {
        surface_.frames.clear();
        // `shown` restarts from the canvas for each seat, so only this flight's dirty rectangles
        // change it.
        surface_.shown = painter_.canvas().copy();
        view_.flyFromStock(seat, drawn);

        const presentation::FlightPath path =
            presentation::stockDrawFlight(painter_.layout(), seat, catalogue_.cardWidth());
        // The path points are offset by half the card's width and height before sampling the
        // screen.
        const QPoint middle(catalogue_.cardWidth() / 2, catalogue_.cardHeight() / 2);
        ASSERT_FALSE(surface_.frames.empty()) << seat;
        const QPoint start = QPoint(path.from.x, path.from.y) + middle;
        EXPECT_EQ(surface_.firstFrame.pixel(start) | 0xFF000000u, backColour()) << "leaving the stock for seat " << seat;
        const QPoint end = QPoint(path.to.x, path.to.y) + middle;
        EXPECT_EQ(surface_.shown.pixel(end) | 0xFF000000u, backColour())
            << "the back stays at seat " << seat << " until the hand is redrawn";
    }
}

// Plays game 4 from slot 1 up to the local exchange, marks "7б" and then confirms the exchange.
// The hand must look marked before the confirmation and unmarked after it, once the card that
// moved into the discarded card's slot has been drawn.
TEST_F(TableViewTest, HandShowsNoMarksOnceTheExchangeIsMade) {
    engine_.startNewGame({.playerSlot = 1, .gameNo = 4, .initialScore = 25, .playerName = "Ann"});
    engine_.pressAction();  // To Begin
    engine_.pressAction();  // To Play
    runUntil(Stage::AllDecided);
    engine_.pressAction();  // To communicate cards
    ASSERT_EQ(state().Phase, Phase::exchange(engine::LocalSeat));

    // "7б" sits in the middle of the sorted hand, so a card of the new hand takes its slot.
    ASSERT_EQ(engine_.clickOwnCard(state().hands[engine::LocalSeat].slotOf(card("7б"))), engine::CardClick::Marked);
    EXPECT_NE(ownHand(painter_), unmarkedOwnHand()) << "a marked card is drawn inverted";

    engine_.pressAction();  // Is ready
    // The hand is one card shorter once the exchange is done.
    ASSERT_EQ(state().handCount[engine::LocalSeat], engine::HandSize - 1);
    EXPECT_EQ(ownHand(painter_), unmarkedOwnHand()) << "the card that took the discarded one's slot is not marked";
}

// The two game-action buttons: 180 × 30 design pixels at the table's lower right, in the
// decor font; the action button's caption is bold.
const presentation::PixelRect ActionButton{540, 415, 180, 30};

// The twelve captions that the fit test writes in every language and window size.
const engine::Caption Captions[] = {engine::Caption::ToBegin,         engine::Caption::Ok,
                                    engine::Caption::ToPlay,          engine::Caption::Pass,
                                    engine::Caption::ToCommunicateCards, engine::Caption::IsReady,
                                    engine::Caption::ToTakeFromAPack, engine::Caption::Game,
                                    engine::Caption::ToSumUpOfRound,  engine::Caption::NextRound,
                                    engine::Caption::ExitToMenu,      engine::Caption::ToSumUpOfGame};

TEST_F(TableViewTest, SpeechStripsSayTheirWordsAgainInANewLanguage) {
    // Cuts a seat's speech strip out of a painter's canvas; seat 1 uses element 0.
    const auto strip = [](const presentation::TablePainter& painter, int seat) {
        const presentation::PixelRect& area = painter.layout().speechStrips[static_cast<std::size_t>(seat - 1)];
        return painter.canvas().copy(area.left, area.top, area.width, area.height);
    };
    view_.drawSpeech(2, engine::Speech::Pass, engine::SpeechColour::Green);
    view_.drawSpeech(3, engine::Speech::ToPlayExclaimed, engine::SpeechColour::Red);
    // Taken before the language changes, so the last check can prove the redraw really changed the
    // strip.
    const QImage englishPass = strip(painter_, 2);
    settings_.languageIndex = words::russianLanguage;
    view_.redrawSpeeches();
    reference_.drawSpeech(2, wordText(words::Word::Pass, words::russianLanguage), engine::SpeechColour::Green);
    // The exclaimed speech is drawn as the ToPlay word followed by "!".
    reference_.drawSpeech(3, wordText(words::Word::ToPlay, words::russianLanguage) + QLatin1Char('!'),
                          engine::SpeechColour::Red);
    EXPECT_EQ(strip(painter_, 2), strip(reference_, 2));
    EXPECT_EQ(strip(painter_, 3), strip(reference_, 3));
    EXPECT_NE(strip(painter_, 2), englishPass);
}

// For each window size mode, computed for a 1366 × 705 screen, the design button rectangle is
// scaled and the width of the picture's ends is read for its height. Then, for languages 0 to 9
// and every caption, the leftmost and rightmost changed columns must lie inside [end, width -
// end).
TEST(ActionButtonCaptions, FitBetweenTheEndsInEveryLanguageAndWindowSize) {
    torlin::test::ensureApplication();
    const settings::Settings defaults;
    const presentation::ButtonParts noParts;
    for (const auto mode : {presentation::WindowSizeMode::Small, presentation::WindowSizeMode::FullScreen,
                            presentation::WindowSizeMode::Average1, presentation::WindowSizeMode::Average2,
                            presentation::WindowSizeMode::Large}) {
        const presentation::WindowSize window = presentation::windowSizeFor(mode, 1366, 705);
        const presentation::PixelRect rect = window.designRect(
            ActionButton.left, ActionButton.top, ActionButton.right(), ActionButton.bottom());
        const QSize size(rect.width, rect.height);
        // The width of each end piece of the button picture at this height; the caption must not
        // touch either end.
        const int end = presentation::pictureSetFor(size.height(), false).endWidth(size.height());
        QImage surface(size, QImage::Format_ARGB32);
        surface.fill(QColor(0, 128, 0));
        presentation::CardsButtonLook look;
        look.fontColor = Qt::white;
        for (int language = 0; language < 10; ++language) {
            look.font = QFont(presentation::fontFamily(QString::fromStdString(defaults.fontNames[0]), language));
            look.font.setPixelSize(presentation::mainWindowFonts(window, defaults.fontScales).buttonSize);
            look.font.setBold(true);
            for (const engine::Caption caption : Captions) {
                look.caption.clear();
                // The blank button is painted with an empty caption on the same surface and look,
                // so the pixels that differ are the caption's own.
                const QImage blank = presentation::paintCardsButton(surface, noParts, look, {});
                look.caption = captionText(caption, language);
                ASSERT_FALSE(look.caption.isEmpty());
                const QImage written = presentation::paintCardsButton(surface, noParts, look, {});
                // First starts past the right edge and last before the left edge. If no pixel
                // differs, first stays greater than last and the check below reports that nothing
                // was written.
                int first = size.width();
                int last = -1;
                for (int y = 0; y < size.height(); ++y) {
                    for (int x = 0; x < size.width(); ++x) {
                        if (written.pixel(x, y) == blank.pixel(x, y)) continue;
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
                }
                const std::string where = look.caption.toStdString() + " in window size " +
                                          std::to_string(static_cast<int>(mode));
                EXPECT_LE(first, last) << where << ": nothing written";
                EXPECT_GE(first, end) << where;
                // For a 180-pixel button with ends 10 pixels wide, the caption may use columns 10
                // to 169.
                EXPECT_LT(last, size.width() - end) << where;
            }
        }
    }
}

}  // namespace
}  // namespace torlin::app
