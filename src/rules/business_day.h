// SPDX-License-Identifier: MIT
// The business day's simulation: the day start and the 10-minute steps from
// opening to closing time, with arrivals, play, the lamps and leaving. What
// the player sees and does meanwhile (the hall picture, the status rows, the
// keys, the music, the pace) belongs to the day loop above the rules, which
// the simulation reaches only through the hooks of DayHooks.
#pragma once

#include <cstdint>

#include "rules/game_state.h"

// What the simulation calls while a day goes by, in this order within a
// step: drawSlot after each slot's play (when its picture must change),
// takeEvents after each slot until it reports quiet, stepEnded once the
// clock has moved on. A hook never changes the simulation's draws; the keys
// it handles change only the cursor, the shown page, the play settings and
// the music.
struct DayHooks {
    // A slot on the shown page, with the machine states on, whose occupant
    // changed or whose lamp is lit: the hall view draws it and moves its lamp on.
    void (*drawSlot)(int slot);
    // The events between two slots (keys, the music's second). True once
    // nothing waits and nothing is due, so the step's other slots skip it.
    bool (*takeEvents)();
    // After each step: the status rows and the wait of the day's pace.
    void (*stepEnded)();
};

// Hooks that show nothing and take no events: the simulation alone.
extern const DayHooks kNoDayHooks;

// The per-step update of one slot's picture: drawn (hooks.drawSlot) when it
// is on the shown page with the machine states on; otherwise only its lamp
// counts down. Inline, so a slot nobody sees costs the business day a test
// and a count down, and a shown one whose occupant and dark lamp stay as
// they are no more.
inline void updateSlot(int n, void (*drawSlot)(int)) {
    int16_t& lamp = game.slotLamp[n];
    if (n / kSlotsPerPage != game.hallPage || game.showMachineStates != 1) {
        if (lamp == 1 || lamp == 2 || lamp == 4) --lamp;
        return;
    }
    if (game.slotShownOccupant[n] != game.slotOccupant[n] || (lamp >= 1 && lamp <= 4)) drawSlot(n);
}

// Arrival ranges per island, history shift and step limits per slot, and
// the clock at opening time.
void startBusinessDay();
// Simulates the day until clockMinutes reaches the closing time.
void simulateBusinessDay(const DayHooks& hooks);
