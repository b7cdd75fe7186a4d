#pragma once

#include <array>
#include <string_view>

#include "settings/language.h"
#include "settings/word.h"

namespace torlin::words {

// One row of the word tables, UTF-8 cells in language order. A row marked
// russianColumnOnly holds a language-independent caption in the Russian cell alone.
struct WordRow {
    bool russianColumnOnly;
    std::array<std::string_view, languageCount> cells;
};

// Generated from data/words.tsv, one row per `Word` in enum order.
extern const std::array<WordRow, wordCount> wordTable;

}  // namespace torlin::words
