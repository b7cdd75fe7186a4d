#pragma once

#include "extras/calendar/calendar_date.h"

namespace torlin::calendar {

// Easter Sunday of the Eastern Orthodox churches (Julian computus), as a civil date.
CalendarDate orthodoxEaster(int year);

// Easter Sunday of the Western churches (Gregorian computus).
CalendarDate catholicEaster(int year);

}  // namespace torlin::calendar
