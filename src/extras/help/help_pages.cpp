#include "extras/help/help_pages.h"

#include "settings/language.h"

#include <algorithm>

namespace torlin::embedded {
#define TORLIN_HELP_PAGES(code)                                                                       \
    extern const std::string_view help_contents_##code, help_rules_##code, help_tricks_##code,      \
        help_scoring_##code, help_controls_##code, help_menus_##code, help_netgame_##code,         \
        help_network_##code;
TORLIN_HELP_PAGES(en)
TORLIN_HELP_PAGES(ru)
TORLIN_HELP_PAGES(de)
TORLIN_HELP_PAGES(fr)
TORLIN_HELP_PAGES(es)
TORLIN_HELP_PAGES(zh)
TORLIN_HELP_PAGES(it)
TORLIN_HELP_PAGES(cs)
#undef TORLIN_HELP_PAGES
}  // namespace torlin::embedded

namespace torlin::help {

namespace {

using PageTexts = std::array<std::string_view, Pages.size()>;  // in the order of `Page`

#define TORLIN_HELP_PAGES(code)                                                                      \
    {embedded::help_contents_##code, embedded::help_rules_##code, embedded::help_tricks_##code,     \
     embedded::help_scoring_##code, embedded::help_controls_##code, embedded::help_menus_##code,   \
     embedded::help_netgame_##code, embedded::help_network_##code}

// In the order of `WrittenLanguages`.
const std::array<PageTexts, WrittenLanguages.size()>& writtenHelp() {
    static const std::array<PageTexts, WrittenLanguages.size()> written{{
        TORLIN_HELP_PAGES(en),
        TORLIN_HELP_PAGES(ru),
        TORLIN_HELP_PAGES(de),
        TORLIN_HELP_PAGES(fr),
        TORLIN_HELP_PAGES(es),
        TORLIN_HELP_PAGES(zh),
        TORLIN_HELP_PAGES(it),
        TORLIN_HELP_PAGES(cs),
    }};
    return written;
}

#undef TORLIN_HELP_PAGES

const PageTexts* writtenIn(int languageIndex) {
    const auto found = std::find(WrittenLanguages.begin(), WrittenLanguages.end(), words::languageOrDefault(languageIndex));
    if (found == WrittenLanguages.end()) return nullptr;
    return &writtenHelp()[static_cast<std::size_t>(found - WrittenLanguages.begin())];
}

}  // namespace

Page pageForTopic(int topic) {
    switch (topic) {
        case topic::Deal: return Page::Controls;
        case topic::Play: return Page::Rules;
        case topic::Scoring: return Page::Scoring;
        default: return Page::Contents;
    }
}

const PageEntry& pageEntry(Page page) { return Pages[static_cast<std::size_t>(page)]; }

std::optional<Page> pageForLink(std::string_view link) {
    link = link.substr(0, link.find('#'));
    constexpr std::string_view extension = ".html";
    if (link.ends_with(extension)) link.remove_suffix(extension.size());
    const auto found = std::find_if(Pages.begin(), Pages.end(), [&](const PageEntry& entry) { return entry.stem == link; });
    if (found == Pages.end()) return std::nullopt;
    return found->page;
}

bool hasOwnHelp(int languageIndex) { return writtenIn(languageIndex) != nullptr; }

int helpLanguage(int languageIndex) {
    return hasOwnHelp(languageIndex) ? words::languageOrDefault(languageIndex) : words::englishLanguage;
}

std::string_view pageHtml(Page page, int languageIndex) {
    return (*writtenIn(helpLanguage(languageIndex)))[static_cast<std::size_t>(page)];
}

}  // namespace torlin::help
