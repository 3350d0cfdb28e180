// SPDX-License-Identifier: MIT
// The store's life as the closing window tells it: how long it ran, its
// best funds, and what its last business days did.
#pragma once

#include <cstdint>

// Starts counting the life from today: for a new store (opening true)
// always, for a loaded one only when its save held no life.
void startStoreLife(bool opening);
// After a business day's accounts: one more day, and the highest funds.
void countBusinessDayInLife();

// The business days of the seven-day histories that have accounts, oldest
// to newest; sums in yen.
struct RecentDays {
    int days = 0;           // business days with accounts, at most 7
    int lossDays = 0;       // of them, the days whose expenses passed the sales
    int64_t sales = 0;      // balls lent, 4 yen each
    int64_t payouts = 0;    // balls paid out at the exchange rate
    int64_t fixedCosts = 0; // the rest of the expenses
    int64_t ballsOut = 0, ballsIn = 0;
    float attendanceFirst = 0, attendanceLast = 0;  // the hall's share of seats taken
    float reputationFirst = 0, reputationLast = 0;  // the store's reputation
};
RecentDays recentDays();

// What drove the losses of the recent days, the first that holds.
enum class LossCause {
    payoutsOverSales,    // the balls paid out cost more than the balls lent brought
    fixedCostsUncovered, // the sales less the payouts did not cover the fixed costs
    none,                // the recent days did not lose (or none has accounts)
};
LossCause lossCause(const RecentDays& recent);
