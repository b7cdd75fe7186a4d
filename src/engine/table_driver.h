#pragma once

#include "engine/engine.h"

namespace torlin::engine {

// One input as the window gives it when nobody is waited for: the action button when it is
// enabled, else the tick. False when neither can move the table (it waits for a person).
inline bool pressOrTick(Engine& engine) {
    if (engine.actionButton().enabled) {
        engine.pressAction();
    } else if (engine.tickRunning()) {
        engine.tick();
    } else {
        return false;
    }
    return true;
}

}  // namespace torlin::engine
