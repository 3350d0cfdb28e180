// End of a business day: the hall stops, the accounts settle the day.
#include "core/end_of_day.h"

#include "core/csv_log.h"
#include "core/daily_accounts.h"
#include "core/game_state.h"
#include "ui/keyboard.h"

void runEndOfDay() {
    setDayKeyEvents(false);
    game.clockMinutes = static_cast<int16_t>(game.clockMinutes + 10);
    closeDailyAccounts();
    appendCsvLine();
    // The automatic diagnosis report (autoReportMode 1 daily, 2 on the day
    // before the regular holiday) is written here.
    // The day result window follows here when funds are below 0 or in manual play.
}
