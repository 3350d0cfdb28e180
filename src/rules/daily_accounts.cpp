// SPDX-License-Identifier: MIT
// The daily accounts of a business day.
#include "rules/daily_accounts.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "rules/game_state.h"

namespace {

constexpr int kLendingPrice = 4;       // yen per lent ball
constexpr float kExchangeMargin = 1.028f;  // 2.8 yen per 100 yen exchanged

// The revised rules' own values. Their arrivals come from popularity and
// reputation alone, so a hall holds fewer customers than under the original
// rules, and pays a smaller fixed cost: one at which the run-down store
// lives on when it is managed and dies when it is left alone.
constexpr int32_t kRevisedDailyFixedCost = 120000;
// The fixed cost above is that of the standard 12.5 open hours (10:00 to
// 22:30); every open hour more or less costs or saves this much (staff and
// power), so that the night hours, which draw few customers
// (rules/business_day.cpp), do not pay for themselves.
constexpr float kRevisedStandardOpenMinutes = 750.0f;
constexpr float kRevisedOpenHourCost = 8000.0f;
// An established model gains popularity on days above its base and loses it
// below. 16.2 is a little above the 15 of an island nobody plays: the old
// models' base of 20 (for the original rules, under which they only age)
// would take every one of them down whatever it pays back. At 17 they kept
// their popularity only at 3.0 and above, so the old models' best rate was
// 3.0 by their base alone; at 16.2 it follows what they pay back (2.9).
constexpr float kRevisedPopularityBaseLimit = 16.2f;
// The popularity of an established model follows the satisfaction of the
// seats that were played (scaled to the island's 15 seats), not diluted by
// the empty ones: an island whose few customers win gains, one whose few
// customers lose falls, whatever the number of empty seats. An island
// nobody played counts as fifteen empty seats.
constexpr float kIslandSeats = static_cast<float>(kSlotsPerIsland);
// A forgotten island falls further, so that its few customers come seldom.
constexpr float kRevisedPopularityLow = 0.001f;
// The reputation sample is centred on a fair share paid back rather than on
// full pay-back, which no hall survives (the exchange keeps 2.8 %): 0.875 is
// what a hall of ball ratio 1.4 pays back at 2.5. The weight makes 2.0 with
// factory nails cost reputation and a generous rate or loose nails raise it
// above 1. At 6 (3 before) the customers a hall loses for each yen it keeps
// put its most profitable share paid back at about 0.8, so that the best
// rate lies between 2.0 and 3.0 and follows the ball ratio of its machines
// (2.3 for the generous mid-price models, 2.9 for the old ones); at 3 the
// stingiest rate won wherever the models kept their popularity.
constexpr double kRevisedFairShare = 0.875;
constexpr double kRevisedReputationWeight = 6.0;
// The share is that of the last week's balls, so that each day counts by the
// balls lent on it: a near-empty day with one long jackpot run says little.
// A hall whose seats stay empty is talked about less: below kRevisedBusyHall
// of its seats taken, the sample falls in proportion.
constexpr float kRevisedBusyHall = 0.3f;

// The revised rules' fixed cost of a day open for the minutes given.
int32_t revisedFixedCost(float dayMinutes) {
    const float hours = (dayMinutes - kRevisedStandardOpenMinutes) / 60.0f;
    return static_cast<int32_t>(std::lround(static_cast<float>(kRevisedDailyFixedCost) + kRevisedOpenHourCost * hours));
}

// The revised rules' reputation sample of a day on which balls were lent.
float revisedReputationSample(float w) {
    int64_t out = 0;
    int64_t in = 0;
    for (int i = 0; i < kIslandCount; ++i) {
        for (int j = 0; j < kHistoryDays; ++j) {
            out += game.islandDailyBallsOut[i][j];
            in += game.islandDailyBallsIn[i][j];
        }
    }
    if (in <= 0) return 1.0f;
    const float attendance = hallAttendance();
    const double share = static_cast<double>(out) * game.exchangeRate / (static_cast<double>(kLendingPrice) * in * 10.0);
    const double busy = attendance < kRevisedBusyHall ? static_cast<double>(attendance / kRevisedBusyHall) : 1.0;
    return saturateSingle(
        std::pow(3.0, kRevisedReputationWeight * static_cast<double>(w) * (share - kRevisedFairShare)) * busy);
}

// 32-bit sums stop at the largest and smallest 32-bit values: a model that
// wins nearly every spin fills the islands' counters, and twelve of them
// would carry the hall's past it.
int32_t add32(int32_t a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : sum);
}

int32_t saturate32(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Nearest integer, halves to even.
int32_t roundToInt32(double value) { return saturate32(std::nearbyint(value)); }

float limitPopularity(float value) {
    const float low = game.ruleSet == RuleSet::revised ? kRevisedPopularityLow : kPopularityLow;
    if (!(value >= low)) return low;  // also NaN
    if (value > kPopularityHigh) return kPopularityHigh;
    return value;
}

// Satisfaction of one slot: 3 ^ (customers' net win in yen / divisor).
float slotSatisfaction(int s) {
    const int64_t product = static_cast<int64_t>(game.exchangeRate) * game.slotDailyBallsOut[s][0];
    const double exchanged = static_cast<double>(saturate32(static_cast<double>(product)));
    const double net = exchanged / 10.0 - static_cast<double>(kLendingPrice) * game.slotDailyBallsIn[s][0];
    double exponent;
    if (game.popularityDivisor != 0)
        exponent = net / game.popularityDivisor;
    else
        exponent = net > 0 ? INFINITY : net < 0 ? -INFINITY : 0.0;
    return saturateSingle(std::pow(3.0, exponent));
}

template <typename T>
void shiftHistory(std::array<T, kHistoryDays>& history) {
    for (int j = kHistoryDays - 1; j >= 1; --j) history[j] = history[j - 1];
}

void closeIsland(int i, float dayMinutes) {
    shiftHistory(game.islandDayLabel[i]);
    shiftHistory(game.islandDailyBallsOut[i]);
    shiftHistory(game.islandDailyBallsIn[i]);
    shiftHistory(game.islandDailyMeasure[i]);
    shiftHistory(game.islandExpenses[i]);
    shiftHistory(game.islandSales[i]);
    shiftHistory(game.islandPopularity[i]);
    shiftHistory(game.islandAttendance[i]);

    char label[8];
    std::snprintf(label, sizeof label, "%02d/%02d", game.month % 100, game.day % 100);
    game.islandDayLabel[i][0] = label;
    game.islandDailyBallsOut[i][0] = 0;
    game.islandDailyBallsIn[i][0] = 0;
    game.islandDailyMeasure[i][0] = 0;

    // Share of the seat-steps that were occupied (10-minute steps).
    const float seatMinutes = dayMinutes * 15.0f;
    game.islandAttendance[i][0] =
        seatMinutes > 0 ? static_cast<float>(game.islandCustomerSteps[i]) / seatMinutes * 10.0f : 0.0f;

    double playedSatisfaction = 0;  // the seats played today (balls lent)
    int playedSeats = 0;
    for (int s = i * kSlotsPerIsland; s < (i + 1) * kSlotsPerIsland; ++s) {
        // Balls left in the boxes at closing count as paid out.
        game.slotDailyBallsOut[s][0] = add32(game.slotDailyBallsOut[s][0], game.slotBoxBalls[s]);
        game.slotBoxBalls[s] = 0;
        game.islandDailyBallsOut[i][0] = add32(game.islandDailyBallsOut[i][0], game.slotDailyBallsOut[s][0]);
        game.islandDailyBallsIn[i][0] = add32(game.islandDailyBallsIn[i][0], game.slotDailyBallsIn[s][0]);
        // The count stops at the largest its 16 bits hold.
        game.islandJackpotsTotal[i] = static_cast<int16_t>(
            std::clamp(game.islandJackpotsTotal[i] + game.slotJackpotsToday[s], int{INT16_MIN}, int{INT16_MAX}));
        const float satisfaction = slotSatisfaction(s);
        game.islandDailyMeasure[i][0] = saturateSingle(game.islandDailyMeasure[i][0] + satisfaction);
        if (game.slotDailyBallsIn[s][0] > 0) {
            playedSatisfaction += satisfaction;
            ++playedSeats;
        }
    }

    game.islandSales[i][0] = saturate32(static_cast<double>(kLendingPrice) * game.islandDailyBallsIn[i][0]);
    game.islandExpenses[i][0] = roundToInt32(static_cast<double>(game.islandDailyBallsOut[i][0]) *
                                             game.exchangeRate * static_cast<double>(kExchangeMargin) / 10.0);

    float& popularity = game.islandPopularity[i][0];
    if (game.islandModelAge[i] < kSettledModelAge) {
        // A new model draws customers whatever they won.
        ++game.islandModelAge[i];
        popularity = popularity + game.islandDailyMeasure[i][0] / 120.0f + std::pow(2.0f, dayMinutes / 1800.0f);
    } else {
        // An established model loses popularity on days below its base; under
        // the original rules it never gains, under the revised ones it gains
        // on days above it as well, and the day is read by its played seats.
        const bool revised = game.ruleSet == RuleSet::revised;
        const float base = revised ? std::min(game.islandPopularityBase[i], kRevisedPopularityBaseLimit)
                                   : game.islandPopularityBase[i];
        float measure = game.islandDailyMeasure[i][0];
        if (revised) {
            measure = playedSeats > 0 ? saturateSingle(kIslandSeats * playedSatisfaction / playedSeats) : kIslandSeats;
        }
        float d = (measure - base) / 280.0f;
        if (d > 0 && !revised) d = 0;
        popularity += d;
    }
    popularity = limitPopularity(popularity);

    game.dailyExpenses[0] = add32(game.dailyExpenses[0], game.islandExpenses[i][0]);
    game.dailySales[0] = add32(game.dailySales[0], game.islandSales[i][0]);
    game.dayBallsPaidOut = add32(game.dayBallsPaidOut, game.islandDailyBallsOut[i][0]);
    game.dayBallsLent = add32(game.dayBallsLent, game.islandDailyBallsIn[i][0]);
}

}  // namespace

float saturateSingle(double value) {
    if (!(value == value)) return 0.0f;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

float hallAttendance() {
    float attendance = 0;
    for (int i = 0; i < kIslandCount; ++i) attendance += game.islandAttendance[i][0];
    return attendance / static_cast<float>(kIslandCount);
}

float reputationAverage() {
    float sum = 0;
    for (float sample : game.reputationSamples) sum += sample;
    float average = sum / static_cast<float>(kReputationSampleCount);
    if (!(average >= 0.01f)) return 0.01f;  // also NaN
    if (average > 1.2f) return 1.2f;
    return average;
}

void closeDailyAccounts() {
    for (int k = kReputationSampleCount - 1; k >= 1; --k) game.reputationSamples[k] = game.reputationSamples[k - 1];
    shiftHistory(game.reputationLevel);
    shiftHistory(game.dailyExpenses);
    shiftHistory(game.dailySales);
    game.dailySales[0] = 0;
    const int type = openDayIndex(game.dayType);
    const float dayMinutes = static_cast<float>(game.closingMinutes[type] - game.openingMinutes[type]);
    game.dailyExpenses[0] = game.ruleSet == RuleSet::revised ? revisedFixedCost(dayMinutes) : game.dailyFixedCost;
    for (int i = 0; i < kIslandCount; ++i) closeIsland(i, dayMinutes);

    // The share of the customers' money paid back, weighed by the location.
    // Under the revised rules the sample is centred on a fair share: 1 for a
    // busy hall that paid back that share over the week, below 1 for a
    // stingier or emptier one.
    const float w = 1.0f - static_cast<float>(game.locationType) / 10.0f;
    if (game.dayBallsLent > 0) {
        if (game.ruleSet == RuleSet::revised) {
            game.reputationSamples[0] = revisedReputationSample(w);
        } else {
            const double paidBack = static_cast<double>(w) * game.dayBallsPaidOut * game.exchangeRate /
                                    (static_cast<double>(kLendingPrice) * game.dayBallsLent * 10.0);
            game.reputationSamples[0] = saturateSingle(std::pow(3.0, paidBack));
        }
    }
    game.reputationLevel[0] = reputationAverage();

    game.funds += static_cast<double>(static_cast<int64_t>(game.dailySales[0]) - game.dailyExpenses[0]);
}
