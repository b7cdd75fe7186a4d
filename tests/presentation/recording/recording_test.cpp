/*
 * Tests AnimatedGif, which turns pictures and delays into GIF bytes, and DealRecorder, which takes
 * pictures from a capture callback, keeps the changed ones up to DealRecording::MaxFrames and
 * saves them as a GIF named after the time. Output is read back both by Qt's GIF reader and by
 * readWithPillow. The synthetic table pictures hold more colours than one palette and change only
 * in a small moving card. The failure tests repeat a save under injected file-system faults, one
 * run for each step in WriteFaults.
 */
#include "presentation/recording/animated_gif.h"
#include "presentation/recording/deal_recorder.h"
#include "storage/file_faults.h"
#include "support/pillow_gif.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace torlin::presentation {
namespace {

namespace fs = std::filesystem;

// QGuiApplication keeps argc and argv for its whole life, hence the statics; the offscreen
// platform is chosen before the application is made so no display is needed.
void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "recording_tests";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Made at most once per process and kept until exit, for every test that follows.
        static QGuiApplication application(argc, argv);
    }
}

const QSize TableSize(240, 160);
constexpr int FrameDelayMs = 70;
// Its fields give the saved file's name that the tests expect.
const engine::RecordingTime SomeTime{2026, 12, 9, 15, 12, 0};

// A table of soft gradients with a card standing at place `step` of its way across: more
// colours than one palette holds, and a small part changing from one picture to the next.
QImage tablePicture(int step) {
    QImage picture(TableSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // Channels stay within range. At the far corner, x 239 and y 159, the pixel is 99, 169,
        // 106.
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(20 + x / 3, 90 + y / 2, 40 + (x + y) / 6));
    }
    QPainter painter(&picture);
    // The card wraps across the table every 180 steps of 7 pixels and down every 90 of 3. The
    // first 12 steps reach only 87, 53, with no wrap.
    const QRect card(10 + (step * 7) % 180, 20 + (step * 3) % 90, 30, 42);
    painter.fillRect(card, QColor(250, 250, 245));
    // A 9 by 9 red block, 3 pixels in from the card's corner, whose middle the colour check
    // samples.
    painter.fillRect(card.adjusted(3, 3, -18, -30), QColor(200, 20, 30));
    // The border colour changes with every step, so no two of the first 256 steps give the same
    // picture.
    painter.setPen(QColor(step % 256, 0, 255 - step % 256));
    painter.drawRect(card.adjusted(0, 0, -1, -1));
    return picture;
}

// Every channel to the nearest of six levels: the fixed palette of 216 colours.
QImage withFixedPalette(const QImage& picture) {
    QImage fixed = picture.convertToFormat(QImage::Format_RGB32);
    // Rounds to the nearest multiple of 51 from 0 to 255. For example 130 gives (155 / 51) × 51 =
    // 153.
    const auto level = [](int channel) { return (channel + 25) / 51 * 51; };
    for (int y = 0; y < fixed.height(); ++y) {
        for (int x = 0; x < fixed.width(); ++x) {
            const QRgb pixel = fixed.pixel(x, y);
            fixed.setPixel(x, y, qRgb(level(qRed(pixel)), level(qGreen(pixel)), level(qBlue(pixel))));
        }
    }
    return fixed;
}

// Mean absolute difference per channel from 0 to 255, over the first image's size; both images
// must have that size.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * left.width() * left.height());
}

TEST(AnimatedGif, EveryFrameShowsItsPictureInItsOwnColours) {
    AnimatedGif gif(TableSize);
    std::vector<QImage> pictures;
    for (int step = 0; step < 12; ++step) {
        pictures.push_back(tablePicture(step));
        gif.addFrame(pictures.back(), FrameDelayMs);
    }
    const auto bytes = gif.finish(5000);
    ASSERT_TRUE(bytes);
    QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "gif");
    // One decoded image for every frame added.
    ASSERT_EQ(reader.imageCount(), static_cast<int>(pictures.size()));
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        SCOPED_TRACE(index);
        const QImage shown = reader.read();
        ASSERT_EQ(shown.size(), TableSize);
        // A palette made for the picture keeps it close; one fixed palette bands the gradients.
        const double banded = meanDifference(withFixedPalette(pictures[index]), pictures[index]);
        // Each frame must be closer to its picture than half the error of the fixed palette.
        EXPECT_LT(meanDifference(shown, pictures[index]), banded / 2);
        // The card's left edge plus 5 and top plus 5 fall inside the red block for every index up
        // to 11.
        const QRgb cardRed = shown.pixel(QPoint(10 + static_cast<int>(index) * 7 + 5, 20 + static_cast<int>(index) * 3 + 5));
        EXPECT_GT(qRed(cardRed), 170);
        EXPECT_LT(qGreen(cardRed), 50);
    }
}

TEST(AnimatedGif, CarriesOnlyTheChangedAreaOfLaterFrames) {
    AnimatedGif still(TableSize);
    AnimatedGif moving(TableSize);
    still.addFrame(tablePicture(0), FrameDelayMs);
    moving.addFrame(tablePicture(0), FrameDelayMs);
    const auto single = still.finish(5000);
    // Frames 1 to 19 are added only after the still GIF is finished, so the two differ only in
    // those frames.
    for (int step = 1; step < 20; ++step) moving.addFrame(tablePicture(step), FrameDelayMs);
    const auto many = moving.finish(5000);
    ASSERT_TRUE(single && many);
    // Nineteen more frames of a moving card cost less than three whole pictures.
    EXPECT_LT(many->size(), 3 * single->size());
}

// A recorder whose capture hands out the given pictures in turn.
class Recorder {
public:
    explicit Recorder(std::vector<QImage> pictures)
        : pictures_(std::move(pictures)), recorder_([this] { return pictures_[std::min(next_++, pictures_.size() - 1)]; }) {
        ensureGuiApplication();
    }

    DealRecorder& operator*() { return recorder_; }
    DealRecorder* operator->() { return &recorder_; }

private:
    std::vector<QImage> pictures_;
    std::size_t next_ = 0;
    DealRecorder recorder_;
};

// The folder is only named here; the tests expect a save to produce it.
fs::path folderIn(const QTemporaryDir& dir) { return fs::path(dir.path().toStdString()) / "GIFGame"; }

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // A folder that was never made counts as empty.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

TEST(DealRecorder, KeepsChangesUpToTheCapAndShowsTheLastFrameLonger) {
    // Repeats at the start, then more different pictures than a recording keeps.
    std::vector<QImage> pictures{tablePicture(0), tablePicture(0), tablePicture(0), tablePicture(1), tablePicture(1)};
    for (int step = 2; step < 300; ++step) pictures.push_back(tablePicture(step));
    Recorder recorder(pictures);
    recorder->start(TableSize, FrameDelayMs);
    // More calls than there are pictures; the extra ones see the last picture again and add
    // nothing.
    for (std::size_t taken = 1; taken < pictures.size() + 5; ++taken) recorder->addFrame();
    EXPECT_EQ(recorder->frameCount(), engine::DealRecording::MaxFrames);

    const QTemporaryDir dir;
    const auto saved = recorder->save(folderIn(dir), SomeTime);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(recorder->running());
    EXPECT_EQ(saved->file, folderIn(dir) / "2026.12.09-15.12.00.gif");
    EXPECT_EQ(saved->frames, engine::DealRecording::MaxFrames);
    // The reported size is the size of the file on disk.
    EXPECT_EQ(saved->bytes, fs::file_size(saved->file));

    const auto gif = torlin::test::readWithPillow(saved->file);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->format, "GIF");
    EXPECT_EQ(gif->width, TableSize.width());
    EXPECT_EQ(gif->height, TableSize.height());
    EXPECT_EQ(gif->frames, engine::DealRecording::MaxFrames);
    EXPECT_EQ(gif->repeats, 0);
    EXPECT_TRUE(gif->loops);
    ASSERT_EQ(gif->delays.size(), static_cast<std::size_t>(gif->frames));
    EXPECT_EQ(gif->delays.back(), engine::DealRecording::LastFrameDelayMs);
    // Every frame but the last keeps the delay given to start.
    for (std::size_t frame = 0; frame + 1 < gif->delays.size(); ++frame) EXPECT_EQ(gif->delays[frame], FrameDelayMs) << frame;
}

TEST(DealRecorder, AnUnchangedTableAddsNoFrames) {
    Recorder recorder({tablePicture(4)});
    recorder->start(TableSize, FrameDelayMs);
    // Fifty captures of the same picture still leave only the first frame.
    for (int tick = 0; tick < 50; ++tick) recorder->addFrame();
    const QTemporaryDir dir;
    const auto saved = recorder->save(folderIn(dir), SomeTime);
    ASSERT_TRUE(saved);
    const auto gif = torlin::test::readWithPillow(saved->file);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->frames, 1);
    // A single frame is also the last one, so it gets the longer delay.
    EXPECT_EQ(gif->delays, std::vector<int>{engine::DealRecording::LastFrameDelayMs});
}

TEST(DealRecorder, ARecordingSavedInTheSameSecondKeepsTheEarlierOne) {
    const QTemporaryDir dir;
    Recorder recorder({tablePicture(1), tablePicture(2)});
    std::vector<fs::path> written;
    for (int deal = 0; deal < 3; ++deal) {
        recorder->start(TableSize, FrameDelayMs);
        // Saving straight after start records just the first picture; each deal has the same time
        // and so the same name.
        const auto saved = recorder->save(folderIn(dir), SomeTime);
        ASSERT_TRUE(saved);
        written.push_back(saved->file.filename());
    }
    // A name already taken gets -2, then -3, and earlier files stay.
    EXPECT_EQ(written, (std::vector<fs::path>{"2026.12.09-15.12.00.gif", "2026.12.09-15.12.00-2.gif",
                                              "2026.12.09-15.12.00-3.gif"}));
    EXPECT_EQ(filesIn(folderIn(dir)).size(), 3u);
}

TEST(DealRecorder, NothingIsSavedWhenNothingWasRecorded) {
    Recorder recorder({tablePicture(1)});
    const QTemporaryDir dir;
    // Without start there is nothing to save: no result and no file, not even the folder.
    EXPECT_FALSE(recorder->save(folderIn(dir), SomeTime));
    EXPECT_TRUE(filesIn(folderIn(dir)).empty());
}

class FailedRecordingWrite : public ::testing::TestWithParam<storage::testing::Fault> {};

TEST_P(FailedRecordingWrite, LeavesNoPartialFileAndReportsTheFailure) {
    const storage::testing::Fault& fault = GetParam();
    Recorder recorder({tablePicture(1), tablePicture(2), tablePicture(3)});
    recorder->start(TableSize, FrameDelayMs);
    recorder->addFrame();
    recorder->addFrame();
    const QTemporaryDir dir;
    // The folder exists before the fault is installed, so only the writing of the file can fail.
    fs::create_directories(folderIn(dir));
    std::optional<SavedRecording> saved;
    {
        // The block limits the injected fault to the save; it ends before the files are listed.
        storage::testing::FailingStep failing(fault.step);
        const storage::ScopedFileSystem scope(failing);
        saved = recorder->save(folderIn(dir), SomeTime);
    }
    EXPECT_FALSE(saved);
    // A failed save still ends the recording.
    EXPECT_FALSE(recorder->running());
    const std::vector<fs::path> files = filesIn(folderIn(dir));
    if (!fault.renamed) {
        // The message, and so files.front(), is only evaluated when the check fails, that is when
        // files is not empty.
        EXPECT_TRUE(files.empty()) << files.front();
        return;
    }
    // Only the folder's sync failed: the whole file is in place, not a part of it.
    ASSERT_EQ(files.size(), 1u);
    const auto gif = torlin::test::readWithPillow(files.front());
    ASSERT_TRUE(gif);
    // Start took one picture and the two addFrame calls two more different ones, so the file holds
    // 3 frames.
    EXPECT_EQ(gif->frames, 3);
}

std::string faultName(const ::testing::TestParamInfo<storage::testing::Fault>& fault) {
    std::string name = fault.param.name;
    // gtest test names may not contain spaces, so they become underscores.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// One instance of the failure test per entry in WriteFaults, named by faultName.
INSTANTIATE_TEST_SUITE_P(EachStep, FailedRecordingWrite, ::testing::ValuesIn(storage::testing::WriteFaults), faultName);

}  // namespace
}  // namespace torlin::presentation
