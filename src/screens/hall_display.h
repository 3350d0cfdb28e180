// SPDX-License-Identifier: MIT
// The hall picture (machines, customers, lamps, cursor) and the status rows.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

// The slots of one hall page (four islands).
constexpr int kSlotsPerPage = 60;

// Redraws the page hallPage completely (without the cursor bar).
void redrawHall();
// The shown part of updateSlot: redraws the slot when its occupant changed
// and advances its lamp.
void drawSlot(int slot);
// The per-step update of one slot: drawn when it is on the shown page with
// the machine states on; otherwise only its lamp counts down. Inline, so a
// slot nobody sees costs the business day a test and a count down, and a
// shown one whose occupant and dark lamp stay as they are no more.
inline void updateSlot(int n) {
    int16_t& lamp = game.slotLamp[n];
    if (n / kSlotsPerPage != game.hallPage || game.showMachineStates != 1) {
        if (lamp == 1 || lamp == 2 || lamp == 4) --lamp;
        return;
    }
    if (game.slotShownOccupant[n] != game.slotOccupant[n] || (lamp >= 1 && lamp <= 4)) drawSlot(n);
}
// Cursor bar (on = 1) or no-cursor bar (on = 0) over island row cursorRow.
void highlightIslandRow(int on);
void showStatus(int cursorMode, int clockMode, int islandMode, int fundsMode);
