// SPDX-License-Identifier: MIT
// The business-format table: exchange rate and the opening hours of the five
// kinds of business day, changed in place with the cursor keys.
#include "screens/business_format.h"

#include <string>
#include <vector>

#include "machine/colours.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "texts/management_texts.h"

namespace {

// Draws the table of rate and hours and lets the player move over its rows, with TAB opening the
// editor of the selected row. The editors write straight into game at each key press, so there is
// no working copy and no way to cancel a change. Instead, the hours editor holds the player until
// the opening time is before the closing time. The highlight colour marks whatever the keys act
// on, and each function restores the plain colour when it moves on.
constexpr int kTop = 9;
constexpr int kLabelColumn = 27;
constexpr int kValueColumn = 40;
constexpr int kClosingColumn = 49;
constexpr int kRowCount = 6;
constexpr int kMinuteStep = 10;

// The order is fixed by the row index: 0 is the rate, and row n is day type n - 1 in the opening
// and closing times. Reordering the labels alone would put them beside the wrong hours.
constexpr ManagementText kRowLabels[kRowCount] = {
    ManagementText::exchangeRateLabel, ManagementText::firstNewDayLabel, ManagementText::secondNewDayLabel,
    ManagementText::thirdNewDayLabel,  ManagementText::weekdayLabel,     ManagementText::holidayLabel,
};

// Row 0 (the rate) sits above the hint line; the day types below it.
int screenRow(int index) { return index == 0 ? kTop + 1 : kTop + 2 + index; }

void showLabel(int index, int colour) { printAt(screenRow(index), kLabelColumn, colour, text(kRowLabels[index])); }

// The rate is stored in tenths, so 25 is shown as 2.5.
void showRate(int colour) {
    printAt(screenRow(0), kValueColumn, colour,
            formatUsing(text(ManagementText::exchangeRateValue), {game.exchangeRate / 10.0f}));
}

void showTime(int dayType, bool closing, int colour) {
    const int minutes = closing ? game.closingMinutes[dayType] : game.openingMinutes[dayType];
    // Only the tens of minutes are passed, as the format supplies the final 0: 570 minutes gives 9
    // and 3, shown as 9:30.
    printAt(screenRow(dayType + 1), closing ? kClosingColumn : kValueColumn, colour,
            formatUsing("##:#0", {minutes / 60, (minutes % 60) / 10}));
}

void editRate() {
    showGuide(kGuideRateEdit);
    for (;;) {
        showRate(kPromptText);
        const KeyCode key = waitKey();
        if (key == kKeyDown) {
            // Stepping below the minimum wraps to the maximum, and Up wraps the other way.
            game.exchangeRate = static_cast<int16_t>(game.exchangeRate > kExchangeRateMin ? game.exchangeRate - 1 : kExchangeRateMax);
        } else if (key == kKeyUp) {
            game.exchangeRate = static_cast<int16_t>(game.exchangeRate < kExchangeRateMax ? game.exchangeRate + 1 : kExchangeRateMin);
        } else if (key == kKeyReturn || key == kKeyEsc || key == kKeyTab) {
            break;
        }
    }
    showRate(kWindowText);
}

// Starts on the opening time; TAB switches between the two times. The edit
// ends (second TAB, Return or Esc) only while opening is before closing.
void editHours(int dayType) {
    bool closing = false;
    showGuide(kGuideHoursEdit);
    for (;;) {
        showTime(dayType, closing, kPromptText);
        const KeyCode key = waitKey();
        // Bound anew on each pass, so the arrow keys change whichever time TAB last selected.
        int16_t& minutes = closing ? game.closingMinutes[dayType] : game.openingMinutes[dayType];
        const bool ordered = game.openingMinutes[dayType] < game.closingMinutes[dayType];
        if (key == kKeyDown) {
            // Both 0 and kDayMinutes can be reached: Down from 0 goes to kDayMinutes, and Up from
            // there returns to 0.
            minutes = static_cast<int16_t>(minutes > 0 ? minutes - kMinuteStep : kDayMinutes);
        } else if (key == kKeyUp) {
            minutes = static_cast<int16_t>(minutes < kDayMinutes ? minutes + kMinuteStep : 0);
        } else if (key == kKeyTab) {
            showTime(dayType, closing, kWindowText);
            closing = !closing;
            // The first TAB moves to the closing time without a check. The second has just turned
            // closing back to false, so it either ends the edit or explains the refusal and
            // continues on the opening time. Equal times are refused as well.
            if (!closing && ordered) break;
            if (!closing) explainRefusal(kRefuseHoursOrder);
        } else if ((key == kKeyReturn || key == kKeyEsc) && ordered) {
            break;
        } else if (key == kKeyReturn || key == kKeyEsc) {
            explainRefusal(kRefuseHoursOrder);
        }
    }
    // Return and Esc can end the edit on either time, so both are redrawn in the plain colour.
    showTime(dayType, false, kWindowText);
    showTime(dayType, true, kWindowText);
}

}  // namespace

void editBusinessFormat() {
    setTextColour(kWindowText);
    const Frame& f = frame(ManagementFrame::businessFormat);
    printFrame(f.lines, f.row, f.column);
    showRate(kWindowText);
    for (int t = 0; t < kOpenDayTypes; ++t) {
        showTime(t, false, kWindowText);
        showTime(t, true, kWindowText);
    }
    int selection = 0;
    for (;;) {
        showLabel(selection, kPromptText);
        // Shown again on each pass because the editors put up guides of their own.
        showGuide(kGuideBusinessFormat);
        const KeyCode key = waitKey();
        if (key == kKeyDown || key == kKeyUp) {
            showLabel(selection, kWindowText);
            // Adding kRowCount - 1 steps back without going negative: Up from row 0 gives (0 + 5)
            // % 6 = 5, the last row.
            selection = (selection + (key == kKeyDown ? 1 : kRowCount - 1)) % kRowCount;
        } else if (key == kKeyTab) {
            if (selection == 0)
                editRate();
            else
                editHours(selection - 1);
        } else if (key == kKeyReturn || key == kKeyEsc) {
            return;
        }
    }
}
