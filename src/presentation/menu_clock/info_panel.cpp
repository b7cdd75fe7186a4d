/*
 * Builds what the information panel shows in one mode. The mode's look supplies the hint word, the
 * digit set and the icon, modes 1 and 2 add a coloured label, and the mode's request fills in the
 * value. When the request fails, the value stays empty and a no-connection notice is appended to
 * the hint.
 */
#include "presentation/menu_clock/info_panel.h"

#include "settings/words.h"

namespace torlin::presentation {

namespace {

using words::Word;

QString wordText(Word row, int languageIndex) { return QString::fromUtf8(words::text(row, languageIndex)); }

struct ModeLook {
    Word hint;
    const char* digitStem;
    const char* icon;
    // Put between the hint and "NO CONNECT" when the request fails.
    const char* noConnectJoin;
};

ModeLook lookOf(int mode) {
    switch (mode) {
        case 1: return {Word::DynamicIqForWindows, "GRClock", "Windows", ": "};
        case 2: return {Word::GamesPlayedWithPc, "GAClock", "Windows", ": "};
        case 3: return {Word::BestWindowsPlayer, "GGClock", "Windows", ""};
        case 4: return {Word::BestAndroidPlayer, "GYClock", "Android", ""};
        case 5: return {Word::BestAccountPlayer, "GVClock", "Account48", ""};
        // Mode 7, and any other number, shows the club member count.
        default: return {Word::ClubMembers, "GNClock", "Account48", " "};
    }
}

// Only modes 3 and 4 have their own tables; mode 5 and every other mode ask the account table.
TopTenTable topTenOf(int mode) {
    switch (mode) {
        case 3: return TopTenTable::Windows;
        case 4: return TopTenTable::Android;
        default: return TopTenTable::Account;
    }
}

// Fills in the value from the mode's request; false when the request failed.
bool askSource(int mode, InfoPanelSource& source, int languageIndex, InfoPanelContent& content) {
    if (mode == 1 || mode == 2) {
        const std::optional<ServiceStatistics> statistics = source.readStatistics();
        if (!statistics) return false;
        // Mode 1 shows counter 4 as a percentage of counter 3; mode 2 shows counter 1 in shortened
        // form.
        content.value = mode == 1 ? PanelNumber{percentText(statistics->counter(4), statistics->counter(3)), ""}
                                  : shortenedCount(statistics->counter(1));
        return true;
    }
    if (mode >= 3 && mode <= 5) {
        const std::optional<TopTenLeader> leader = source.readTopTenLeader(topTenOf(mode));
        if (!leader) return false;
        // A nick of "#" means the table is empty: the hint gets the word for none and the value
        // stays empty, but the request still counts as answered.
        if (leader->nick == QStringLiteral("#")) {
            content.hint += wordText(Word::No, languageIndex);
            return true;
        }
        content.hint += leader->nick;
        content.value = {std::to_string(leader->score), ""};
        // Only mode 3 keeps the country, which later picks the leader's flag.
        if (mode == 3) content.flagCountry = leader->country;
        return true;
    }
    // Reached for mode 7 and for any mode outside 1..5.
    const std::optional<std::int64_t> members = source.countMembers();
    if (!members) return false;
    content.value = {std::to_string(*members), ""};
    return true;
}

}  // namespace

InfoPanelContent infoPanelContent(int mode, InfoPanelSource& source, int languageIndex) {
    // Mode 6 is shown as mode 7, so both display the member count.
    const int shown = mode == 6 ? 7 : mode;
    const ModeLook look = lookOf(shown);
    InfoPanelContent content;
    content.hint = wordText(look.hint, languageIndex);
    content.digitStem = look.digitStem;
    content.icon = look.icon;
    if (shown == 1) {
        content.label = wordText(Word::IqLabel, languageIndex);
        content.labelColour = Qt::red;
    } else if (shown == 2) {
        content.label = wordText(Word::GamesWithPcLetter, languageIndex);
        content.labelColour = QColor(0, 255, 255);
    }
    if (!askSource(shown, source, languageIndex, content)) {
        // Modes 1 and 2 join with ": ", mode 7 with a space, and modes 3..5 with nothing.
        content.hint += QString::fromLatin1(look.noConnectJoin) + wordText(Word::NoConnectCaps, languageIndex);
    }
    return content;
}

}  // namespace torlin::presentation
