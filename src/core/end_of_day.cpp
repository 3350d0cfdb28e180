// End of a business day: the hall stops, the accounts settle the day.
#include "core/end_of_day.h"

#include "core/csv_log.h"
#include "core/daily_accounts.h"
#include "core/game_state.h"
#include "reports/day_result.h"
#include "reports/diagnosis_report.h"
#include "ui/keyboard.h"

void runEndOfDay() {
    setDayKeyEvents(false);
    game.clockMinutes = static_cast<int16_t>(game.clockMinutes + kStepMinutes);
    closeDailyAccounts();
    appendCsvLine();
    if (reportDueToday()) diagnosisReport(kWriteReport);
    // Shown in manual play or with negative funds; it stops the music itself.
    dayResultWindow();
}
