#pragma once

#include "presentation/menu_clock/clock_face.h"

namespace torlin::presentation {

// The information panel's subject for a minute of the hour: 1..7, one more each minute.
int infoPanelModeAt(int minute);

// The panel changes once a minute, at second 01. `due` answers true once a minute, at the
// first wake-up from second 01 on, so a wake-up that comes late still changes the panel.
class PanelMinuteWatch {
public:
    bool due(const DayTime& time);
    // The panel was drawn at `time` for another reason (the menu was laid out): from second
    // 01 on, that counts as this minute's change.
    void drawnAt(const DayTime& time);

private:
    int shownMinuteOfDay_ = -1;
};

// Milliseconds from `time` until the next second 01 of a minute begins.
int msUntilPanelDue(const DayTime& time);

}  // namespace torlin::presentation
