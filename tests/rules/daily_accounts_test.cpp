// SPDX-License-Identifier: MIT
#include "rules/daily_accounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "../support/rules_fixture.h"

namespace {

using test_support::resetRules;

// A weekday of 10:00 to 22:00 at exchange rate 4 yen (40 tenths), with
// established models and yesterday's reputation sample 0.5.
class DailyAccounts : public testing::Test {
protected:
    void SetUp() override {
        resetRules();
        game.year = 1995, game.month = 4, game.day = 11;
        game.dayType = DayType::weekday;
        game.openingMinutes[openDayIndex(DayType::weekday)] = 600;
        game.closingMinutes[openDayIndex(DayType::weekday)] = 1320;
        game.exchangeRate = 40;
        game.dailyFixedCost = 300000;
        game.popularityDivisor = 5000;
        game.funds = 1000000;
        game.reputationSamples.fill(0.5f);
        for (int i = 0; i < kIslandCount; ++i) {
            game.islandModelAge[i] = 3;
            game.islandPopularity[i][0] = 0.8f;
            game.islandPopularityBase[i] = 10;
        }
    }
};

}  // namespace

TEST_F(DailyAccounts, DayWithNobody) {
    game.dailySales[0] = 123;
    game.islandDailyMeasure[2][0] = 7;
    closeDailyAccounts();
    EXPECT_EQ(game.dailySales[0], 0);
    EXPECT_EQ(game.dailyExpenses[0], 300000);
    EXPECT_EQ(game.dailySales[1], 123);
    EXPECT_DOUBLE_EQ(game.funds, 700000);
    EXPECT_FLOAT_EQ(game.reputationSamples[0], 0.5f);  // yesterday's repeats
    EXPECT_FLOAT_EQ(game.reputationLevel[0], 0.5f);
    for (int i = 0; i < kIslandCount; ++i) {
        EXPECT_FLOAT_EQ(game.islandDailyMeasure[i][0], 15.0f);  // 15 x 3^0
        EXPECT_EQ(game.islandDayLabel[i][0], "04/11");
        EXPECT_EQ(game.islandAttendance[i][0], 0.0f);
        // 15 is above the base 10: an established model does not gain.
        EXPECT_FLOAT_EQ(game.islandPopularity[i][0], 0.8f);
    }
    EXPECT_FLOAT_EQ(game.islandDailyMeasure[2][1], 7.0f);
}

TEST_F(DailyAccounts, BreakEvenSlotAddsOne) {
    // 1000 balls lent at 4 yen, 1000 exchanged at 4 yen: 3^0 on slot 0, and
    // a slot that lost 5000 yen adds 3^-1.
    game.slotDailyBallsIn[0][0] = 1000;
    game.slotDailyBallsOut[0][0] = 1000;
    game.slotDailyBallsIn[1][0] = 1250;
    closeDailyAccounts();
    EXPECT_FLOAT_EQ(game.islandDailyMeasure[0][0], 14.0f + 1.0f / 3.0f);
    EXPECT_EQ(game.islandSales[0][0], 9000);
    EXPECT_EQ(game.islandExpenses[0][0], 4112);  // 1000 x 40 x 1.028 / 10
    EXPECT_EQ(game.dailySales[0], 9000);
    EXPECT_EQ(game.dailyExpenses[0], 300000 + 4112);
    EXPECT_EQ(game.dayBallsLent, 2250);
    EXPECT_EQ(game.dayBallsPaidOut, 1000);
    EXPECT_FLOAT_EQ(game.reputationSamples[0], static_cast<float>(std::pow(3.0, 1000.0 / 2250.0)));
    EXPECT_DOUBLE_EQ(game.funds, 1000000 + 9000 - 304112);
}

TEST_F(DailyAccounts, NewModelPopularityCappedAndEstablishedFalls) {
    // New model with no satisfaction (no history) on a 12-hour day: + 2^0.4.
    game.islandModelAge[0] = 0;
    game.islandPopularity[0][0] = 0.1f;
    game.popularityDivisor = 1;
    game.slotDailyBallsIn[0][0] = 1000;  // 3^-4000 underflows to 0 on every slot
    for (int s = 1; s < 15; ++s) game.slotDailyBallsIn[s][0] = 1000;
    game.islandModelAge[1] = 2;
    game.islandPopularity[1][0] = -5.0f;  // the new value starts from yesterday's
    // Established model below its base loses (S - base) / 280.
    game.islandPopularityBase[2] = 155;
    closeDailyAccounts();
    EXPECT_FLOAT_EQ(game.islandDailyMeasure[0][0], 0.0f);
    EXPECT_FLOAT_EQ(game.islandPopularity[0][0], 1.2f);
    EXPECT_FLOAT_EQ(game.islandPopularity[0][1], 0.1f);
    EXPECT_EQ(game.islandModelAge[0], 1);
    EXPECT_FLOAT_EQ(game.islandPopularity[1][0], 0.01f);  // -5 + 15/120 + 1.32 limited
    EXPECT_EQ(game.islandModelAge[1], 3);
    EXPECT_FLOAT_EQ(game.islandPopularity[2][0], 0.8f - 0.5f);
    EXPECT_EQ(game.islandModelAge[2], 3);
}

TEST_F(DailyAccounts, BoxBallsCountAsPaidOut) {
    game.slotBoxBalls[20] = 500;  // island 1
    game.slotDailyBallsOut[20][0] = 100;
    game.slotDailyBallsIn[20][0] = 250;
    game.slotJackpotsToday[20] = 2;
    game.slotJackpotsToday[21] = 1;
    game.islandCustomerSteps[1] = 540;  // half the 72 x 15 seat-steps
    closeDailyAccounts();
    EXPECT_EQ(game.slotBoxBalls[20], 0);
    EXPECT_EQ(game.slotDailyBallsOut[20][0], 600);
    EXPECT_EQ(game.islandDailyBallsOut[1][0], 600);
    EXPECT_EQ(game.islandExpenses[1][0], 2467);  // 2467.2
    EXPECT_EQ(game.dayBallsPaidOut, 600);
    EXPECT_EQ(game.islandJackpotsTotal[1], 3);
    EXPECT_FLOAT_EQ(game.islandAttendance[1][0], 0.5f);
}

TEST_F(DailyAccounts, ExpensesRoundToNearest) {
    // 1000 x 25 x 1.028 (held as a single, 1.0279999971) / 10 = 2569.99999...
    game.exchangeRate = 25;
    game.slotDailyBallsOut[0][0] = 1000;
    closeDailyAccounts();
    EXPECT_EQ(game.islandExpenses[0][0], 2570);
}

TEST_F(DailyAccounts, HugeWinSaturatesAndStaysFinite) {
    // A win of 4 million yen with divisor 1 raises 3 to a huge power.
    game.popularityDivisor = 1;
    game.slotDailyBallsOut[0][0] = 1000000;
    game.slotDailyBallsIn[0][0] = 1;
    game.slotDailyBallsOut[1][0] = 1000000;
    game.slotDailyBallsIn[1][0] = 1;
    closeDailyAccounts();
    EXPECT_EQ(game.islandDailyMeasure[0][0], FLT_MAX);
    EXPECT_TRUE(std::isfinite(game.reputationSamples[0]));
    EXPECT_FLOAT_EQ(game.reputationLevel[0], 1.2f);
    EXPECT_FLOAT_EQ(game.islandPopularity[0][0], 0.8f);
    // A divisor of 0 is read as an infinitely steep scale, not as NaN.
    game.popularityDivisor = 0;
    game.slotDailyBallsOut[30][0] = 10;
    game.slotDailyBallsIn[30][0] = 10;  // break-even: 3^0
    game.slotDailyBallsIn[31][0] = 10;  // a loss: 3^-inf = 0
    closeDailyAccounts();
    EXPECT_FLOAT_EQ(game.islandDailyMeasure[2][0], 14.0f);
}

// The hall's sums of islands whose counters a model winning every spin has
// filled stop at the largest 32-bit values rather than wrap round to negative
// ones; the islands' jackpot totals stop at the largest 16-bit count.
TEST_F(DailyAccounts, SumsOfFullCountersStopAtTheirLargestValue) {
    game.exchangeRate = 40;
    for (int s = 0; s < kSlotCount; ++s) {
        game.slotDailyBallsOut[s][0] = INT32_MAX;
        game.slotDailyBallsIn[s][0] = INT32_MAX / 2;
        game.slotJackpotsToday[s] = 30000;
    }
    game.islandJackpotsTotal[3] = -5;  // as a damaged save may hold it
    closeDailyAccounts();
    for (int i = 0; i < kIslandCount; ++i) {
        EXPECT_EQ(game.islandDailyBallsOut[i][0], INT32_MAX) << i;
        EXPECT_EQ(game.islandDailyBallsIn[i][0], INT32_MAX) << i;
        EXPECT_EQ(game.islandExpenses[i][0], INT32_MAX) << i;
        EXPECT_EQ(game.islandSales[i][0], INT32_MAX) << i;
        EXPECT_EQ(game.islandJackpotsTotal[i], INT16_MAX) << i;
    }
    EXPECT_EQ(game.dayBallsPaidOut, INT32_MAX);
    EXPECT_EQ(game.dayBallsLent, INT32_MAX);
    EXPECT_EQ(game.dailyExpenses[0], INT32_MAX);
    EXPECT_EQ(game.dailySales[0], INT32_MAX);
    EXPECT_DOUBLE_EQ(game.funds, 1000000.0);  // the saturated sales and expenses cancel

    // Negative counters (a damaged save) stop at the smallest values.
    resetRules();
    for (int s = 0; s < kSlotCount; ++s) game.slotDailyBallsOut[s][0] = INT32_MIN;
    game.islandJackpotsTotal[0] = INT16_MIN;
    game.slotJackpotsToday[0] = -1;
    closeDailyAccounts();
    EXPECT_EQ(game.islandDailyBallsOut[0][0], INT32_MIN);
    EXPECT_EQ(game.dayBallsPaidOut, INT32_MIN);
    EXPECT_EQ(game.islandJackpotsTotal[0], INT16_MIN);
}

// Every island's seats taken for half of the 720-minute day (0.5 of the
// seat-steps), a busy hall under the revised rules.
void fillHalfTheSeats() {
    for (int i = 0; i < kIslandCount; ++i) game.islandCustomerSteps[i] = 540;
}

// The day's reputation sample at every location (w = 1.0, 0.9, 0.8) in a
// busy hall: 3 to the power w times the share paid back under the original
// rules, and 3 w times that share less the fair share of 0.875 under the
// revised ones, so that a hall paying back the fair share gives 1 wherever it
// stands, a stingier one less and a more generous one more.
TEST_F(DailyAccounts, ReputationSampleOfBothRuleSets) {
    struct Case {
        const char* what;
        int16_t rate;   // tenths of a yen
        int32_t out;    // balls paid out of 1000 lent
        double share;   // of the customers' money paid back
    };
    const Case cases[] = {
        {"full pay-back", 40, 1000, 1.0},
        {"full pay-back at 2.5", 25, 1600, 1.0},
        {"fair share", 35, 1000, 0.875},
        {"fair share at 2.5", 25, 1400, 0.875},
        {"a little under the fair share at 3.0", 30, 1160, 0.87},
        {"stingy", 20, 1000, 0.5},
        {"generous", 40, 1500, 1.5},
        {"nothing paid back", 25, 0, 0.0},
    };
    for (const Case& c : cases) {
        for (int16_t location : {0, 1, 2}) {
            const double w = 1.0 - location / 10.0;
            for (RuleSet rules : {RuleSet::original, RuleSet::revised}) {
                SCOPED_TRACE(std::string(c.what) + ", location " + std::to_string(location) + ", rules " +
                             std::to_string(static_cast<int>(rules)));
                SetUp();
                fillHalfTheSeats();
                game.ruleSet = rules;
                game.locationType = location;
                game.exchangeRate = c.rate;
                game.slotDailyBallsIn[0][0] = 1000;
                game.slotDailyBallsOut[0][0] = c.out;
                closeDailyAccounts();
                const double exponent = rules == RuleSet::revised ? 6.0 * w * (c.share - 0.875) : w * c.share;
                EXPECT_FLOAT_EQ(game.reputationSamples[0], static_cast<float>(std::pow(3.0, exponent)));
                if (rules == RuleSet::revised) {
                    if (c.share == 0.875) {
                        EXPECT_EQ(game.reputationSamples[0], 1.0f);
                    } else if (c.share < 0.875) {
                        EXPECT_LT(game.reputationSamples[0], 1.0f);
                    } else {
                        EXPECT_GT(game.reputationSamples[0], 1.0f);
                    }
                }
                EXPECT_FLOAT_EQ(game.reputationSamples[1], 0.5f);
            }
        }
    }
}

// The revised sample reads the share over the last week's balls, each day by
// the balls lent on it, and falls in proportion when fewer than 0.3 of the
// seats were taken; the original sample reads the day alone at any
// attendance. Location 0 (w = 1); yesterday's history is an island's own.
TEST_F(DailyAccounts, RevisedReputationReadsTheWeekAndTheSeats) {
    struct Case {
        const char* what;
        int16_t steps;       // every island's seat-steps today (1080 = all seats)
        int32_t out;         // balls paid out today of 100 lent at 4 yen
        int32_t weekIn;      // balls lent on the six days before, on island 3
        int32_t weekOut;     // and paid out
        double revised;      // expected revised sample
        double original;     // expected original sample
    };
    const double stingyWeek = std::pow(3.0, 6.0 * ((5000.0 + 500.0) / 10100.0 - 0.875));
    const Case cases[] = {
        {"a day a little under the fair share, all seats, no history", 1080, 87, 0, 0,
         std::pow(3.0, 6.0 * (0.87 - 0.875)), std::pow(3.0, 0.87)},
        {"a day of few balls and a long run after a stingy week", 1080, 5000, 10000, 500, stingyWeek, std::pow(3.0, 50.0)},
        {"a fair week, 0.3 of the seats", 324, 875, 9900, 7875, 1.0, std::pow(3.0, 8.75)},
        {"a fair week, 0.15 of the seats", 162, 875, 9900, 7875, 0.5, std::pow(3.0, 8.75)},
        {"a fair week, 0.03 of the seats", 32, 875, 9900, 7875, 32.0 / 324.0, std::pow(3.0, 8.75)},
        {"a generous week, 0.15 of the seats", 162, 2000, 9900, 9900, std::pow(3.0, 6.0 * (11900.0 / 10000.0 - 0.875)) / 2.0,
         std::pow(3.0, 20.0)},
    };
    for (const Case& c : cases) {
        for (RuleSet rules : {RuleSet::original, RuleSet::revised}) {
            SCOPED_TRACE(std::string(c.what) + ", rules " + std::to_string(static_cast<int>(rules)));
            SetUp();
            game.ruleSet = rules;
            game.locationType = 0;
            for (int i = 0; i < kIslandCount; ++i) game.islandCustomerSteps[i] = c.steps;
            game.islandDailyBallsIn[3][0] = c.weekIn;  // shifted to yesterday at closing
            game.islandDailyBallsOut[3][0] = c.weekOut;
            game.slotDailyBallsIn[0][0] = 100;
            game.slotDailyBallsOut[0][0] = c.out;
            closeDailyAccounts();
            EXPECT_FLOAT_EQ(game.reputationSamples[0],
                            static_cast<float>(rules == RuleSet::revised ? c.revised : c.original));
        }
    }
}

// An established model's popularity moves by (satisfaction - base) / 280 a
// day: under the original rules only down, within 0.01 ... 1.2; under the
// revised ones up on days above the base as well, with a base of at most 16.2,
// within 0.001 ... 1.2. A day with nobody gives the satisfaction of 15 empty
// seats.
TEST_F(DailyAccounts, EstablishedPopularityOfBothRuleSets) {
    struct Case {
        const char* what;
        float base;
        float before;
        float original;
        float revised;
    };
    const Case cases[] = {
        {"above the base", 10, 0.8f, 0.8f, 0.8f + 5.0f / 280.0f},
        {"at the base", 15, 0.8f, 0.8f, 0.8f},
        {"below the base", 16, 0.8f, 0.8f - 1.0f / 280.0f, 0.8f - 1.0f / 280.0f},
        {"an old model's base", 20, 0.8f, 0.8f - 5.0f / 280.0f, 0.8f - 1.2f / 280.0f},
        {"far below the base", 155, 0.8f, 0.3f, 0.8f - 1.2f / 280.0f},
        {"above the base near the top", 1, 1.19f, 1.19f, 1.2f},
        {"below the base near the bottom", 30, 0.05f, 0.01f, 0.05f - 1.2f / 280.0f},
        {"below the base at the bottom", 30, 0.005f, 0.01f, 0.001f},
        {"above the base from the bottom", 1, 0.01f, 0.01f, 0.06f},
    };
    for (const Case& c : cases) {
        for (RuleSet rules : {RuleSet::original, RuleSet::revised}) {
            SCOPED_TRACE(std::string(c.what) + ", rules " + std::to_string(static_cast<int>(rules)));
            SetUp();
            game.ruleSet = rules;
            game.islandPopularityBase[4] = c.base;
            game.islandPopularity[4][0] = c.before;
            closeDailyAccounts();
            EXPECT_FLOAT_EQ(game.islandDailyMeasure[4][0], 15.0f);
            EXPECT_FLOAT_EQ(game.islandPopularity[4][0], rules == RuleSet::revised ? c.revised : c.original);
            EXPECT_FLOAT_EQ(game.islandPopularity[4][1], c.before);
        }
    }
}

// Under the revised rules an established model's day is read by the seats
// that were played: 15 x their mean satisfaction, 15 when nobody played,
// against the base of at most 16.2. The original rules read the sum over all
// 15 seats (an empty seat adds 1) against the base 20 and never gain. A seat
// that won 5,000 yen adds 3, one that lost 5,000 yen 1/3 (1,000 balls lent
// and 2,250 exchanged at 4 yen; 1,250 lent and none back).
TEST_F(DailyAccounts, EstablishedPopularityReadsThePlayedSeats) {
    struct Seat {
        int32_t in, out;
    };
    constexpr Seat kWon{1000, 2250}, kLost{1250, 0}, kEven{1000, 1000};
    struct Case {
        const char* what;
        std::vector<Seat> seats;
        float original;  // the day's satisfaction minus the base
        float revised;
    };
    const Case cases[] = {
        {"nobody", {}, 15.0f - 20.0f, 15.0f - 16.2f},
        {"one seat at break-even", {kEven}, 15.0f - 20.0f, 15.0f - 16.2f},
        {"one seat that won", {kWon}, 17.0f - 20.0f, 45.0f - 16.2f},
        {"one seat that lost", {kLost}, 14.0f + 1.0f / 3.0f - 20.0f, 5.0f - 16.2f},
        {"a winner and a loser", {kWon, kLost}, 16.0f + 1.0f / 3.0f - 20.0f, 25.0f - 16.2f},
        {"every seat won", std::vector<Seat>(15, kWon), 0.0f, 45.0f - 16.2f},
        {"every seat lost", std::vector<Seat>(15, kLost), 5.0f - 20.0f, 5.0f - 16.2f},
    };
    constexpr int kIsland = 4;
    for (const Case& c : cases) {
        for (RuleSet rules : {RuleSet::original, RuleSet::revised}) {
            SCOPED_TRACE(std::string(c.what) + ", rules " + std::to_string(static_cast<int>(rules)));
            SetUp();
            game.ruleSet = rules;
            game.islandPopularityBase[kIsland] = 20;
            for (size_t k = 0; k < c.seats.size(); ++k) {
                // Seats 0, 2, 4, ...: the played seats are not the first ones.
                const int s = kIsland * 15 + static_cast<int>((2 * k) % 15);
                game.slotDailyBallsIn[s][0] = c.seats[k].in;
                game.slotDailyBallsOut[s][0] = c.seats[k].out;
            }
            closeDailyAccounts();
            const float d = (rules == RuleSet::revised ? c.revised : std::min(c.original, 0.0f)) / 280.0f;
            EXPECT_FLOAT_EQ(game.islandPopularity[kIsland][0], 0.8f + d);
            EXPECT_FLOAT_EQ(game.islandPopularity[kIsland][1], 0.8f);
        }
    }
}

// The day's fixed cost: the data file's under the original rules, the
// revised rules' own under those.
TEST_F(DailyAccounts, FixedCostOfBothRuleSets) {
    // The original rules take the data file's cost whatever the hours; the
    // revised ones their own for 12.5 open hours and 8,000 yen an hour more
    // or less.
    const struct {
        RuleSet rules;
        int16_t opening, closing;
        int32_t cost;
    } cases[] = {{RuleSet::original, 600, 1320, 300000}, {RuleSet::original, 0, 1440, 300000},
                 {RuleSet::revised, 600, 1350, 120000}, {RuleSet::revised, 600, 1320, 116000},
                 {RuleSet::revised, 0, 1440, 212000},   {RuleSet::revised, 600, 960, 68000}};
    for (const auto& c : cases) {
        SetUp();
        game.ruleSet = c.rules;
        game.openingMinutes[openDayIndex(DayType::weekday)] = c.opening;
        game.closingMinutes[openDayIndex(DayType::weekday)] = c.closing;
        closeDailyAccounts();
        EXPECT_EQ(game.dailyExpenses[0], c.cost) << c.rules << " " << c.opening << "-" << c.closing;
        EXPECT_DOUBLE_EQ(game.funds, 1000000.0 - c.cost) << c.rules;
    }
}

TEST(ReputationAverage, MeanLimited) {
    resetGameState();
    game.reputationSamples.fill(0.0f);
    EXPECT_FLOAT_EQ(reputationAverage(), 0.01f);
    game.reputationSamples[0] = 30.0f;
    EXPECT_FLOAT_EQ(reputationAverage(), 1.0f);
    game.reputationSamples[1] = 30.0f;
    EXPECT_FLOAT_EQ(reputationAverage(), 1.2f);
}
