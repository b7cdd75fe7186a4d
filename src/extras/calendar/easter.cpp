#include "extras/calendar/easter.h"

namespace torlin::calendar {
namespace {

// How many days the Julian calendar runs behind the civil one from March of the year on:
// 13 from 1900 to 2099, 14 from 2100, since only the Julian calendar keeps 1900 and 2100
// as leap years.
int julianCalendarLag(int year) { return year / 100 - year / 400 - 2; }

}  // namespace

CalendarDate orthodoxEaster(int year) {
    const int cycle = year % 19;
    const int paschalMoon = (19 * cycle + 15) % 30;
    const int toSunday = (2 * (year % 4) + 4 * (year % 7) + 6 * paschalMoon + 6) % 7;
    const int fromMarch22 = paschalMoon + toSunday;
    const CalendarDate julianEaster = fromMarch22 < 10 ? CalendarDate{year, 3, 22 + fromMarch22}
                                                       : CalendarDate{year, 4, fromMarch22 - 9};
    // March and April are as long in both calendars, so the Julian day moves by the lag alone.
    return addDays(julianEaster, julianCalendarLag(year));
}

CalendarDate catholicEaster(int year) {
    const int golden = year % 19 + 1;
    const int century = year / 100 + 1;
    const int droppedLeapDays = 3 * century / 4 - 12;
    const int moonCorrection = (8 * century + 5) / 25 - 5;
    const int sundayKey = 5 * year / 4 - droppedLeapDays - 10;
    int epact = (11 * golden + 20 + moonCorrection - droppedLeapDays) % 30;
    if (epact < 0) epact += 30;
    if ((epact == 25 && golden > 11) || epact == 24) ++epact;
    int fullMoon = 44 - epact;  // a day of March, past 31 into April
    if (fullMoon < 21) fullMoon += 30;
    const int easterInMarch = fullMoon + 7 - (sundayKey + fullMoon) % 7;
    return addDays({year, 3, 1}, easterInMarch - 1);
}

}  // namespace torlin::calendar
