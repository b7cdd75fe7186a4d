#pragma once

#include "app/windows1251.h"
#include "settings/words.h"

#include <QString>

namespace torlin::app {

// A word-table text as the window shows it.
inline QString wordText(words::Word row, int languageIndex) { return fromUtf8(words::text(row, languageIndex)); }

}  // namespace torlin::app
