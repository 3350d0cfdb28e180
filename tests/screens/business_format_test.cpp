// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/screen_text.h"
#include "rules/game_state.h"
#include "game/program_reset.h"
#include "screens/business_format.h"
#include "machine/charset.h"
#include "machine/key_script.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"

namespace {

using test_support::cellColour;
using test_support::textAt;
using test_support::utf8;

// Edits the exchange rate and the opening hours of five day types through the business format
// window, with typed-ahead keys, and checks the stored values, the text and the colours. Up and
// Down select a row until TAB starts an edit; from then on they change the value. A rate edit ends
// with TAB, Return or Esc, but an edit of the hours ends only while opening is before closing.
// Colour 4 marks the selected row and the value being edited, 0 the rest.
class BusinessFormat : public testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        game.exchangeRate = 25;
        for (int t = 0; t < 5; ++t) {
            // The opening times differ by ten minutes, from 10:00 to 10:40, so an edit or a
            // display of the wrong day type shows up. Closing is 22:00 for all five.
            game.openingMinutes[t] = static_cast<int16_t>(600 + 10 * t);
            game.closingMinutes[t] = 1320;
        }
    }
    void TearDown() override { resetKeyboard(); }

    // Runs the window on the keys typed ahead: -1 when it was left, 3 when
    // it was still waiting for a key after the last one.
    int run(const std::vector<KeyCode>& keys) {
        for (const KeyCode& key : keys) pushKey(key);
        try {
            editBusinessFormat();
        } catch (const ProgramEnd& end) {
            return end.status;
        }
        return -1;
    }
};

TEST_F(BusinessFormat, TableShowsRateAndHoursOfTheFiveDayTypes) {
    // This opening time breaks the even series: 10:30 instead of 10:10, the same as on weekdays.
    // The closing time of 1440 below must show as 24:00, not as 0:00.
    game.openingMinutes[openDayIndex(DayType::secondNewOpening)] = 630;
    game.closingMinutes[openDayIndex(DayType::sundayOrHoliday)] = 1440;
    game.closingMinutes[openDayIndex(DayType::thirdNewOpening)] = 5;  // not a step of ten: shown by its tens
    EXPECT_EQ(run({kKeyEsc}), -1);
    const char* frame[] = {
        "┌──────────────┐",
        "│換金率       2.5 円         │",
        "│（マージン2.8円／換金100円）│",
        "│新装初日     10:00 ～ 22:00 │",
        "│新装２日目   10:30 ～ 22:00 │",
        "│新装３日目   10:20 ～  0:00 │",
        "│平日         10:30 ～ 22:00 │",
        "│日曜祝日     10:40 ～ 24:00 │",
        "└──────────────┘",
    };
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(std::string(frame[i]).size(), 32u) << i;
        EXPECT_EQ(textAt(9 + i, 25, 32), utf8(frame[i])) << "row " << 9 + i;
    }
    EXPECT_EQ(cellColour(10, 27), 4);  // the first row is selected
    EXPECT_EQ(cellColour(12, 27), 0);
    // The label is marked but the value is not, because no edit has been started.
    EXPECT_EQ(cellColour(10, 40), 0);
    EXPECT_EQ(cellColour(9, 25), 0);
}

TEST_F(BusinessFormat, RateStepsAndWrapsBetweenTwoAndFour) {
    struct Case {
        int start;
        std::vector<KeyCode> keys;
        int result;
        const char* shown;
    };
    // The rate is kept in tenths of a yen, from 20 to 40, and steps by one. In the last case 39
    // goes up to 40, wraps to 20 and goes back down to 40; Left and the digit change nothing.
    const Case cases[] = {
        {40, {kKeyUp}, 20, "2.0 円"},
        {20, {kKeyDown}, 40, "4.0 円"},
        {25, {kKeyUp, kKeyUp, kKeyUp}, 28, "2.8 円"},
        {21, {kKeyDown, kKeyDown, kKeyDown}, 39, "3.9 円"},
        {39, {kKeyUp, kKeyUp, kKeyDown, kKeyLeft, "5"}, 40, "4.0 円"},
    };
    // Each of the three keys ends the edit and keeps the new rate, so Esc does not undo it.
    for (const KeyCode& end : {kKeyTab, kKeyReturn, kKeyEsc}) {
        for (const Case& c : cases) {
            SetUp();
            game.exchangeRate = static_cast<int16_t>(c.start);
            // The window opens on the rate row, so a TAB without any selection starts the rate
            // edit.
            std::vector<KeyCode> keys{kKeyTab};
            keys.insert(keys.end(), c.keys.begin(), c.keys.end());
            keys.push_back(end);   // ends the edit
            keys.push_back(kKeyEsc);  // leaves the window
            EXPECT_EQ(run(keys), -1) << c.start;
            EXPECT_EQ(game.exchangeRate, c.result) << c.start;
            EXPECT_EQ(textAt(10, 40, 6), utf8(c.shown)) << c.start;
            EXPECT_EQ(cellColour(10, 40), 0) << c.start;
        }
    }
    // While the rate is edited it is red; the keys then move the rate, not the row.
    SetUp();
    // No key ends this edit, so the window is caught in the middle of it: status 3, with the rate
    // one step down from 25.
    EXPECT_EQ(run({kKeyTab, kKeyDown}), 3);
    EXPECT_EQ(cellColour(10, 40), 4);
    EXPECT_EQ(cellColour(10, 27), 4);
    EXPECT_EQ(game.exchangeRate, 24);
}

TEST_F(BusinessFormat, RowsWrapAndEachEditsItsOwnDayType) {
    struct Case {
        std::vector<KeyCode> select;
        int dayType;
    };
    // There are six selectable rows, the rate and then day types 0 to 4. Up from the rate reaches
    // type 4; of seven Downs the sixth is back on the rate and the seventh on type 0.
    const Case cases[] = {
        {{kKeyDown}, 0},
        {{kKeyDown, kKeyDown, kKeyDown, kKeyDown}, 3},
        {{kKeyUp}, 4},
        {{kKeyUp, kKeyUp}, 3},
        {{kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<KeyCode> keys = c.select;
        // Opening 10 minutes later, closing 20 minutes earlier.
        for (const KeyCode& key : {kKeyTab, kKeyUp, kKeyTab, kKeyDown, kKeyDown, kKeyReturn, kKeyEsc}) keys.push_back(key);
        EXPECT_EQ(run(keys), -1) << c.dayType;
        for (int t = 0; t < 5; ++t) {
            // For day type 3 the opening goes from 630 to 640 and the closing from 1320 to 1300;
            // the other types must keep their values.
            EXPECT_EQ(game.openingMinutes[t], 600 + 10 * t + (t == c.dayType ? 10 : 0)) << c.dayType << " " << t;
            EXPECT_EQ(game.closingMinutes[t], t == c.dayType ? 1300 : 1320) << c.dayType << " " << t;
        }
        EXPECT_EQ(game.exchangeRate, 25);
        // The rate stands on screen row 10 and the margin line on row 11, which cannot be
        // selected, so day type 0 is on row 12.
        const int row = 12 + c.dayType;
        EXPECT_EQ(cellColour(row, 27), 4) << c.dayType;  // the selection stays on the row
        EXPECT_EQ(cellColour(row, 40), 0) << c.dayType;
        EXPECT_EQ(cellColour(row, 49), 0) << c.dayType;
    }
}

TEST_F(BusinessFormat, TimesWrapAtMidnight) {
    struct Case {
        int opening, closing;
        std::vector<KeyCode> keys;  // from the start of the edit
        int openingAfter, closingAfter;
        const char* shown;
    };
    // Both 0 and 1440 are valid times and neighbours in the cycle: Up from 1440 gives 0 and Down
    // from 0 gives 1440. Stepping up and down again therefore returns to 24:00.
    const Case cases[] = {
        {0, 600, {kKeyDown}, 1440, 600, "24:00 ～ 10:00"},  // the edit then stays open
        {1440, 1440, {kKeyUp}, 0, 1440, " 0:00 ～ 24:00"},
        {600, 1430, {kKeyTab, kKeyUp}, 600, 1440, "10:00 ～ 24:00"},
        {600, 1440, {kKeyTab, kKeyUp, kKeyDown}, 600, 1440, "10:00 ～ 24:00"},
        {600, 0, {kKeyTab, kKeyDown}, 600, 1440, "10:00 ～ 24:00"},
    };
    for (const Case& c : cases) {
        SetUp();
        game.openingMinutes[openDayIndex(DayType::weekday)] = static_cast<int16_t>(c.opening);
        game.closingMinutes[openDayIndex(DayType::weekday)] = static_cast<int16_t>(c.closing);
        // Two Ups from the rate row pass Sundays and holidays and reach weekdays; TAB then starts
        // the edit on the opening time.
        std::vector<KeyCode> keys{kKeyUp, kKeyUp, kKeyTab};
        keys.insert(keys.end(), c.keys.begin(), c.keys.end());
        keys.push_back(kKeyReturn);
        keys.push_back(kKeyEsc);
        // The status is not compared because it differs: in the first case opening 24:00 is after
        // closing 10:00, so Return and Esc leave the edit open and the keys run out.
        run(keys);
        EXPECT_EQ(game.openingMinutes[openDayIndex(DayType::weekday)], c.openingAfter) << c.opening << "-" << c.closing;
        EXPECT_EQ(game.closingMinutes[openDayIndex(DayType::weekday)], c.closingAfter) << c.opening << "-" << c.closing;
        EXPECT_EQ(textAt(15, 40, 14), utf8(c.shown)) << c.opening << "-" << c.closing;
    }
}

// Return, Esc and the TAB back to the opening time do not end an edit while
// the opening time is not before the closing time.
TEST_F(BusinessFormat, EditCannotBeLeftUntilOpeningIsBeforeClosing) {
    struct Case {
        const char* what;
        int opening, closing;
        std::vector<KeyCode> keys;  // from the start of the edit
        bool left;
        bool onClosing;  // the time being edited at the end
    };
    // TAB switches between the two times. From the closing time it ends the edit if the hours are
    // in order, otherwise it goes back to the opening time. With 600 raised to 610 against a
    // closing of 610, two TABs thus end on the opening time again; raising the closing to 620 in
    // between lets the second TAB finish.
    const Case cases[] = {
        {"closing 24:00 up to 0:00", 600, 1440, {kKeyTab, kKeyUp, kKeyReturn, kKeyEsc, kKeyTab, kKeyTab, kKeyEsc}, false, true},
        {"then fixed again", 600, 1440, {kKeyTab, kKeyUp, kKeyReturn, kKeyDown, kKeyReturn}, true, false},
        {"equal times", 600, 610, {kKeyUp, kKeyReturn, kKeyEsc, kKeyTab, kKeyTab}, false, false},
        {"equal times, then TAB", 600, 610, {kKeyUp, kKeyTab, kKeyUp}, false, true},
        {"equal fixed on the closing time", 600, 610, {kKeyUp, kKeyTab, kKeyUp, kKeyTab}, true, false},
        {"opening after closing", 1400, 600, {kKeyEsc, kKeyReturn}, false, false},
        {"fine from the start, second TAB", 600, 1320, {kKeyTab, kKeyTab}, true, false},
        {"fine from the start, Esc on closing", 600, 1320, {kKeyTab, kKeyEsc}, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        game.openingMinutes[openDayIndex(DayType::firstNewOpening)] = static_cast<int16_t>(c.opening);
        game.closingMinutes[openDayIndex(DayType::firstNewOpening)] = static_cast<int16_t>(c.closing);
        std::vector<KeyCode> keys{kKeyDown, kKeyTab};
        keys.insert(keys.end(), c.keys.begin(), c.keys.end());
        // Once the edit has ended, Down selects the next row and Esc leaves.
        if (c.left) {
            // If the edit were still open, Down would change a time instead of moving the
            // selection, and the check for the mark on row 13 would fail.
            keys.push_back(kKeyDown);
            keys.push_back(kKeyEsc);
        }
        const int status = run(keys);
        // A case that cannot be left uses up its keys inside the edit, which gives 3.
        EXPECT_EQ(status, c.left ? -1 : 3) << c.what;
        if (c.left) {
            EXPECT_LT(game.openingMinutes[openDayIndex(DayType::firstNewOpening)], game.closingMinutes[openDayIndex(DayType::firstNewOpening)]) << c.what;
            EXPECT_EQ(cellColour(12, 40), 0) << c.what;
            EXPECT_EQ(cellColour(12, 49), 0) << c.what;
            EXPECT_EQ(cellColour(13, 27), 4) << c.what;
        } else {
            // Still editing: the time being edited is red.
            EXPECT_EQ(cellColour(12, 27), 4) << c.what;
            // Column 40 holds the opening time and column 49 the closing time; just one of them is
            // red, which tells where the last TAB left the edit.
            EXPECT_EQ(cellColour(12, c.onClosing ? 49 : 40), 4) << c.what;
            EXPECT_EQ(cellColour(12, c.onClosing ? 40 : 49), 0) << c.what;
        }
    }
}

}  // namespace
