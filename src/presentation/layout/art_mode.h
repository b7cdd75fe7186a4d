#pragma once

#include "presentation/layout/card_sizes.h"
#include "presentation/layout/window_size.h"

namespace torlin::presentation {

// Which card pictures the window uses, chosen by its uniform scale.
enum class ArtMode {
    Small,          // small pictures in a 71 × 96 cell
    LargeScaled,    // large pictures resampled to a scaled cell
    LargeUnscaled,  // large pictures at their own size
};

// The card cell: one card's place on the table.
struct CardCell {
    ArtMode artMode = ArtMode::Small;
    int width = SmallCellWidth;
    int height = SmallCellHeight;

    bool isLargeArt() const { return artMode != ArtMode::Small; }
};

// `wideFaces` tells the deck style's face proportions (wide 146 × 198, narrow 126 × 198).
CardCell cardCellFor(double scale, bool wideFaces);

// Design pixels added to the x of single face-up cards so that narrow faces stay centred.
int narrowShiftFor(WindowSizeMode mode, bool wideFaces);

}  // namespace torlin::presentation
