#pragma once

#include <string_view>

#include "settings/language.h"
#include "settings/word.h"

namespace torlin::words {

// The UTF-8 text of a word in a language (index 0..9; any other reads as the default).
// There is no fall-back to another language: an empty cell gives an empty text. The
// language-independent captions read the same in every language.
std::string_view text(Word word, int languageIndex);

}  // namespace torlin::words
