// SPDX-License-Identifier: MIT
#include "screens/closing_window.h"

#include <algorithm>
#include <cmath>

#include "machine/charset.h"
#include "machine/colours.h"
#include "machine/format.h"
#include "machine/glyphs.h"
#include "machine/keyboard.h"
#include "machine/program_end.h"
#include "machine/screen.h"
#include "rules/game_state.h"
#include "rules/store_life.h"
#include "screens/guide.h"
#include "screens/hall_display.h"
#include "screens/pages.h"
#include "screens/quit_question.h"
#include "storage/store_file.h"
#include "texts/closing_texts.h"
#include "texts/hall_texts.h"
#include "texts/text_format.h"

namespace {

// Builds the closing report as a list of text lines, draws it in a box over the hall and runs the
// menu at its foot. closingWindowLines only turns figures from game and recentDays into text;
// drawClosingWindow then places the lines by their position in the list and returns the row where
// the menu starts. The Line enum ties the two together, so a line added to the report needs its
// entry there at the same place. closingWindow keeps asking until the player returns to the hall,
// starts a new store or ends the program; saving leaves the window open.
constexpr int kTopRow = 5;
constexpr int kLeftColumn = 3;
constexpr int kInnerColumns = 72;
constexpr int kTextColumn = kLeftColumn + 3;  // one blank after the side
constexpr int kChoiceColumn = kLeftColumn + 6;
constexpr double kLargestShownRatio = 9999.9;

// The values serve as menu positions as well as choices, so kChoices must keep the same order;
// otherwise Return would act on a different entry from the highlighted one.
enum Choice { save, end, newStore, hall, choiceCount };
constexpr ClosingText kChoices[choiceCount] = {ClosingText::choiceSave, ClosingText::choiceEnd, ClosingText::choiceNewStore,
                                              ClosingText::choiceHall};

// Rows of the window's lines (after the top side), by what they hold.
enum Line { titleLine, blank1, sinceLine, daysLine, highestLine, lastLine, blank2, salesLine, costsLine, trendLine,
            causeLine, blank3, firstChoiceLine };

std::string dateText(int year, int month, int day) {
    // When there is no name for the month, its number takes the name's place in the text.
    const char* name = englishMonth(month);
    return textWith(text(ClosingText::date),
                    {std::to_string(year), std::to_string(month), std::to_string(day), name ? name : std::to_string(month)});
}

// Rounds to the nearest whole percent: 0.126 becomes 13.
std::string percent(double share) { return std::to_string(std::lround(share * 100.0)); }

}  // namespace

// Returns the choices as the last lines, after exactly firstChoiceLine lines of report, whichever
// branch below is taken.
std::vector<std::string> closingWindowLines() {
    std::vector<std::string> lines;
    lines.push_back(text(ClosingText::title));
    lines.push_back("");
    const std::string today = dateText(game.year, game.month, game.day);
    const std::string since = dateText(game.lifeSinceYear, game.lifeSinceMonth, game.lifeSinceDay);
    lines.push_back(textWith(text(game.lifeSinceOpening ? ClosingText::sinceOpening : ClosingText::sinceLoading), {since, today}));
    lines.push_back(textWith(text(ClosingText::businessDays), {std::to_string(game.lifeBusinessDays)}));
    lines.push_back(textWith(text(ClosingText::highestFunds),
                             {groupedNumber(game.lifeHighestFunds), dateText(game.lifeHighestYear, game.lifeHighestMonth, game.lifeHighestDay)}));
    lines.push_back(textWith(text(ClosingText::lastFunds), {groupedNumber(game.funds)}));
    lines.push_back("");
    const RecentDays recent = recentDays();
    if (recent.days == 0) {
        lines.push_back(text(ClosingText::noRecentDays));
        // Blank lines stand in for the costs, trend and cause, so that the choices still begin at
        // firstChoiceLine.
        lines.insert(lines.end(), 3, "");
    } else {
        // With no balls in there is nothing to divide by, and the ratio is shown as 0.
        const double ratio = recent.ballsIn == 0 ? 0.0 : static_cast<double>(recent.ballsOut) / static_cast<double>(recent.ballsIn);
        lines.push_back(textWith(text(ClosingText::recentSales), {std::to_string(recent.days), groupedNumber(static_cast<double>(recent.sales)),
                                                                  groupedNumber(static_cast<double>(recent.payouts + recent.fixedCosts)),
                                                                  std::to_string(recent.lossDays)}));
        lines.push_back(textWith(text(ClosingText::recentCosts),
                                 {groupedNumber(static_cast<double>(recent.payouts)), groupedNumber(static_cast<double>(recent.fixedCosts))}));
        // A ratio beyond any machine's (a day of a few balls lent) stops at four digits.
        const std::string shownRatio = placesText(std::min(ratio * 100.0, kLargestShownRatio), 1);
        lines.push_back(textWith(text(ClosingText::recentTrend),
                                 {shownRatio, percent(recent.attendanceFirst), percent(recent.attendanceLast),
                                  placesText(recent.reputationFirst, 2), placesText(recent.reputationLast, 2)}));
        const LossCause cause = lossCause(recent);
        // LossCause::none ends up as causeLastDays: there were days with accounts, but together
        // they did not lose.
        lines.push_back(text(cause == LossCause::payoutsOverSales      ? ClosingText::causePayouts
                             : cause == LossCause::fixedCostsUncovered ? ClosingText::causeFixedCosts
                                                                       : ClosingText::causeLastDays));
    }
    lines.push_back("");
    for (const ClosingText choice : kChoices) lines.push_back(text(choice));
    return lines;
}

namespace {

// The line cut between characters to the columns and filled with blanks.
std::string padded(const std::string& line, int columns) {
    // The cut can fall a column short when a two-byte character would straddle the limit; the
    // resize then fills the gap with a blank.
    std::string out = charactersWithin(line, static_cast<size_t>(columns));
    out.resize(static_cast<size_t>(columns), ' ');
    return out;
}

// Draws the window over the hall and returns the row of its first choice.
int drawClosingWindow(const std::vector<std::string>& lines) {
    std::string rule;
    // Each box character takes two columns, so 36 of them span the 72 inner columns.
    for (int k = 0; k < kInnerColumns / 2; ++k) rule += kBoxHorizontal;
    std::vector<std::string> frameLines = {kBoxTopLeft + rule + kBoxTopRight};
    for (size_t k = 0; k < lines.size(); ++k) frameLines.push_back(kBoxVertical + std::string(kInnerColumns, ' ') + kBoxVertical);
    frameLines.push_back(kBoxBottomLeft + rule + kBoxBottomRight);
    // The 16 report lines and two rules make 18 rows, so a window starting at row 5 ends at row
    // 22.
    const int bottom = kTopRow + static_cast<int>(frameLines.size()) - 1;
    // The right edge counts both two-column sides: from column 3, 2 + 72 + 2 columns end at column
    // 78.
    openWindow(kWindowBackdrop, kTopRow, kLeftColumn, bottom, kLeftColumn + kInnerColumns + 3);
    setTextWindow(5, kTextRows);
    setTextColour(kWindowText);
    printFrame(frameLines, kTopRow, kLeftColumn);
    for (int k = 0; k < firstChoiceLine; ++k) {
        // The title and the cause stand out whatever they say, the last funds only when they are
        // negative.
        const bool red = k == titleLine || k == causeLine || (k == lastLine && game.funds < 0);
        // The text starts one column inside the frame, so filling 70 of the 72 columns leaves a
        // blank on both sides.
        printAt(kTopRow + 1 + k, kTextColumn, red ? kPromptText : kWindowText, padded(lines[static_cast<size_t>(k)], kInnerColumns - 2));
    }
    const int firstRow = kTopRow + 1 + firstChoiceLine;
    for (int k = 0; k < choiceCount; ++k)
        printAt(firstRow + k, kChoiceColumn, kWindowText, lines[static_cast<size_t>(firstChoiceLine + k)]);
    return firstRow;
}

}  // namespace

ClosingChoice closingWindow() {
    hideCursor();
    redrawHall();
    showStatus({.clock = StatusClock::nameAndDate});
    clearHallArea();
    // Built once for the whole stay in the window; the menu repaints its entries from this list.
    const std::vector<std::string> lines = closingWindowLines();
    const int firstRow = drawClosingWindow(lines);
    int index = 0;
    flushKeyboard();
    for (;;) {
        const std::string& entry = lines[static_cast<size_t>(firstChoiceLine + index)];
        printAt(firstRow + index, kChoiceColumn, kPromptText, entry);
        showGuide(kGuideClosing, text(ClosingText::windowHint));
        const KeyCode key = waitKey();
        if (key == kKeyUp || key == kKeyDown) {
            printAt(firstRow + index, kChoiceColumn, kWindowText, entry);
            // Wraps at both ends: Up from the first entry gives (0 + 3) % 4 = 3, the last one.
            index = (index + (key == kKeyDown ? 1 : choiceCount - 1)) % choiceCount;
            continue;
        }
        // Esc does the same as choosing the hall, wherever the highlight is. Other keys give -1,
        // which matches no choice, and the loop just waits again.
        const int chosen = key == kKeyEsc ? hall : key == kKeyReturn ? index : -1;
        if (chosen == save) {
            // The notice appears only when saveStore reports success; either way the menu goes on.
            if (saveStore()) showGuideNotice(kNoticeSaved, game.storeFileName);
        } else if (chosen == end) {
            if (!mayEndProgram()) continue;  // the player went back to the window
            // The row limits set by drawClosingWindow are lifted first, so that the clearing is
            // not confined to them.
            setTextWindow();
            clearTextWindow();
            endProgram(0);
        } else if (chosen == newStore) {
            // If the player decides against leaving, the loop carries on with the same entry
            // highlighted.
            if (mayLeaveForNewStore()) return ClosingChoice::newStore;
        } else if (chosen == hall) {
            // Here the clearing comes before the limits are lifted, the reverse of the order used
            // when the program ends, so it works within the window's rows.
            flipPage();
            clearTextWindow();
            setTextWindow();
            return ClosingChoice::hall;
        }
    }
}
