#pragma once

#include <QImage>
#include <QSize>

#include <string_view>

namespace torlin::respack::pictures {

// The design of a country's flag from the flag table; a country without one is a build fault.
std::string_view flagDesign(int continent, int number);

// Draws a design of the flag table at any size, framed unless the design says "noframe".
QImage paintFlag(std::string_view design, QSize size);

}  // namespace torlin::respack::pictures
