/*
 * Builds the resource set for the program's own art from face style 0 and back style 0. It covers
 * every card face, the four suit symbols and each numbered back. Each picture is stored as a small
 * bitmap and as a large PNG whose stem ends in "B".
 */
#include "respack/cardart/card_art_generators.h"
#include "respack/cardart/card_backs.h"
#include "respack/cardart/card_sizes.h"
#include "respack/cardart/deck_styles.h"
#include "respack/cardart/face_painter.h"
#include "respack/cardart/suit_symbols.h"
#include "respack/pictures/resource_encoding.h"

namespace torlin::respack::cardart {

namespace {

// Small own art is stored as bitmaps, large own art as PNG; none of it carries the ellipse.
void addFaces(ResourceSet& set, const FaceStyle& style) {
    // A fresh shelf is made per call, so the deck is loaded once for all 36 faces drawn here.
    DeckShelf shelf;
    const SvgDeck& deck = shelf.deck(style.deck);
    for (const Rank rank : allRanks) {
        for (const Suit suit : allSuits) {
            const std::string stem = cardStem(rank, suit);
            set.push_back(pictures::bitmapResource(stem, paintFace(style, deck, rank, suit, smallCard)));
            set.push_back(pictures::pngResource(stem + "B", paintFace(style, deck, rank, suit, wideLargeCard)));
        }
    }
}

void addSymbols(ResourceSet& set, const FaceStyle& style) {
    for (const Suit suit : allSuits) {
        set.push_back(pictures::bitmapResource(
            symbolStem(suit), paintSuitSymbol(suit, style.suits, smallSymbol, QColor(smallSymbolBackground))));
        set.push_back(pictures::pngResource(symbolStem(suit) + "B",
                                            paintSuitSymbol(suit, style.suits, largeSymbol, Qt::transparent)));
    }
}

void addBacks(ResourceSet& set, const BackStyle& style) {
    // Pictures count from 1, as backStem expects. Each one yields four resources, upright and
    // turned at both sizes, and the turned ones are derived from the images already painted.
    for (int picture = 1; picture <= style.pictures; ++picture) {
        const QImage small = paintBack(style, picture, smallCard);
        const QImage large = paintBack(style, picture, wideLargeCard);
        set.push_back(pictures::bitmapResource(backStem(picture), small));
        set.push_back(pictures::bitmapResource(turnedBackStem(picture), turnedBack(small)));
        set.push_back(pictures::pngResource(backStem(picture) + "B", large));
        set.push_back(pictures::pngResource(turnedBackStem(picture) + "B", turnedBack(large)));
    }
}

}  // namespace

ResourceSet ownCardArt() {
    ResourceSet set;
    const FaceStyle& style = faceStyles()[0];
    addFaces(set, style);
    addSymbols(set, style);
    addBacks(set, backStyles()[0]);
    return set;
}

}  // namespace torlin::respack::cardart
