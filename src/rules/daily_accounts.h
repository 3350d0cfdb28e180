// SPDX-License-Identifier: MIT
// The daily accounts: balls into sales and expenses, popularity, attendance,
// satisfaction and the store's reputation, and every history one day on.
#pragma once

#include <cstdint>

#include "rules/game_codes.h"

// Settles the business day just played (called once by the end of day).
void closeDailyAccounts();
// Mean of the 30 reputation samples, kept within 0.01..1.2.
float reputationAverage();
// The open minutes of a day of the day type.
float openMinutesOfDay(DayType dayType);
// The ratio of balls paid out to balls lent at which the exchange of the
// paid-out balls (with its margin) costs what the lent balls brought in, at
// an exchange rate in tenths of a yen; 0 for a rate of 0 or below. A hall
// whose ratio stays above it loses money on every ball before the fixed cost
// is paid.
double breakEvenBallRatio(int exchangeRate);
// The share of the hall's seats taken on the last business day settled: the
// mean of the islands' attendance.
float hallAttendance();

// A double brought into the finite single range (NaN becomes 0), so that a
// huge win raising 3 to a large power saturates instead of becoming infinite.
float saturateSingle(double value);

// The fixed cost of a business day of the day type under the store's rule
// set, in yen: the data file's under the original rules; under the revised
// ones their own, with the cost of the day's open hours beyond or short of
// the standard ones.
int32_t dayFixedCost(DayType dayType);
// The factor the exchange's margin puts on the yen paid for the balls.
float exchangeMargin();
// Yen one ball paid out costs at the store's exchange rate, with the margin.
double exchangeCostPerBall();
// The ratio at which ballsLent balls at the store's exchange rate also carry
// the fixed cost of a day of the day type; 0 when they cannot (no balls, or
// a cost above their price).
double breakEvenWithFixedCost(int64_t ballsLent, DayType dayType);
