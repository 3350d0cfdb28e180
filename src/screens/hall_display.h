// The hall picture (machines, customers, lamps, cursor) and the status rows.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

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
void showStatus(int cursorMode, int clockMode, int islandMode, int fundsMode);
