// SPDX-License-Identifier: MIT
// The daily accounts: balls into sales and expenses, popularity, attendance,
// satisfaction and the store's reputation, and every history one day on.
#pragma once

#include <cstdint>

// Settles the business day just played (called once by the end of day).
void closeDailyAccounts();
// Mean of the 30 reputation samples, kept within 0.01..1.2.
float reputationAverage();
// The open minutes of a day of the type dayType holds.
float openMinutesOfDay();
// The fixed cost of a business day of the type dayType holds, under the
// store's rule set (yen): what the accounts charge before any ball.
int32_t dayFixedCost();
// The ratio of balls paid out to balls lent at which the exchange of the
// paid-out balls (with its margin) costs what the lent balls brought in, at
// an exchange rate in tenths of a yen; 0 for a rate of 0 or below.
double breakEvenBallRatio(int exchangeRate);
// The share of the hall's seats taken on the last business day settled: the
// mean of the islands' attendance.
float hallAttendance();

// A double brought into the finite single range (NaN becomes 0), so that a
// huge win raising 3 to a large power saturates instead of becoming infinite.
float saturateSingle(double value);
