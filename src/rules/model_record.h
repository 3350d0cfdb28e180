// SPDX-License-Identifier: MIT
// A machine model as read from the new-machine data file, and the limits
// of its values.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_codes.h"

// The values a record may hold are those the game's play is defined for:
// a type 1 ... kLargestMachineType, a 確変 count 0 ... kLargestKakuhenCount
// (the per-count tables' entries), percentages within 0 ... kFullPercent
// (the lucky and the exchange percent together too), odds denominators of
// 1 or more, spins per 1000 yen within 1 ... kBallsPer1000Yen (at least a
// ball a spin), an initial popularity up to the daily update's upper bound,
// and no negative price, payout, popularity base, time or spin count. The spins
// after a jackpot are as many as keep their ball budget, at up to
// kBallsPer1000Yen balls a spin, within its 16 bits.
constexpr int16_t kFullPercent = 100;
constexpr int16_t kMaxSpinsAfterJackpot = INT16_MAX / kBallsPer1000Yen;

struct ModelRecord {
    std::string name;     // 30 bytes
    std::string feature;  // 42 bytes
    int32_t price = 0;
    int16_t machineType = 0;
    int16_t spinsAfterJackpot = 0;
    float popularityBase = 0;
    float initialPopularity = 0;
    int16_t jackpotPayout = 0;
    int16_t kakuhenCount = 0;
    int16_t jackpotSeconds = 0;
    int16_t luckyPercent = 0;
    int16_t exchangePercent = 0;
    int16_t spinSeconds0 = 0;
    int16_t spinsPer1000Normal = 0;
    int16_t spinSeconds1 = 0;
    int16_t spinsPer1000Kakuhen = 0;
    // Values 1-3: kakuhen count 0, odds settings 1-3; 4-6 count 1; 7-9 count 2.
    int16_t jackpotOdds[kKakuhenCounts * kOddsSettings] = {};
};
