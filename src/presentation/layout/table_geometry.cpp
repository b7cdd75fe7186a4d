/*
 * Computes positions inside the table's elements: card offsets and hit-testing in a hand, the
 * marked region of a card, the deck's stock and trump, score-box fields, and the places of speech,
 * notice and chat text. Most values are design pixels scaled by the window's S, while small-window
 * pictures keep fixed pixel places. Font heights go through ScaledFontSize with the percentage of
 * the font kind each text uses. The offsets from handCardPositions feed cardAt and
 * toggleMarkExtent, which need the same positions and card width to agree.
 */
#include "presentation/layout/table_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace torlin::presentation {

namespace {

constexpr int CardGap = 3;

// Whether the hand's cards no longer overlap when they lie side by side.
bool cardsLieApart(int handWidth, int cardWidth, std::size_t count) {
    // Apart means at least count whole card widths, ignoring the 3-pixel gap used when placing
    // them.
    return static_cast<std::size_t>(handWidth) >= count * static_cast<std::size_t>(cardWidth);
}

}  // namespace

std::vector<int> handCardPositions(int handWidth, int cardWidth, int count) {
    std::vector<int> positions;
    // Zero or negative counts give no positions.
    if (count <= 0) {
        return positions;
    }
    const double step = cardWidth + CardGap;
    const double share = static_cast<double>(handWidth) / count;
    // Hand 190, card 71, two cards: step 74, share 95 ≥ 74, first = 95 − 74 = 21, so the cards
    // start at 21 and 95.
    if (share >= step) {
        const double first = roundHalfEven(handWidth / 2.0) - count * step / 2;
        for (int i = 0; i < count; ++i) {
            positions.push_back(roundHalfEven(first + i * step));
        }
        return positions;
    }
    // A single card wider than the hand has nowhere to squeeze to: it starts at 0.
    const int squeezedStep = count > 1 ? static_cast<int>(std::trunc(share - (step - share) / (count - 1))) : 0;
    for (int i = 0; i < count; ++i) {
        positions.push_back(i * squeezedStep);
    }
    return positions;
}

std::optional<std::size_t> cardAt(const std::vector<int>& positions, int cardWidth, int x) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const bool last = i + 1 == positions.size();
        // A strip ends where the next card begins, so a later overlapping card wins its visible
        // part, and with centred cards the 3-pixel gap belongs to the card before it.
        const int end = last ? positions[i] + cardWidth : positions[i + 1];
        if (x >= positions[i] && x < end) {
            return i;
        }
    }
    // An x left of the first card or past the last card's right edge hits nothing.
    return std::nullopt;
}

MarkExtent toggleMarkExtent(const std::vector<int>& positions, std::size_t index, const CardCell& cell,
                            int handWidth, const WindowSize& window) {
    // at() throws std::out_of_range for an index past the end.
    const int x = positions.at(index);
    const bool wholeCard = index + 1 == positions.size() || cardsLieApart(handWidth, cell.width, positions.size());
    MarkExtent extent;
    if (cell.artMode == ArtMode::Small) {
        // Small art marks a plain rectangle cut short at the next card's x.
        const int width = wholeCard ? cell.width : positions[index + 1] - x;
        extent.area = {x, 0, width, cell.height};
        return extent;
    }
    extent.area = {x, 0, cell.width, cell.height};
    // Large art marks the whole rounded card and instead excludes the next card's rectangle;
    // corners are 16 pixels unscaled or a scaled 8.
    extent.cornerSize = cell.artMode == ArtMode::LargeUnscaled ? 16 : window.S(8);
    if (!wholeCard) {
        extent.excluded = PixelRect{positions[index + 1], 0, cell.width, cell.height};
    }
    return extent;
}

namespace {

constexpr int MaxStockBacks = 6;
constexpr int SmallSymbolSize = 20;
constexpr int LargeSymbolSize = 40;

PixelRect trumpSymbolOn(const WindowSize& window, const PixelRect& largeIcon) {
    if (window.isSmall()) {
        // The small window uses a fixed 20-pixel symbol at 40, 74, whatever the icon.
        return {40, 74, SmallSymbolSize, SmallSymbolSize};
    }
    const int half = LargeSymbolSize / 2;
    // An icon at 30, 81 of 90 × 90 puts the 40-pixel symbol at 30 + 45 − 20 = 55, 81 + 45 − 20 =
    // 106.
    return {largeIcon.left + roundHalfEven(largeIcon.width / 2.0) - half,
            largeIcon.top + roundHalfEven(largeIcon.height / 2.0) - half, LargeSymbolSize, LargeSymbolSize};
}

}  // namespace

int stockBackCount(int remaining) {
    if (remaining < 2) {
        return 0;
    }
    // (remaining + 4) / 5 is remaining / 5 rounded up: 2..5 cards give one back, 6..10 two, 26 or
    // more six.
    return std::min(MaxStockBacks, (remaining + 4) / 5);
}

DeckGeometry deckGeometry(const WindowSize& window, int narrowShift, int remaining) {
    DeckGeometry deck;
    // The stock grows upwards from the lowest back, 3 design pixels a back.
    for (int k = 0; k < stockBackCount(remaining); ++k) {
        // Back k sits at design y 45 − 3k, from 45 down to 30 for six backs.
        deck.stockBacks.push_back({0, window.S(45 - 3 * k)});
    }
    // The trump's x adds the narrow-face shift, each part scaled on its own.
    deck.trumpCard = {window.S(12) + window.S(narrowShift), window.S(70)};
    deck.smallIcon = {window.S(20), window.S(1), window.S(58), window.S(25)};
    deck.counterLeft = window.S(20);
    deck.counterRight = window.S(79);
    deck.largeIcon = {window.S(20), window.S(54), window.S(60), window.S(60)};
    deck.trumpSymbol = trumpSymbolOn(window, deck.largeIcon);
    return deck;
}

int deckCounterTop(const WindowSize& window, int textHeight) {
    if (window.isSmall()) {
        return window.S(4);
    }
    // The text is centred in the scaled 25-pixel icon band starting at 1: a 15-pixel text at scale
    // 1 gets 1 + 5 = 6.
    return window.S(1) + roundHalfEven((window.S(25) - textHeight) / 2.0);
}

namespace {

constexpr int BoxDesignWidth = 155;

PixelRect pointerFor(const WindowSize& window, bool up) {
    // The small window's pointer pictures sit one pixel further left than the scaled ones.
    if (up) {
        return {window.isSmall() ? 22 : window.S(23), window.S(49), window.S(20), window.S(30)};
    }
    // The right-pointing picture swaps the up one's 20 × 30 and sits 5 design pixels lower.
    return {window.S(18), window.S(54), window.S(30), window.S(20)};
}

// Whole scales keep the star picture's own place; other scales centre it in the box.
PixelRect starFor(const WindowSize& window) {
    const bool large = window.scale >= 2.0;
    const int size = large ? 50 : 25;
    const int half = large ? 25 : 12;
    // The comparison is exact, so a scale of 3.0 or 1.5 is centred; the star is 25 pixels below
    // 2.0 and 50 from 2.0.
    if (window.scale == 1.0 || window.scale == 2.0) {
        return {window.S(65), window.S(52), size, size};
    }
    const int boxWidth = window.S(BoxDesignWidth);
    return {roundHalfEven(boxWidth / 2.0) - half, window.S(65) - half, size, size};
}

}  // namespace

ScoreBoxGeometry scoreBoxGeometry(const WindowSize& window, int seat, const FontScales& fontScales) {
    ScoreBoxGeometry box;
    // Cut-outs follow ScoreBoxField order: the upper number's strip across the top, then the
    // pointer, star and lower number side by side below it.
    box.cutOuts = {PixelRect{window.S(15), window.S(15), window.S(125), window.S(31)},
                   PixelRect{window.S(15), window.S(50), window.S(35), window.S(31)},
                   PixelRect{window.S(55), window.S(50), window.S(45), window.S(31)},
                   PixelRect{window.S(105), window.S(50), window.S(35), window.S(31)}};
    box.pointerUp = seat == 1 || seat == 3;
    box.pointer = pointerFor(window, box.pointerUp);
    box.star = starFor(window);
    box.extraStar = {window.S(18), window.S(18)};
    box.upperNumberLeft = 0;
    box.upperNumberRight = window.S(BoxDesignWidth);
    box.upperNumberTop = window.S(16);
    // Number heights are scaled by the window first, then by the decor percentage.
    box.upperNumberFontHeight = ScaledFontSize(window.S(30), FontKind::Decor, fontScales);
    box.lowerNumberLeft = window.S(105);
    box.lowerNumberRight = window.S(142);
    box.lowerNumberTop = window.S(54);
    box.lowerNumberFontHeight = ScaledFontSize(window.S(20), FontKind::Decor, fontScales);
    return box;
}

int speechFontHeight(const WindowSize& window, const FontScales& fontScales, const TextWidthAtHeight& textWidth) {
    constexpr std::array<int, 3> designHeights = {18, 16, 14};
    int height = 0;
    // Tries 18, 16, then 14, keeping the first whose width fits a scaled 150; if none fits the
    // loop ends holding 14's height.
    for (const int designHeight : designHeights) {
        height = ScaledFontSize(window.S(designHeight), FontKind::Serif, fontScales);
        if (textWidth(height) <= window.S(150)) {
            break;
        }
    }
    return height;
}

int speechTextWidth(const WindowSize& window) { return window.S(160); }

DealCounterGeometry dealCounterGeometry(const WindowSize& window, const CardCell& cell, int counterWidth,
                                        const FontScales& fontScales) {
    DealCounterGeometry counter;
    counter.fontHeight = ScaledFontSize(window.S(24), FontKind::Decor, fontScales);
    counter.roundTop = window.S(15);
    counter.trumpTop = window.S(65);
    // Large art centres a fixed 40-pixel symbol across the counter's width at a scaled y of 90;
    // small art uses a fixed 20 pixels at 45, 90.
    counter.trumpSymbol = cell.isLargeArt()
                              ? PixelRect{roundHalfEven(counterWidth / 2.0) - 20, window.S(90), 40, 40}
                              : PixelRect{45, 90, 20, 20};
    return counter;
}

namespace {

// A bar centred in the client area; its text in font 1 of the decor family, sized with the
// serif font's percentage.
WaitNoticeGeometry centredNotice(const WindowSize& window, const FontScales& fontScales, int width, int height,
                                 int textTop, int fontHeight) {
    WaitNoticeGeometry notice;
    // A 760 × 520 client places the 350 × 80 bar at 380 − 175 = 205, 260 − 40 = 220.
    notice.area = {roundHalfEven(window.clientWidth / 2.0 - width / 2.0),
                   roundHalfEven(window.clientHeight / 2.0 - height / 2.0), width, height};
    notice.textTop = textTop;
    // Only the font height takes a percentage; size and textTop stay fixed pixels.
    notice.fontHeight = ScaledFontSize(fontHeight, FontKind::Serif, fontScales);
    return notice;
}

}  // namespace

WaitNoticeGeometry waitNoticeGeometry(const WindowSize& window, const FontScales& fontScales) {
    return centredNotice(window, fontScales, 350, 80, 22, 32);
}

WaitNoticeGeometry gifNoticeGeometry(const WindowSize& window, const FontScales& fontScales) {
    return centredNotice(window, fontScales, 175, 40, 11, 16);
}

PixelPoint chatLinePosition(const WindowSize& window, int line) { return {window.S(20), window.S(14 * line + 3)}; }

int chatFontHeight(const WindowSize& window) { return window.S(14); }

}  // namespace torlin::presentation
