// SPDX-License-Identifier: MIT
// One business day: the day start and the 10-minute steps from opening to
// closing time.
#pragma once

// Arrival ranges per island, history shift and step limits per slot; shows
// the hall and switches the day's key events on.
void runDayStart();
// Simulates the day until clockMinutes reaches the closing time.
void runBusinessDay();
