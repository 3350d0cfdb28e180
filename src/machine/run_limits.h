// SPDX-License-Identifier: MIT
// --days=N: the run ends as "営業終了" does once N date advances have
// happened and the calendar comes to advance the date again.
#pragma once

// days < 0: no limit.
void setDayLimit(int days);
// Called by the calendar at each date advance; ends the program (status 0)
// at the advance after the N-th.
void countDateAdvance();
