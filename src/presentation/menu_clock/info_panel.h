#pragma once

#include "presentation/menu_clock/info_panel_source.h"
#include "presentation/menu_clock/panel_value.h"

#include <QColor>
#include <QString>
#include <optional>
#include <string>

namespace torlin::presentation {

// Everything the information panel shows in one mode, after its request.
struct InfoPanelContent {
    QString hint;
    PanelNumber value;
    std::string digitStem;
    std::string icon;
    // The small label at the upper right, empty when the mode has none.
    QString label;
    QColor labelColour;
    // Mode 3 shows the flag of the best player's country.
    std::optional<std::string> flagCountry;
};

// Runs the request of `mode` (1..7; 6 shows as 7) and returns what the panel shows, with
// the texts in `languageIndex`.
InfoPanelContent infoPanelContent(int mode, InfoPanelSource& source, int languageIndex);

}  // namespace torlin::presentation
