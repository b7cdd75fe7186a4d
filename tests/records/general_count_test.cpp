/*
 * Checks the seven texts a TCount shows after a club, account or online game, comparing all of
 * them at once through values().
 */
#include "records/general_count.h"

#include <gtest/gtest.h>

#include <array>

namespace torlin::records {
namespace {

std::array<std::string, 7> values(const TCount& count) {
    return {count.Count_KonAll, count.Count_KonCur, count.Count_ScoBeg, count.Count_ScoCur,
            count.Count_ScoAll, count.Count_ReiBeg, count.Count_ReiCur};
}

// The club rows show the current count starting again after the twentieth game, with game 21
// showing 1. The online row's 13.5 shows as 14, while the account row's 12.5 shows as 12.
TEST(GeneralCount, ShowsTheValuesOfEachKindOfGame) {
    const struct {
        const char* what;
        TCount count;
        std::array<std::string, 7> shown;
    } cases[] = {
        {"club game", clubGameCount(2, 15, -7, 3.6), {"2", "2", "15", "-7", "8", "  3,60", "  1,45"}},
        {"20th game", clubGameCount(20, 0, 12, 0.0), {"20", "20", "0", "12", "12", "  0,00", "  0,06"}},
        {"21st game", clubGameCount(21, 0, 0, -1.5), {"21", "1", "0", "0", "0", " -1,50", " -1,43"}},
        {"account game", accountGameCount(41, 30, 5, 3, 12.5), {"41", "4", "30", "5", "35", "12", "?"}},
        {"online game", onlineGameCount(7, -12, 100, 13.5), {"7", "-", "100", "-12", "88", "14", "?"}},
    };
    for (const auto& c : cases) EXPECT_EQ(values(c.count), c.shown) << c.what;
}

}  // namespace
}  // namespace torlin::records
