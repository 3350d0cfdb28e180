// SPDX-License-Identifier: MIT
// The new-machine data file: one record per model after a "%" line, every
// value line led by a 28-byte label.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_codes.h"

constexpr int kModelLabelBytes = 28;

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
    int16_t jackpotOdds[9] = {};
};

// Scans newMachineDataPath for "%" items and fills modelCount and
// modelFilePos (at most 999 records); no file gives no models.
void buildModelIndex();
// Reads model k (1..modelCount). A missing file, a record that ends early, an
// unreadable value or one beyond its range ends the program with a message
// naming the file, the line and the field.
void readModelRecord(int k, ModelRecord& record);
