// SPDX-License-Identifier: MIT
// The break-even ball ratio that the help shows, checked against the daily
// accounts themselves: a day played at that ratio neither earns nor loses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "../support/rules_fixture.h"
#include "rules/daily_accounts.h"
#include "rules/game_state.h"

namespace {

using test_support::resetRules;

constexpr int kWeekday = openDayIndex(DayType::weekday);

// A weekday of the given hours under a rule set and rate, with the data
// file's fixed cost; nobody has played yet.
void prepareDay(RuleSet rules, int rate, int openingMinutes, int closingMinutes) {
    resetRules();
    game.ruleSet = rules;
    game.year = 1995, game.month = 4, game.day = 11;
    game.dayType = DayType::weekday;
    game.openingMinutes[kWeekday] = static_cast<int16_t>(openingMinutes);
    game.closingMinutes[kWeekday] = static_cast<int16_t>(closingMinutes);
    game.exchangeRate = static_cast<int16_t>(rate);
    game.dailyFixedCost = 300000;
    game.popularityDivisor = 5000;
    game.funds = 10000000;
    game.reputationSamples.fill(0.5f);
}

// One slot lent these balls and paid out ratio times as many.
void playSlot(int64_t lent, double ratio) {
    game.slotDailyBallsIn[0][0] = static_cast<int32_t>(lent);
    game.slotDailyBallsOut[0][0] = static_cast<int32_t>(std::lround(ratio * static_cast<double>(lent)));
}

struct Day {
    RuleSet rules;
    int rate;  // tenths of a yen
    int opening, closing;
};

const Day kDays[] = {
    {RuleSet::original, 20, 600, 1350}, {RuleSet::original, 25, 600, 1350}, {RuleSet::original, 40, 540, 1440},
    {RuleSet::revised, 20, 600, 1350},  {RuleSet::revised, 25, 600, 1350},  {RuleSet::revised, 25, 360, 1440},
    {RuleSet::revised, 33, 600, 960},
};

// The yen one ball's rounding can move a day: a ball paid out costs at most
// the 4-yen rate with its margin.
constexpr double kOneBall = 4.2;

}  // namespace

// Before the fixed cost: an island paying out at the ratio earns what its
// exchange costs, whatever the rate.
TEST(BreakEven, AnIslandAtTheRatioEarnsWhatItPays) {
    for (const Day& d : kDays) {
        SCOPED_TRACE(testing::Message() << d.rules << ", rate " << d.rate);
        prepareDay(d.rules, d.rate, d.opening, d.closing);
        const double ratio = breakEvenBallRatio(game.exchangeRate);
        playSlot(200000, ratio);
        closeDailyAccounts();
        EXPECT_NEAR(game.islandSales[0][0] - game.islandExpenses[0][0], 0.0, kOneBall);
    }
}

// With the fixed cost: the funds stand where they stood. The revised rules'
// fixed cost follows the hours, the original one does not, and a day with
// nobody costs just the fixed cost of dayFixedCost.
TEST(BreakEven, ADayAtTheRatioWithTheFixedCostLeavesTheFunds) {
    for (const Day& d : kDays) {
        SCOPED_TRACE(testing::Message() << d.rules << ", rate " << d.rate << ", " << d.opening << "-" << d.closing);
        prepareDay(d.rules, d.rate, d.opening, d.closing);
        const double emptyDayFunds = game.funds - dayFixedCost(DayType::weekday);
        closeDailyAccounts();
        EXPECT_DOUBLE_EQ(game.funds, emptyDayFunds);

        prepareDay(d.rules, d.rate, d.opening, d.closing);
        const int64_t lent = 400000;
        const double ratio = breakEvenWithFixedCost(lent, DayType::weekday);
        EXPECT_LT(ratio, breakEvenBallRatio(game.exchangeRate));
        const double before = game.funds;
        playSlot(lent, ratio);
        closeDailyAccounts();
        EXPECT_NEAR(game.funds, before, kOneBall);
    }
}

// The cost of a day follows the rule set: under the original rules the data
// file's whatever the hours, under the revised ones more for longer hours.
TEST(BreakEven, TheFixedCostFollowsTheRuleSet) {
    prepareDay(RuleSet::original, 25, 600, 1350);
    const int32_t originalStandard = dayFixedCost(DayType::weekday);
    prepareDay(RuleSet::original, 25, 0, 1440);
    EXPECT_EQ(dayFixedCost(DayType::weekday), originalStandard);
    EXPECT_EQ(originalStandard, 300000);

    prepareDay(RuleSet::revised, 25, 600, 1350);
    const int32_t revisedStandard = dayFixedCost(DayType::weekday);
    EXPECT_NE(revisedStandard, originalStandard);
    prepareDay(RuleSet::revised, 25, 0, 1440);
    EXPECT_GT(dayFixedCost(DayType::weekday), revisedStandard);
}

// No rate, or balls that cannot pay the fixed cost, give no ratio.
TEST(BreakEven, NoRatioWithoutARateOrWhenTheBallsCannotPay) {
    prepareDay(RuleSet::original, 0, 600, 1350);
    EXPECT_EQ(breakEvenBallRatio(game.exchangeRate), 0.0);
    EXPECT_EQ(breakEvenWithFixedCost(100000, DayType::weekday), 0.0);
    prepareDay(RuleSet::original, 25, 600, 1350);
    EXPECT_EQ(breakEvenWithFixedCost(0, DayType::weekday), 0.0);
    EXPECT_EQ(breakEvenWithFixedCost(1000, DayType::weekday), 0.0);  // 4,000 yen against 300,000
    EXPECT_GT(breakEvenWithFixedCost(100000, DayType::weekday), 0.0);
}
