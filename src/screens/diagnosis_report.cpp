// SPDX-License-Identifier: MIT
// The diagnosis report: the day's table of islands appended to the store's
// report file, and the viewer that pages through that archive.
#include "screens/diagnosis_report.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "machine/charset.h"
#include "machine/colours.h"
#include "machine/files.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/number_text.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "machine/windows.h"
#include "rules/format_texts.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "screens/pages.h"
#include "texts/hall_texts.h"
#include "texts/language.h"
#include "storage/model_file.h"
#include "texts/report_texts.h"
#include "texts/text_format.h"

namespace {

const char kLineEnd[] = "\r\n";
constexpr int kViewerTopRow = 2;
constexpr int kViewerColumn = 2;

std::string rule() {
    std::string line;
    for (int k = 0; k < kReportLineBytes / 2; ++k) line += kReportRuleCharacter;
    return line;
}

// The last width bytes of the text after width blanks: numbers stand
// right-aligned, and a longer text loses its leading characters.
std::string rightAligned(const std::string& text, int width) {
    const std::string padded = std::string(static_cast<size_t>(width), ' ') + text;
    return padded.substr(padded.size() - static_cast<size_t>(width));
}

std::string number(int64_t value, int width) { return rightAligned(integerText(value), width); }

// Whole characters of the text up to width bytes, padded with blanks to
// exactly width bytes.
std::string fitted(const std::string& text, size_t width) {
    std::string out = charactersWithin(text, width);
    out.resize(width, ' ');
    return out;
}

std::string twoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string timeOfDay(int minutes) { return std::to_string(minutes / 60) + ":" + std::to_string((minutes % 60) / 10); }

// Paid-out balls per 100 lent; 0 when nothing was lent.
float ballRatio(int64_t paidOut, int64_t lent) {
    return lent == 0 ? 0.0f : static_cast<float>(static_cast<double>(paidOut) / static_cast<double>(lent) * 100.0);
}

std::string headingLine() {
    const int type = openDayIndex(game.dayType);
    const int w = game.weekday >= 0 && game.weekday < 7 ? game.weekday : 0;
    const std::string line =
        textWith(kReportHeading, {game.storeName, std::to_string(game.year), twoDigits(game.month), twoDigits(game.day),
                                  game.weekdayName[w], timeOfDay(game.openingMinutes[type]),
                                  timeOfDay(game.closingMinutes[type]), doubleText(game.funds)});
    return fitted(line, kReportLineBytes);
}

std::string islandRow(int i, float& attendanceSum) {
    const int32_t out = game.islandDailyBallsOut[i][0];
    const int32_t in = game.islandDailyBallsIn[i][0];
    const float attendance = game.islandAttendance[i][0] * 100.0f;
    attendanceSum += attendance;
    std::string row = fitted(fitToColumns(14, game.islandModelName[i]), 14);
    row += number(out, 9) + number(in, 9);
    row += rightAligned(formatDecimal(ballRatio(out, in), 1) + "%", 8);
    row += rightAligned(formatDecimal(attendance, 1) + "%", 8);
    row += number(game.islandSales[i][0], 10) + number(game.islandExpenses[i][0], 10);
    row += number(static_cast<int64_t>(game.islandSales[i][0]) - game.islandExpenses[i][0], 10);
    return row;
}

std::string averageRow(float attendanceSum) {
    std::string row = "Average       ";
    row += rightAligned(formatDecimal(static_cast<float>(game.dayBallsPaidOut) / 12.0f, 0), 9);
    row += rightAligned(formatDecimal(static_cast<float>(game.dayBallsLent) / 12.0f, 0), 9);
    row += "   ---- ";
    row += rightAligned(formatDecimal(attendanceSum / 12.0f, 1) + "%", 8);
    row += kReportExpensesNote;
    return row;
}

std::string totalRow() {
    std::string row = "Total         ";
    row += number(game.dayBallsPaidOut, 9) + number(game.dayBallsLent, 9);
    row += rightAligned(formatDecimal(ballRatio(game.dayBallsPaidOut, game.dayBallsLent), 1) + "%   ---- ", 16);
    row += number(game.dailySales[0], 10) + number(game.dailyExpenses[0], 10);
    row += number(static_cast<int64_t>(game.dailySales[0]) - game.dailyExpenses[0], 10);
    return row;
}

// Appends the block whole: a write that fails part of the way cuts the file
// back, so that no half block puts the older ones off their places. A
// missing report folder is made; any other failure is shown and the day
// goes on.
void writeReport() {
    const std::string block = reportBlock();
    if (makeFolderOfFile(game.reportFileName)) {
        if (!game.reportStartsAfresh) {
            if (appendWhole(game.reportFileName, block)) return;
        } else if (writeFileSafely(game.reportFileName, block)) {
            // A new store that took over another store's file name: its first
            // report replaces the old archive, which stays whole if that fails.
            game.reportStartsAfresh = false;
            return;
        }
    }
    showMessageWindow(textWith(text(ReportText::reportNotWritten), {lastFileError()}));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One or two digits: a month's or a day's number.
bool isShortNumber(const std::string& text) {
    return !text.empty() && text.size() <= 2 && isDigit(text[0]) && isDigit(text.back());
}

// Takes the text of line from at to the next place, at a character's start,
// where end stands, and moves at past end; false when end does not follow.
bool takeUntil(const std::string& line, size_t& at, std::string_view end, std::string& taken) {
    for (size_t i = at; i < line.size(); i += static_cast<size_t>(charLength(line, i))) {
        if (line.compare(i, end.size(), end) == 0) {
            taken = line.substr(at, i - at);
            at = i + end.size();
            return true;
        }
    }
    return false;
}

// The fixed texts of the heading's pattern: pieces[k] stands after its
// placeholder {k}, pieces[0] before {1}.
std::vector<std::string> headingPieces() {
    const std::string pattern = kReportHeading;
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < pattern.size();) {
        const size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string::npos) {
            pieces.emplace_back();
            i = close + 1;
            continue;
        }
        const size_t length = static_cast<size_t>(charLength(pattern, i));
        pieces.back().append(pattern, i, length);
        i += length;
    }
    return pieces;
}

// The stored heading in the language in use: its fields read back between
// the fixed texts of the writer's pattern (the year is the four digits
// before its mark, since a store's name may end in digits); a heading not
// of that form, cut short say, is shown as stored.
std::string shownHeading(const std::string& stored) {
    static const std::vector<std::string> pieces = headingPieces();
    constexpr size_t kFields = 8;  // store, year, month, day, weekday, opening, closing, funds
    if (pieces.size() != kFields + 1 || !pieces[0].empty() || !pieces[1].empty() || pieces[2].empty()) return stored;
    std::string line = stored;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    for (size_t p = 0; p < line.size(); p += static_cast<size_t>(charLength(line, p))) {
        if (p < 4 || line.compare(p, pieces[2].size(), pieces[2]) != 0) continue;
        if (!isDigit(line[p - 4]) || !isDigit(line[p - 3]) || !isDigit(line[p - 2]) || !isDigit(line[p - 1])) continue;
        std::string field[kFields + 1];
        field[1] = line.substr(0, p - 4);
        field[2] = line.substr(p - 4, 4);
        size_t at = p + pieces[2].size();
        size_t k = 3;
        while (k < kFields && takeUntil(line, at, pieces[k], field[k])) ++k;
        if (k < kFields) continue;
        field[kFields] = line.substr(at);
        const std::string& month = field[3];
        if (!isShortNumber(month) || !isShortNumber(field[4])) continue;
        const char* monthName = englishMonth(std::stoi(month));
        const char* weekdayName = nullptr;
        for (int d = 0; d < 7; ++d)
            if (field[5] == kWeekdayNames[d]) weekdayName = englishWeekday(d);
        const std::string shown = textWith(text(ReportText::reportHeading),
                                           {field[1], field[2], monthName ? monthName : month, field[4],
                                            weekdayName ? weekdayName : field[5], field[6], field[7], field[8]});
        return fitted(shown, kReportLineBytes);
    }
    return stored;
}

// A line of a stored block as the viewer shows it: the block's fixed texts,
// which are Japanese in every file, in the language in use.
std::string shownLine(int index, const std::string& stored) {
    if (textLanguage() == Language::japanese) return stored;
    if (index == 1) return shownHeading(stored);
    if (stored == kReportColumnLabels) return text(ReportText::reportColumnLabels);
    const std::string_view note = kReportExpensesNote;
    if (stored.size() == static_cast<size_t>(kReportLineBytes) &&
        stored.compare(stored.size() - note.size(), note.size(), note) == 0)
        return stored.substr(0, stored.size() - note.size()) + text(ReportText::reportExpensesNote);
    return stored;
}

// Rows 2-24: the block that starts at the 1-based byte position.
// The block's lines of the islands, one each after the rules, the heading and
// the column labels; a row starts with its model name in 14 columns.
constexpr int kFirstIslandLine = 5;
constexpr int kIslandNameColumns = 14;

// Rows 2-24: the block that starts at the 1-based byte position. A model
// name as written is shown in the language in use; the file keeps it.
void showBlock(GameFile& file, long position) {
    clearTextWindow();
    seekFile(file, position - 1);
    std::string line;
    for (int k = 0; k < kReportBlockLines && readLine(file, line); ++k) {
        if (k >= kFirstIslandLine && k < kFirstIslandLine + kIslandCount && line.size() >= kIslandNameColumns)
            line = shownModelName(line.substr(0, kIslandNameColumns), kIslandNameColumns) +
                   line.substr(kIslandNameColumns);
        locate(kViewerTopRow + k, kViewerColumn);
        printText(fitted(shownLine(k, line), kReportLineBytes + 1));
    }
}

void viewReports() {
    // The old archive under the store's file name is not this store's.
    if (game.reportStartsAfresh) {
        refuse(kRefuseNoReports);
        return;
    }
    int attribute = 0, counter = 0;
    const bool found = !findFile(game.reportFileName, attribute, sharedSearchBuffer.data(), counter).empty();
    GameFile file;
    // A file shorter than one block holds no report to show.
    if (!found || !openGameFile(file, game.reportFileName, FileMode::Read)) {
        refuse(kRefuseNoReports);
        return;
    }
    const long length = fileLength(file);
    if (length < kReportBlockBytes) {
        closeGameFile(file);
        refuse(kRefuseNoReports);
        return;
    }
    const int page = hiddenPage();
    setDrawPage(page);
    setTextWindow(kViewerTopRow, kTextRows);
    clearTextWindow();
    clearPage(page);
    showPage(page);

    const long last = length - (kReportBlockBytes - 1);
    long position = last;
    setTextColour(kWindowText);
    showBlock(file, position);
    showGuide(kGuideReports);
    for (;;) {
        const KeyCode key = waitKey();
        if (key == kKeyUp && position - kReportBlockBytes >= 1) {
            position -= kReportBlockBytes;
            showBlock(file, position);
        } else if (key == kKeyDown && position < last) {
            position += kReportBlockBytes;
            showBlock(file, position);
        } else if (key == kKeyEsc) {
            break;
        }
    }
    closeGameFile(file);
    clearTextWindow();
    setTextWindow();
    flipPage();
}

}  // namespace

std::string reportBlock() {
    const std::string ruleLine = rule() + kLineEnd;
    std::string block = ruleLine + headingLine() + kLineEnd + ruleLine;
    block += kReportColumnLabels;
    block += kLineEnd + ruleLine;
    float attendanceSum = 0;
    for (int i = 0; i < kIslandCount; ++i) block += islandRow(i, attendanceSum) + kLineEnd;
    block += ruleLine + averageRow(attendanceSum) + kLineEnd;
    block += ruleLine + totalRow() + kLineEnd;
    block += ruleLine + kLineEnd;
    return block;
}

bool reportDueToday() {
    if (game.autoReportMode == kDailyAutoReport) return true;
    if (game.autoReportMode == kWeeklyAutoReport) return game.weekday == (game.regularHoliday + 6) % 7;
    return false;
}

void diagnosisReport(int mode) {
    if (mode == kWriteReport)
        writeReport();
    else
        viewReports();
}
