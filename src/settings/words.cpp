/*
 * Looks up a word's text in the generated table, taking the Russian cell for language-independent
 * rows and the given language's column otherwise.
 */
#include "settings/words.h"

#include "settings/word_table.h"

namespace torlin::words {

std::string_view text(Word word, int languageIndex) {
    // at() throws std::out_of_range for a Word outside the table.
    const auto& row = wordTable.at(static_cast<std::size_t>(word));
    const int column = row.russianColumnOnly ? russianLanguage : languageOrDefault(languageIndex);
    return row.cells[static_cast<std::size_t>(column)];
}

}  // namespace torlin::words
