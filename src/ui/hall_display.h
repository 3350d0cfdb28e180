// The hall picture (machines, customers, lamps, cursor) and the status rows.
#pragma once

// Redraws the page hallPage completely (without the cursor bar).
void redrawHall();
// The per-step update of one slot: redraws it when its occupant changed and
// advances its lamp.
void updateSlot(int slot);
// Cursor bar (on = 1) or no-cursor bar (on = 0) over island row cursorRow.
void highlightIslandRow(int on);
void showStatus(int cursorMode, int clockMode, int islandMode, int fundsMode);
