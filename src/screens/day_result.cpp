// SPDX-License-Identifier: MIT
// The end-of-day result window: the day's balls and money, and whether to
// write the diagnosis report.
#include "screens/day_result.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "machine/colours.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "screens/advice.h"
#include "screens/background_music.h"
#include "screens/diagnosis_report.h"
#include "screens/guide.h"
#include "screens/pages.h"
#include "texts/report_texts.h"

namespace {

constexpr int kBallsColumn = 35;
constexpr int kMoneyColumn = 50;

// Leaves the text colour set to the given one, so the caller has to put back the colour it wants
// afterwards.
void printValue(int row, int column, int colour, const char* templateText, double value) {
    locate(row, column);
    setTextColour(colour);
    printText(formatUsing(templateText, {value}));
}

void printValues() {
    const double paidOut = game.dayBallsPaidOut;
    const double lent = game.dayBallsLent;
    // Paid-out balls per 100 lent: 9000 paid out of 10000 lent gives 90.0. A day with nothing lent
    // shows 0 instead of dividing by zero.
    const double ratio = lent == 0 ? 0.0 : paidOut / lent * 100.0;
    // Index 0 is today; higher indexes are days further back.
    const double sales = game.dailySales[0];
    const double expenses = game.dailyExpenses[0];
    const double profit = sales - expenses;
    const bool broke = game.funds < 0;
    const int colour = broke ? kPromptText : kWindowText;
    printValue(11, kBallsColumn, colour, "#######", paidOut);
    printValue(12, kBallsColumn, colour, "#######", lent);
    printValue(13, kBallsColumn, colour, "#####.#", ratio);
    printValue(11, kMoneyColumn, colour, "########", sales);
    printValue(12, kMoneyColumn, colour, "########", expenses);
    // Funds below zero turn all six values to the prompt colour. With funds left, a losing day
    // marks the profit alone: sales 300000 less expenses 350000 gives -50000.
    printValue(13, kMoneyColumn, broke || profit < 0 ? kPromptText : kWindowText, "########", profit);
    setTextColour(kWindowText);
}

}  // namespace

void drawDayResultFrame(int autoReportMode) {
    const Frame& f =
        frame(autoReportMode == kNoAutoReport ? ReportFrame::dayResultQuestion : ReportFrame::dayResultAutomatic);
    setTextColour(kWindowText);
    printFrame(f.lines, f.row, f.column);
}

void dayResultWindow() {
    // Outside manual play the window is skipped, except when funds are negative; funds of exactly
    // 0 do not count as negative.
    if (game.funds >= 0 && game.playMode != PlayMode::manual) return;
    stopMusic();
    openWindow(kWindowBackdrop, 10, 22, 16, 59);
    setTextWindow(5, kTextRows);
    drawDayResultFrame(game.autoReportMode);
    printValues();
    // The bar tells why the day won or lost.
    showDayAdvice(game.autoReportMode == kNoAutoReport ? kGuideDayResult : kGuideDayResultAuto);
    if (game.funds < 0) showGuideMessage(bankruptHint());
    // Keys typed ahead are kept: a Y or N typed early answers at once.
    KeyCode key;
    do key = waitKey();
    while (key != "Y" && key != "y" && key != "N" && key != "n");
    // In an automatic mode Y and N both just close the window. A failed write shows its own
    // message and returns, so closing goes on.
    if ((key == "Y" || key == "y") && game.autoReportMode == kNoAutoReport) diagnosisReport(kWriteReport);
    flipPage();
    // Clears while the text window still starts at row 5; the reset comes after.
    clearTextWindow();
    setTextWindow();
}
