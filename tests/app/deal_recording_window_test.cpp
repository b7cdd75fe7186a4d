#include "window_fixture.h"

#include "settings/settings_file.h"
#include "storage/file_faults.h"
#include "support/pillow_gif.h"

#include <QImageReader>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <ostream>
#include <vector>

namespace torlin::app::test {

namespace {

namespace fs = std::filesystem;
using engine::Stage;

std::vector<fs::path> recordingsIn(const fs::path& programDir) {
    std::vector<fs::path> files;
    const fs::path folder = programDir / "GIFGame";
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// What every recording of a deal in the small window must be, read by Pillow.
void expectDealRecording(const fs::path& file, int frameDelayMs) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(file.extension(), ".gif");
    const auto gif = torlin::test::readWithPillow(file);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->format, "GIF");
    EXPECT_EQ(gif->width, 760);
    EXPECT_EQ(gif->height, 500);
    EXPECT_GE(gif->frames, 1);
    EXPECT_LE(gif->frames, engine::DealRecording::MaxFrames);
    EXPECT_EQ(gif->repeats, 0);
    ASSERT_EQ(gif->delays.size(), static_cast<std::size_t>(gif->frames));
    EXPECT_EQ(gif->delays.back(), engine::DealRecording::LastFrameDelayMs);
    for (std::size_t frame = 0; frame + 1 < gif->delays.size(); ++frame) EXPECT_EQ(gif->delays[frame], frameDelayMs);
}

// The middle of the table as the first frame shows it: the recording's own felt, empty at the
// start of a deal (the menu's lists stand there, and the usual background is another).
void expectFirstFrameShowsTheRecordingTable(const fs::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    const QImage first = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(first.isNull());
    const QColor middle = first.pixelColor(380, 250);
    const auto near = [&](QColor felt) {
        return std::abs(middle.red() - felt.red()) <= 10 && std::abs(middle.green() - felt.green()) <= 10 &&
               std::abs(middle.blue() - felt.blue()) <= 10;
    };
    const QColor felt(22, 104, 66);
    EXPECT_TRUE(near(felt) || near(felt.darker(115))) << middle.name().toStdString();
}

class DealRecordingTest : public WindowTest {
protected:
    void startRecordedGame(int captureArea = 1) {
        window_ = makeWindow({});
        window_->settings().saveGamesAsGif = true;
        window_->settings().gifFrameDelay = 300;
        window_->settings().gifCaptureArea = captureArea;
        leaveStartScreen();
        logIn(6, QStringLiteral("Tester"), QStringLiteral("abc"));
        ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    }
};

// Capture area 1 reads the window's own drawing, area 2 the screen where the window stands.
// Leaving a deal half played, to the menu or by closing the window, with either capture area.
struct MidDealLeave {
    int captureArea;
    bool closeWindow;
};

void PrintTo(const MidDealLeave& way, std::ostream* out) {
    *out << (way.closeWindow ? "closing the window" : "to the menu") << ", capture area " << way.captureArea;
}

class LeavingMidDeal : public DealRecordingTest, public ::testing::WithParamInterface<MidDealLeave> {};

TEST_P(LeavingMidDeal, WritesWhatWasRecorded) {
    startRecordedGame(GetParam().captureArea);
    EXPECT_TRUE(window_->tableScreen()->dealRecorder().running());
    ASSERT_TRUE(playByClicksUntil([&] { return window_->engine().state().Phase.is(Stage::TrickTurn); }));
    QTest::qWait(300);
    EXPECT_TRUE(recordingsIn(programDir()).empty()) << "nothing is written before the deal ends";

    answerNextModal([](QWidget* modal) {
        QTest::mouseClick(qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes), Qt::LeftButton);
    });
    if (GetParam().closeWindow) {
        ASSERT_TRUE(window_->close());
    } else {
        window_->exitToMenu();
        ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
    }
    EXPECT_FALSE(window_->tableScreen()->dealRecorder().running());
    const std::vector<fs::path> files = recordingsIn(programDir());
    ASSERT_EQ(files.size(), 1u);
    expectDealRecording(files.front(), 300);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingMidDeal,
                         ::testing::Values(MidDealLeave{1, false}, MidDealLeave{2, false}, MidDealLeave{1, true}),
                         [](const ::testing::TestParamInfo<MidDealLeave>& way) {
                             return std::string(way.param.closeWindow ? "ClosingTheWindow" : "ToTheMenu") + "Area" +
                                    std::to_string(way.param.captureArea);
                         });

TEST_F(DealRecordingTest, EverySummedUpDealIsSavedAndTheGameEndsWithoutAnOpenRecording) {
    startRecordedGame();
    int deals = 0;
    ASSERT_TRUE(playByClicksUntil([&] {
        if (window_->shownScreen() == MainWindow::Screen::Menu) return true;
        const auto& state = window_->engine().state();
        deals = std::max(deals, state.DealNo);
        return false;
    }));
    EXPECT_FALSE(window_->tableScreen()->dealRecorder().running());
    const std::vector<fs::path> files = recordingsIn(programDir());
    EXPECT_EQ(static_cast<int>(files.size()), deals);
    for (const fs::path& file : files) {
        expectDealRecording(file, 300);
        expectFirstFrameShowsTheRecordingTable(file);
    }
}

TEST_F(DealRecordingTest, AFailedWriteTellsThePlayerAndLeavesNoFile) {
    startRecordedGame();
    storage::testing::FailingStep failingWrite(storage::testing::Step::Write);
    const storage::ScopedFileSystem faulty(failingWrite);
    QString message;
    answerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        message = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ASSERT_TRUE(playByClicksUntil([&] { return window_->engine().state().Phase.is(Stage::DealScored); }));
    EXPECT_EQ(message, QStringLiteral("Error of disk writing!"));
    EXPECT_FALSE(window_->tableScreen()->dealRecorder().running());
    EXPECT_TRUE(recordingsIn(programDir()).empty());
}

TEST_F(DealRecordingTest, OnlyTheSmallWindowRecords) {
    window_ = makeWindow({});
    window_->settings().saveGamesAsGif = true;
    window_->settings().windowSize = 5;
    leaveStartScreen();
    EXPECT_FALSE(window_->settings().saveGamesAsGif);
    logIn(6, QStringLiteral("Tester"), QStringLiteral("abc"));
    EXPECT_FALSE(window_->tableScreen()->dealRecorder().running());
}

// The program itself, as a player starts it: a self-played game in the small window with
// GIF saving on leaves one readable recording per deal.
TEST_F(WindowTest, SelfPlayLeavesItsDealRecordings) {
    settings::Settings settings;
    settings.saveGamesAsGif = true;
    settings.windowSize = 1;
    settings.cardFlightSpeed = 6;
    ASSERT_TRUE(settings::saveSettings(settings, programDir()));
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(TORLIN_PROGRAM),
               {QStringLiteral("--self-play"), QStringLiteral("--home"), QString::fromStdString(programDir().string())});
    ASSERT_TRUE(game.waitForFinished(600000)) << "the self-played game did not end";
    ASSERT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    const std::vector<fs::path> files = recordingsIn(programDir());
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) expectDealRecording(file, settings.gifFrameDelay);
    // A game in which nothing moved would pass the rest: the deals were really filmed. How many
    // frames a deal gets depends on how busy the machine is (ten were seen under load), so
    // only a few are asked for.
    EXPECT_GT(torlin::test::readWithPillow(files.front())->frames, 3);
}

}  // namespace

}  // namespace torlin::app::test
