// SPDX-License-Identifier: MIT
#include "rules/business_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "../support/rules_fixture.h"
#include "rules/draw_hooks.h"
#include "rules/game_state.h"
#include "rules/machine_play.h"

namespace {

// The small running store (setUpSmallStore): the simulation alone, with no
// hall view.
class BusinessDay : public testing::Test {
protected:
    // Starts a business day that closes at closing (minutes): no island
    // draws a customer, and jackpots are too rare to come.
    void startDayWithoutArrivalsOrJackpots(int16_t closing) {
        game.closingMinutes.fill(closing);
        for (auto& modes : game.slotJackpotOdds) modes.fill({32767, 32767, 32767});
        startBusinessDay();
        for (int i = 0; i < kIslandCount; ++i) {
            game.islandArrivalMin[i] = {0, 0};
            game.islandArrivalMax[i] = {0, 0};
        }
    }

    void SetUp() override {
        test_support::resetRules();
        test_support::setUpSmallStore();
        seedRandom(2024);
    }
};

}  // namespace

TEST_F(BusinessDay, ArrivalRanges) {
    // S = 14, R = 0.6, L = 15: established model, weekday: INT(0.8*15*0.6*1 + 14) = 21
    // early and INT(0.8*15*0.6*1.5 + 14) = 24 late; island 1 is new (the
    // day type's factor, S = 2); island 2 draws nobody; island 3 more than 30.
    game.islandModelAge[1] = 2;
    game.islandDailyMeasure[1].fill(2.0f);
    game.islandDailyMeasure[2].fill(-20.0f);
    game.islandDailyMeasure[3].fill(40.0f);
    startBusinessDay();
    struct Case {
        int island, min0, max0, stay0, min1, max1, stay1;
    };
    const Case cases[] = {
        {0, 0, 21, 5, 0, 24, 5},
        {1, 0, 20, 5, 0, 20, 5},  // INT(15 * 1.0 * 2 * 0.6 + 2)
        {2, -13, 1, 1, -10, 1, 1},
        {3, 0, 30, 7, 0, 30, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.island);
        EXPECT_EQ(game.islandArrivalMin[c.island][0], c.min0);
        EXPECT_EQ(game.islandArrivalMax[c.island][0], c.max0);
        EXPECT_EQ(game.islandStayFactor[c.island][0], c.stay0);
        EXPECT_EQ(game.islandArrivalMin[c.island][1], c.min1);
        EXPECT_EQ(game.islandArrivalMax[c.island][1], c.max1);
        EXPECT_EQ(game.islandStayFactor[c.island][1], c.stay1);
    }
    // Saturday swaps the two periods' factors.
    game.weekday = 5;
    startBusinessDay();
    EXPECT_EQ(game.islandArrivalMax[0][0], 24);
    EXPECT_EQ(game.islandArrivalMax[0][1], 21);
    EXPECT_EQ(game.clockMinutes, 600);
}

// The same islands under both rule sets (R = 0.6, L = 15, P = 0.8, weekday
// factors 1.0 early and 1.5 late, so P L R factor = 7.2 and 10.8): the
// original rules add S, the 7-day mean, the revised ones take 0.7 of it
// (5.04 and 7.56, 12.6 for a new model) scaled by S' / 15, S' the mean of
// the days with a record, 15 when there is none.
TEST_F(BusinessDay, ArrivalRangesOfBothRuleSets) {
    struct Island {
        const char* what;
        Table<float, kHistoryDays> measure;
        int16_t age;
    };
    const Island islands[] = {
        {"satisfaction 14 every day", {14, 14, 14, 14, 14, 14, 14}, 3},
        {"no records", {}, 3},
        {"one day of 30", {0, 0, 30, 0, 0, 0, 0}, 3},
        {"new model, one day of 6", {0, 0, 0, 6, 0, 0, 0}, 2},
        {"satisfaction 60", {60, 60, 60, 60, 60, 60, 60}, 3},
        {"satisfaction 1", {1, 1, 1, 1, 1, 1, 1}, 3},
        {"satisfaction 0.15", {0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f}, 3},
    };
    struct Range {
        int min0, max0, stay0, min1, max1, stay1;
    };
    const struct {
        RuleSet rules;
        Range ranges[7];
    } cases[] = {
        {RuleSet::original,
         {
             {0, 21, 5, 0, 24, 5},  // 7.2 + 14, 10.8 + 14
             {0, 7, 2, 0, 10, 3},   // 7.2 + 0
             {0, 11, 3, 0, 15, 4},  // 7.2 + 30 / 7
             {0, 18, 4, 0, 18, 4},  // 15 x 1.0 x 2 x 0.6 + 6 / 7
             {0, 30, 7, 0, 30, 7},  // 67.2
             {0, 8, 2, 0, 11, 3},   // 7.2 + 1
             {0, 7, 2, 0, 10, 3},   // 7.2 + 0.15
         }},
        {RuleSet::revised,
         {
             {0, 4, 1, 0, 7, 2},    // 5.04 x 14 / 15, 7.56 x 14 / 15
             {0, 5, 2, 0, 7, 2},    // neutral: 5.04 x 15 / 15
             {0, 10, 3, 0, 15, 4},  // 5.04 x 30 / 15: the one record counts alone
             {0, 5, 2, 0, 5, 2},    // 12.6 x 6 / 15
             {0, 20, 5, 0, 30, 7},  // 5.04 x 4, 7.56 x 4 = 30.24
             // 0.336 and 0.504: a chance of 1 in 3 and 1 in 2
             {-1, 1, 1, 0, 1, 1},
             // 0.0504 and 0.0756: a customer with a chance of 1 in 20 and 1
             // in 13, from a minimum of 2 - 20 and 2 - 13
             {-18, 1, 1, -11, 1, 1},
         }},
    };
    for (const auto& c : cases) {
        game.ruleSet = c.rules;
        for (int k = 0; k < 7; ++k) {
            game.islandDailyMeasure[k] = islands[k].measure;
            game.islandModelAge[k] = islands[k].age;
        }
        startBusinessDay();
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(std::string(islands[k].what) + ", rules " + std::to_string(static_cast<int>(c.rules)));
            const Range& r = c.ranges[k];
            EXPECT_EQ(game.islandArrivalMin[k][0], r.min0);
            EXPECT_EQ(game.islandArrivalMax[k][0], r.max0);
            EXPECT_EQ(game.islandStayFactor[k][0], r.stay0);
            EXPECT_EQ(game.islandArrivalMin[k][1], r.min1);
            EXPECT_EQ(game.islandArrivalMax[k][1], r.max1);
            EXPECT_EQ(game.islandStayFactor[k][1], r.stay1);
        }
    }
}

// Under the revised rules an island whose last three days paid out fewer
// than three quarters of the balls lent draws ratio / 0.75 of its customers;
// one that paid out more, or has no record, keeps them. The original rules
// ignore the balls. S' = 15 throughout, so the revised maxima before the
// scale are 0.7 P L R factor = 5.04 early and 7.56 late (12.6 for a new model).
TEST_F(BusinessDay, ArrivalsFollowTheBallsPaidBackOnTheLastThreeDays) {
    struct Island {
        const char* what;
        Table<int32_t, kHistoryDays> out, in;
        int16_t age;
        int max0[2], max1[2];  // [original, revised]
    };
    const Island islands[] = {
        {"nothing lent", {}, {}, 3, {22, 5}, {25, 7}},
        {"paid out what was lent", {900, 900, 900}, {900, 900, 900}, 3, {22, 5}, {25, 7}},
        {"paid out three quarters", {700, 800, 750}, {1000, 1000, 1000}, 3, {22, 5}, {25, 7}},
        {"0.6: a scale of 0.8", {600, 600, 600}, {1000, 1000, 1000}, 3, {22, 4}, {25, 6}},  // 4.03, 6.05
        {"0.375: half", {100, 200, 300}, {400, 600, 600}, 3, {22, 2}, {25, 3}},              // 2.52, 3.78
        // The fourth day back no longer counts.
        {"half, an old day of big payouts", {150, 150, 150, 90000}, {400, 400, 400, 100}, 3, {22, 2}, {25, 3}},
        {"a quarter, one day lent", {0, 150}, {0, 800}, 3, {22, 1}, {25, 1}},  // 1.26, 1.89
        {"new model, half", {375}, {1000}, 2, {30, 6}, {30, 6}},  // 33 capped at 30; 12.6 x 0.5
    };
    constexpr int kIslands = sizeof islands / sizeof islands[0];
    for (int rules : {0, 1}) {
        game.ruleSet = rules == 0 ? RuleSet::original : RuleSet::revised;
        for (int k = 0; k < kIslands; ++k) {
            game.islandDailyMeasure[k].fill(15.0f);
            game.islandDailyBallsOut[k] = islands[k].out;
            game.islandDailyBallsIn[k] = islands[k].in;
            game.islandModelAge[k] = islands[k].age;
        }
        startBusinessDay();
        for (int k = 0; k < kIslands; ++k) {
            SCOPED_TRACE(std::string(islands[k].what) + ", rules " + std::to_string(static_cast<int>(game.ruleSet)));
            EXPECT_EQ(game.islandArrivalMax[k][0], islands[k].max0[rules]);
            EXPECT_EQ(game.islandArrivalMax[k][1], islands[k].max1[rules]);
        }
    }
}

// Under the revised rules a hall in which yesterday fewer than 0.4 of the
// seats were taken (the mean of its islands) draws 0.5 + 0.5 x share / 0.4
// of the customers on every island; a hall without a record (0) keeps them,
// and so do the original rules. S' = 15 throughout: the revised maxima
// before the scale are 5.04 early and 7.56 late, 12.6 for a new model.
TEST_F(BusinessDay, ArrivalsFollowTheHallsAttendanceOfYesterday) {
    struct Case {
        const char* what;
        float attendance[2];  // yesterday's, of islands 0-5 and of islands 6-11
        int established[2];   // the revised maxima of an established model, early and late
        int newModel;
    };
    const Case cases[] = {
        {"no record", {0.0f, 0.0f}, {5, 7}, 12},
        {"a full hall", {1.0f, 1.0f}, {5, 7}, 12},
        {"0.5 as the mean of 0.75 and 0.25", {0.75f, 0.25f}, {5, 7}, 12},
        {"0.375 of the seats", {0.375f, 0.375f}, {4, 7}, 12},        // x 0.96875: 4.88, 7.32, 12.21
        {"0.25 as the mean of 0.5 and 0", {0.5f, 0.0f}, {4, 6}, 10},  // x 0.8125: 4.10, 6.14, 10.24
        {"0.125 of the seats", {0.125f, 0.125f}, {3, 4}, 8},          // x 0.65625: 3.31, 4.96, 8.27
    };
    for (const Case& c : cases) {
        for (RuleSet rules : {RuleSet::original, RuleSet::revised}) {
            SCOPED_TRACE(std::string(c.what) + ", rules " + std::to_string(static_cast<int>(rules)));
            game.ruleSet = rules;
            for (int i = 0; i < kIslandCount; ++i) {
                game.islandDailyMeasure[i].fill(15.0f);
                game.islandModelAge[i] = i == 11 ? 2 : 3;
                game.islandAttendance[i][0] = c.attendance[i < 6 ? 0 : 1];
                game.islandAttendance[i][1] = 1.0f;  // the day before yesterday does not count
            }
            startBusinessDay();
            const bool revised = rules == RuleSet::revised;
            EXPECT_EQ(game.islandArrivalMax[0][0], revised ? c.established[0] : 22);  // 7.2 + 15
            EXPECT_EQ(game.islandArrivalMax[0][1], revised ? c.established[1] : 25);
            EXPECT_EQ(game.islandArrivalMax[11][0], revised ? c.newModel : 30);      // 18 + 15, capped
        }
    }
}

// Under the revised rules a hall of fewer than four different models draws
// fewer customers on every island: 0.7 with one, 0.8 with two, 0.9 with
// three (of 5.04 early and 7.56 late). A model is known by its values, not
// its name; an island without machines is no model.
TEST_F(BusinessDay, ArrivalsFollowTheHallsChoiceOfModels) {
    const struct {
        const char* what;
        int models;     // islands i carry model i % models
        bool renamed;   // every island under a name of its own
        int max[2];     // revised maxima of island 0, early and late
    } cases[] = {
        {"one model", 1, false, {3, 5}},    // 3.53, 5.29
        {"one model, renamed", 1, true, {3, 5}},
        {"two models", 2, false, {4, 6}},   // 4.03, 6.05
        {"three models", 3, false, {4, 6}}, // 4.54, 6.80
        {"four models", 4, false, {5, 7}},
        {"twelve models", 12, false, {5, 7}},
    };
    for (const auto& c : cases) {
        for (RuleSet rules : {RuleSet::original, RuleSet::revised}) {
            SCOPED_TRACE(std::string(c.what) + ", rules " + std::to_string(static_cast<int>(rules)));
            game.ruleSet = rules;
            for (int i = 0; i < kIslandCount; ++i) {
                game.islandDailyMeasure[i].fill(15.0f);
                game.islandModelFeature[i] = "model " + std::to_string(i % c.models);
                game.islandModelName[i] = c.renamed ? "name " + std::to_string(i) : "";
            }
            startBusinessDay();
            const bool revised = rules == RuleSet::revised;
            EXPECT_EQ(game.islandArrivalMax[0][0], revised ? c.max[0] : 22);
            EXPECT_EQ(game.islandArrivalMax[0][1], revised ? c.max[1] : 25);
        }
    }
    // Four models, one of them on an island that was emptied: three.
    game.ruleSet = RuleSet::revised;
    for (int i = 0; i < kIslandCount; ++i) game.islandModelFeature[i] = "model " + std::to_string(i % 4);
    game.islandMachineType[3] = 0;
    game.islandMachineType[7] = 0;
    game.islandMachineType[11] = 0;
    startBusinessDay();
    EXPECT_EQ(game.islandArrivalMax[0][0], 4);
}

// A customer who sits down at a seat whose last customer left a time credit
// takes it over under the original rules and starts at 0 under the revised
// ones; a customer already seated keeps the credit under both.
TEST_F(BusinessDay, NewCustomersTimeCreditByRuleSet) {
    struct Case {
        RuleSet rules;
        int startCredit;  // of a newcomer at a seat left at -5000
    };
    const Case cases[] = {
        {RuleSet::original, -5000},  // + 600 is too little to play
        {RuleSet::revised, 0},       // + 600: plays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        SetUp();
        game.ruleSet = c.rules;
        // One step on a new-opening day (its cutoff is 10 minutes before
        // closing), in which island 2 fills and no other island gets anyone;
        // jackpots are too rare to come in it.
        game.dayType = DayType::firstNewOpening;
        startDayWithoutArrivalsOrJackpots(610);
        game.islandArrivalMin[2] = game.islandArrivalMax[2] = {15, 15};
        for (int s = 30; s < 45; ++s) game.slotTimeCredit[s] = -5000;
        game.slotOccupant[30] = 1;  // seated since the day before
        game.showMachineStates = 0;
        simulateBusinessDay(kNoDayHooks);
        EXPECT_EQ(game.slotTimeCredit[30], -4400);
        EXPECT_EQ(game.slotDailyBallsIn[30][0], 0);
        const bool plays = c.startCredit + 600 > 0;
        for (int s = 31; s < 45; ++s) {
            ASSERT_GT(game.slotOccupant[s], 0) << s;
            ASSERT_EQ(game.slotJackpotsToday[s], 0) << s;
            // Playing lends 125 balls for 13 spins of 5 seconds.
            EXPECT_EQ(game.slotDailyBallsIn[s][0], plays ? 125 : 0) << s;
            EXPECT_EQ(game.slotTimeCredit[s], c.startCredit + 600 - (plays ? 13 * 5 : 0)) << s;
        }
    }
}

// A customer with an empty box and time in hand stays under the original
// rules however much he has lent; under the revised ones he has had enough
// once he has lent 2,500 balls since sitting down (or since his last
// jackpot) and leaves like one whose time is spent.
TEST_F(BusinessDay, LosingCustomerLeavesOnlyUnderTheRevisedRules) {
    const struct {
        RuleSet rules;
        bool stays;
    } cases[] = {{RuleSet::original, true}, {RuleSet::revised, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        SetUp();
        game.ruleSet = c.rules;
        // 24 steps of a weekday; nobody arrives, and no jackpot comes.
        startDayWithoutArrivalsOrJackpots(840);
        game.islandStayFactor.fill({1, 1});
        game.slotOccupant[50] = 1;
        game.slotTimeCredit[50] = 20000;  // far more than a step's spins take
        game.showMachineStates = 0;
        simulateBusinessDay(kNoDayHooks);
        ASSERT_EQ(game.slotJackpotsToday[50], 0);
        EXPECT_EQ(game.slotOccupant[50] > 0, c.stays);
        // 125 balls a step: 20 steps make the 2,500, and at the next he goes.
        EXPECT_EQ(game.slotDailyBallsIn[50][0], c.stays ? 24 * 125 : 2500);
    }
}

TEST_F(BusinessDay, StepLimitsAndHistoryShift) {
    game.slotDailyBallsOut[7] = {10, 20, 30, 40, 50, 60, 70};
    game.slotDailyBallsIn[7] = {1, 2, 3, 4, 5, 6, 7};
    game.islandSpinSeconds[1] = {50, 5, 5};
    game.slotSpinsPer1000[20] = {25, 0, 125};
    game.slotBallsPerSpin[20][1] = 9;  // a mode without spins keeps its values
    game.slotStepSeconds[20][1] = 99;
    startBusinessDay();
    EXPECT_EQ(game.slotDailyBallsOut[7], (Table<int32_t, 7>{0, 10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(game.slotDailyBallsIn[7], (Table<int32_t, 7>{0, 1, 2, 3, 4, 5, 6}));
    // 10 balls a spin: 5 x INT(125 / 10 + 0.9) - 1 = 64 seconds.
    EXPECT_EQ(game.slotBallsPerSpin[7][0], 10);
    EXPECT_EQ(game.slotStepSeconds[7][0], 64);
    EXPECT_EQ(game.slotBallsPerStep[7], 125);
    // 50 seconds a spin: 649 > 600, so 100 balls: 50 x 10 - 1 = 499. The
    // balls per step end as the last mode computed (mode 2: 2 balls a spin).
    EXPECT_EQ(game.slotStepSeconds[20][0], 499);
    EXPECT_EQ(game.slotBallsPerSpin[20][1], 9);
    EXPECT_EQ(game.slotStepSeconds[20][1], 99);
    EXPECT_EQ(game.slotBallsPerSpin[20][2], 2);
    EXPECT_EQ(game.slotStepSeconds[20][2], 5 * 63 - 1);
    EXPECT_EQ(game.slotBallsPerStep[20], 125);
}

TEST_F(BusinessDay, TargetFillsFreeSeatsExactly) {
    // One step on a new-opening day, whose cutoff is 10 minutes before closing.
    game.dayType = DayType::firstNewOpening;
    game.closingMinutes.fill(610);
    startBusinessDay();
    for (int i = 0; i < kIslandCount; ++i) {
        game.islandArrivalMin[i] = {0, 0};
        game.islandArrivalMax[i] = {0, 0};
    }
    game.islandArrivalMin[2] = {15, 15};
    game.islandArrivalMax[2] = {15, 15};
    for (int s : {30, 33, 40, 44}) game.slotOccupant[s] = 1;
    game.showMachineStates = 0;
    simulateBusinessDay(kNoDayHooks);
    for (int s = 30; s < 45; ++s) EXPECT_GT(game.slotOccupant[s], 0) << s;
    EXPECT_EQ(game.islandCustomerSteps[2], 15);
    EXPECT_EQ(game.islandCustomerSteps[1], 0);
    EXPECT_EQ(std::count_if(game.slotOccupant.begin(), game.slotOccupant.end(), [](int16_t v) { return v > 0; }), 15);
    // In index order without the machine-state display.
    for (int k = 0; k < kSlotCount; ++k) {
        ASSERT_EQ(game.processOrder[k], k);
    }
}

// Under the revised rules the step's target follows the time of day: a
// target of 15 seats 15 at noon, INT(15 x 0.55) = 8 at 22:00 and nobody at
// 03:00 (15 x 0.03); under the original rules 15 at every hour.
TEST_F(BusinessDay, ArrivalsFollowTheTimeOfDayUnderTheRevisedRules) {
    const struct {
        int16_t clock;
        int seated[2];  // original, revised
    } cases[] = {{720, {15, 15}}, {1320, {15, 8}}, {180, {15, 0}}, {540, {15, 10}}};
    for (const auto& c : cases) {
        for (RuleSet rules : {RuleSet::original, RuleSet::revised}) {
            SCOPED_TRACE(std::to_string(c.clock) + ", rules " + std::to_string(static_cast<int>(rules)));
            SetUp();
            game.ruleSet = rules;
            game.dayType = DayType::firstNewOpening;  // the cutoff 10 minutes before closing: one step with arrivals
            game.openingMinutes.fill(c.clock);
            game.closingMinutes.fill(static_cast<int16_t>(c.clock + 10));
            startBusinessDay();
            for (int i = 0; i < kIslandCount; ++i) {
                game.islandArrivalMin[i] = {0, 0};
                game.islandArrivalMax[i] = {0, 0};
            }
            game.islandArrivalMin[2] = {15, 15};
            game.islandArrivalMax[2] = {15, 15};
            game.showMachineStates = 0;
            simulateBusinessDay(kNoDayHooks);
            EXPECT_EQ(game.islandCustomerSteps[2], c.seated[rules == RuleSet::revised]);
        }
    }
}

TEST_F(BusinessDay, NobodyArrivesAfterTheCutoffAndTheIdleLeave) {
    // A weekday's cutoff is an hour before closing.
    game.openingMinutes.fill(1270);
    for (int s : {0, 1, 2}) game.slotOccupant[s] = 2;
    game.slotBoxBalls[2] = 500;  // a customer with a box stays
    startBusinessDay();
    // Time credits that come within one step's spins: after the cutoff the
    // stay factor is 1, so these customers leave at once.
    for (int s : {0, 1}) game.slotTimeCredit[s] = -590;
    simulateBusinessDay(kNoDayHooks);
    EXPECT_EQ(game.clockMinutes, 1320);
    EXPECT_EQ(game.slotOccupant[0], 0);
    EXPECT_EQ(game.slotOccupant[1], 0);
    EXPECT_GT(game.slotOccupant[2], 0);
    for (int s = 3; s < kSlotCount; ++s) {
        ASSERT_EQ(game.slotOccupant[s], 0);
    }
    EXPECT_EQ(game.islandCustomerSteps[1], 0);
}

TEST_F(BusinessDay, ClosedHoursSimulateNothing) {
    game.closingMinutes.fill(600);
    startBusinessDay();
    simulateBusinessDay(kNoDayHooks);
    EXPECT_EQ(game.clockMinutes, 600);
    for (int i = 0; i < kIslandCount; ++i) EXPECT_EQ(game.islandCustomerSteps[i], 0);
}

TEST_F(BusinessDay, NewCustomersKindAtTheEdgesOfItsDraw) {
    struct Case {
        int dayType, weekday;
        std::vector<float> kindDraws;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {0, 1, {0.0f, 0.2499999f, 0.25f, 0.5f, 0.75f, kLargestRnd}, {1, 1, 2, 3, 4, 4}},
        {2, 6, {0.0f, 0.25f, 0.5f, 0.7499999f, kLargestRnd}, {1, 2, 3, 3, 4}},
        {3, 1, {0.0f, 0.1f, 0.2999999f, 0.3f, 0.6f, kLargestRnd}, {1, 2, 2, 3, 4, 4}},
        {4, 5, {0.0f, 0.3999999f, 0.4f, 0.7f, kLargestRnd}, {1, 2, 3, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day type " << c.dayType << " weekday " << c.weekday);
        game.dayType = static_cast<DayType>(c.dayType);
        game.weekday = static_cast<int16_t>(c.weekday);
        game.closingMinutes.fill(660);  // arrivals in the first step even with a cutoff an hour before closing
        game.showMachineStates = 0;
        game.slotOccupant.fill(0);
        for (int i = 0; i < kIslandCount; ++i) game.islandMachineType[i] = 0;  // no box for a jackpot
        startBusinessDay();
        const int arrivals = static_cast<int>(c.kinds.size());
        for (int i = 0; i < kIslandCount; ++i) {
            game.islandArrivalMin[i] = {0, 0};
            game.islandArrivalMax[i] = {0, 0};
        }
        game.islandArrivalMin[0] = {static_cast<int16_t>(arrivals), static_cast<int16_t>(arrivals)};
        game.islandArrivalMax[0] = game.islandArrivalMin[0];
        // Island 0: the target, then a seat and a kind for each customer
        // (seat k of the island); then one target draw for each other island.
        std::vector<float> draws = {0.5f};
        for (int k = 0; k < arrivals; ++k) {
            draws.push_back((static_cast<float>(k) + 0.5f) / 15.0f);
            draws.push_back(c.kindDraws[k]);
        }
        for (int i = 1; i < kIslandCount; ++i) draws.push_back(0.5f);
        forceDraws(draws);
        simulateBusinessDay(kNoDayHooks);
        forceDraws({});
        for (int k = 0; k < arrivals; ++k) EXPECT_EQ(game.slotOccupant[k], c.kinds[k]) << "draw " << c.kindDraws[k];
    }
}

// Customers whose steps cannot spend their time (spins and jackpots take
// no seconds) gain 600 seconds a step: the credit stops at the top of its
// 16-bit range, so they play every step of every day and the credit left
// at a seat passes on to the next day's customer there.
TEST_F(BusinessDay, TimeCreditThatCannotBeSpentStopsAtTheTop) {
    for (int i = 0; i < kIslandCount; ++i) {
        game.islandSpinSeconds[i] = {0, 0, 0};
        game.islandJackpotSeconds[i] = 0;
        game.islandMachineType[i] = 0;  // no outcome: every step lends its balls
    }
    game.showMachineStates = 0;
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        game.slotOccupant.fill(0);  // the morning reset
        startBusinessDay();
        for (int s = 0; s < kSlotsPerIsland; ++s) game.slotOccupant[s] = 1;  // island 0 full from opening
        simulateBusinessDay(kNoDayHooks);
        for (int s = 0; s < kSlotsPerIsland; ++s) {
            EXPECT_EQ(game.slotTimeCredit[s], 32767) << s;
            // 72 steps of 125 lent balls: no step without play.
            EXPECT_EQ(game.slotDailyBallsIn[s][0], 72 * 125) << s;
        }
        for (int s = kSlotsPerIsland; s < kSlotCount; ++s) ASSERT_GE(game.slotTimeCredit[s], 0) << s;
    }
}

// A day that closes at the top of the clock's 16-bit range ends on its last
// whole step; the clock never wraps back below the opening time.
TEST_F(BusinessDay, ClosingAtTheTopOfTheClocksRangeEnds) {
    game.openingMinutes.fill(32700);
    game.closingMinutes.fill(32767);
    startBusinessDay();
    simulateBusinessDay(kNoDayHooks);
    EXPECT_EQ(game.clockMinutes, 32760);
}
