#pragma once

namespace torlin::presentation {

// The card pictures, in one place for the table and the art build. A small picture sits
// in a cell one pixel larger on every side, where its outline is drawn.
inline constexpr int SmallCardWidth = 69;
inline constexpr int SmallCardHeight = 94;
inline constexpr int SmallCellWidth = SmallCardWidth + 2;
inline constexpr int SmallCellHeight = SmallCardHeight + 2;
// A narrow deck's cell in the design canvas, before scaling.
inline constexpr int NarrowCellWidth = 61;
// Large faces keep their deck's proportions: wide 146 × 198, narrow 126 × 198.
inline constexpr int WideFaceWidth = 146;
inline constexpr int NarrowFaceWidth = 126;
inline constexpr int LargeFaceHeight = 198;

}  // namespace torlin::presentation
