// SPDX-License-Identifier: MIT
// Why the business day just settled won or lost, and where the funds go at
// the last days' pace: worked out from the accounts' histories alone, under
// the store's rule set, for the day result to tell.
#pragma once

#include <cstdint>

// What decided the day, first match: a profit; the paid-out balls cost more
// to exchange than the lent balls brought in (the ball ratio above its
// break-even); the customers fell away against the day before; the margin
// of the balls did not reach the fixed cost.
enum class DayOutcome { won, ballRatio, attendance, fixedCost };

// The islands whose balls lost most, at most this many.
constexpr int kWorstIslandsShown = 2;
// The funds count as running out soon when the last days' pace takes them
// below zero within this many business days (two weeks of six open days).
constexpr int kWarningBusinessDays = 12;
// Attendance counts as fallen below this share of the day before.
constexpr float kAttendanceFall = 0.9f;

struct DayExplanation {
    DayOutcome outcome = DayOutcome::won;
    int64_t profit = 0;     // sales minus expenses of the day (yen)
    int64_t ballMargin = 0; // sales minus the exchange of the paid-out balls (yen)
    int32_t fixedCost = 0;  // the day's fixed cost under the store's rules (yen)
    double ballRatio = 0;   // balls paid out per ball lent; 0 when none was lent
    double breakEvenRatio = 0;  // the ratio at which the balls' margin is 0, at the day's rate
    int exchangeRate = 0;       // tenths of a yen per ball
    float attendance = 0;       // the hall's mean attendance of the day
    float attendanceBefore = 0; // and of the business day before
    bool hasDayBefore = false;  // the histories hold a business day before this one
    int worstIslands[kWorstIslandsShown] = {};  // islands whose balls lost, most lost first
    int64_t worstIslandLoss[kWorstIslandsShown] = {};  // what each lost (yen, above 0)
    int worstIslandCount = 0;
    int trendDays = 0;          // the business days of the histories (1 ... 7)
    double trendPerDay = 0;     // their mean profit (yen)
    int daysLeft = -1;          // business days until the funds go below zero at that pace; -1 when they do not fall
    bool fundsWarning = false;  // the funds go below zero within kWarningBusinessDays
};

// The day held in the histories' entry 0, as closeDailyAccounts left it;
// reads the game state only.
DayExplanation explainDay();
