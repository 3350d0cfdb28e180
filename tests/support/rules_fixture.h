// SPDX-License-Identifier: MIT
// Shared pieces of the rules' own tests, which link the rules alone: the
// program-start state of the rules and a model record to buy.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hall_layout.h"
#include "rule_set_names.h"
#include "rules/draw_hooks.h"
#include "rules/game_state.h"
#include "rules/model_record.h"
#include "rules/random.h"

namespace test_support {

// The rules as at program start: the game state, the random source, its
// seeds and the draws' hooks.
inline void resetRules() {
    resetGameState();
    resetRandomSource();
    setSeedBase(false, 0);
    resetDrawHooks();
}

// A text padded with blanks to width bytes (a text that fits).
inline std::string paddedText(const std::string& text, int width) {
    return text.size() < static_cast<size_t>(width) ? text + std::string(static_cast<size_t>(width) - text.size(), ' ') : text;
}

// A model of the given type and price with fixed values of every other kind.
inline ModelRecord testModel(const std::string& name, int type, int32_t price) {
    ModelRecord m;
    m.name = paddedText(name, kModelNameBytes);
    m.feature = paddedText("よく回る台", kModelFeatureBytes);
    m.price = price;
    m.machineType = static_cast<int16_t>(type);
    m.spinsAfterJackpot = 12;
    m.popularityBase = 0.5f;
    m.initialPopularity = 0.75f;
    m.jackpotPayout = 2300;
    m.kakuhenCount = 2;
    m.jackpotSeconds = 900;
    m.luckyPercent = 30;
    m.exchangePercent = 40;
    m.spinSeconds0 = 7;
    m.spinsPer1000Normal = 28;
    m.spinSeconds1 = 4;
    m.spinsPer1000Kakuhen = 90;
    const int16_t odds[9] = {315, 330, 345, 63, 66, 69, 31, 33, 35};
    for (int v = 0; v < 9; ++v) m.jackpotOdds[v] = odds[v];
    return m;
}

// An installed model on an island, as a purchase leaves it.
inline void equipIsland(int island, int type) {
    game.islandMachineType[island] = static_cast<int16_t>(type);
    game.islandModelName[island] = paddedText("島" + std::to_string(island), kModelNameBytes);
    game.islandModelFeature[island] = paddedText("ふつう", kModelFeatureBytes);
    game.islandLuckyPercent[island] = 30;
    game.islandLuckyExchangeLimit[island] = 70;
    game.islandJackpotPayout[island] = 2300;
    game.islandPopularity[island][0] = 0.5f;
    for (int s = island * kSlotsPerIsland; s < (island + 1) * kSlotsPerIsland; ++s) {
        game.slotSpinsTarget[s] = {28, 90};
        game.slotSpinsPer1000[s] = {28, 90, 90};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) game.slotJackpotOdds[s][c][r] = static_cast<int16_t>(315 / (c + 1) + r);
    }
}

// A small running store on the standard hall: type 1 machines with 25
// spins per 1000 yen (10 balls a spin), 5 seconds a spin, on a Tuesday from
// 10:00 to 22:00, the machine states shown.
inline void setUpSmallStore() {
    test_support::layOutStandardHall();
    for (int k = 0; k < kSlotCount; ++k) {
        game.slotSpinsPer1000[k] = {25, 25, 25};
        for (auto& mode : game.slotJackpotOdds[k]) mode = {300, 300, 300};
        game.slotOddsSetting[k] = 1;
    }
    for (int i = 0; i < kIslandCount; ++i) {
        game.islandMachineType[i] = 1;
        game.islandJackpotPayout[i] = 2000;
        game.islandSpinSeconds[i] = {5, 5, 5};
        game.islandJackpotSeconds[i] = 60;
        game.islandLuckyPercent[i] = 20;
        game.islandLuckyExchangeLimit[i] = 70;
        game.islandModelAge[i] = 3;
        game.islandModelFeature[i] = "model " + std::to_string(i);  // twelve different models
        game.islandPopularity[i][0] = 0.8f;
        game.islandDailyMeasure[i].fill(14.0f);
    }
    game.weekdayName = {"月", "火", "水", "木", "金", "土", "日"};
    game.year = 1995, game.month = 4, game.day = 11, game.weekday = 1, game.dayType = DayType::weekday;
    game.openingMinutes.fill(600);
    game.closingMinutes.fill(1320);
    game.dayTypeCustomerFactor = {3.0f, 2.5f, 2.0f, 1.0f, 1.5f};
    game.reputationSamples.fill(0.6f);
    game.showMachineStates = 1;
}

// The rules at program start on the standard hall.
class RulesTest : public testing::Test {
protected:
    void SetUp() override {
        resetRules();
        layOutStandardHall();
        numberSlots();
    }
};

}  // namespace test_support
