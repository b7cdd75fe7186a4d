/*
 * Maps face, back and background style numbers to the name codes and library file names of their
 * art. Face styles index a table of base codes, and some decks take their pip, ace and symbol
 * codes from other decks. Each query checks its own range and gives an empty code or name, or a
 * default count, outside it.
 */
#include "presentation/catalogue/styles.h"

#include <array>
#include <cstdio>

namespace torlin::presentation {

namespace {

constexpr std::array<std::string_view, FaceStyleCount> BaseCodes{
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2",
    "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas",
    "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

constexpr std::array<std::string_view, BackStyleCount> BackCodes{
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

constexpr std::array<std::string_view, 7> TintCodes{"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};

// Decks that borrow their number cards or aces from another deck.
struct SharedArt {
    int style;
    std::string_view pip;
    std::string_view ace;
};

constexpr std::array<SharedArt, 8> SharedArtStyles{{
    {6, "Mod", "Cor"},
    {7, "Mod", "Mod"},
    {10, "Mod", "Mod"},
    {13, "Mod", "Mod"},
    {19, "Hea", "Hea"},
    {20, "Hea", "Hea"},
    {25, "Rhi", "Boy"},
    {27, "Big", "USR"},
}};

bool isFaceStyle(int faceStyle) { return faceStyle >= 0 && faceStyle < FaceStyleCount; }

}  // namespace

FaceStyleCodes faceStyleCodes(int faceStyle) {
    if (!isFaceStyle(faceStyle)) return {};
    // Every code starts as the base code; a matching SharedArt entry then replaces pip and ace,
    // and the symbol follows the pip.
    const std::string_view base = BaseCodes[static_cast<std::size_t>(faceStyle)];
    FaceStyleCodes codes{base, base, base, base};
    for (const SharedArt& shared : SharedArtStyles) {
        if (shared.style == faceStyle) {
            codes.pip = shared.pip;
            codes.ace = shared.ace;
            codes.symbol = shared.pip;
        }
    }
    // This deck's own suit symbols are missing from its library; it shows the modern ones.
    if (faceStyle == 11) codes.symbol = "Mod";
    return codes;
}

std::string_view faceLibraryName(int faceStyle) {
    // Style 0 and any number outside 1..47 give an empty name.
    if (faceStyle >= 1 && faceStyle <= 31) return "QimCards06A.dll";
    if (faceStyle >= 32 && faceStyle <= 39) return BackLibraryName;
    if (faceStyle >= 40 && faceStyle <= 47) return "QimCards06C.dll";
    return {};
}

bool isWideFaceStyle(int faceStyle) {
    return (faceStyle >= 0 && faceStyle <= 27) || faceStyle == 40 || faceStyle == 45;
}

std::string_view backStyleCode(int backStyle) {
    if (backStyle < 0 || backStyle >= BackStyleCount) return {};
    return BackCodes[static_cast<std::size_t>(backStyle)];
}

// Only back styles 8 to 11 have ten pictures; every other number, including one out of range,
// counts seven.
int backPictureCount(int backStyle) { return backStyle >= 8 && backStyle <= 11 ? 10 : 7; }

std::string backgroundName(int backgroundSet, int backgroundTint) {
    // Any other combination is built from the set and tint: set 5 with tint 1 gives "Fon05Re", and
    // a tint outside the table adds no suffix, so set 5 with tint 9 gives "Fon05".
    if (isOwnBackground(backgroundSet, backgroundTint)) return "FonG";
    const bool knownTint = backgroundTint >= 0 && backgroundTint < static_cast<int>(TintCodes.size());
    const std::string_view tint = knownTint ? TintCodes[static_cast<std::size_t>(backgroundTint)] : "";
    char number[12];
    // The buffer of 12 holds any int with its sign; numbers of three or more digits are written in
    // full, not cut to two.
    std::snprintf(number, sizeof number, "%02d", backgroundSet);
    return "Fon" + std::string(number) + std::string(tint);
}

bool isOwnBackground(int backgroundSet, int backgroundTint) { return backgroundSet == 2 && backgroundTint == 0; }

}  // namespace torlin::presentation
