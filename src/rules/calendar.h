// SPDX-License-Identifier: MIT
// Game date, weekdays, the national holidays and the day type of each date.
#pragma once

#include <cstdint>

// Day number of the proleptic Gregorian calendar, 1 January of year 1 = day 1
// (a Monday). day may be 0 (last day of the previous month) and month 13
// (January of the next year).
int32_t serialDay(int year, int month, int day);

// Whether (month, day) is a national holiday of the fixed table.
bool isNationalHoliday(int month, int day);

// Moves the game date on by one day and sets weekday, dayType,
// newOpeningCounter and holidayFlag.
void advanceDate();

struct CalendarDate {
    int year = 0, month = 0, day = 0, weekday = 0;
};
// The next date the store stays closed, as advanceDate comes to it (a
// regular closing day that no holiday opens, past the new-opening days);
// the game's date and day type are left as they are. False when none comes
// within a year (the calendar's last day).
bool nextClosedDay(CalendarDate& date);
