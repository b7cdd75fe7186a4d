#pragma once

#include "respack/cardart/card_stems.h"
#include "respack/cardart/suit_symbols.h"

#include <QRgb>
#include <array>
#include <optional>
#include <string>

namespace torlin::respack::cardart {

// Where a style's pictures are stored: the program itself or one of the three card libraries.
enum class CardLibrary { Own, A, B, C };

// KDE decks name their cards "<rank>_<suit>", Aisleriot decks "<suit>_<rank>".
enum class DeckLayout { Kde, Aisleriot };

struct SourceDeck {
    const char* file;
    DeckLayout layout;
};

// A deck narrower than the faces it fills is set into a coloured band, so that the
// difference in proportions looks intended and each such style stays distinct.
struct FaceFrame {
    QRgb band;
    QRgb line;
};

struct FaceStyle {
    const char* code;        // jacks, queens and kings
    const char* pipCode;     // six to ten
    const char* aceCode;
    const char* symbolCode;  // suit symbols
    bool wide;               // 146 × 198 large faces, else 126 × 198
    CardLibrary library;
    SourceDeck deck;
    std::optional<FaceFrame> frame;
    SuitLook suits;
};

inline constexpr int faceStyleCount = 48;
const std::array<FaceStyle, faceStyleCount>& faceStyles();

// The code under which a style's picture of this card is stored.
std::string faceCode(const FaceStyle& style, Rank rank);

// The style whose own art a code names within a library: the one with that base code.
const FaceStyle& ownerOf(const std::string& code, CardLibrary library);

}  // namespace torlin::respack::cardart
