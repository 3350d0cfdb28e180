// SPDX-License-Identifier: MIT
// The hall picture (machines, customers, lamps, cursor) and the status rows.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

// The name of weekday w (0 Monday ... 6 Sunday) in the language in use: in
// Japanese the game state's own.
std::string shownWeekdayName(int w);
// A date as the status row shows it, in the language in use.
std::string statusDateText(int year, int month, int day, int weekday);
// Blanks the text rows over the hall, 5 to 25, and sets the text window
// back to the whole screen.
void clearHallArea();
// Redraws the page hallPage completely (without the cursor bar).
void redrawHall();
// The shown part of a slot's per-step update (rules/business_day.h updateSlot): redraws the slot when its occupant changed
// and advances its lamp.
void drawSlot(int slot);
// Cursor bar (on = 1) or no-cursor bar (on = 0) over island row cursorRow.
void highlightIslandRow(int on);
// What the status rows show, and whether the cursor is drawn with them.
enum class StatusClock {
    unchanged,   // the clock and date rows stay as they are
    time,        // the clock
    nameAndDate  // the store's name and the date line with the clock
};
struct StatusView {
    bool cursor = false;     // the cursor over the current slot, or the bar over its island row
    StatusClock clock = StatusClock::unchanged;
    bool islandRow = false;  // the cursor's line tells the whole island row
    bool funds = false;      // the figures are the funds (else the day's balls)
};
// Works out currentSlot from the cursor and shows the status rows.
void showStatus(const StatusView& view);
