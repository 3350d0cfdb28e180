// SPDX-License-Identifier: MIT
#include "rules/day_explanation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "rules/daily_accounts.h"
#include "rules/game_state.h"

namespace {

// A business day has an entry in the store's histories: the accounts charge
// at least the fixed cost, so an entry never played holds zero twice.
bool dayPlayed(int k) { return game.dailySales[k] != 0 || game.dailyExpenses[k] != 0; }

// Islands without machines stay in the divisor, so they pull the mean down.
float meanAttendance(int k) {
    float sum = 0;
    for (int i = 0; i < kIslandCount; ++i) sum += game.islandAttendance[i][k];
    return sum / static_cast<float>(kIslandCount);
}

// The equipped islands whose balls lost (exchange above sales), most lost
// first, the lower island first between equal losses.
void findWorstIslands(DayExplanation& e) {
    std::array<std::pair<int64_t, int>, kIslandCount> losing{};
    int count = 0;
    for (int i = 0; i < kIslandCount; ++i) {
        // Widened before subtracting, so the difference of two 32-bit amounts cannot overflow.
        const int64_t loss = static_cast<int64_t>(game.islandExpenses[i][0]) - game.islandSales[i][0];
        if (game.islandMachineType[i] != 0 && loss > 0) losing[static_cast<size_t>(count++)] = {loss, i};
    }
    // Only the first count entries are filled. They were added in island order, which the stable
    // sort keeps between equal losses.
    std::stable_sort(losing.begin(), losing.begin() + count,
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    e.worstIslandCount = std::min(count, kWorstIslandsShown);
    for (int k = 0; k < e.worstIslandCount; ++k) {
        e.worstIslandLoss[k] = losing[static_cast<size_t>(k)].first;
        e.worstIslands[k] = losing[static_cast<size_t>(k)].second;
    }
}

void findTrend(DayExplanation& e) {
    double sum = 0;
    for (int k = 0; k < kHistoryDays; ++k) {
        // Unplayed entries are left out of both the sum and the divisor, so a new store's mean is
        // not diluted.
        if (!dayPlayed(k)) continue;
        sum += static_cast<double>(game.dailySales[k]) - game.dailyExpenses[k];
        ++e.trendDays;
    }
    if (e.trendDays == 0) return;
    e.trendPerDay = sum / e.trendDays;
    // Without a falling trend daysLeft stays -1 and fundsWarning false; this also keeps a zero out
    // of the division below.
    if (!(e.trendPerDay < 0)) return;
    if (game.funds < 0) {
        e.daysLeft = 0;
    } else {
        // Whole days the funds can cover: 1,000,000 yen at -300,000 a day gives 3.33, so 3.
        const double days = std::floor(game.funds / -e.trendPerDay);
        // Capped before the cast, since a tiny mean loss can give a quotient too large for int.
        e.daysLeft = days > 9999 ? 9999 : static_cast<int>(days);
    }
    e.fundsWarning = e.daysLeft < kWarningBusinessDays;
}

}  // namespace

DayExplanation explainDay() {
    DayExplanation e;
    e.exchangeRate = game.exchangeRate;
    e.profit = static_cast<int64_t>(game.dailySales[0]) - game.dailyExpenses[0];
    // Depends on game.dayType still being that of the settled day.
    e.fixedCost = dayFixedCost(game.dayType);
    // Expenses include the fixed cost, so adding it back leaves the balls' result: a profit of
    // -200,000 with a fixed cost of 500,000 gives 300,000.
    e.ballMargin = e.profit + e.fixedCost;
    e.ballRatio = game.dayBallsLent > 0 ? static_cast<double>(game.dayBallsPaidOut) / game.dayBallsLent : 0.0;
    e.breakEvenRatio = breakEvenBallRatio(game.exchangeRate);
    e.attendance = meanAttendance(0);
    e.hasDayBefore = dayPlayed(1);
    if (e.hasDayBefore) e.attendanceBefore = meanAttendance(1);
    findWorstIslands(e);
    findTrend(e);

    // The order matters: past the first two tests the balls earned something, but less than the
    // fixed cost. Attendance falling from 0.50 to 0.44 is then blamed, being under 0.45; 0.46
    // leaves the fixed cost.
    if (e.profit >= 0)
        e.outcome = DayOutcome::won;
    else if (e.ballMargin < 0)
        e.outcome = DayOutcome::ballRatio;
    else if (game.dayBallsLent == 0 || (e.hasDayBefore && e.attendance < e.attendanceBefore * kAttendanceFall))
        e.outcome = DayOutcome::attendance;
    else
        e.outcome = DayOutcome::fixedCost;
    return e;
}
