// SPDX-License-Identifier: MIT
#include "rules/store_life.h"

#include "rules/game_state.h"

// Keeps the start date, day count and funds peak of the store's life in game, and condenses the
// daily histories into totals and a cause of loss. The start has to be recorded before days are
// counted, because each day's funds are compared with the peak set here. lossCause works only from
// the totals that recentDays returns.
void startStoreLife(bool opening) {
    // A new store counts afresh; a loaded one goes on with the life its save held.
    if (!opening && game.lifeSinceYear != 0) return;
    game.lifeSinceYear = game.year;
    game.lifeSinceMonth = game.month;
    game.lifeSinceDay = game.day;
    game.lifeSinceOpening = opening;
    game.lifeBusinessDays = 0;
    game.lifeHighestFunds = game.funds;
    game.lifeHighestYear = game.year;
    game.lifeHighestMonth = game.month;
    game.lifeHighestDay = game.day;
}

void countBusinessDayInLife() {
    if (game.lifeBusinessDays < INT32_MAX) ++game.lifeBusinessDays;
    // A tie keeps the earlier date, since only higher funds replace the peak.
    if (game.funds > game.lifeHighestFunds) {
        game.lifeHighestFunds = game.funds;
        game.lifeHighestYear = game.year;
        game.lifeHighestMonth = game.month;
        game.lifeHighestDay = game.day;
    }
}

namespace {

float hallAttendanceOn(int d) {
    float sum = 0;
    for (int i = 0; i < kIslandCount; ++i) sum += game.islandAttendance[i][d];
    return sum / kIslandCount;
}

}  // namespace

RecentDays recentDays() {
    RecentDays r;
    // A day without accounts (before the store's first days) has neither
    // sales nor expenses.
    int oldest = -1;
    for (int d = 0; d < kHistoryDays; ++d) {
        if (game.dailySales[d] == 0 && game.dailyExpenses[d] == 0) continue;
        // Index 0 is the newest day, so the last index stored by this rising loop is the oldest
        // day with accounts.
        oldest = d;
        ++r.days;
        if (game.dailyExpenses[d] > game.dailySales[d]) ++r.lossDays;
        r.sales += game.dailySales[d];
        int64_t payouts = 0;
        for (int i = 0; i < kIslandCount; ++i) {
            payouts += game.islandExpenses[i][d];
            r.ballsOut += game.islandDailyBallsOut[i][d];
            r.ballsIn += game.islandDailyBallsIn[i][d];
        }
        r.payouts += payouts;
        // Expenses of 500 with island payouts of 380 add 120 here.
        r.fixedCosts += game.dailyExpenses[d] - payouts;
    }
    if (oldest < 0) return r;
    r.attendanceFirst = hallAttendanceOn(oldest);
    r.attendanceLast = hallAttendanceOn(0);
    r.reputationFirst = game.reputationLevel[oldest];
    r.reputationLast = game.reputationLevel[0];
    return r;
}

LossCause lossCause(const RecentDays& recent) {
    // Breaking even is no loss. Sales of 100 against payouts of 80 and fixed costs of 30 pass both
    // tests and end as fixedCostsUncovered.
    if (recent.days == 0 || recent.sales >= recent.payouts + recent.fixedCosts) return LossCause::none;
    if (recent.payouts > recent.sales) return LossCause::payoutsOverSales;
    return LossCause::fixedCostsUncovered;
}
