/*
 * Decides when the menu's information panel changes and what it shows. The subject cycles through
 * seven modes, one per minute. PanelMinuteWatch keeps the minute of day it last counted, so each
 * minute's change is reported once, from second 01 on.
 */
#include "presentation/menu_clock/panel_schedule.h"

namespace torlin::presentation {

namespace {

constexpr int PanelSecond = 1;
constexpr int ModeCount = 7;

}  // namespace

// Minute 0 gives 1, minute 6 gives 7, minute 7 starts again at 1, and minute 59 gives 4.
int infoPanelModeAt(int minute) { return minute % ModeCount + 1; }

namespace {

int minuteOfDay(const DayTime& time) { return time.hour * 60 + time.minute; }

}  // namespace

bool PanelMinuteWatch::due(const DayTime& time) {
    // Second 00 is never due. The first call from second 01 on is due, since -1 matches no minute.
    // Using the minute of day keeps the same minute an hour later from being taken for one already
    // shown.
    if (time.second < PanelSecond || minuteOfDay(time) == shownMinuteOfDay_) return false;
    shownMinuteOfDay_ = minuteOfDay(time);
    return true;
}

void PanelMinuteWatch::drawnAt(const DayTime& time) {
    if (time.second >= PanelSecond) shownMinuteOfDay_ = minuteOfDay(time);
}

int msUntilPanelDue(const DayTime& time) {
    // At 00.250 this waits 750 ms. At 30.400 it waits for second 01 of the next minute: 31 s less
    // 400 ms, so 30600.
    const int secondsAhead = time.second < PanelSecond ? PanelSecond - time.second : 60 + PanelSecond - time.second;
    return secondsAhead * 1000 - time.millisecond;
}

}  // namespace torlin::presentation
