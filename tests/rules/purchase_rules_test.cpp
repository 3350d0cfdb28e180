// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "rules/purchase_rules.h"
#include "../support/rules_fixture.h"

using namespace test_support;

using PurchaseRules = RulesTest;

namespace {

// Purchases take two calls that share the global game state: purchaseAllowed decides, then
// commitPurchase charges the funds and refits the island. Each row gives the state before, the old
// and new machine type, and the state expected after; a refused row repeats its starting values.
// The later tests check what a commit overwrites on the island and how a ROM version turns old
// odds into new ones.
struct PurchaseCase {
    const char* what;
    double funds;
    int32_t price;
    int32_t crUnitCost;
    int scenario;
    int crIslandCount;
    int crBoughtFlag;
    int oldType;
    int newType;
    bool allowed;
    double fundsAfter;
    int crIslandCountAfter;
    int crBoughtFlagAfter;
};

// In these rows types 4 and 5 are the CR types. Funds must exceed the total cost, not just equal
// it, and a CR model replacing a non-CR one adds one unit: 1200001 - 1000000 - 200000 leaves 1. In
// scenario 2 a non-CR model needs four CR islands or a crBoughtFlag of -1.
const PurchaseCase kPurchaseCases[] = {
    {"funds above the price", 1000001, 1000000, 200000, 0, 0, 0, 0, 1, true, 1, 0, 0},
    {"funds equal to the price", 1000000, 1000000, 200000, 0, 0, 0, 0, 1, false, 1000000, 0, 0},
    {"first CR unit: funds equal to price and unit", 1200000, 1000000, 200000, 0, 0, 0, 1, 4, false, 1200000, 0, 0},
    {"first CR unit is charged and counted", 1200001, 1000000, 200000, 0, 0, 0, 1, 4, true, 1, 1, -1},
    {"CR over CR: no unit, same count", 1000001, 1000000, 200000, 0, 2, 0, 4, 5, true, 1, 2, -1},
    {"non-CR over CR lowers the count", 1000001, 1000000, 200000, 1, 2, 0, 5, 3, true, 1, 1, 0},
    {"CR story: non-CR refused with three CR islands", 9000000, 1000000, 200000, 2, 3, 0, 0, 1, false, 9000000, 3, 0},
    {"CR story: non-CR allowed with four CR islands", 9000000, 1000000, 200000, 2, 4, 0, 0, 2, true, 8000000, 4, 0},
    {"CR story: non-CR allowed after a CR purchase", 9000000, 1000000, 200000, 2, 1, -1, 0, 8, true, 8000000, 1, -1},
    {"CR story: a CR model is always allowed", 9000000, 1000000, 200000, 2, 0, 0, 0, 4, true, 7800000, 1, -1},
    {"CR story: non-CR over CR refused", 9000000, 1000000, 200000, 2, 1, 0, 4, 1, false, 9000000, 1, 0},
    {"rebuild story: no CR condition", 9000000, 1000000, 200000, 1, 0, 0, 0, 6, true, 8000000, 0, 0},
};

}  // namespace

TEST_F(PurchaseRules, PurchaseRulesAndBookkeeping) {
    for (const PurchaseCase& c : kPurchaseCases) {
        SCOPED_TRACE(c.what);
        // Every field the rules compare is set again for each row, because the commit of an
        // allowed row changes them.
        game.funds = c.funds;
        game.crUnitCost = c.crUnitCost;
        game.scenario = static_cast<int16_t>(c.scenario);
        game.crIslandCount = static_cast<int16_t>(c.crIslandCount);
        game.crBoughtFlag = static_cast<int16_t>(c.crBoughtFlag);
        // The type being replaced decides whether a CR unit is charged and which way the CR count
        // moves, so it must be on the same island that both calls name.
        game.islandMachineType[3] = static_cast<int16_t>(c.oldType);
        const ModelRecord m = testModel("新台", c.newType, c.price);
        const bool allowed = purchaseAllowed(m, 3);
        EXPECT_EQ(allowed, c.allowed);
        // Committing only when allowed lets the refused rows show that the check itself leaves
        // funds, count, flag and type alone.
        if (allowed) commitPurchase(m, m.name, 3);
        EXPECT_DOUBLE_EQ(game.funds, c.fundsAfter);
        EXPECT_EQ(game.crIslandCount, c.crIslandCountAfter);
        EXPECT_EQ(game.crBoughtFlag, c.crBoughtFlagAfter);
        EXPECT_EQ(game.islandMachineType[3], allowed ? c.newType : c.oldType);
    }
}

TEST_F(PurchaseRules, CommitResetsTheWholeIslandToTheModel) {
    const int island = 5, first = island * kSlotsPerIsland;
    equipIsland(island, 4);
    game.newOpeningCounter = 3;
    game.islandModelAge[island] = 3;
    game.islandJackpotsTotal[island] = 40;
    // Every day is filled, so clearing only day 0 would be caught.
    for (int d = 0; d < kHistoryDays; ++d) {
        game.islandPopularity[island][d] = 0.9f;
        game.islandDailyMeasure[island][d] = 2;
        game.islandDayLabel[island][d] = "4/1";
        game.islandDailyBallsOut[island][d] = 100;
        game.islandDailyBallsIn[island][d] = 200;
    }
    // The range runs one slot past the island on both sides; those two slots are the witnesses for
    // the neighbour check at the end. It needs an island that is neither the first nor the last.
    for (int s = first - 1; s <= first + kSlotsPerIsland; ++s) {
        game.slotOddsSetting[s] = 2;
        game.slotRomFlag[s] = 1;
        game.slotJackpotsToday[s] = 7;
        for (int d = 0; d < kHistoryDays; ++d) game.slotDailyBallsOut[s][d] = game.slotDailyBallsIn[s][d] = 55;
    }
    const ModelRecord m = testModel("ＣＲ新台", 2, 1000000);
    // It differs from the model's own name and ends in spaces, so the check below proves that the
    // name argument is stored, and stored untrimmed.
    const std::string name = "改名した台" + std::string(20, ' ');  // 30 bytes, as stored
    commitPurchase(m, name, island);

    EXPECT_EQ(game.newOpeningCounter, 0);
    EXPECT_EQ(game.islandModelAge[island], 0);
    EXPECT_EQ(game.islandJackpotsTotal[island], 0);
    EXPECT_EQ(game.islandModelName[island], name);
    EXPECT_EQ(game.islandModelFeature[island], m.feature);
    // The literals from here on are tied to the model testModel builds; a change to that fixture
    // must be carried over here.
    EXPECT_EQ(game.islandSpinsAfterJackpot[island], 12);
    EXPECT_FLOAT_EQ(game.islandPopularityBase[island], 0.5f);
    EXPECT_EQ(game.islandJackpotPayout[island], 2300);
    EXPECT_EQ(game.islandKakuhenCount[island], 2);
    EXPECT_EQ(game.islandJackpotSeconds[island], 900);
    EXPECT_EQ(game.islandLuckyPercent[island], 30);
    EXPECT_EQ(game.islandLuckyExchangeLimit[island], 70);
    EXPECT_EQ(game.islandSpinSeconds[island], (std::array<int16_t, 3>{7, 4, 4}));
    for (int d = 0; d < kHistoryDays; ++d) {
        // Day 0 starts at 0.75, above the base of 0.5, while the other days drop to zero.
        EXPECT_FLOAT_EQ(game.islandPopularity[island][d], d == 0 ? 0.75f : 0.0f) << d;
        EXPECT_EQ(game.islandDailyMeasure[island][d], 0);
        EXPECT_EQ(game.islandDayLabel[island][d], "");
        EXPECT_EQ(game.islandDailyBallsOut[island][d], 0);
        EXPECT_EQ(game.islandDailyBallsIn[island][d], 0);
    }
    for (int s = first; s < first + kSlotsPerIsland; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(game.slotOddsSetting[s], 0);
        EXPECT_EQ(game.slotRomFlag[s], 0);
        EXPECT_EQ(game.slotJackpotsToday[s], 0);
        EXPECT_EQ(game.slotSpinsPer1000[s], (std::array<int16_t, 3>{28, 90, 90}));
        EXPECT_EQ(game.slotSpinsTarget[s], (std::array<int16_t, 2>{28, 90}));
        // The model keeps its nine odds in one flat row, three per mode: c = 1, r = 2 reads entry
        // 5.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) EXPECT_EQ(game.slotJackpotOdds[s][c][r], m.jackpotOdds[c * 3 + r]);
        for (int d = 0; d < kHistoryDays; ++d) {
            EXPECT_EQ(game.slotDailyBallsOut[s][d], 0);
            EXPECT_EQ(game.slotDailyBallsIn[s][d], 0);
        }
    }
    // The neighbours of the island keep everything.
    for (int s : {first - 1, first + kSlotsPerIsland}) {
        // A slot loop in the commit that starts one early or ends one late would clear these
        // values.
        EXPECT_EQ(game.slotRomFlag[s], 1);
        EXPECT_EQ(game.slotJackpotsToday[s], 7);
        EXPECT_EQ(game.slotDailyBallsOut[s][0], 55);
    }
}

// The odds a ROM gives: oldOdds / (version + 0.4) under the original rules,
// oldOdds / (1 + version / 10) under the revised ones; the fraction dropped.
TEST_F(PurchaseRules, RomOddsOfBothRuleSetsDropTheFraction) {
    struct Case {
        RuleSet rules;
        int oldOdds;
        int version;
        int16_t odds;
    };
    // For example 315 / 2.4 = 131.25 gives 131, and 315 / 1.2 = 262.5 gives 262 rather than
    // rounding up. Old odds of 1 fall to 0, since 1 / 1.4 is about 0.71 and no minimum of 1
    // applies.
    const Case cases[] = {
        {RuleSet::original, 315, 1, 225},
        {RuleSet::original, 315, 2, 131},
        {RuleSet::original, 1, 1, 0},
        {RuleSet::original, 14, 1, 10},  // 14 / 1.4 is 10 in single precision
        {RuleSet::revised, 315, 1, 286},  // 286.4
        {RuleSet::revised, 315, 2, 262},  // 262.5
        {RuleSet::revised, 11, 1, 10},    // 11 / 1.1 is 10 in single precision
        {RuleSet::revised, 12, 2, 10},
        {RuleSet::revised, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rules " + std::to_string(static_cast<int>(c.rules)) + ", 1/" + std::to_string(c.oldOdds) + ", version " +
                     std::to_string(c.version));
        // alteredOdds takes no rule set argument and reads it from the game state, so this must
        // come before the call.
        game.ruleSet = c.rules;
        EXPECT_EQ(alteredOdds(c.oldOdds, c.version), c.odds);
    }
}
