// SPDX-License-Identifier: MIT
// The daily accounts: balls into sales and expenses, popularity, attendance,
// satisfaction and the store's reputation, and every history one day on.
#pragma once

// Settles the business day just played (called once by the end of day).
void closeDailyAccounts();
// Mean of the 30 reputation samples, kept within 0.01..1.2.
float reputationAverage();
// The share of the hall's seats taken on the last business day settled: the
// mean of the islands' attendance.
float hallAttendance();

// A double brought into the finite single range (NaN becomes 0), so that a
// huge win raising 3 to a large power saturates instead of becoming infinite.
float saturateSingle(double value);
