#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::wordgen {

// Column order of the sheet; the language columns follow the language index 0..9.
inline constexpr std::array<std::string_view, 12> sheetColumns = {
    "name",    "cells",   "English", "Russian", "German",   "French",
    "Spanish", "Chinese", "Italian", "Czech",   "Japanese", "Korean"};
inline constexpr std::size_t languageColumns = sheetColumns.size() - 2;

// Which cells of a row are meant to hold text.
enum class CellRule {
    EveryLanguage,  // "all": one text per language
    RussianColumn,  // "russian": a language-independent caption kept in the Russian column only
};

struct WordRow {
    std::string group;  // the heading line above the row ("# ..."), empty before the first one
    std::string name;
    CellRule rule = CellRule::EveryLanguage;
    std::array<std::string, languageColumns> cells;  // the two characters \n\r already turned into LF CR
};

class SheetError : public std::runtime_error {
public:
    SheetError(std::size_t line, const std::string& message);
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

// Reads the tab-separated word sheet: a header row naming the columns, then one row per
// text; blank lines are skipped and "# " lines head the rows below them.
// Throws SheetError at the first malformed line.
std::vector<WordRow> parseWordSheet(std::string_view text);

}  // namespace torlin::wordgen
