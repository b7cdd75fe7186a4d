/*
 * Tests DealRecording, which keeps table pictures (byte vectors) only between start and stop. It
 * drops a picture equal to the last one kept and refuses more once MaxFrames are held, while start
 * empties it for a new deal. Also checks that recordingFileName joins the date and time with dots,
 * padding single digits to two, and adds a -n suffix when the duplicate number is above 1.
 */
#include "engine/deal_recording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torlin::engine {
namespace {

// Copies each char of the string into one byte, so test pictures can be written as short strings.
std::vector<std::byte> picture(const std::string& bytes) {
    std::vector<std::byte> result;
    for (char c : bytes) result.push_back(static_cast<std::byte>(c));
    return result;
}

struct OfferCase {
    const char* what;
    std::vector<std::string> offered;
    std::vector<bool> kept;
};

class DealRecordingOffers : public ::testing::TestWithParam<OfferCase> {};

// admit returns whether the picture was kept, and the number of true results must equal
// frameCount. The cases show the comparison is only with the last kept picture and covers the
// whole content, length included, so an older picture that comes back is kept again.
TEST_P(DealRecordingOffers, KeepsOnlyPicturesThatDifferFromTheLastKept) {
    const OfferCase& test = GetParam();
    SCOPED_TRACE(test.what);
    DealRecording recording;
    recording.start();
    int expectedCount = 0;
    for (std::size_t index = 0; index < test.offered.size(); ++index) {
        EXPECT_EQ(recording.admit(picture(test.offered[index])), test.kept[index]) << "picture " << index;
        if (test.kept[index]) ++expectedCount;
    }
    EXPECT_EQ(recording.frameCount(), expectedCount);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DealRecordingOffers,
    ::testing::Values(OfferCase{"first picture", {"abcd"}, {true}},
                      OfferCase{"unchanged table", {"abcd", "abcd", "abcd"}, {true, false, false}},
                      OfferCase{"one byte changed", {"abcd", "abce"}, {true, true}},
                      OfferCase{"same bytes, longer", {"abcd", "abcdabcd"}, {true, true}},
                      OfferCase{"shorter", {"abcdabcd", "abcd"}, {true, true}},
                      OfferCase{"back to an older picture", {"abcd", "wxyz", "abcd"}, {true, true, true}},
                      OfferCase{"repeat after a change", {"abcd", "wxyz", "wxyz", "abcd", "abcd"},
                                {true, true, false, true, false}}));

TEST(DealRecording, KeepsNothingUnlessRunning) {
    DealRecording recording;
    EXPECT_FALSE(recording.admit(picture("abcd")));
    recording.start();
    EXPECT_TRUE(recording.admit(picture("abcd")));
    recording.stop();
    EXPECT_FALSE(recording.running());
    EXPECT_FALSE(recording.admit(picture("wxyz")));
    EXPECT_EQ(recording.frameCount(), 1);
}

// The pictures "0", "1" and so on all differ, so each one is kept up to the cap. The next picture
// is refused while the recording still reports running. Restarting empties the frames and also
// forgets the last picture, so a repeat across deals is kept.
TEST(DealRecording, StopsAtTheFrameCapAndStartsAfreshOnTheNextDeal) {
    DealRecording recording;
    recording.start();
    for (int frame = 0; frame < DealRecording::MaxFrames; ++frame) {
        ASSERT_TRUE(recording.admit(picture(std::to_string(frame)))) << frame;
    }
    EXPECT_FALSE(recording.admit(picture("one more")));
    EXPECT_EQ(recording.frameCount(), DealRecording::MaxFrames);
    EXPECT_TRUE(recording.running());

    recording.start();
    EXPECT_EQ(recording.frameCount(), 0);
    // The new deal's first picture is kept even when it equals the old deal's last.
    EXPECT_TRUE(recording.admit(picture(std::to_string(DealRecording::MaxFrames - 1))));
}

struct NameCase {
    RecordingTime time;
    int duplicate;
    const char* name;
};

class RecordingFileNames : public ::testing::TestWithParam<NameCase> {};

// Time fields run year, month, day, hour, minute, second. Duplicate 1 gives no suffix, while 2 or
// 11 gives -2 or -11 before .gif.
TEST_P(RecordingFileNames, AreTheDateAndTimeJoinedByDots) {
    EXPECT_EQ(recordingFileName(GetParam().time, GetParam().duplicate), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Stamps, RecordingFileNames,
                         ::testing::Values(NameCase{{2026, 12, 9, 15, 12, 0}, 1, "2026.12.09-15.12.00.gif"},
                                           NameCase{{1999, 1, 1, 0, 0, 0}, 1, "1999.01.01-00.00.00.gif"},
                                           NameCase{{2027, 10, 31, 23, 59, 59}, 1, "2027.10.31-23.59.59.gif"},
                                           NameCase{{2026, 12, 9, 15, 12, 0}, 2, "2026.12.09-15.12.00-2.gif"},
                                           NameCase{{2026, 12, 9, 15, 12, 0}, 11, "2026.12.09-15.12.00-11.gif"}));

}  // namespace
}  // namespace torlin::engine
