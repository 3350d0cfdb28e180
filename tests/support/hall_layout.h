// SPDX-License-Identifier: MIT
// The standard hall of the tests and benchmarks: the slots placed on their
// islands as loading the program data file places them, 15 to an island,
// four island rows to a page of the hall view.
#pragma once

#include <string>

#include "rules/game_state.h"

namespace test_support {

inline void layOutStandardHall() {
    for (int k = 0; k < kSlotCount; ++k) {
        const int island = k / kSlotsPerIsland;
        game.slotIsland[k] = static_cast<int16_t>(island);
        game.slotX[k] = static_cast<int16_t>((k % kSlotsPerIsland) * 40 + 32);
        game.slotY[k] = static_cast<int16_t>((island % 4) * 80 + 70);
    }
}

// Slot labels "1" to "180" in slot order (the shipped ones skip 4 and 9).
inline void numberSlots() {
    for (int k = 0; k < kSlotCount; ++k) game.slotLabel[k] = std::to_string(k + 1);
}

}  // namespace test_support
