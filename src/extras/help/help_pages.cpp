#include "extras/help/help_pages.h"

#include "settings/language.h"

#include <algorithm>

namespace torlin::embedded {
#define TORLIN_HELP_PAGE(stem) extern const std::string_view help_##stem##_en, help_##stem##_ru;
TORLIN_HELP_PAGE(contents)
TORLIN_HELP_PAGE(rules)
TORLIN_HELP_PAGE(tricks)
TORLIN_HELP_PAGE(scoring)
TORLIN_HELP_PAGE(controls)
TORLIN_HELP_PAGE(menus)
TORLIN_HELP_PAGE(netgame)
TORLIN_HELP_PAGE(network)
#undef TORLIN_HELP_PAGE
}  // namespace torlin::embedded

namespace torlin::help {

namespace {

struct PageTexts {
    std::string_view english;
    std::string_view russian;
};

// In the order of `Page`.
const std::array<PageTexts, Pages.size()>& pageTexts() {
    using namespace embedded;
    static const std::array<PageTexts, Pages.size()> texts{{
        {help_contents_en, help_contents_ru},
        {help_rules_en, help_rules_ru},
        {help_tricks_en, help_tricks_ru},
        {help_scoring_en, help_scoring_ru},
        {help_controls_en, help_controls_ru},
        {help_menus_en, help_menus_ru},
        {help_netgame_en, help_netgame_ru},
        {help_network_en, help_network_ru},
    }};
    return texts;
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

bool hasOwnHelp(int languageIndex) {
    const int language = words::languageOrDefault(languageIndex);
    return language == words::englishLanguage || language == words::russianLanguage;
}

int helpLanguage(int languageIndex) {
    return hasOwnHelp(languageIndex) ? words::languageOrDefault(languageIndex) : words::englishLanguage;
}

std::string_view pageHtml(Page page, int languageIndex) {
    const PageTexts& texts = pageTexts()[static_cast<std::size_t>(page)];
    return helpLanguage(languageIndex) == words::russianLanguage ? texts.russian : texts.english;
}

}  // namespace torlin::help
