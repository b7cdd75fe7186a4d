/*
 * Lays out a hand's cards across its area, finds the card under a mouse x, and works out which
 * part of a card marking it inverts. handCardPositions feeds both cardAt and toggleMarkExtent, and
 * both treat a card's own strip as the gap up to the next card's position.
 */
#include "presentation/table_geometry_hand.h"

#include <cmath>

namespace torlin::presentation {

namespace {

constexpr int CardGap = 3;

// Whether the hand's cards no longer overlap when they lie side by side.
bool cardsLieApart(int handWidth, int cardWidth, std::size_t count) {
    return static_cast<std::size_t>(handWidth) >= count * static_cast<std::size_t>(cardWidth);
}

}  // namespace

std::vector<int> handCardPositions(int handWidth, int cardWidth, int count) {
    std::vector<int> positions;
    if (count <= 0) {
        return positions;
    }
    const double step = cardWidth + CardGap;
    const double share = static_cast<double>(handWidth) / count;
    if (share >= step) {
        // With 31-pixel cards the step is 34, so three cards in a 200-pixel hand get first = 100 -
        // 51 = 49 and positions 49, 83 and 117.
        const double first = roundHalfEven(handWidth / 2.0) - count * step / 2;
        for (int i = 0; i < count; ++i) {
            positions.push_back(roundHalfEven(first + i * step));
        }
        return positions;
    }
    // A single card wider than the hand has nowhere to squeeze to: it starts at 0.
    const int squeezedStep = count > 1 ? static_cast<int>(std::trunc(share - (step - share) / (count - 1))) : 0;
    // Take 100 pixels, 30-pixel cards and five cards: share is 20 and step 33, giving trunc(20 -
    // 13 / 4) = 16, so the cards start at 0, 16, 32, 48 and 64. The count > 1 test keeps the
    // division off zero.
    for (int i = 0; i < count; ++i) {
        positions.push_back(i * squeezedStep);
    }
    return positions;
}

std::optional<std::size_t> cardAt(const std::vector<int>& positions, int cardWidth, int x) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const bool last = i + 1 == positions.size();
        const int end = last ? positions[i] + cardWidth : positions[i + 1];
        if (x >= positions[i] && x < end) {
            return i;
        }
    }
    return std::nullopt;
}

MarkExtent toggleMarkExtent(const std::vector<int>& positions, std::size_t index, const CardCell& cell,
                            int handWidth, const WindowSize& window) {
    const int x = positions.at(index);
    // A card counts as whole when it is last or when the area holds every card side by side;
    // otherwise the next card covers it from that card's x onwards.
    const bool wholeCard = index + 1 == positions.size() || cardsLieApart(handWidth, cell.width, positions.size());
    MarkExtent extent;
    if (cell.artMode == ArtMode::Small) {
        const int width = wholeCard ? cell.width : positions[index + 1] - x;
        extent.area = {x, 0, width, cell.height};
        return extent;
    }
    extent.area = {x, 0, cell.width, cell.height};
    extent.cornerSize = cell.artMode == ArtMode::LargeUnscaled ? 16 : window.S(8);
    if (!wholeCard) {
        extent.excluded = PixelRect{positions[index + 1], 0, cell.width, cell.height};
    }
    return extent;
}

}  // namespace torlin::presentation
