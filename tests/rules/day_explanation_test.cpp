// SPDX-License-Identifier: MIT
#include "rules/day_explanation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "rules/daily_accounts.h"
#include "rules/game_state.h"
#include "../support/rules_fixture.h"

namespace {

// A store of twelve established islands, open on weekdays 10:00 to 22:00, at
// 2.5 yen a ball with a fixed cost of 300,000 yen.
class DayExplanationTest : public testing::Test {
protected:
    void SetUp() override {
        test_support::resetRules();
        test_support::layOutStandardHall();
        game.year = 1995, game.month = 4, game.day = 11;
        game.dayType = DayType::weekday;
        game.openingMinutes.fill(600);
        game.closingMinutes.fill(1320);
        game.exchangeRate = 25;
        game.dailyFixedCost = 300000;
        game.popularityDivisor = 5000;
        game.funds = 50000000;
        for (int i = 0; i < kIslandCount; ++i) {
            game.islandMachineType[i] = 1;
            game.islandModelAge[i] = 3;
            game.islandPopularity[i][0] = 0.8f;
        }
    }
};

// A business day as the accounts settle it: every slot lent balls and paid
// back ratio times as many; steps seat-steps taken on each island (1080 of
// a 12-hour day fill its fifteen seats).
struct Day {
    int lentPerSlot;
    double ratio;
    int steps;
};

void settle(const Day& day) {
    for (int s = 0; s < kSlotCount; ++s) {
        game.slotDailyBallsIn[s][0] = day.lentPerSlot;
        game.slotDailyBallsOut[s][0] = static_cast<int32_t>(std::lround(day.lentPerSlot * day.ratio));
        game.slotBoxBalls[s] = 0;
    }
    for (int i = 0; i < kIslandCount; ++i) game.islandCustomerSteps[i] = static_cast<int16_t>(day.steps);
    game.dayBallsLent = 0;
    game.dayBallsPaidOut = 0;
    closeDailyAccounts();
}

}  // namespace

// What decided the day, from days the accounts settled. At 2.5 yen a ball
// paid back 1.2 times leaves 0.92 yen of each lent ball's 4; at 1.7 times
// the exchange costs more than the lending brought in.
TEST_F(DayExplanationTest, TellsWhatDecidedTheDay) {
    struct Case {
        const char* what;
        std::optional<Day> before;
        Day today;
        DayOutcome outcome;
    };
    const Case cases[] = {
        {"a busy day at a fair ratio", std::nullopt, {3000, 1.2, 800}, DayOutcome::won},
        {"a busy day paying back too much", Day{3000, 1.2, 800}, {3000, 1.7, 800}, DayOutcome::ballRatio},
        {"half the customers of the day before", Day{3000, 1.2, 800}, {1000, 1.2, 400}, DayOutcome::attendance},
        {"as few customers as the day before", Day{1000, 1.2, 400}, {1000, 1.2, 400}, DayOutcome::fixedCost},
        {"few customers on the first day", std::nullopt, {1000, 1.2, 400}, DayOutcome::fixedCost},
        {"nobody played", Day{1000, 1.2, 400}, {0, 0.0, 0}, DayOutcome::attendance},
        {"nobody played on the first day", std::nullopt, {0, 0.0, 0}, DayOutcome::attendance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.before) settle(*c.before);
        settle(c.today);
        const DayExplanation e = explainDay();
        EXPECT_EQ(e.outcome, c.outcome);
        EXPECT_EQ(e.profit, static_cast<int64_t>(game.dailySales[0]) - game.dailyExpenses[0]);
        EXPECT_EQ(e.fixedCost, 300000);
        EXPECT_EQ(e.ballMargin, e.profit + 300000);
        EXPECT_EQ(e.outcome == DayOutcome::won, e.profit >= 0);
        EXPECT_EQ(e.hasDayBefore, c.before.has_value());
        EXPECT_NEAR(e.attendance, c.today.steps / 1080.0, 1e-5);
        if (c.before) {
            EXPECT_NEAR(e.attendanceBefore, c.before->steps / 1080.0, 1e-5);
        }
        EXPECT_NEAR(e.ballRatio, c.today.ratio, 1e-9);
        EXPECT_EQ(e.exchangeRate, 25);
    }
}

// At the break-even ratio the paid-out balls cost what the lent ones brought
// in: just below it the balls leave a margin, just above it they lose, at
// every rate.
TEST_F(DayExplanationTest, TheBreakEvenRatioIsWhereTheBallsStopPaying) {
    for (int rate : {20, 25, 30, 40}) {
        SCOPED_TRACE(rate);
        SetUp();
        game.exchangeRate = static_cast<int16_t>(rate);
        const double breakEven = breakEvenBallRatio(rate);
        settle({20000, breakEven, 800});
        DayExplanation e = explainDay();
        EXPECT_DOUBLE_EQ(e.breakEvenRatio, breakEven);
        EXPECT_LT(std::fabs(static_cast<double>(e.ballMargin)), game.dailySales[0] * 1e-4) << "no margin at break-even";
        settle({20000, breakEven * 0.99, 800});
        e = explainDay();
        EXPECT_GT(e.ballMargin, 0);
        EXPECT_NE(e.outcome, DayOutcome::ballRatio);
        settle({20000, breakEven * 1.01, 800});
        e = explainDay();
        EXPECT_LT(e.ballMargin, 0);
        EXPECT_EQ(e.outcome, DayOutcome::ballRatio);
    }
    EXPECT_GT(breakEvenBallRatio(20), breakEvenBallRatio(40)) << "a dearer exchange leaves less room";
    EXPECT_EQ(breakEvenBallRatio(0), 0.0);
}

// The fixed cost told is the one the accounts charged, under each rule set
// and for different open hours: the day's expenses less what the islands'
// balls cost to exchange.
TEST_F(DayExplanationTest, TheFixedCostIsTheOneTheAccountsCharged) {
    int32_t revisedCosts[2] = {};
    for (RuleSet rules : {RuleSet::original, RuleSet::revised}) {
        for (int hours = 0; hours < 2; ++hours) {
            SCOPED_TRACE(std::to_string(static_cast<int>(rules)) + " hours " + std::to_string(hours));
            SetUp();
            game.ruleSet = rules;
            if (hours == 1) {
                game.openingMinutes.fill(540);
                game.closingMinutes.fill(1380);
            }
            settle({2000, 1.3, 600});
            int64_t exchange = 0;
            for (int i = 0; i < kIslandCount; ++i) exchange += game.islandExpenses[i][0];
            const DayExplanation e = explainDay();
            EXPECT_EQ(e.fixedCost, game.dailyExpenses[0] - exchange);
            EXPECT_EQ(e.ballMargin, game.dailySales[0] - exchange);
            if (rules == RuleSet::original) {
                EXPECT_EQ(e.fixedCost, game.dailyFixedCost);
            } else {
                revisedCosts[hours] = e.fixedCost;
            }
        }
    }
    EXPECT_LT(revisedCosts[0], revisedCosts[1]) << "the revised rules charge the longer day more";
}

// The islands whose balls lost most, most first; an island without
// machines is never named, and islands that made money are not either.
TEST_F(DayExplanationTest, NamesTheIslandsThatLostMost) {
    settle({1000, 1.2, 400});
    game.islandSales[3][0] = 10000, game.islandExpenses[3][0] = 90000;
    game.islandSales[7][0] = 10000, game.islandExpenses[7][0] = 50000;
    game.islandSales[5][0] = 10000, game.islandExpenses[5][0] = 20000;
    game.islandSales[9][0] = 0, game.islandExpenses[9][0] = 500000;
    game.islandMachineType[9] = 0;
    DayExplanation e = explainDay();
    ASSERT_EQ(e.worstIslandCount, 2);
    EXPECT_EQ(e.worstIslands[0], 3);
    EXPECT_EQ(e.worstIslandLoss[0], 80000);
    EXPECT_EQ(e.worstIslands[1], 7);
    EXPECT_EQ(e.worstIslandLoss[1], 40000);

    settle({1000, 1.2, 400});
    EXPECT_EQ(explainDay().worstIslandCount, 0) << "every island's balls made money";
}

// The warning: at the mean profit of the business days the histories hold,
// the funds go below zero within twelve business days (two weeks of six).
TEST_F(DayExplanationTest, WarnsWhenTheFundsRunOutWithinTwoWeeks) {
    struct Case {
        const char* what;
        int days;         // business days in the histories, each of this profit:
        int32_t profit;
        double funds;
        int daysLeft;
        bool warning;
    };
    const Case cases[] = {
        {"ten days left", 7, -100000, 1000000, 10, true},
        {"eleven days left", 7, -100000, 1150000, 11, true},
        {"twelve days left", 7, -100000, 1200000, 12, false},
        {"a year left", 7, -100000, 36500000, 365, false},
        {"two days of history", 2, -500000, 3000000, 6, true},
        {"funds already below zero", 7, -100000, -5, 0, true},
        {"a profitable week", 7, 100000, 1000, -1, false},
        {"no day played yet", 0, 0, 1000, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (int k = 0; k < kHistoryDays; ++k) {
            const bool played = k < c.days;
            game.dailyExpenses[k] = played ? 400000 : 0;
            game.dailySales[k] = played ? 400000 + c.profit : 0;
        }
        game.funds = c.funds;
        const DayExplanation e = explainDay();
        EXPECT_EQ(e.trendDays, c.days);
        if (c.days > 0) {
            EXPECT_DOUBLE_EQ(e.trendPerDay, c.profit);
        }
        EXPECT_EQ(e.daysLeft, c.daysLeft);
        EXPECT_EQ(e.fundsWarning, c.warning);
    }
    // A falling week with one good day: the mean decides.
    SetUp();
    for (int k = 0; k < kHistoryDays; ++k) game.dailyExpenses[k] = 400000, game.dailySales[k] = 300000;
    game.dailySales[3] = 1200000;  // +800,000 against six days of -100,000
    game.funds = 100000;
    EXPECT_FALSE(explainDay().fundsWarning);
}
