// SPDX-License-Identifier: MIT
#include "rules/calendar.h"

#include <cstdint>

#include "rules/game_state.h"

namespace {

// Floor division for the negative years that the month shift can produce.
int32_t floorDiv(int32_t a, int32_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int32_t serialDay(int year, int month, int day) {
    int32_t y = year, m = month;
    if (m < 3) {
        y -= 1;
        m += 13;
    } else {
        m += 1;
    }
    return 365 * y + floorDiv(y, 4) + (306 * m) / 10 + day - floorDiv(y, 100) + floorDiv(y, 400) - 428;
}

bool isNationalHoliday(int month, int day) {
    switch (month) {
    case 1: return day == 1 || day == 15;
    case 2: return day == 11;
    case 3: return day == 21;
    case 4: return day == 29;
    case 5: return day >= 3 && day <= 5;
    case 9: return day == 15 || day == 23;
    case 10: return day == 10;
    case 11: return day == 3 || day == 23;
    case 12: return day == 23;
    default: return false;
    }
}

bool nextClosedDay(CalendarDate& date) {
    const int16_t year = game.year, month = game.month, day = game.day, weekday = game.weekday;
    const DayType dayType = game.dayType;
    const int16_t counter = game.newOpeningCounter, flag = game.holidayFlag;
    bool found = false;
    for (int n = 0; n < 366 && !found; ++n) {
        advanceDate();
        found = game.dayType == DayType::closed;
    }
    if (found) date = {game.year, game.month, game.day, game.weekday};
    game.year = year;
    game.month = month;
    game.day = day;
    game.weekday = weekday;
    game.dayType = dayType;
    game.newOpeningCounter = counter;
    game.holidayFlag = flag;
    return found;
}

void advanceDate() {
    const int32_t t = serialDay(game.year, game.month, game.day) + 1;
    game.month = 1;
    game.day = 0;
    game.weekday = static_cast<int16_t>((t - 1) % 7);
    // Counted in 32 bits: the year after 32767 does not fit the 16-bit field,
    // and the calendar stops on the last day it can hold.
    int32_t year = game.year;
    int32_t month = 1;
    while (t > serialDay(year + 1, 1, 0)) ++year;
    if (year > INT16_MAX) {
        year = INT16_MAX;
        month = 12;
    } else {
        while (t > serialDay(year, month + 1, 0)) ++month;
    }
    game.year = static_cast<int16_t>(year);
    game.month = static_cast<int16_t>(month);
    game.day = static_cast<int16_t>(year == INT16_MAX && month == 12 && t > serialDay(year, 13, 0)
                                        ? 31
                                        : t - serialDay(year, month, 0));

    if (game.newOpeningCounter < kNewOpeningDays) {
        // New-opening days are business days whatever the weekday.
        game.dayType = static_cast<DayType>(game.newOpeningCounter);
        game.newOpeningCounter++;
        return;
    }
    if (isNationalHoliday(game.month, game.day)) game.holidayFlag = kFlagSet;
    if (game.weekday == game.regularHoliday) {
        if (game.holidayFlag == kFlagSet) {
            game.holidayFlag = 0;
            game.dayType = DayType::sundayOrHoliday;  // opens on its closing day because of the holiday
        } else {
            game.dayType = DayType::closed;
        }
    } else if (game.weekday == kSunday) {
        game.dayType = DayType::sundayOrHoliday;  // a Sunday holiday is passed on to the next day
    } else if (game.holidayFlag == kFlagSet) {
        game.holidayFlag = 0;
        game.dayType = DayType::sundayOrHoliday;
    } else {
        game.dayType = DayType::weekday;
    }
}
