/*
 * Serves the help pages, whose HTML is held in string_views named by page and language code. A
 * table indexed first by language and then by Page picks a page's text. pageForTopic and
 * pageForLink turn a help topic or a link name into a Page, and pageEntry gives a page's stem and
 * title.
 */
#include "extras/help/help_pages.h"

#include "settings/language.h"

#include <algorithm>

namespace torlin::embedded {
// These are only extern declarations: the program links only when each of the eighty texts is
// defined.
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
TORLIN_HELP_PAGES(ja)
TORLIN_HELP_PAGES(ko)
#undef TORLIN_HELP_PAGES
}  // namespace torlin::embedded

namespace torlin::help {

namespace {

using PageTexts = std::array<std::string_view, Pages.size()>;  // in the order of `Page`

// Expands to one language's eight texts in Page order, which must match the order of the enum and
// of Pages.
#define TORLIN_HELP_PAGES(code)                                                                      \
    {embedded::help_contents_##code, embedded::help_rules_##code, embedded::help_tricks_##code,     \
     embedded::help_scoring_##code, embedded::help_controls_##code, embedded::help_menus_##code,   \
     embedded::help_netgame_##code, embedded::help_network_##code}

// By language index: the column order of the word tables.
const std::array<PageTexts, words::languageCount>& helpByLanguage() {
    // Rows follow the language-index order of the word tables. The table is built on the first
    // call and kept.
    static const std::array<PageTexts, words::languageCount> help{{
        TORLIN_HELP_PAGES(en),
        TORLIN_HELP_PAGES(ru),
        TORLIN_HELP_PAGES(de),
        TORLIN_HELP_PAGES(fr),
        TORLIN_HELP_PAGES(es),
        TORLIN_HELP_PAGES(zh),
        TORLIN_HELP_PAGES(it),
        TORLIN_HELP_PAGES(cs),
        TORLIN_HELP_PAGES(ja),
        TORLIN_HELP_PAGES(ko),
    }};
    return help;
}

#undef TORLIN_HELP_PAGES

}  // namespace

Page pageForTopic(int topic) {
    switch (topic) {
        case topic::Deal: return Page::Controls;
        case topic::Play: return Page::Rules;
        case topic::Scoring: return Page::Scoring;
        // topic::Menu, and any topic without a page of its own, falls back to the contents.
        default: return Page::Contents;
    }
}

const PageEntry& pageEntry(Page page) { return Pages[static_cast<std::size_t>(page)]; }

std::optional<Page> pageForLink(std::string_view link) {
    // The fragment is cut first, so "rules.html#exchange" becomes "rules.html" and then "rules".
    // The match against stems is exact and case-sensitive.
    link = link.substr(0, link.find('#'));
    constexpr std::string_view extension = ".html";
    if (link.ends_with(extension)) link.remove_suffix(extension.size());
    const auto found = std::find_if(Pages.begin(), Pages.end(), [&](const PageEntry& entry) { return entry.stem == link; });
    if (found == Pages.end()) return std::nullopt;
    return found->page;
}

std::string_view pageHtml(Page page, int languageIndex) {
    return helpByLanguage()[static_cast<std::size_t>(words::languageOrDefault(languageIndex))]
                          [static_cast<std::size_t>(page)];
}

}  // namespace torlin::help
