#pragma once

#include <string>
#include <vector>

#include "word_sheet.h"

namespace torlin::wordgen {

// The header with `enum class Word`, one named constant per row in sheet order, and `wordCount`.
std::string wordEnumHeader(const std::vector<WordRow>& rows);

// The source defining `wordTable`, the rows' texts as UTF-8 literals in the same order.
std::string wordTableSource(const std::vector<WordRow>& rows);

}  // namespace torlin::wordgen
