// SPDX-License-Identifier: MIT
// Altered ROM purchase for the machine under the cursor.
#pragma once

#include <cstdint>

// The window for currentSlot with the ROM of romOffer: Return buys it when
// the funds exceed the price, Esc leaves. The caller opens the backdrop.
void buyRom();
