// The day-by-day figures of --csv=FILE, for balancing and spreadsheets.
#include "core/csv_log.h"

#include <cstdio>

#include "core/daily_accounts.h"
#include "core/game_state.h"
#include "core/run_settings.h"
#include "ui/charset.h"
#include "ui/files.h"
#include "ui/platform.h"

// The columns must stay in the order of the format string in csvDayLine; nothing but this text
// ties the two together.
std::string csvHeaderLine() {
    return "date,dayType,funds,sales,expenses,profit,ballsPaidOut,ballsLent,reputationAverage,attendance,popularity\n";
}

std::string csvDayLine() {
    float attendance = 0;
    float popularity = 0;
    for (int i = 0; i < kIslandCount; ++i) {
        attendance += game.islandAttendance[i][0];
        popularity += game.islandPopularity[i][0];
    }
    attendance /= static_cast<float>(kIslandCount);
    popularity /= static_cast<float>(kIslandCount);
    // The cast widens the operands before the subtraction; casting the finished difference would
    // come too late to stop an overflow.
    const long long profit = static_cast<long long>(game.dailySales[0]) - game.dailyExpenses[0];
    // Measured first: funds near the largest double take over 300 digits.
    const auto format = [&](char* out, size_t size) {
        return std::snprintf(out, size, "%04d-%02d-%02d,%d,%.0f,%ld,%ld,%lld,%ld,%ld,%.6f,%.6f,%.6f\n", game.year,
                             game.month, game.day, game.dayType, game.funds, static_cast<long>(game.dailySales[0]),
                             static_cast<long>(game.dailyExpenses[0]), profit, static_cast<long>(game.dayBallsPaidOut),
                             static_cast<long>(game.dayBallsLent), static_cast<double>(reputationAverage()),
                             static_cast<double>(attendance), static_cast<double>(popularity));
    };
    // With no buffer and size 0, snprintf writes nothing and returns the length without the
    // terminator.
    const int length = format(nullptr, 0);
    if (length <= 0) return {};
    // One byte more for the terminator: a line of 90 characters needs 91 bytes, and the resize
    // below drops the last one.
    std::string line(static_cast<size_t>(length) + 1, '\0');
    format(line.data(), line.size());
    line.resize(static_cast<size_t>(length));
    return line;
}

void appendCsvLine() {
    if (runSettings.csvFile.empty()) return;
    GameFile file;
    const std::string path = utf8ToSjis(runSettings.csvFile);
    bool ok = openGameFile(file, path, FileMode::Append);
    if (ok) {
        const long length = fileLength(file);
        // A negative length counts as a failure, and length 0 puts the header first. The chain
        // stops at the first failure, so no day line follows a header that failed.
        ok = length >= 0 && (length > 0 || writeBytes(file, csvHeaderLine())) && writeBytes(file, csvDayLine());
        // The close stands left of && so that a failed write cannot skip it.
        ok = closeGameFile(file) && ok;
    }
    if (!ok) fatalError(lastFileError());
}
