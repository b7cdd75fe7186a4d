/*
 * Checks infoPanelContent, which turns a panel mode from 1 to 7, a source of answers and a
 * language index into the panel's hint, value, digit-picture stem, icon, label and flag. Modes 1
 * and 2 read the statistics, modes 3 to 5 each read one top-ten table, and modes 6 and 7 count
 * club members. OfflinePanelSource covers the no-connection case and FakePanelSource the answered
 * one. Each case checks the content and also which requests, and how many, the mode made.
 */
#include "fake_panel_source.h"
#include "presentation/menu_clock/info_panel.h"

#include <gtest/gtest.h>

namespace torlin::presentation {
namespace {

using test::FakePanelSource;

// Language indices passed to infoPanelContent; they choose the language of the whole hint.
constexpr int English = 0;
constexpr int Russian = 1;

// Fills only counters 0, 2 and 3 and leaves the rest at their defaults. With statX3 = 1 and statX4
// = 3, mode 1 shows 75, which is 3 of 1 + 3 as a percent.
ServiceStatistics statisticsWith(std::int64_t games, std::int64_t statX3, std::int64_t statX4) {
    ServiceStatistics statistics;
    statistics.counters[0] = games;
    statistics.counters[2] = statX3;
    statistics.counters[3] = statX4;
    return statistics;
}

// Without a connection every mode shows "00" and says so at the end of its hint.
TEST(InfoPanelContent, AFailedRequestLeavesDoubleZeroAndTheModesNoConnectHint) {
    // One row per mode. Modes 6 and 7 expect identical content, and their hints keep two spaces
    // before NO CONNECT where the other modes have one.
    const struct {
        int mode;
        const char* hint;
        const char* stem;
        const char* icon;
    } cases[] = {
        {1, "Dynamic IQ for Windows (percent): NO CONNECT", "GRClock", "Windows"},
        {2, "Games played with PC: NO CONNECT", "GAClock", "Windows"},
        {3, "Best Windows Player: NO CONNECT", "GGClock", "Windows"},
        {4, "Best Android Player: NO CONNECT", "GYClock", "Android"},
        {5, "The best player of games from under the account: NO CONNECT", "GVClock", "Account48"},
        {6, "Club members:  NO CONNECT", "GNClock", "Account48"},
        {7, "Club members:  NO CONNECT", "GNClock", "Account48"},
    };
    for (const auto& c : cases) {
        // A fresh source for each mode, so nothing one mode asked for can affect the next.
        OfflinePanelSource offline;
        const InfoPanelContent content = infoPanelContent(c.mode, offline, English);
        EXPECT_EQ(content.hint, QString::fromUtf8(c.hint)) << c.mode;
        // Whatever the mode, the value is "00" with no suffix letter, not a shortened zero.
        EXPECT_EQ(content.value, (PanelNumber{"00", ""})) << c.mode;
        EXPECT_EQ(content.digitStem, c.stem) << c.mode;
        EXPECT_EQ(content.icon, c.icon) << c.mode;
        // Even mode 3, which flags a real leader, shows no flag without an answer.
        EXPECT_FALSE(content.flagCountry) << c.mode;
    }
    OfflinePanelSource offline;
    // The Russian index changes both the subject and the no-connection words.
    EXPECT_EQ(infoPanelContent(7, offline, Russian).hint, QString::fromUtf8("Членов клуба:  НЕТ СВЯЗИ"));
}

TEST(InfoPanelContent, StatisticsGiveThePercentAndTheShortenedGameCount) {
    FakePanelSource source;
    source.statistics = statisticsWith(1'465'567, 1, 3);
    // Mode 1 shows percentText of the two counters. Here that is 3 won against 1, giving 75.
    const InfoPanelContent iq = infoPanelContent(1, source, English);
    EXPECT_EQ(iq.value, (PanelNumber{"75", ""}));
    EXPECT_EQ(iq.hint, QStringLiteral("Dynamic IQ for Windows (percent)"));
    EXPECT_EQ(iq.label, QStringLiteral("IQ"));
    EXPECT_EQ(iq.labelColour, QColor(Qt::red));
    const InfoPanelContent games = infoPanelContent(2, source, English);
    // 1 465 567 games are shortened by whole thousands twice and truncated, leaving "1" with the
    // letter M.
    EXPECT_EQ(games.value, (PanelNumber{"1", "M"}));
    EXPECT_EQ(games.label, QStringLiteral("G"));
    EXPECT_EQ(games.labelColour, QColor(0, 255, 255));
    // Each infoPanelContent call reads the statistics afresh; nothing is kept between the two
    // calls.
    EXPECT_EQ(source.statisticsReads, 2);
    EXPECT_EQ(source.requests(), 2);
}

// Modes 3 to 5 name the best player of their own table; only mode 3 shows a flag.
TEST(InfoPanelContent, TheBestPlayersNickAndScoreOrNo) {
    const TopTenLeader ann{QStringLiteral("Ann"), -12, "3-643"};
    // A nick of "#" stands for no best player: the hint then says "No", the value is "00" and
    // there is no flag, even in mode 3.
    const TopTenLeader nobody{QStringLiteral("#"), 0, "#"};
    const struct {
        int mode;
        TopTenLeader leader;
        TopTenTable table;
        const char* hint;
        const char* value;
        bool flag;
    } cases[] = {
        {3, ann, TopTenTable::Windows, "Best Windows Player: Ann", "-12", true},
        {4, ann, TopTenTable::Android, "Best Android Player: Ann", "-12", false},
        {5, ann, TopTenTable::Account, "The best player of games from under the account: Ann", "-12", false},
        {3, nobody, TopTenTable::Windows, "Best Windows Player: No", "00", false},
        {5, nobody, TopTenTable::Account, "The best player of games from under the account: No", "00", false},
    };
    for (const auto& c : cases) {
        FakePanelSource source;
        source.leader = c.leader;
        const InfoPanelContent content = infoPanelContent(c.mode, source, English);
        EXPECT_EQ(content.hint, QString::fromUtf8(c.hint)) << c.mode;
        EXPECT_EQ(content.value.text, c.value) << c.mode;
        EXPECT_EQ(content.flagCountry.has_value(), c.flag) << c.mode;
        // Each of modes 3 to 5 asks for its own table, once.
        EXPECT_EQ(source.topTenReads, std::vector<TopTenTable>{c.table}) << c.mode;
        EXPECT_EQ(source.requests(), 1) << c.mode;
        // Only the statistics modes carry a label; the best-player modes leave it empty.
        EXPECT_TRUE(content.label.isEmpty()) << c.mode;
    }
    FakePanelSource source;
    source.leader = ann;
    // Mode 3's flag is the leader's country string as the source returned it.
    EXPECT_EQ(infoPanelContent(3, source, English).flagCountry, std::optional<std::string>("3-643"));
}

TEST(InfoPanelContent, ModesSixAndSevenCountTheClubMembers) {
    for (const int mode : {6, 7}) {
        FakePanelSource source;
        source.members = 23'456;
        const InfoPanelContent content = infoPanelContent(mode, source, English);
        // Member counts are shown in full: 23456 stays five digits, while a game count of this
        // size would have become "23" and K.
        EXPECT_EQ(content.value, (PanelNumber{"23456", ""})) << mode;
        // The members hint keeps a trailing space when the count is answered.
        EXPECT_EQ(content.hint, QStringLiteral("Club members: ")) << mode;
        EXPECT_EQ(source.memberCounts, 1) << mode;
        EXPECT_EQ(source.requests(), 1) << mode;
    }
}

}  // namespace
}  // namespace torlin::presentation
