#pragma once

#include <QImage>

namespace torlin::app {

inline constexpr int CaptionColourSchemes = 7;

// The menu caption and the club caption in one of their seven colour schemes: 1 as drawn;
// 2 orange; 3 yellow; 4 with red and green swapped; 5 blue; 6 with red and blue swapped; 7 violet.
QImage captionInColours(const QImage& picture, int scheme);

// The scheme after `scheme`, 7 wrapping to 1.
constexpr int nextCaptionColourScheme(int scheme) { return scheme % CaptionColourSchemes + 1; }

}  // namespace torlin::app
