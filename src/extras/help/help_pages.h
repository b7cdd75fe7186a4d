#pragma once

#include "engine/table_view.h"
#include "settings/language.h"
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

// The languages the help is written in: English, Russian, German, French, Spanish, Chinese,
// Italian and Czech (columns 2 to 7 of the word tables).
inline constexpr std::array<int, 8> WrittenLanguages{words::englishLanguage, words::russianLanguage, 2, 3, 4, 5, 6, 7};

// True for the languages the help is written in.
bool hasOwnHelp(int languageIndex);
// The language whose help is shown: the player's own where it is written, else English.
int helpLanguage(int languageIndex);

// A page of the help as HTML (UTF-8) in a language that has its own help.
std::string_view pageHtml(Page page, int languageIndex);

}  // namespace torlin::help
