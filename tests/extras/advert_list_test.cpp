/*
 * Checks how an advert list text is read: the announced count after the SecAdv0000= key, each
 * entry's picture, name and link values, the draw of four distinct entry numbers and the choice of
 * four entries. The random draw is a callable taking a low and a high bound. scripted replaces it
 * with a fixed queue of answers and records every range asked for, so the tests can check both
 * what was picked and how many draws were made.
 */
#include "extras/adverts/advert_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

namespace torlin::adverts {
namespace {

// Exactly three digits must follow the key. The closing ## is not needed, as the 999 case shows,
// and text around the key is ignored. Two digits, a letter or a leading space make the count
// unreadable rather than partly read.
TEST(AdvertListTest, CountIsThreeDigitsAfterItsKeyAndKeptInOneByte) {
    const struct {
        std::string list;
        std::optional<int> count;
    } cases[] = {
        {"SecAdv0000=004##", 4},
        {"junk before\r\nSecAdv0000=012## and after", 12},
        {"SecAdv0000=000##", 0},
        {"SecAdv0000=255##", 255},
        {"SecAdv0000=300##", 255},  // more than a byte holds: the first 255 are offered
        {"SecAdv0000=999", 255},
        {"SecAdv0000=04##", std::nullopt},
        {"SecAdv0000=4a1##", std::nullopt},
        {"SecAdv0000= 04##", std::nullopt},
        {"SecAdv0000=", std::nullopt},
        {"SecAdv000=004##", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [list, count] : cases) EXPECT_EQ(announcedCount(list), count) << list;
}

TEST(AdvertListTest, ValuesRunFromTheirKeyToTheNextClosingMark) {
    const std::string list =
        "SecAdv0000=005##\n"
        "SecAdv002N=Кинг##SecAdv002I=http://host/k.png##SecAdv002L=http://host/king##\n"
        "SecAdv003N=##SecAdv003I=a#b##SecAdv003L=http://x/y##\n"
        "SecAdv012N=Twelve##\n"
        "SecAdv004N=Open end";
    const struct {
        int number;
        AdvertEntry entry;
    } cases[] = {
        {2, {"http://host/k.png", "Кинг", "http://host/king"}},
        {3, {"a#b", "", "http://x/y"}},      // an empty value; a single "#" does not close one
        {1, {"", "", ""}},                   // no keys at all
        {12, {"", "Twelve", ""}},            // keys use three digits: 012 is not 001 or 002
        {4, {"", "", ""}},                   // a value never closed reads as empty
    };
    for (const auto& [number, entry] : cases) {
        const AdvertEntry read = advertEntry(list, number);
        EXPECT_EQ(read.picture, entry.picture) << number;
        EXPECT_EQ(read.name, entry.name) << number;
        EXPECT_EQ(read.link, entry.link) << number;
    }
}

// A random source that answers from a script.
Uniform scripted(std::deque<int> answers, std::vector<std::pair<int, int>>& ranges) {
    // The callable keeps its own copy of the queue, hence mutable, while ranges is held by
    // reference and must outlive it. Each call logs the bounds and returns the next scripted
    // answer, so the script needs at least as many answers as the code under test draws.
    return [answers = std::move(answers), &ranges](int low, int high) mutable {
        ranges.emplace_back(low, high);
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    };
}

TEST(AdvertListTest, PicksAreDrawnAgainUntilNew) {
    std::vector<std::pair<int, int>> ranges;
    // Trace: 7 is new, 7 repeats, 2 is new, 7 and 2 repeat, 9 is new, 9 repeats and 1 is new. That
    // gives 7, 2, 9, 1 after eight draws, each over 1 to the first argument, 9.
    const auto picks = pickEntries(9, scripted({7, 7, 2, 7, 2, 9, 9, 1}, ranges));
    EXPECT_EQ(picks, (std::array<int, 4>{7, 2, 9, 1}));
    EXPECT_EQ(ranges.size(), 8u);
    for (const auto& range : ranges) EXPECT_EQ(range, std::make_pair(1, 9));
}

TEST(AdvertListTest, ListsOfThreeOrFewerOrDamagedShowNothing) {
    std::vector<std::pair<int, int>> ranges;
    for (const std::string list : {"SecAdv0000=003##", "SecAdv0000=000##", "no count", "SecAdv0000=x04##"}) {
        // Counts of 3 and 0 and unreadable counts are refused before any draw, which the empty
        // ranges afterwards confirm.
        EXPECT_FALSE(chooseAdverts(list, scripted({1, 2, 3, 4}, ranges))) << list;
    }
    EXPECT_TRUE(ranges.empty());
}

TEST(AdvertListTest, ChosenEntriesFollowThePicks) {
    std::string list = "SecAdv0000=006##";
    for (int number = 1; number <= 6; ++number) {
        // Two leading zeros give three-digit keys only for numbers 1 to 9, which is enough for six
        // entries.
        const std::string n = "00" + std::to_string(number);
        list += "SecAdv" + n + "N=Game " + std::to_string(number) + "##SecAdv" + n + "L=link" + std::to_string(number) +
                "##";
    }
    std::vector<std::pair<int, int>> ranges;
    // The chosen entries come back in the order the draws name them, not in list order.
    const auto chosen = chooseAdverts(list, scripted({6, 1, 4, 3}, ranges));
    ASSERT_TRUE(chosen);
    const char* names[] = {"Game 6", "Game 1", "Game 4", "Game 3"};
    for (std::size_t index = 0; index < 4; ++index) {
        EXPECT_EQ((*chosen)[index].name, names[index]);
        // Character 5 of "Game N" is its digit, so each link must end with the same number as its
        // name.
        EXPECT_EQ((*chosen)[index].link, "link" + std::string(1, names[index][5]));
    }
}

}  // namespace
}  // namespace torlin::adverts
