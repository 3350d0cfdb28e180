// SPDX-License-Identifier: MIT
// The day-by-day figures of --csv=FILE, for balancing and spreadsheets.
#include "game/csv_log.h"

#include <cerrno>
#include <cstdio>

#include "machine/charset.h"
#include "machine/player_files.h"
#include "machine/windows.h"
#include "rules/daily_accounts.h"
#include "rules/game_state.h"
#include "texts/system_texts.h"
#include "texts/text_format.h"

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
    const long long profit = static_cast<long long>(game.dailySales[0]) - game.dailyExpenses[0];
    // Measured first: funds near the largest double take over 300 digits.
    const auto format = [&](char* out, size_t size) {
        return std::snprintf(out, size, "%04d-%02d-%02d,%d,%.0f,%ld,%ld,%lld,%ld,%ld,%.6f,%.6f,%.6f\n", game.year,
                             game.month, game.day, static_cast<int>(game.dayType), game.funds, static_cast<long>(game.dailySales[0]),
                             static_cast<long>(game.dailyExpenses[0]), profit, static_cast<long>(game.dayBallsPaidOut),
                             static_cast<long>(game.dayBallsLent), static_cast<double>(reputationAverage()),
                             static_cast<double>(attendance), static_cast<double>(popularity));
    };
    const int length = format(nullptr, 0);
    if (length <= 0) return {};
    std::string line(static_cast<size_t>(length) + 1, '\0');
    format(line.data(), line.size());
    line.resize(static_cast<size_t>(length));
    return line;
}

namespace {

std::FILE* csvFile = nullptr;
std::string csvPath;      // UTF-8, as the player named it
bool csvHeaderDue = false;
int csvError = 0;         // the write that stopped the log; 0: none

std::string csvFailure(int error) {
    return csvPath + ": cannot write the CSV file (" + playerOutputError(error) + ")";
}

}  // namespace

std::string openCsvLog(const std::string& utf8Path) {
    closeCsvLog();
    csvPath = utf8Path;
    csvError = 0;
    csvFile = openPlayerOutput(utf8Path, true);
    if (csvFile == nullptr) return csvFailure(errno);
    // A FIFO or a terminal has no length: it gets the header too.
    csvHeaderDue = playerOutputLength(csvFile) <= 0;
    return {};
}

bool closeCsvLog() {
    if (csvFile != nullptr && std::fclose(csvFile) != 0 && csvError == 0) csvError = errno;
    csvFile = nullptr;
    const bool ok = csvError == 0;
    if (!ok) std::fprintf(stderr, "nebo: %s\n", csvFailure(csvError).c_str());
    csvError = 0;
    return ok;
}

void appendCsvLine() {
    if (csvFile == nullptr) return;
    const std::string line = (csvHeaderDue ? csvHeaderLine() : std::string()) + csvDayLine();
    // A FIFO or a terminal has no length, and nothing to cut back.
    const long long wholeLines = playerOutputLength(csvFile);
    if (writePlayerOutput(csvFile, line)) {
        csvHeaderDue = false;
        return;
    }
    // The game goes on without the log: nothing of the store is at stake.
    // The file keeps its whole lines only.
    csvError = errno;
    closePlayerOutputCutBack(csvFile, wholeLines);
    csvFile = nullptr;
    showMessageWindow(textWith(text(SystemText::csvLogStopped), {utf8ToSjis(csvFailure(csvError))}));
}
