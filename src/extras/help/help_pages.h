#pragma once

#include "engine/table_view.h"
#include "settings/word.h"

#include <array>
#include <optional>
#include <string_view>

namespace torlin::help {

// The pages of the game's help, in the order of its contents list.
enum class Page { Contents, Rules, Tricks, Scoring, Controls, Menus, NetworkGame, Router };

struct PageEntry {
    Page page;
    std::string_view stem;  // the page's link name: "rules" is linked as "rules.html"
    words::Word title;
};

inline constexpr std::array<PageEntry, 8> Pages{{
    {Page::Contents, "contents", words::Word::HelpContents},
    {Page::Rules, "rules", words::Word::HelpRules},
    {Page::Tricks, "tricks", words::Word::HelpTricks},
    {Page::Scoring, "scoring", words::Word::HelpScoring},
    {Page::Controls, "controls", words::Word::HelpControls},
    {Page::Menus, "menus", words::Word::HelpMenus},
    {Page::NetworkGame, "netgame", words::Word::HelpNetworkGame},
    {Page::Router, "network", words::Word::HelpRouter},
}};

// The help topics the window is asked for: the menu's, and the table's as the engine sets
// them while a game runs.
namespace topic {
inline constexpr int Menu = 1;
using namespace engine::help_topic;
}  // namespace topic

// The page that answers a topic; the contents for a topic without a page of its own.
Page pageForTopic(int topic);

const PageEntry& pageEntry(Page page);
// A link's page: "rules.html", "rules.html#exchange" or "rules"; nothing for other names.
std::optional<Page> pageForLink(std::string_view link);

// A page of the help as HTML (UTF-8) in one of the ten languages; any other index reads as the
// default language, as everywhere.
std::string_view pageHtml(Page page, int languageIndex);

}  // namespace torlin::help
