/*
 * Drives the records windows through real Qt widgets against a temporary program folder that holds
 * copies of the delivered club files. The areas covered are the end-of-game announcement, the
 * local top ten, the history browser, the purple window design, the general count with the game
 * counter texts, and the club list texts. The fixture wires a RecordsUiContext to that folder, to
 * both resource libraries and to a recorder of played sounds. Tests then read the club file back
 * to see what was stored. Modal windows are caught by a polling timer that notes what they showed,
 * saves a screenshot and accepts them, so the blocking announcement can return.
 */
#include "app/records_ui/count_window.h"
#include "app/records_ui/end_game_window.h"
#include "app/records_ui/end_of_game_sequence.h"
#include "app/records_ui/game_counter_texts.h"
#include "app/records_ui/history_window.h"
#include "app/records_ui/record_animation.h"
#include "app/records_ui/records_text_measure.h"
#include "app/records_ui/top_ten_window.h"
#include "app/records_ui/window_design.h"
#include "app/word_text.h"
#include "presentation/resources/own_resources.h"
#include "records/club_list_texts.h"
#include "records/club_store.h"
#include "records/history_file.h"
#include "records/player_record.h"
#include "storage/atomic_file.h"
#include "support/window_tests.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMovie>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace torlin::app {
namespace {

using words::Word;

using torlin::test::saveScreenshot;

class RecordWindowsTest : public ::testing::Test {
protected:
    // Runs once per suite, so a QApplication exists before any test builds a widget.
    static void SetUpTestSuite() { torlin::test::ensureApplication(); }

    // The temporary folder must be valid and hold the club files before the context is pointed at
    // it. playEffect appends each effect name to sounds_, so tests can compare the exact sequence
    // of sounds played.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        layOutClubFiles();
        context_.programDir = programDir();
        context_.own = &own_;
        context_.design = &design_;
        context_.playEffect = [this](std::string_view effect) { sounds_.emplace_back(effect); };
    }

    // Overwrites existing copies, so a loop can call it again to bring the club back to its
    // delivered state between cases.
    void layOutClubFiles() const {
        for (const char* file : {"Torlin.clb", "Torlin.net"}) {
            std::filesystem::copy_file(std::filesystem::path(TORLIN_CLUB_TEMPLATE_DIR) / file, programDir() / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    std::filesystem::path programDir() const { return dir_.path().toStdString(); }
    // Dereferences the read result, so it relies on the club files that SetUp copies in.
    records::ClubFile club() const { return *records::ClubStore(programDir(), records::ClubKind::Computer).read(); }

    // The temporary folder is removed with the fixture, so every test starts from fresh copies.
    QTemporaryDir dir_;
    presentation::ResourceLibrary own_ = presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes());
    presentation::ResourceLibrary design_ =
        presentation::ResourceLibrary::openFile(std::filesystem::path(TORLIN_LIBRARY_DIR) / "QimCGraph1.dll");
    // Filled in by SetUp; individual tests then change language, design and animation switches on
    // it.
    RecordsUiContext context_;
    std::vector<std::string> sounds_;
};

// ---- End of game ----

struct ShownEndGame {
    EndGameCase endCase;
    std::array<QString, 4> lines;
    bool medal;
    int frame;
};

// Closes the end-of-game window once it is up and tells what it showed.
std::optional<ShownEndGame> finishGame(const RecordsUiContext& context, const records::FinishedGame& game,
                                       const QString& screenshot) {
    // Stays empty unless an EndGameWindow becomes the active modal widget, which is how a test
    // tells that no window was shown.
    std::optional<ShownEndGame> shown;
    QTimer poll;
    // Ticks that come before the window is up find no EndGameWindow and return early. The first
    // tick that finds it reads the case, the four lines, the medal and the movie frame, with -1
    // when there is no movie.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = dynamic_cast<EndGameWindow*>(QApplication::activeModalWidget());
        if (window == nullptr) return;
        const QMovie* movie = window->animation()->movie();
        shown = ShownEndGame{window->endCase(), window->lines(), window->showsMedal(),
                             movie ? movie->currentFrameNumber() : -1};
        saveScreenshot(*window, screenshot);
        // Accepting closes the modal window, which lets announceEndOfGame return to this function.
        window->accept();
    });
    poll.start(10);
    // The game is recorded first, under a fixed history stamp, and the result of recording is
    // handed to the announcement. A fixed stamp makes what is stored the same on every run.
    announceEndOfGame(nullptr, context, game,
                      records::recordEndOfGame(context.programDir, game, records::historyStamp(1'765'000'000)));
    return shown;
}

// A new player's computer game with a chosen game number and score. The tests use game 20 to end a
// cycle and game 19 to stay inside one.
records::FinishedGame gameOfCycle(std::int64_t gameNo, std::int64_t generalScore) {
    return {.club = records::ClubKind::Computer,
            .playerSlot = records::NewPlayerSlot,
            .name = "Tester",
            .encodedPassword = "101102103104105",
            .ratingBefore = 0,
            .gameNo = gameNo,
            .result = 5,
            .generalScore = generalScore,
            .historyName = "Tester"};
}

// Builds a top ten line: the name padded to 20 characters, then the score right-aligned in 6. For
// example, ("Tester", 150) gives "Tester", 14 spaces, then "   150", 26 characters in all. Scores
// must fit in six characters.
std::string topTenEntry(std::string_view name, std::int64_t score) {
    std::string entry(name);
    entry.resize(20, ' ');
    const std::string number = std::to_string(score);
    return entry + std::string(6 - number.size(), ' ') + number;
}

// The three scores land first (400 beats 320), seventh (150 falls between the old sixth and the
// old 130 at seventh), and nowhere (-50 is below the old tenth, 40).
TEST_F(RecordWindowsTest, TwentiethGameShowsItsCaseAndStoresTheNewTopTen) {
    // The delivered top ten runs from 320 down to 40.
    struct Case {
        std::int64_t score;
        EndGameCase endCase;
        int place;
        Word firstLine;
        const char* sound;
        // The frame the still animation is expected to stop on.
        int stillFrame;  // 0-based
    };
    const Case cases[] = {
        {400, EndGameCase::Best, 1, Word::Congratulations, "WFiBest", 24},
        {150, EndGameCase::Good, 7, Word::Congratulations, "WFiGood", 23},
        {-50, EndGameCase::Bads, 0, Word::OurRegrets, "WFiBads", 2},
    };
    // With animation off the window holds a still frame, so the frame number read does not depend
    // on timing.
    context_.gifAnimationOn = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Each case restores the delivered club and clears the sounds, so no case sees another's
        // writes.
        layOutClubFiles();
        sounds_.clear();
        const records::ClubFile before = club();
        const auto shown = finishGame(context_, gameOfCycle(20, c.score),
                                      QStringLiteral("end_game_%1").arg(static_cast<int>(c.endCase)));
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->endCase, c.endCase);
        EXPECT_EQ(shown->lines[0], wordText(c.firstLine, 0));
        EXPECT_EQ(shown->lines[2], QStringLiteral("Result: %1").arg(c.score));
        // A medal is expected exactly when the score earned a place.
        EXPECT_EQ(shown->medal, c.place != 0);
        EXPECT_EQ(shown->frame, c.stillFrame);
        EXPECT_EQ(sounds_, std::vector<std::string>{c.sound});

        const records::ClubFile after = club();
        if (c.place != 0) {
            EXPECT_EQ(after.topTenLine(c.place), topTenEntry("Tester", c.score));
            EXPECT_EQ(after.topTenLine(10), before.topTenLine(9));  // the old tenth fell off
        } else {
            // A score without a place must leave all ten lines as they were.
            for (int place = 1; place <= 10; ++place) EXPECT_EQ(after.topTenLine(place), before.topTenLine(place));
        }
        EXPECT_EQ(after.playerLine(1).substr(0, 6), "Tester");
        EXPECT_EQ(after.playerLine(1).substr(38, 6), "     0");  // the next cycle starts at 0
    }
}

TEST_F(RecordWindowsTest, EndGameWindowTakesTheTitleOfItsDesignAndLanguage) {
    for (int design : {1, 3}) {
        context_.auxiliaryWindowDesign = design;
        context_.language = 1;
        EndGameWindow window(nullptr, context_, EndGameKind::Computer, 3, 250);
        saveScreenshot(window, QStringLiteral("end_game_design%1_rus").arg(design));
        EXPECT_FALSE(window.titleShown().isNull());
        EXPECT_EQ(window.lines()[1], wordText(Word::GoodResult, 1));
    }
}

// Game 19 is inside the cycle. No window opens, only the WKo sound plays, the old seventh place
// (130) is untouched, and the cycle score adds up to 150.
TEST_F(RecordWindowsTest, GameInsideCycleOnlySoundsItsResult) {
    const auto shown = finishGame(context_, gameOfCycle(19, 150), QStringLiteral("unused"));
    EXPECT_FALSE(shown.has_value());
    EXPECT_EQ(sounds_, std::vector<std::string>{"WKoGood"});
    EXPECT_EQ(club().topTenLine(7), topTenEntry("Mikhail", 130));
    EXPECT_EQ(club().playerLine(1).substr(38, 6), "   150");
}

TEST(EndGameLinesTest, AccountOutsideTheTopTenIsToldItsPlace) {
    // For an Account game outside the top ten, the result line also tells the place. Place 1 in a
    // Network game gives the Bachelor line.
    const auto lines = endGameLines(EndGameCase::Bads, EndGameKind::Account, 35, 14, 0);
    EXPECT_EQ(lines[2], QStringLiteral("Result: 35 ; Place: 14"));
    EXPECT_EQ(endGameLines(EndGameCase::Best, EndGameKind::Network, 35, 1, 0)[3],
              QStringLiteral("You become a Bachelor of the Order!"));
    // 10 still counts as Good and 11 already as Bads; this is the boundary between the two cases.
    EXPECT_EQ(endGameCase(11), EndGameCase::Bads);
    EXPECT_EQ(endGameCase(10), EndGameCase::Good);
}

// ---- Local top ten ----

TEST_F(RecordWindowsTest, TopTenDrawsTheTopThreeInRed) {
    TopTenWindow window(nullptr, context_);
    saveScreenshot(window, QStringLiteral("top_ten"));
    const QImage& picture = window.picture();
    // The rows are drawn from y = 110, 33 pixels apart, so the third row starts at 176 and the
    // fourth at 209.
    ASSERT_EQ(picture.size(), QSize(450, 570));
    // Counts the pixels of exactly one colour across the full width, in a band 30 pixels high
    // starting at top.
    auto countColour = [&](int top, const QColor& colour) {
        int count = 0;
        for (int y = top; y < top + 30; ++y) {
            for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == colour ? 1 : 0;
        }
        return count;
    };
    const int thirdRowTop = 110 + 2 * 33;
    const int fourthRowTop = 110 + 3 * 33;
    // The third row must have more than 20 red pixels and no navy ones; the fourth row must be the
    // other way round.
    EXPECT_GT(countColour(thirdRowTop, QColor(255, 0, 0)), 20);
    EXPECT_EQ(countColour(thirdRowTop, QColor(0, 0, 128)), 0);
    EXPECT_GT(countColour(fourthRowTop, QColor(0, 0, 128)), 20);
    EXPECT_EQ(countColour(fourthRowTop, QColor(255, 0, 0)), 0);
}

// ---- History ----

class HistoryWindowTest : public RecordWindowsTest {
protected:
    // File 1 holds one game of each kind; files 2 and 3 are copies of it.
    void SetUp() override {
        // The base SetUp must run first, so the folder and context exist before history is
        // written.
        RecordWindowsTest::SetUp();
        const records::HistoryStamp stamp = records::historyStamp(1'765'000'000);
        for (auto kind : {records::GameKind::Computer, records::GameKind::Network, records::GameKind::Account,
                          records::GameKind::Online}) {
            // Writes one game of each of the four kinds into history file 1, all under the same
            // fixed stamp and player.
            ASSERT_TRUE(records::addGameToHistory(programDir(), {"Tester", 1, 7, 1.5, kind}, stamp));
        }
        for (int number : {2, 3}) {
            std::filesystem::copy_file(records::historyFilePath(programDir(), 1),
                                       records::historyFilePath(programDir(), number));
        }
    }

    // Swaps byte 20 between 'X' and 'Y', so the file always changes whatever it held, and writes
    // it back atomically. The window then treats that file as damaged.
    void damage(int number) {
        const auto path = records::historyFilePath(programDir(), number);
        std::string bytes = *storage::readWholeFile(path);
        bytes[20] = bytes[20] == 'X' ? 'Y' : 'X';
        ASSERT_TRUE(storage::writeFileAtomically(path, bytes));
    }

    // Kept across windows within one test and carries which file was viewed last; see the
    // reopening test.
    HistoryBrowsing browsing_;
};

TEST_F(HistoryWindowTest, ListsFilesUpToTheFirstDamagedOne) {
    // With file 2 damaged, listing stops after file 1, even though file 3 is intact.
    damage(2);
    HistoryWindow window(nullptr, context_, browsing_);
    ASSERT_EQ(window.fileList()->count(), 1);
    EXPECT_TRUE(window.fileList()->item(0)->text().startsWith(QStringLiteral("File I0001 ")));

    const QTableWidget* grid = window.grid();
    ASSERT_EQ(grid->rowCount(), 4);
    // The rows appear in the order the kinds were written, each with its label and colour.
    const std::pair<QString, QColor> expected[] = {{QStringLiteral("Local"), Qt::black},
                                                   {QStringLiteral("Net"), QColor(0, 128, 0)},
                                                   {QStringLiteral("Account"), QColor(255, 0, 0)},
                                                   {QStringLiteral("Tourney"), QColor(0, 0, 255)}};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(grid->item(row, 6)->text(), expected[row].first);
        EXPECT_EQ(grid->item(row, 2)->text(), QStringLiteral("Tester"));
        // All seven columns of a row take that row's colour.
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(grid->item(row, column)->foreground().color(), expected[row].second);
        }
    }
    window.resize(800, 400);
    saveScreenshot(window, QStringLiteral("history"));
}

TEST_F(HistoryWindowTest, StartsOnTheNewestFileThenKeepsTheOneLastViewed) {
    // Files 1 and 2 are readable; the newest, at row 1, is selected on first opening.
    damage(3);
    {
        HistoryWindow window(nullptr, context_, browsing_);
        ASSERT_EQ(window.fileList()->count(), 2);
        EXPECT_EQ(window.fileList()->currentRow(), 1);
        // The choice is made before the window is destroyed at the end of the block. The second
        // window, sharing browsing_, must reopen on row 0 and load its four games.
        window.fileList()->setCurrentRow(0);
    }
    HistoryWindow reopened(nullptr, context_, browsing_);
    EXPECT_EQ(reopened.fileList()->currentRow(), 0);
    EXPECT_EQ(reopened.grid()->rowCount(), 4);
}

TEST_F(HistoryWindowTest, NoFileLeavesTheListDisabled) {
    // With file 1 damaged nothing is listed, so a disabled placeholder item appears and the grid
    // is empty.
    damage(1);
    HistoryWindow window(nullptr, context_, browsing_);
    ASSERT_EQ(window.fileList()->count(), 1);
    EXPECT_EQ(window.fileList()->item(0)->text(), QStringLiteral("No History Files"));
    EXPECT_FALSE(window.fileList()->isEnabled());
    EXPECT_EQ(window.grid()->rowCount(), 0);
}

TEST_F(HistoryWindowTest, EveryHeadingFitsItsColumnInEveryLanguage) {
    // Checks ten languages. Each heading's advance in the header font must be strictly narrower
    // than its column.
    for (int language = 0; language < 10; ++language) {
        context_.language = language;
        HistoryWindow window(nullptr, context_, browsing_);
        const QHeaderView* header = window.grid()->horizontalHeader();
        const QFontMetrics metrics(header->font());
        for (int column = 0; column < header->count(); ++column) {
            const QString heading = window.grid()->horizontalHeaderItem(column)->text();
            EXPECT_LT(metrics.horizontalAdvance(heading), header->sectionSize(column))
                << "language " << language << ": " << heading.toStdString();
        }
    }
}

// ---- Window designs ----

// Each record window takes the auxiliary design of the settings: the purple one paints the
// window black, puts the purple title band on top and gives its Ok the card texture.
TEST_F(RecordWindowsTest, EveryRecordWindowTakesThePurpleDesign) {
    // The purple design is switched on and language 1 is chosen. All four windows are built with
    // the same context and checked alike.
    context_.purpleWindows = true;
    context_.language = 1;
    HistoryBrowsing browsing;
    std::vector<std::pair<QString, std::unique_ptr<QDialog>>> windows;
    windows.emplace_back(QStringLiteral("end_game"),
                         std::make_unique<EndGameWindow>(nullptr, context_, EndGameKind::Computer, 3, 250));
    windows.emplace_back(QStringLiteral("top_ten"), std::make_unique<TopTenWindow>(nullptr, context_));
    windows.emplace_back(QStringLiteral("history"), std::make_unique<HistoryWindow>(nullptr, context_, browsing));
    windows.emplace_back(QStringLiteral("general_count"),
                         std::make_unique<CountWindow>(nullptr, context_, CounterGameKind::Computer,
                                                       records::clubGameCount(20, 15, -7, 1.5),
                                                       QStringLiteral("Tester"), AccountState::NotSignedIn));
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name.toStdString());
        saveScreenshot(*window, name + QStringLiteral("_purple_rus"));
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::black));
        // Neither class declares Q_OBJECT, so findChild cannot tell them from other widgets.
        const auto children = window->findChildren<QWidget*>();
        // T is deduced from the type of the null pointer passed in, so the call needs no explicit
        // template argument. The first child that casts to T is returned.
        const auto find = [&]<typename T>(T*) -> T* {
            for (QWidget* child : children) {
                if (auto* found = dynamic_cast<T*>(child)) return found;
            }
            return nullptr;
        };
        const auto* title = find(static_cast<WindowDesignTitle*>(nullptr));
        ASSERT_NE(title, nullptr);
        // The window must contain a purple title with a loaded picture, and an Ok button tinted
        // with the card texture.
        EXPECT_EQ(title->kind(), WindowDesignKind::Purple);
        EXPECT_FALSE(title->picture().isNull());
        auto* ok = find(static_cast<presentation::CardsButton*>(nullptr));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->look().tint.color, presentation::ButtonColor::CardTextured);
    }
}

// ---- General count and the game counter ----

TEST_F(RecordWindowsTest, GeneralCountShowsTheScoresAndThePlaceInTheCycle) {
    // For game 20 with 15 and -7, the values read 20 overall and 20 in the cycle, then 15, -7 and
    // 8, the last matching 15 + (-7). The title names the player.
    CountWindow twentieth(nullptr, context_, CounterGameKind::Computer, records::clubGameCount(20, 15, -7, 1.5),
                      QStringLiteral("Tester"), AccountState::NotSignedIn);
    saveScreenshot(twentieth, QStringLiteral("general_count"));
    const auto values = twentieth.values();
    EXPECT_EQ(values[0], QStringLiteral("20"));
    EXPECT_EQ(values[1], QStringLiteral("20"));
    EXPECT_EQ(values[2], QStringLiteral("15"));
    EXPECT_EQ(values[3], QStringLiteral("-7"));
    EXPECT_EQ(values[4], QStringLiteral("8"));
    EXPECT_EQ(twentieth.windowTitle(), QStringLiteral("Player:  Tester"));
    EXPECT_FALSE(twentieth.titleShown().isNull());

    CountWindow next(nullptr, context_, CounterGameKind::Computer, records::clubGameCount(21, 8, 0, 1.5),
                 QStringLiteral("Tester"), AccountState::NotSignedIn);
    // Game 21 shows as place 1 of the next cycle.
    EXPECT_EQ(next.values()[1], QStringLiteral("1"));
}

// Computer and Network games show the cycle; only Online drops it and counts the game as 1.
// Account reports round 20 / 20 for game 21 where Computer shows 1 / 20. Network, Account and
// Online add the session line.
TEST(GameCounterTextsTest, HintAndBalloonByKindOfGame) {
    const QString overall21 = QStringLiteral("General number of game: 21");
    const QString cycle1 = QStringLiteral("\n\rNumber of round in a current cycle: 1 / 20");
    const QString session = QStringLiteral("\n\rNumber of round in a current session: 1 / 1");
    struct Case {
        CounterGameKind kind;
        QString hint;
        QString balloon;
    };
    const Case cases[] = {
        {CounterGameKind::Computer, QStringLiteral("Game: 21 / 20"), overall21 + cycle1},
        {CounterGameKind::Network, QStringLiteral("Game: 21 / 20"), overall21 + cycle1 + session},
        {CounterGameKind::Account, QStringLiteral("Game: 21 / 20"),
         overall21 + QStringLiteral("\n\rNumber of round in a current cycle: 20 / 20") + session},
        {CounterGameKind::Online, QStringLiteral("Game: 21 / 1"), overall21 + session},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gameCounterHint(c.kind, 21, 0), c.hint);
        EXPECT_EQ(gameCounterBalloonText(c.kind, 21, 40, 0), c.balloon);
    }
    EXPECT_EQ(gameCounterBalloonTitle(0), QStringLiteral("Current game"));
}

// ---- Club list fitting in the real font ----

TEST_F(RecordWindowsTest, ClubListTextsFitTheirPanelsInFontThree) {
    // Twenty per-mille signs: the widest name Windows-1251 allows in these fonts.
    const std::string wideName(20, '\x89');
    records::ClubStore(programDir(), records::ClubKind::Computer).update([&](records::ClubFile& file) {
        file.insertPlayer({wideName, 99.0, 40, 999999, "101102103104105"}, true);
        file.insertPlayer({wideName, 99.0, 41, 999999, "101102103104105"}, false);
        return true;
    });
    // In both candidate fonts, every top three panel text and the first player text must measure
    // narrower than its panel or button.
    for (const char* fontThree : {"FixedSys", "Comic Sans MS"}) {
        SCOPED_TRACE(fontThree);
        const auto measure = textMeasure(clubListFont(fontThree, 0));
        const auto texts = records::clubListTexts(club(), records::ClubDisplayMode::Score, " header ", measure);
        for (const auto& panel : texts.topThree) EXPECT_LT(measure(panel), records::TopThreePanelWidth);
        EXPECT_LT(measure(texts.players[0]), records::PlayerButtonWidth);
    }
    // The fixed font draws the whole name within the button; the proportional one cuts it.
    const auto fixed = records::clubListTexts(club(), records::ClubDisplayMode::Score, " header ",
                                              textMeasure(clubListFont("FixedSys", 0)));
    EXPECT_EQ(fixed.players[0].substr(0, 20), wideName);
    const auto comic = records::clubListTexts(club(), records::ClubDisplayMode::Score, " header ",
                                              textMeasure(clubListFont("Comic Sans MS", 0)));
    // The name ends at its first space, since the wide name has none. A cut name of n characters
    // keeps the first n - 3 characters of the original and ends in "...".
    const std::string cutName = comic.players[0].substr(0, comic.players[0].find(' '));
    ASSERT_GE(cutName.size(), 4U);
    EXPECT_LT(cutName.size(), 20U);
    EXPECT_EQ(cutName.substr(cutName.size() - 3), "...");
    EXPECT_EQ(cutName.substr(0, cutName.size() - 3), wideName.substr(0, cutName.size() - 3));
}

}  // namespace
}  // namespace torlin::app
