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
