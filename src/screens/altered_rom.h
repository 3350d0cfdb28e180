// SPDX-License-Identifier: MIT
// Altered ROM purchase for the machine under the cursor.
#pragma once

#include <cstdint>

// The window for currentSlot with the ROM of romOffer: Return buys it when
// the funds exceed the price, Esc leaves. The caller opens the backdrop.
void buyRom();
// The normal-play odds denominator a ROM version (1 関東, 2 関西) turns
// oldOdds into: INT(oldOdds / (version + 0.4)) in single precision; under
// the revised rules (game.ruleSet) INT(oldOdds / (1 + version / 10)).
int16_t alteredOdds(int oldOdds, int romVersion);
// The price of one ROM of a version: 50,000 yen a version plus 50,000; under
// the revised rules 25,000 yen a version.
int32_t romPrice(int romVersion);
