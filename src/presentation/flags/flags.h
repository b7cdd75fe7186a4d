#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <string_view>

class QComboBox;

namespace torlin::presentation {

// The 14 x 12 flag of a country code such as "1-001"; null for a code that names no country.
QImage countryFlag(std::string_view countryCode);
void drawFlag(QPainter& painter, std::string_view countryCode, QPoint at);

// The 14 x 12 flag shown beside a language's name in the language list.
QImage languageListFlag(int languageIndex);

// The options window's large flag of a language ("FlagO" + voice code).
QImage optionsFlag(int languageIndex);

// "FaceMan16" for "M", "FaceWoman16" for anything else.
void drawSexIcon(QPainter& painter, std::string_view sex, QPoint at);

// One item per country of a continent 1..6, in number order: its flag and its English name,
// 18 pixels high. The item's index is the country number.
void fillCountryList(QComboBox& list, int continent);

// The six continents' names in a language; the item at index n is continent n + 1.
void fillContinentList(QComboBox& list, int languageIndex);

}  // namespace torlin::presentation
