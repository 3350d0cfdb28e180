// SPDX-License-Identifier: MIT
// End of a business day: the hall stops, the accounts settle the day.
#include "game/end_of_day.h"

#include "game/csv_log.h"
#include "rules/daily_accounts.h"
#include "rules/game_state.h"
#include "rules/store_life.h"
#include "screens/day_result.h"
#include "screens/diagnosis_report.h"
#include "machine/keyboard.h"

void runEndOfDay() {
    setDayKeyEvents(false);
    game.clockMinutes = static_cast<int16_t>(game.clockMinutes + kStepMinutes);
    closeDailyAccounts();
    countBusinessDayInLife();
    appendCsvLine();
    if (reportDueToday()) diagnosisReport(kWriteReport);
    // Shown in manual play or with negative funds; it stops the music itself.
    dayResultWindow();
}
