/*
 * Checks the built-in help pages in every language and the card pictures they embed. Small regex
 * helpers pull link targets, picture names, anchors, block tags and quoted or bold texts out of
 * each page's HTML. Every translation is then compared with the English page and with the captions
 * the game's windows show. Card pictures are parsed from image names and checked against the
 * engine: hands must be in the engine's sort order, and the card marked as winning a trick must be
 * the one the engine gives the trick to.
 */
#include "engine/engine.h"
#include "extras/help/card_pictures.h"
#include "extras/help/help_pages.h"
#include "settings/language.h"
#include "settings/words.h"
#include "support/recording_view.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace torlin;
using engine::CardCode;
using help::Page;
using help::PictureKind;


// Collects capture group 1 of every match, so each pattern passed in must have one group. The view
// is copied into a std::string because std::sregex_iterator works on string iterators.
std::vector<std::string> matches(std::string_view html, const std::string& pattern) {
    const std::string text(html);
    const std::regex expression(pattern);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it) {
        found.push_back((*it)[1].str());
    }
    return found;
}

std::vector<std::string> pictureNames(std::string_view html) { return matches(html, R"re(<img src="([^"]*)")re"); }
std::vector<std::string> links(std::string_view html) { return matches(html, R"re(<a href="([^"]*)")re"); }
// The page's headings, paragraphs, list items and table rows and cells, in order: a translation
// that drops or merges one has lost part of the help.
std::vector<std::string> blocks(std::string_view html) { return matches(html, "<(h2|h3|p|li|tr|td)[ >]"); }
// Anchor names are kept as a set, so order and repeats do not matter when two languages are
// compared.
std::set<std::string> anchors(std::string_view html) {
    const auto names = matches(html, R"re(<a name="([^"]*)")re");
    return {names.begin(), names.end()};
}

// Drops everything from each < through the next >. Entities such as &minus; are kept as written.
std::string withoutTags(std::string_view html) {
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') inTag = false;
    }
    return text;
}

// Quotation marks of the ten languages, opening and closing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Quotes{{
    {"\"", "\""}, {"„", "“"}, {"“", "”"}, {"«", "»"}, {"「", "」"}, {"『", "』"}}};

// A text as a browser shows it: every run of spaces, line breaks and no-break spaces one space.
std::string withSpacesCollapsed(std::string_view text) {
    // Static, so the regex is built only once. \s covers ordinary white space, and the no-break
    // space is given as its own alternative.
    static const std::regex spaces("(\\s|\u00a0)+");
    return std::regex_replace(std::string(text), spaces, " ");
}

// Strips spaces and every opening and closing mark from both ends, repeating until a pass removes
// nothing, because marks can nest: « „Play“ » becomes Play. Marks inside the text stay.
std::string unquoted(std::string text) {
    std::vector<std::string_view> marks{" "};
    for (const auto& [open, close] : Quotes) marks.insert(marks.end(), {open, close});
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view mark : marks) {
            if (text.starts_with(mark)) {
                text.erase(0, mark.size());
                trimmed = true;
            }
            if (text.ends_with(mark)) {
                text.erase(text.size() - mark.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// What a page names in quotation marks or in bold: the captions of buttons and boxes, calls.
std::set<std::string> namedTexts(std::string_view html) {
    std::set<std::string> named;
    // Bold texts are read from the HTML itself, before the tags are stripped, because stripping
    // would merge them into the surrounding text.
    for (const std::string& bold : matches(html, "<b>([^<]*)</b>")) named.insert(unquoted(withSpacesCollapsed(bold)));
    // Quotations are searched in the tag-free, space-collapsed text, so a quotation that spans
    // tags or line breaks is still found whole.
    const std::string text = withSpacesCollapsed(withoutTags(html));
    for (const auto& [open, close] : Quotes) {
        for (std::size_t start = text.find(open); start != std::string::npos; start = text.find(open, start)) {
            const std::size_t from = start + open.size();
            const std::size_t end = text.find(close, from);
            // An opening mark with no closing mark after it ends the search for that pair of marks
            // only.
            if (end == std::string::npos) break;
            named.insert(unquoted(text.substr(from, end - from)));
            // The search resumes after the closing mark. This way, a closing mark equal to the
            // opening one, as with plain double quotes, is not taken for the next opening.
            start = end + close.size();
        }
    }
    return named;
}

// Gathers every parsed picture of one kind from every page in every language. Names that fail to
// parse are left out here and are reported by the link test.
std::vector<help::CardPicture> allPictures(PictureKind kind) {
    std::vector<help::CardPicture> pictures;
    for (int language = 0; language < words::languageCount; ++language) {
        for (const help::PageEntry& entry : help::Pages) {
            for (const std::string& name : pictureNames(help::pageHtml(entry.page, language))) {
                const auto picture = help::parseCardPicture(name);
                if (picture && picture->kind == kind) pictures.push_back(*picture);
            }
        }
    }
    return pictures;
}

TEST(HelpPictures, NamesAreReadOrRefused) {
    // A picture name is made of a kind, a trump suit and a comma-separated card list. + marks a
    // card in a hand, * marks the winning card of a trick and - marks an empty place in a trick.
    const auto picture = help::parseCardPicture("hand:S:7H,+10C,AD,9S,KS");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, PictureKind::Hand);
    EXPECT_EQ(picture->trump, engine::suit::Spades);
    ASSERT_EQ(picture->cards.size(), 5u);
    EXPECT_EQ(picture->cards[1].code, (CardCode{engine::rank::Ten, engine::suit::Clubs}));
    EXPECT_TRUE(picture->cards[1].marked);
    EXPECT_FALSE(picture->cards[0].marked);

    const auto trick = help::parseCardPicture("trick:C:10D,-,*QD,7D");
    ASSERT_TRUE(trick);
    EXPECT_EQ(trick->cards[1].code, engine::EmptyCard);
    EXPECT_TRUE(trick->cards[2].wins);
    EXPECT_EQ(trick->cards[2].code, (CardCode{engine::rank::Queen, engine::suit::Diamonds}));

    // A stock picture names one card, and that card's suit becomes the trump.
    const auto stock = help::parseCardPicture("stock:9S");
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->trump, engine::suit::Spades);

    // The refused names include * in a hand, + in a trick, two winners, a winner on an empty
    // place, a trailing comma, an unknown suit or kind, and the ranks 1, 5 and 11.
    for (const char* wrong : {"hand:S:", "hand:S:7H,7H,7H,7H,7H,7H", "hand:X:7H", "hand:S:1H", "hand:S:7H,",
                              "hand:7H,8H", "trick:H:9D,KD,AD", "trick:H:*9D,*KD,AD,6D", "trick:H:*-,KD,AD,6D",
                              "hand:H:*7H", "trick:H:+9D,KD,AD,6D", "stock:", "stock:5H", "deck:9S", "rules.html",
                              "hand:S:11H"}) {
        EXPECT_FALSE(help::parseCardPicture(wrong)) << wrong;
    }
}

TEST(HelpPages, TopicsOpenTheirPagesAndLinksNamePages) {
    EXPECT_EQ(help::pageForTopic(help::topic::Menu), Page::Contents);
    EXPECT_EQ(help::pageForTopic(help::topic::Deal), Page::Controls);
    EXPECT_EQ(help::pageForTopic(help::topic::Play), Page::Rules);
    EXPECT_EQ(help::pageForTopic(help::topic::Scoring), Page::Scoring);
    // An unknown topic, 0 here, falls back to the contents page.
    EXPECT_EQ(help::pageForTopic(0), Page::Contents);
    // Links resolve by the page stem before any #. The .html ending may be left out but not
    // shortened, and a full URL is refused.
    EXPECT_EQ(help::pageForLink("tricks.html#torlin"), Page::Tricks);
    EXPECT_EQ(help::pageForLink("network"), Page::Router);
    EXPECT_FALSE(help::pageForLink("http://example.org/rules.html"));
    EXPECT_FALSE(help::pageForLink("tricks.htm"));
}

// Every language has a help of its own; an unknown language index reads the default one.
TEST(HelpPages, EveryLanguageHasItsOwnHelp) {
    std::set<std::string_view> rules;
    // The set compares string views by content, so it reaches languageCount only if no two
    // languages share the same rules text.
    for (int language = 0; language < words::languageCount; ++language) {
        rules.insert(help::pageHtml(Page::Rules, language));
    }
    EXPECT_EQ(rules.size(), static_cast<std::size_t>(words::languageCount));
    // An index one past the last language reads the default language's page.
    EXPECT_EQ(help::pageHtml(Page::Rules, words::languageCount), help::pageHtml(Page::Rules, words::defaultLanguage));
}

// Every link leads to a page and a place on it; every language has the English sections, links,
// pictures and paragraphs, so no help lacks a topic or a passage of another.
TEST(HelpPages, LinksResolveAndBothLanguagesHaveTheSameTopics) {
    for (const help::PageEntry& entry : help::Pages) {
        for (int language = 0; language < words::languageCount; ++language) {
            const std::string_view html = help::pageHtml(entry.page, language);
            ASSERT_FALSE(html.empty()) << entry.stem;
            for (const std::string& link : links(html)) {
                const auto target = help::pageForLink(link);
                ASSERT_TRUE(target) << entry.stem << ": " << link;
                const std::size_t hash = link.find('#');
                if (hash != std::string::npos) {
                    // The anchor after # must exist on the target page in the same language, not
                    // just in English.
                    EXPECT_TRUE(anchors(help::pageHtml(*target, language)).contains(link.substr(hash + 1)))
                        << entry.stem << " (" << language << "): " << link;
                }
            }
            for (const std::string& name : pictureNames(html)) {
                EXPECT_TRUE(help::parseCardPicture(name)) << entry.stem << ": " << name;
            }
        }
        const std::string_view english = help::pageHtml(entry.page, words::englishLanguage);
        for (int language = 0; language < words::languageCount; ++language) {
            const std::string_view translated = help::pageHtml(entry.page, language);
            // The lists are compared in order, so a translation that moves a link or picture to
            // another paragraph fails even when it keeps them all.
            EXPECT_EQ(anchors(english), anchors(translated)) << entry.stem << " " << language;
            EXPECT_EQ(links(english), links(translated)) << entry.stem << " " << language;
            EXPECT_EQ(pictureNames(english), pictureNames(translated)) << entry.stem << " " << language;
            EXPECT_EQ(blocks(english), blocks(translated)) << entry.stem << " " << language;
        }
    }
}

// Where the English help names a caption of the game's windows, every language names it as its
// windows show it, so a reader finds the button the help speaks of.
TEST(HelpPages, CaptionsAreNamedAsTheWindowsShowThem) {
    int captionsNamed = 0;
    for (const help::PageEntry& entry : help::Pages) {
        for (const std::string& name : namedTexts(help::pageHtml(entry.page, words::englishLanguage))) {
            std::vector<words::Word> captions;
            // Several words may share one English text, so every word whose English text equals
            // the named text is collected.
            for (std::size_t index = 0; index < words::wordCount; ++index) {
                const auto word = static_cast<words::Word>(index);
                if (words::text(word, words::englishLanguage) == name) captions.push_back(word);
            }
            // Named texts that match no caption are skipped and not counted.
            if (captions.empty()) continue;
            ++captionsNamed;
            for (int language = 0; language < words::languageCount; ++language) {
                const auto named = namedTexts(help::pageHtml(entry.page, language));
                // At least one of the matching words must be named on that page in bold or in
                // quotes, in the page's language and with spaces collapsed.
                EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [&](words::Word word) {
                    return named.contains(withSpacesCollapsed(words::text(word, language)));
                })) << entry.stem << " (" << language << "): \"" << name << "\" as \""
                    << words::text(captions.front(), language) << "\"";
            }
        }
    }
    // The menu's buttons, the option tabs and the table's buttons at the least.
    EXPECT_GT(captionsNamed, 20);
}

// The numbers of the rules as the engine keeps them.
TEST(HelpPages, TheRulesStateTheEnginesNumbers) {
    for (int language = 0; language < words::languageCount; ++language) {
        const std::string scoring(help::pageHtml(Page::Scoring, language));
        for (const char* fact : {"20, 25", "30", "&minus;1", "+5", "+10", "&minus;7", "&minus;12",
                                 "0, 7, 12", "24, &minus;4, &minus;24", "20 "}) {
            // The facts are searched in the raw HTML, so minus signs must be written as the
            // &minus; entity and 20 must be followed by a space.
            EXPECT_NE(scoring.find(fact), std::string::npos) << language << ": " << fact;
        }
        const std::string rules(help::pageHtml(Page::Rules, language));
        for (const char* fact : {"36", "&minus;5"}) {
            EXPECT_NE(rules.find(fact), std::string::npos) << language << ": " << fact;
        }
    }
}

// A hand is shown as the table shows it: the game's sort for the trump.
TEST(HelpPictures, HandsAreInTheOrderTheGameSortsThem) {
    const auto hands = allPictures(PictureKind::Hand);
    ASSERT_FALSE(hands.empty());
    for (const help::CardPicture& hand : hands) {
        engine::HandRow row;
        std::vector<CardCode> shown;
        // Put in reverse, so a sort that keeps the given order cannot pass by accident.
        for (std::size_t i = 0; i < hand.cards.size(); ++i) {
            const CardCode code = hand.cards[hand.cards.size() - 1 - i].code;
            // Row places start at 1, so picture card j lands at place size minus j.
            row.put(static_cast<int>(i) + 1, {code, engine::rankValue(code.rank), 0});
            shown.push_back(hand.cards[i].code);
        }
        row.sortForTrump(hand.trump);
        std::vector<CardCode> sorted;
        for (std::size_t i = 0; i < hand.cards.size(); ++i) sorted.push_back(row.cards[static_cast<int>(i) + 1]);
        // Cards of equal rank keep their order, so those may stand either way round.
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // Each place compares the rank value plus 100 for a trump, so only the order of these
            // keys must match, and cards with the same key may trade places.
            EXPECT_EQ(engine::rankValue(sorted[i].rank) + 100 * (sorted[i].suit == hand.trump),
                      engine::rankValue(shown[i].rank) + 100 * (shown[i].suit == hand.trump));
        }
    }
}

// Always answers the lower bound, so the engine's draws in the trick test are repeatable.
class FixedRandom final : public engine::RandomSource {
public:
    int uniform(int low, int) override { return low; }
};

// The card a trick picture raises is the one the engine gives the trick to.
TEST(HelpPictures, TricksAreTakenByTheCardTheEngineChooses) {
    const auto tricks = allPictures(PictureKind::Trick);
    ASSERT_FALSE(tricks.empty());
    for (const help::CardPicture& trick : tricks) {
        torlin::testing::RecordingView view;
        torlin::testing::NullSender sender;
        FixedRandom random;
        engine::Engine table(view, sender, random);
        // The engine's state is rewritten into a first trick in progress, with seat 1 leading, and
        // then loaded back.
        engine::GameState state = table.state();
        state.Trump = trick.trump;
        state.Started = engine::DealStart::Begun;
        state.GameRunning = true;
        state.Leader = 1;
        state.TrickPos = 1;
        state.TrickNo = 1;
        state.trick.clear();
        state.Phase = engine::Phase::trickTurn(1);
        int expectedWinner = 0;
        for (int seat = 1; seat <= engine::SeatCount; ++seat) {
            const help::PictureCard& card = trick.cards[static_cast<std::size_t>(seat - 1)];
            state.Plays[seat] = card.code != engine::EmptyCard;
            state.hands[seat].clear();
            // A seat that plays holds only its pictured card, at place 1. A - leaves that seat's
            // hand empty and marks it as not playing.
            if (state.Plays[seat]) state.hands[seat].put(1, {card.code, engine::rankValue(card.code.rank), 0});
            state.handCount[seat] = state.hands[seat].cardCount();
            if (card.wins) expectedWinner = seat;
        }
        table.loadPosition(state);
        // Each seat in turn plays place 1 of its hand, or passes 0 if it holds no card, with
        // Send::No.
        for (int seat = 1; seat <= engine::SeatCount; ++seat) table.cardStep(state.Plays[seat] ? 1 : 0, engine::Send::No);
        ASSERT_EQ(table.state().Phase, engine::Stage::TrickComplete);
        // The leader after the complete trick is the seat the engine gave the trick to, and it
        // must be the seat whose card carries *.
        EXPECT_EQ(table.state().Leader, expectedWinner);
    }
}

}  // namespace
