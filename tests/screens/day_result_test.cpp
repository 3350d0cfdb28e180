// SPDX-License-Identifier: MIT
#include "screens/day_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "../support/day_screen_support.h"
#include "machine/keyboard.h"
#include "machine/screen.h"

using namespace day_screen_test;

namespace {

// Drives the day result window with scripted keys and checks what it draws, what it leaves behind
// and how many report blocks it writes. The fixture sets up a hall with one finished weekday and
// points the report name at its own folder; each test then changes funds, play mode or report mode
// before opening the window. runKeys gives -1 when the window has returned and 3 when it still
// waits for a key, so tests of the drawing end on 3, with the window still open. Screen and game
// state are global and outlast a run, so cases in a loop have to reset what the one before
// changed.
class DayResult : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, but the rows of a loop inside one test share
    // this folder.
    ReportFolder reports;

    void SetUp() override {
        prepareHall();
        game.reportFileName = reports.file();
        game.storeName = std::string(24, ' ');
        game.year = 1995, game.month = 4, game.day = 10;
        game.openingMinutes[openDayIndex(DayType::weekday)] = 600;
        game.closingMinutes[openDayIndex(DayType::weekday)] = 1320;
        game.dayType = DayType::weekday;
        game.funds = 1000;
        // 1234 balls paid out for 1000 lent give the ratio 123.4; sales of 4000 less expenses of
        // 3000 give a profit of 1000.
        game.dayBallsPaidOut = 1234;
        game.dayBallsLent = 1000;
        game.dailySales[0] = 4000;
        game.dailyExpenses[0] = 3000;
        game.musicLineIndex = 5;
    }
    // Whole blocks only: the division drops a remainder, so a partly written block does not count.
    size_t blocksWritten() const { return reports.contents().size() / 1762; }
};

}  // namespace

TEST_F(DayResult, AnswersAndReports) {
    struct Case {
        const char* keys;
        int playMode;
        double funds;
        int autoReportMode;
        bool shown;
        size_t blocks;
    };
    // Funds of exactly 0 are not negative, so automatic play skips the window. The rows with no
    // keys also prove that nothing is read, as a wait would end in 3 instead of -1.
    const Case cases[] = {
        {"y", 0, 1000, 0, true, 1},
        {"Y", 0, 1000, 0, true, 1},
        {"n", 0, 1000, 0, true, 0},
        {"N", 0, 1000, 0, true, 0},
        {"ab<Return><Esc>Y", 0, 1000, 0, true, 1},  // other keys wait on
        {"Y", 0, 1000, 1, true, 0},                 // the automatic report is already written
        {"Y", 0, 1000, 2, true, 0},
        {"Y", 1, -1, 0, true, 1},                   // negative funds: shown in automatic play
        {"Y", 2, -1, 0, true, 1},
        {"", 1, 0, 0, false, 0},
        {"", 2, 1000, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " playMode " + std::to_string(c.playMode));
        // A block left by the row before would be counted again in a row that expects 0.
        std::filesystem::remove(reports.file());
        game.playMode = static_cast<PlayMode>(c.playMode);
        game.funds = c.funds;
        game.autoReportMode = static_cast<int16_t>(c.autoReportMode);
        // A shown window leaves 0 here, so without this the rows that expect an untouched 5 would
        // fail.
        game.musicLineIndex = 5;
        game.displayPage = 0;
        resetScreen();
        // Columns 40 to 43 of row 12 lie inside the frame (rows 10 to 16, columns 22 to 59), so
        // the word survives only if the window never opened.
        locate(12, 40);
        printText("HALL");

        EXPECT_EQ(runKeys(c.keys, dayResultWindow), -1) << "returns after the answer";

        EXPECT_EQ(blocksWritten(), c.blocks);
        EXPECT_EQ(game.musicLineIndex, c.shown ? 0 : 5) << "music stopped when shown";
        EXPECT_EQ(game.displayPage, 0);
        EXPECT_EQ(screen.shownPage, 0);
        EXPECT_EQ(screen.windowTop, 1);
        EXPECT_EQ(screen.windowBottom, kTextRows);
        EXPECT_EQ(bytesAt(12, 40, 4), c.shown ? "    " : "HALL") << "window text cleared";
    }
}

// Y with a report file that cannot be written: the error over the result
// window, a key, and the result window closes onto the hall as it was.
TEST_F(DayResult, AFailedReportIsShownAndTheHallComesBack) {
    // A plain file stands where the path needs a folder, so opening a report below it fails
    // whatever the user's rights.
    const std::string blocked = reports.file();
    test_support::writeHostFile(blocked, "a file where the folder should be");
    game.reportFileName = blocked + "/TEST.KLT";
    game.playMode = PlayMode::manual;
    game.displayPage = 0;
    fillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 5);
    // The copy spans all of page 0; sizeof counts bytes, so the range is right only while a pixel
    // is one byte.
    const std::vector<uint8_t> hall(&screen.pages[0][0][0], &screen.pages[0][0][0] + sizeof screen.pages[0]);

    testing::internal::CaptureStderr();
    EXPECT_EQ(runKeys("Y", dayResultWindow), 3);
    EXPECT_NE(test_support::messageWindowText().find(blocked + "/TEST.KLT: Not a directory"), std::string::npos)
        << test_support::messageWindowText();
    // The first run stopped with both windows up, so the same hall is drawn again before the full
    // run.
    resetScreen();
    game.displayPage = 0;
    fillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 5);
    EXPECT_EQ(runKeys("Y<Return>", dayResultWindow), -1) << "the day goes on";
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(screen.shownPage, 0);
    EXPECT_TRUE(std::equal(hall.begin(), hall.end(), &screen.pages[0][0][0])) << "the hall, without either window";
    for (int row = 1; row <= kTextRows; ++row) EXPECT_EQ(readRow(row), std::string(80, ' ')) << row;
    EXPECT_EQ(readHostFile(blocked), "a file where the folder should be");
}

TEST_F(DayResult, KeysTypedAheadAnswerAtOnce) {
    // The x is passed over and the y behind it answers.
    pushKey("x");
    pushKey("y");
    dayResultWindow();  // no script: a wait for one more key would end the program
    EXPECT_EQ(blocksWritten(), 1u);
}

TEST_F(DayResult, FrameValuesAndColours) {
    struct Case {
        double funds;
        int sales, expenses, autoReportMode;
        const char* profit;
        int valueColour, profitColour;
    };
    // The profit field is eight wide: 3000 - 4500 fills it as "   -1500", while -12345678 needs
    // nine, so it is printed whole behind a %.
    const Case cases[] = {
        {1000, 4000, 3000, 0, "    1000", 0, 0},
        {1000, 3000, 4500, 1, "   -1500", 0, 4},      // a loss: the profit alone red
        {-1, 4000, 3000, 2, "    1000", 4, 4},        // negative funds: all red
        {1000, 0, 12345678, 0, "%-12345678", 0, 4},  // too wide for the field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profit);
        resetScreen();
        game.displayPage = 0;
        game.funds = c.funds;
        game.dailySales[0] = c.sales;
        game.dailyExpenses[0] = c.expenses;
        game.autoReportMode = static_cast<int16_t>(c.autoReportMode);
        // The window waits for the answer after the script is used up.
        EXPECT_EQ(runKeys("", dayResultWindow), 3);
        EXPECT_TEXT_AT(10, 22, "┌─────────────────┐");
        EXPECT_TEXT_AT(11, 22, "│出玉数　");
        EXPECT_TEXT_AT(11, 44, "売上");
        EXPECT_TEXT_AT(12, 22, "│貸玉数");
        EXPECT_TEXT_AT(12, 44, "経費");
        EXPECT_TEXT_AT(12, 58, "│");
        EXPECT_TEXT_AT(14, 22, "│----------------------------------│");
        EXPECT_TEXT_AT(15, 22, c.autoReportMode == 0 ? "│経営診断書を作成しますか？ [Y / N]│"
                                                     : "│[Y]または[N]キーを押して下さい    │");
        EXPECT_TEXT_AT(16, 22, "└─────────────────┘");
        EXPECT_TEXT_AT(11, 35, "   1234");
        EXPECT_TEXT_AT(12, 35, "   1000");
        EXPECT_TEXT_AT(13, 35, "  123.4");
        EXPECT_TEXT_AT(13, 50, c.profit);
        // Column 41 holds the last digit of the seven-wide values that start at column 35.
        for (int row : {11, 12, 13}) {
            EXPECT_EQ(cellColour(row, 41), c.valueColour) << "row " << row;
        }
        EXPECT_EQ(cellColour(11, 57), c.valueColour);
        EXPECT_EQ(cellColour(12, 57), c.valueColour);
        EXPECT_EQ(cellColour(13, 57), c.profitColour);
        EXPECT_EQ(cellColour(11, 24), 0) << "the frame is black";
        // With cells of 8 by 16 pixels counted from 1, the frame's corner is at x 168, y 144; this
        // point, 166 and 143, lies just outside it.
        EXPECT_EQ(shownPixel(8 * 22 - 10, 16 * 10 - 17), 8) << "backdrop outline";
        EXPECT_EQ(shownPixel(8 * 59 - 2, 16 * 16 - 2), 9) << "backdrop fill";
        // The text window is still narrowed while the answer is awaited; after the answer its top
        // is back at 1.
        EXPECT_EQ(screen.windowTop, 5);
    }
}

// With both counts at 0 the ratio would be 0 / 0; the window has to show 0.0 instead.
TEST_F(DayResult, NothingLentShowsZeroRatio) {
    game.dayBallsPaidOut = 0;
    game.dayBallsLent = 0;
    EXPECT_EQ(runKeys("", dayResultWindow), 3);
    EXPECT_TEXT_AT(13, 35, "    0.0");
}
