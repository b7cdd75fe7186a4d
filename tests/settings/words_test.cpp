/*
 * Checks the word table and the language helpers, then the sheet parser that builds the table.
 * Word values index rows of wordTable, and text(word, language) reads a cell. The
 * language-independent captions fill only the Russian column, and text() gives that column in
 * every language. Further cases check that line breaks, joining blanks and quotes survive
 * translation. Others check that an index outside the table falls back to English, and that
 * resource and voice names follow each language. The parser cases feed tab-separated sheets to
 * parseWordSheet and check its rows, or the line number that a SheetError reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "settings/language.h"
#include "settings/word_table.h"
#include "settings/words.h"
#include "word_sheet.h"

namespace torlin::words {
namespace {

// Word values are the row indices of wordTable, so casting a row number gives the word of that
// row.
Word wordAt(std::size_t row) { return static_cast<Word>(row); }

// The English text is read straight from the cell rather than through text(), so the message shows
// the raw table content.
std::string describe(std::size_t row, int language) {
    return "row " + std::to_string(row) + " (\"" + std::string(wordTable[row].cells[englishLanguage]) +
           "\"), language " + std::string(languageName(language));
}

// These seven captions keep their text only in the Russian column.
const std::set<Word> languageIndependentCaptions = {
    Word::TopAccountRatingAllGames, Word::TopAccountScoreInCycle,     Word::TopWindowsScoreInCycle,
    Word::TopAndroidScoreInCycle,   Word::TopWindowsOnlineTournament, Word::TopWindowsLocalGames,
    Word::TopWindowsNetGames};

// This holds for the seven captions too, whose own cells are empty, so text() must fill those from
// the Russian column.
TEST(WordTable, EveryWordHasTextInEveryLanguage) {
    for (std::size_t row = 0; row < wordCount; ++row)
        for (int language = 0; language < languageCount; ++language)
            EXPECT_FALSE(text(wordAt(row), language).empty()) << describe(row, language);
}

// Checks the raw cells and not text(): the russianColumnOnly flag is set for exactly these seven
// rows, and only their non-Russian cells are empty.
TEST(WordTable, OnlyTheLanguageIndependentCaptionsLeaveCellsEmpty) {
    for (std::size_t row = 0; row < wordCount; ++row) {
        const auto& cells = wordTable[row].cells;
        const bool independent = languageIndependentCaptions.contains(wordAt(row));
        EXPECT_EQ(wordTable[row].russianColumnOnly, independent) << describe(row, russianLanguage);
        for (int language = 0; language < languageCount; ++language) {
            const bool expectEmpty = independent && language != russianLanguage;
            EXPECT_EQ(cells[static_cast<std::size_t>(language)].empty(), expectEmpty) << describe(row, language);
        }
    }
}

TEST(WordTable, LanguageIndependentCaptionsReadTheRussianColumnInEveryLanguage) {
    for (const Word word : languageIndependentCaptions)
        for (int language = 0; language < languageCount; ++language)
            EXPECT_EQ(text(word, language), text(word, russianLanguage));
    // Language 8 reads the Russian column here, and that column holds this English wording.
    EXPECT_EQ(text(Word::TopWindowsLocalGames, 8), "WINDOWS. LOCAL GAMES WITH PC");
}

// True when LF and CR appear only as the pair LF CR.
bool everyBreakIsLfCr(std::string_view s) {
    // Each LF must be followed by a CR and each CR preceded by an LF, so "a\n\rb" passes while
    // "a\nb" and "a\r\nb" fail.
    for (std::size_t at = 0; at < s.size(); ++at) {
        if (s[at] == '\n' && (at + 1 == s.size() || s[at + 1] != '\r')) return false;
        if (s[at] == '\r' && (at == 0 || s[at - 1] != '\n')) return false;
    }
    return true;
}

// Messages are joined from several rows, and a break lost or left as the two typed
// characters shows up on screen.
TEST(WordTable, LineBreaksAreLfCrAndKeptByEveryTranslation) {
    // Once every LF has been shown to pair with a CR, counting LF alone counts the breaks.
    const auto breaks = [](std::string_view s) { return std::count(s.begin(), s.end(), '\n'); };
    for (std::size_t row = 0; row < wordCount; ++row) {
        const auto english = text(wordAt(row), englishLanguage);
        for (int language = 0; language < languageCount; ++language) {
            const auto cell = text(wordAt(row), language);
            // Catches a break typed as a backslash followed by n instead of a real line feed.
            EXPECT_EQ(cell.find("\\n"), std::string_view::npos) << describe(row, language);
            EXPECT_TRUE(everyBreakIsLfCr(cell)) << describe(row, language);
            EXPECT_EQ(breaks(cell), breaks(english)) << describe(row, language);
        }
    }
    EXPECT_EQ(text(Word::FontsAttentionNote, englishLanguage),
              "Attention!\n\rThese installations should be changed only in case of incorrect map of fonts!");
}

// A text that is joined to a name or a number keeps its joining blank or quote in every language.
TEST(WordTable, JoiningBlanksAndQuotesSurviveTranslation) {
    // Only blanks present in English are required; a translation may add a leading or trailing
    // blank that English lacks.
    for (std::size_t row = 0; row < wordCount; ++row) {
        const auto english = text(wordAt(row), englishLanguage);
        for (int language = 0; language < languageCount; ++language) {
            const auto cell = text(wordAt(row), language);
            if (english.starts_with(' ')) {
                EXPECT_TRUE(cell.starts_with(' ')) << describe(row, language);
            }
            if (english.ends_with(' ')) {
                EXPECT_TRUE(cell.ends_with(' ')) << describe(row, language);
            }
        }
    }
    // The file name is placed between these two texts, so it ends up in quotes in every language.
    for (int language = 0; language < languageCount; ++language) {
        EXPECT_TRUE(text(Word::TheFilePrefix, language).ends_with('"')) << languageName(language);
        EXPECT_TRUE(text(Word::HasIncorrectAttributes, language).starts_with('"')) << languageName(language);
    }
}

TEST(WordTable, NamedWordsGiveTheirTexts) {
    struct Case {
        Word word;
        int language;
        std::string_view expected;
    };
    // Expected texts match the table word for word, odd spellings and padding blanks included.
    const Case cases[] = {
        {Word::ToBegin, 0, "To Begin"},
        {Word::ToBegin, 1, "Начать"},
        {Word::ToCommunicateCards, 0, "To communicate cards"},
        {Word::IsReady, 2, "Fertig"},
        {Word::Trump, 8, "切り札："},
        {Word::AllDataWillBeLost, 0, "All datas for want of it will be lost!"},
        {Word::CantFindTheFile, 0, "Can`t find the file"},
        {Word::ClubHeaderScore, 0, " The members of club    Games    Score "},
        {Word::CloseChat, 3, "Fermer"},
        {Word::GameName, 1, "Торлин"},
        {Word::GameName, 5, "托林"},
        {Word::GameNameUpper, 6, "TORLIN"},
        {Word::Top10, 9, "Top 10"},
        {Word::HelpNotTranslated, 0, "Excuse!\n\rThe file of the help is not translated to the English language."},
    };
    for (const auto& c : cases) EXPECT_EQ(text(c.word, c.language), c.expected) << languageName(c.language);
}

TEST(WordTable, LanguageOutsideTheTableReadsTheDefault) {
    // -1, languageCount (one past the last index) and 20 all fall back to the default, which is
    // English.
    for (const int language : {-1, languageCount, 20}) {
        EXPECT_EQ(text(Word::ToBegin, language), "To Begin");
        EXPECT_EQ(languageOrDefault(language), defaultLanguage);
        EXPECT_EQ(resourceCode(language), "Eng");
    }
}

TEST(Languages, NamesAndCodesFollowTheLanguageIndex) {
    struct Case {
        std::string_view name, resource, voice;
    };
    // Indices 8 and 9 have their own names and voice codes but use the English resource code.
    const Case expected[languageCount] = {
        {"English", "Eng", "Eng"},  {"Русский", "Rus", "Rus"},  {"Deutsche", "Deu", "Deu"}, {"Français", "Fra", "Fra"},
        {"Español", "Spa", "Spa"},  {"中文", "Chi", "Chi"},     {"Italiano", "Ita", "Ita"}, {"Čeština", "Cze", "Cze"},
        {"日本", "Eng", "Jap"},     {"한국인", "Eng", "Kor"},
    };
    for (int language = 0; language < languageCount; ++language) {
        const auto& e = expected[language];
        EXPECT_EQ(languageName(language), e.name);
        EXPECT_EQ(resourceCode(language), e.resource) << e.name;
        EXPECT_EQ(voiceCode(language), e.voice) << e.name;
    }
}

TEST(Languages, ResourceNamesUseTheEnglishPicturesForJapaneseAndKorean) {
    // resourceName appends the resource code, so Japanese (8) and Korean (9) get the English
    // pictures.
    EXPECT_EQ(resourceName("Cap", 2), "CapDeu");
    EXPECT_EQ(resourceName("GFormOpt", 7), "GFormOptCze");
    EXPECT_EQ(resourceName("Cap", 8), "CapEng");
    EXPECT_EQ(resourceName("MyAccountR", 9), "MyAccountREng");

    // Flag names follow the voice code instead, so 8 and 9 get flags of their own.
    EXPECT_EQ(optionsFlagName(0), "FlagOEng");
    EXPECT_EQ(optionsFlagName(5), "FlagOChi");
    EXPECT_EQ(optionsFlagName(8), "FlagOJap");
    EXPECT_EQ(optionsFlagName(9), "FlagOKor");

    // Voice names append "Voice" and the voice code.
    EXPECT_EQ(voiceResourceName("Bu02", 2), "Bu02VoiceDeu");
    EXPECT_EQ(voiceResourceName("Pi14", 8), "Pi14VoiceJap");
}

}  // namespace
}  // namespace torlin::words

namespace torlin::wordgen {
namespace {

// The header fixes the column order: name, cell rule, then ten language columns.
const std::string header = "name\tcells\tEnglish\tRussian\tGerman\tFrench\tSpanish\tChinese\tItalian\tCzech\tJapanese\tKorean\n";

// Nine tabs after the English cell leave the other nine language cells empty, giving twelve
// columns in all.
std::string row(std::string_view name, std::string_view cells, std::string_view english) {
    return std::string(name) + '\t' + std::string(cells) + '\t' + std::string(english) + std::string(9, '\t') + '\n';
}

// Gives the line number that a SheetError reports, or 0 when the sheet parses without error.
std::size_t errorLine(const std::string& sheet) {
    try {
        parseWordSheet(sheet);
    } catch (const SheetError& error) {
        return error.line();
    }
    return 0;
}

// The blank line is skipped and the CR before the LF of a CRLF heading is kept out of the group
// name. The typed escape "\n\r" becomes a real LF CR, and "all" and "russian" map to the two cell
// rules.
TEST(WordSheet, ReadsRowsWithTheirHeadingsRulesAndLineBreaks) {
    const auto rows = parseWordSheet(header + "# Buttons\n" + row("ToBegin", "all", "To Begin") + "\n# Notes\r\n" +
                                     row("Note", "russian", "One\\n\\rTwo"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].group, "Buttons");
    EXPECT_EQ(rows[0].name, "ToBegin");
    EXPECT_EQ(rows[0].rule, CellRule::EveryLanguage);
    EXPECT_EQ(rows[1].group, "Notes");
    EXPECT_EQ(rows[1].rule, CellRule::RussianColumn);
    EXPECT_EQ(rows[1].cells[0], "One\n\rTwo");
    EXPECT_EQ(rows[1].cells[9], "");
}

TEST(WordSheet, RejectsMalformedLinesAtTheirLineNumber) {
    struct Case {
        const char* what;
        std::string sheet;
        std::size_t line;
    };
    const Case cases[] = {
        {"duplicate name", header + row("Pass", "all", "Pass") + row("Pass", "all", "Pass"), 3},
        {"missing column", header + "Pass\tall\tPass\n", 2},
        {"lower-case name", header + row("pass", "all", "Pass"), 2},
        {"unknown rule", header + row("Pass", "some", "Pass"), 2},
        {"stray backslash", header + row("Path", "all", "..\\"), 2},
        {"lone line feed escape", header + row("Two", "all", "One\\nTwo"), 2},
        {"single-byte text", header + row("Pass", "all", "\xCF\xE0\xF1"), 2},
        {"control character", header + row("Pass", "all", "Pa\rss"), 2},
        {"columns out of order", "name\tcells\tRussian\tEnglish\n", 1},
        {"heading ending in a backslash", header + "# Files \\\n", 2},
        {"no header", "# Buttons\n", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(errorLine(c.sheet), c.line) << c.what;
}

}  // namespace
}  // namespace torlin::wordgen
