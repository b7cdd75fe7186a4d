#pragma once

#include <QFont>

namespace torlin::respack::pictures {

// The fonts the pictures are lettered with, chosen for the language as the program chooses
// its own: the stand-in for Comic Sans MS for the game's playful lettering, for Arial for
// plain text, or their companion where the language needs other letters.
QFont decorFont(double pixelSize, int language, bool bold = true);
QFont plainFont(double pixelSize, int language, bool bold = true);

}  // namespace torlin::respack::pictures
