// The new-machine data file: one record per model after a "%" line, every
// value line led by a 28-byte label.
#pragma once

#include <cstdint>
#include <string>

constexpr int kModelLabelBytes = 28;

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
// Reads model k (1..modelCount). A missing file, a record that ends early or
// an unreadable value ends the program with a message naming the file and line.
void readModelRecord(int k, ModelRecord& record);
