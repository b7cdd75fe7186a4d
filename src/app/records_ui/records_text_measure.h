#pragma once

#include "records/text_fitting.h"

#include <QFont>
#include <string>

namespace torlin::app {

// The font the club list is fitted in: font 3 of the settings at height 11.
QFont clubListFont(const std::string& fixedFontName, int language);

// Widths of Windows-1251 texts as they will be drawn in `font`.
records::TextMeasure textMeasure(const QFont& font);

}  // namespace torlin::app
