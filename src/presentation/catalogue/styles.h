#pragma once

#include <string>
#include <string_view>

namespace torlin::presentation {

inline constexpr int FaceStyleCount = 48;  // 0 is the program's own art
inline constexpr int BackStyleCount = 13;  // 0 is the program's own art

inline constexpr std::string_view BackLibraryName = "QimCards06B.dll";
inline constexpr std::string_view BackgroundLibraryName = "QimBackG03.dll";
inline constexpr std::string_view DesignLibraryName = "QimCGraph1.dll";

// The codes a deck style appends to resource stems: the base code for jacks, queens and
// kings, the pip code for sixes to tens, the ace code for aces and the symbol code for the
// suit symbols. All are empty for the own art.
struct FaceStyleCodes {
    std::string_view base;
    std::string_view pip;
    std::string_view ace;
    std::string_view symbol;
};

FaceStyleCodes faceStyleCodes(int faceStyle);

// The library holding a deck style's faces; empty for the own art.
std::string_view faceLibraryName(int faceStyle);

// Wide styles fit a 146 × 198 face; the others are 126 × 198.
bool isWideFaceStyle(int faceStyle);

// The code a back style appends to the back stems; empty for the own art.
std::string_view backStyleCode(int backStyle);

// Seven backs, one per weekday, or ten for the styles that have three more.
int backPictureCount(int backStyle);

// The resource name of a background set 1..10 and tint 0..6 before its size suffix.
std::string backgroundName(int backgroundSet, int backgroundTint);

// Set 2 with tint 0 is the program's own default background.
bool isOwnBackground(int backgroundSet, int backgroundTint);

}  // namespace torlin::presentation
