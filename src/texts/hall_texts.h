// SPDX-License-Identifier: MIT
// The texts of the hall view: its two status rows and the hall's line of the
// guide bar.
#pragma once

enum class HallText {
    bankrupt,          // the guide bar between days with funds below zero
    pageOfHall,        // the page shown: its number, its first and last machine number
    dayPage,           // the same, short, during a business day (the pace takes the line's end)
    lampLegend,        // during a business day: what the lamps and box marks mean
    emptyIslands,      // between days: how many islands are without machines
    spinTargetLegend,  // with the spin targets over the hall: what their colours mean
    statusDate,        // year, month, day, weekday name; the clock follows
    closedDay,         // in place of the clock on the regular holiday
    islandCursor,      // first and last machine number of the island, model name
    machineCursor,     // machine number, model name (in its field)
    fundsField,        // the figures: formats with # where the digits go
    jackpotsField,
    ratioField,
    ballsLentField,
    ballsPaidOutField,
    monday,  // the weekdays' names, Monday first (englishWeekday)
    tuesday,
    wednesday,
    thursday,
    friday,
    saturday,
    sunday,
    january,  // the months' names, January first (englishMonth)
    february,
    march,
    april,
    may,
    june,
    july,
    august,
    september,
    october,
    november,
    december,
    count
};

const char* text(HallText id);

// The names of a weekday (0 Monday) and a month (1 January) in English; in
// Japanese, or for a number out of range, nullptr: the Japanese dates show
// the game state's weekday names, which are part of its files, and the
// months' numbers.
const char* englishWeekday(int weekday);
const char* englishMonth(int month);

// The tables of the languages (hall_texts_ja.cpp, hall_texts_en.cpp); the
// English one gives nullptr for a text it lacks.
const char* japaneseText(HallText id);
const char* englishText(HallText id);
