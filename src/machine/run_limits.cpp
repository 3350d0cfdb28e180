// SPDX-License-Identifier: MIT
#include "machine/run_limits.h"

#include "machine/program_end.h"

namespace {

// Tests the limit before counting: with 2 set, two date advances pass and the third ends the
// program.
int dayLimit = -1;
int dateAdvances = 0;

}  // namespace

void setDayLimit(int days) {
    dayLimit = days;
    dateAdvances = 0;
}

void countDateAdvance() {
    if (dayLimit >= 0 && dateAdvances >= dayLimit) endProgram(0);
    ++dateAdvances;
}
