// SPDX-License-Identifier: MIT
// One customer's play at one slot in one 10-minute step: balls lent or taken
// from the box, spins, jackpot draws, payouts and the 確変 mode.
#pragma once

#include <cstdint>

#include "rules/draw_hooks.h"
#include "rules/random.h"

// The draws of the business day and of machine play: rnd(), unless a test
// queued values (draw_hooks.h), which are handed out first.
inline float dayRnd() {
    ++drawHooks.drawCount;
    if (drawHooks.forcedLeft > 0) [[unlikely]] {
        --drawHooks.forcedLeft;
        return *drawHooks.forcedNext++;
    }
    return rnd();
}

// The value held within the 16-bit range.
inline int16_t saturate16(int value) {
    return static_cast<int16_t>(value > 32767 ? 32767 : value < -32768 ? -32768 : value);
}

// A time credit moved on by seconds (the step's gain, a spin's or a
// jackpot's cost), held within the 16-bit range of slotTimeCredit: a
// customer whose steps cannot spend their time stays at the top instead of
// wrapping round to a large negative credit, and so does a cost at the bottom.
inline int16_t movedTimeCredit(int credit, int seconds) { return saturate16(credit + seconds); }

// Plays slot s for one step (the caller has decided that its customer plays).
void playSlot(int s);

// Works out the spin values of every slot (its island's spin seconds, its
// balls per spin and odds at its setting, in each mode) for playPreparedSlot,
// from the models, settings and balls per spin as they stand now.
void preparePlay();
// playSlot from the values of the last preparePlay: the same play while none
// of those values has changed since (a business day changes none of them).
void playPreparedSlot(int s);
