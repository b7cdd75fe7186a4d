#pragma once

#include "presentation/resources/resource_library.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace torlin::app {

// What the record windows need from the running program.
struct RecordsUiContext {
    std::filesystem::path programDir;
    int language = 0;
    bool gifAnimationOn = true;
    bool networkGame = false;
    int auxiliaryWindowDesign = 1;  // 1 the title pictures, 2 the plate, 3 the ribbon
    bool purpleWindows = false;     // the purple design, whatever the grey one
    bool newButtons = false;
    std::string mainFont = "Comic Sans MS";   // font 1
    std::string fixedFont = "FixedSys";    // font 3
    std::string smallFont = "Comic Sans MS";  // font 2
    const presentation::ResourceLibrary* own = nullptr;     // the program's own pictures
    const presentation::ResourceLibrary* design = nullptr;  // "QimCGraph1.dll", may be closed
    std::function<void(std::string_view)> playEffect;       // a wave resource by name
    std::function<void()> salute;                           // before a button acts
};

}  // namespace torlin::app
