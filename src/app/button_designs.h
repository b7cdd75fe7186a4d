#pragma once

#include "presentation/cards_button/look.h"
#include "settings/settings_record.h"

#include <QColor>

namespace torlin::app {

// The purple design's buttons are card-textured with pale yellow captions that read on them.
inline const QColor PurpleDesignCaption(255, 255, 190);
inline const QColor MouseOverCaption(255, 255, 0);

// A button of the menu or the table in a design: the first design's own colour and caption
// colour, or the purple design's card texture; the new-buttons setting picks the square set.
inline void applyDesign(presentation::CardsButtonLook& look, bool purple, presentation::ButtonColor colour,
                        QColor caption, const settings::Settings& settings) {
    look.tint.color = purple ? presentation::ButtonColor::CardTextured : colour;
    look.tint.squareSet = settings.newButtons;
    look.fontColor = purple ? PurpleDesignCaption : caption;
    look.lightFont = true;
    look.mouseColor = MouseOverCaption;
}

}  // namespace torlin::app
