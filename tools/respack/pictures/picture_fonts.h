#pragma once

#include <QFont>

namespace torlin::respack::pictures {

// The fonts the pictures are lettered with, mapped to what the machine has: Comic Neue
// for the game's playful lettering, Liberation Sans for plain text; both fall back to
// DejaVu and a CJK face for the letters they lack.
QFont decorFont(double pixelSize, bool bold = true);
QFont plainFont(double pixelSize, bool bold = true);

}  // namespace torlin::respack::pictures
