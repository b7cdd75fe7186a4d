#pragma once

#include "presentation/catalogue/catalogue.h"

#include <QImage>
#include <QString>
#include <vector>

namespace torlin::contactsheet {

// One labelled row of pictures on the sheet.
struct SheetRow {
    QString label;
    std::vector<QImage> pictures;
};

// The catalogue under review, with the settings it reads its choices from and the messages
// it has reported since the last row.
struct Review {
    presentation::Catalogue& catalogue;
    settings::Settings& settings;
    std::vector<std::string>& messages;
};

// Every deck style's faces and suit symbols, a row per style.
std::vector<SheetRow> faceRows(Review& review);
// Every back style's backs, upright then turned, a row per style (and, for large art, once
// more with a narrow deck style selected).
std::vector<SheetRow> backRows(Review& review);
// Every background, a row per set with its tints, and the second design's picture.
std::vector<SheetRow> backgroundRows(Review& review);

// Every country's flag enlarged four times, a row per dozen, then the language flags and the
// sex icons; the pictures come from the program's own resources.
std::vector<SheetRow> flagRows();
// The auxiliary windows' design pictures: a row per resource code with that code's titles
// and each ribbon with its title laid on it, then a row of the pictures every language shares.
std::vector<SheetRow> windowDesignRows(const presentation::ResourceLibrary& designLibrary);

// The calendar library's pictures: the page with each zodiac sign, then every Eastern year and
// holiday picture laid on the page where the menu shows it, twice enlarged.
std::vector<SheetRow> calendarRows(const presentation::ResourceLibrary& calendarLibrary);

QImage renderSheet(const std::vector<SheetRow>& rows);

}  // namespace torlin::contactsheet
