#pragma once

#include <string_view>

namespace torlin::presentation {

// A PNG picture of the design library ("QimCGraph1.dll") that the auxiliary windows draw.
struct WindowDesignPicture {
    std::string_view name;  // the base, to which the resource code is added when `perLanguage`
    int width;
    int height;
    bool perLanguage;
};

// Every window design picture with its size. In the second design the window letters its
// upper-case name on a "GCap" plate; in the third it draws the "GForm" title centred on its
// ribbon; the purple design's frame is drawn as a nine-patch with 16-pixel borders.
inline constexpr WindowDesignPicture windowDesignPictures[] = {
    // First design: the window's name on a wine-red plate.
    {"EndGame", 440, 64, true},
    {"History", 440, 64, true},
    {"CountInfo", 440, 64, true},
    {"Speed", 440, 64, true},
    {"Options", 440, 64, true},
    {"Passport", 440, 64, true},
    {"MyAccount", 440, 64, true},
    {"MyAccountR", 440, 64, true},
    {"Radio", 440, 64, true},
    {"OurGames", 440, 64, true},
    {"SupportUs", 440, 64, true},
    {"About", 440, 64, true},
    // Second design: plates without text.
    {"GCap280", 280, 64, false},
    {"GCap300", 300, 64, false},
    {"GCap430", 430, 64, false},
    // Third design: the ribbons and the lilac titles that lie on them.
    {"GLenta280x090", 280, 90, false},
    {"GLenta200x100", 200, 100, false},
    {"GLenta300x100", 300, 100, false},
    {"GFormEndG", 216, 54, true},
    {"GFormHistory", 216, 54, true},
    {"GFormSpeed", 216, 54, true},
    {"GFormOpt", 216, 54, true},
    {"GFormPass", 216, 54, true},
    {"GFormAcc1", 216, 54, true},
    {"GFormRadioL", 216, 54, true},
    {"GFormAdv", 216, 54, true},
    {"GFormCountL", 136, 64, true},
    {"GFormThank", 236, 64, true},
    {"GFormAbout", 216, 54, true},
    // The purple design's moving decorations and window set, and the about window's icon.
    {"GIcon48", 48, 48, false},
    {"GIcon48Opt", 48, 48, false},
    {"GIcon48Adv", 48, 48, false},
    {"GIcon48Thank", 48, 48, false},
    {"GPurpleTop", 460, 70, false},
    {"GPurpleFrame", 64, 64, false},
    {"GPurpleButton", 100, 30, false},
};

// The border of "GPurpleFrame" that stays unstretched.
inline constexpr int purpleFrameBorder = 16;

}  // namespace torlin::presentation
