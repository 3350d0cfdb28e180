// SPDX-License-Identifier: MIT
#include "screens/hall_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include "../support/hall_layout.h"
#include "../support/screen_text.h"
#include "game/program_reset.h"
#include "machine/screen.h"
#include "rules/business_day.h"
#include "rules/game_state.h"
#include "texts/language.h"

namespace {

constexpr int kMarkColour = 12, kCursorColour = 14, kCursorOffColour = 13, kIslandColour = 10;
constexpr int kLampInside = 6;

// Machine picture k: filled with colour k + 1, with a lamp of colour 6
// inside a colour-8 outline around (13, 14).
std::vector<uint8_t> machinePixels(int k) {
    std::vector<uint8_t> pixels(40 * 74, static_cast<uint8_t>(k + 1));
    for (int y = 10; y <= 18; ++y)
        for (int x = 9; x <= 17; ++x)
            pixels[y * 40 + x] = (y == 10 || y == 18 || x == 9 || x == 17) ? 8 : kLampInside;
    return pixels;
}

template <size_t N>
void setBlock(std::array<int16_t, N>& to, int width, int height, const std::vector<uint8_t>& pixels) {
    std::vector<int16_t> block = makeImageBlock(width, height, pixels);
    ASSERT_EQ(block.size(), N);
    std::copy(block.begin(), block.end(), to.begin());
}

class HallDisplay : public testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        test_support::layOutStandardHall();
        test_support::numberSlots();
        for (int k = 0; k < 5; ++k) setBlock(game.machineImage[k], 40, 74, machinePixels(k));
        setBlock(game.stateMarkImage, 8, 5, std::vector<uint8_t>(40, kMarkColour));
        setBlock(game.cursorImage, 40, 6, std::vector<uint8_t>(240, kCursorColour));
        setBlock(game.cursorOffImage, 40, 6, std::vector<uint8_t>(240, kCursorOffColour));
        setBlock(game.islandImage, 16, 59, std::vector<uint8_t>(16 * 59, kIslandColour));
        game.showMachineStates = 1;
        game.weekdayName = {"月", "火", "水", "木", "金", "土", "日"};
        game.islandMachineType.fill(1);  // every island equipped: drawn with its pictures as they are
    }

    static int pixel(int x, int y) { return readPoint(screen.shownPage, x, y); }
    static int lampPixel(int n) { return pixel(game.slotX[n] + 13, game.slotY[n] + 14); }
    static void expectText(int row, int column, const std::string& expected) {
        EXPECT_EQ(test_support::bytesAt(row, column, static_cast<int>(expected.size())), expected)
            << "row " << row << " column " << column;
    }
};

}  // namespace

TEST_F(HallDisplay, SlotPositionsOnTheirPages) {
    struct Case {
        int slot, page, x, y;
    };
    const Case cases[] = {{0, 0, 32, 70}, {14, 0, 592, 70}, {59, 0, 592, 310}, {60, 1, 32, 70}, {179, 2, 592, 310}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        game.slotOccupant.fill(0);
        game.slotOccupant[c.slot] = 3;
        game.hallPage = static_cast<int16_t>(c.page);
        redrawHall();
        EXPECT_EQ(pixel(c.x, c.y), 4);            // kind 3 is colour 4
        EXPECT_EQ(pixel(c.x + 39, c.y + 73), 4);
        EXPECT_NE(pixel(c.x - 1, c.y), 4);
        EXPECT_NE(pixel(c.x, c.y - 1), 4);
        EXPECT_EQ(pixel(c.x + 32, c.y + 66), 4);  // no box marker
        EXPECT_EQ(game.slotShownOccupant[c.slot], 3);
        EXPECT_EQ(pixel(16, c.y), kIslandColour);
    }
    // A customer playing from a box: the kind's picture and the marker.
    game.slotOccupant[179] = 6;
    redrawHall();
    EXPECT_EQ(pixel(592, 310), 3);
    EXPECT_EQ(pixel(592 + 32, 310 + 66), kMarkColour);
    EXPECT_EQ(pixel(592 + 39, 310 + 70), kMarkColour);
}

TEST_F(HallDisplay, RedrawFlipsPagesAndClearsTheOldPicture) {
    game.displayPage = 0;
    drawPoint(5, 5, 11);
    setDrawPage(1);
    drawPoint(5, 5, 11);
    redrawHall();
    EXPECT_EQ(game.displayPage, 1);
    EXPECT_EQ(screen.shownPage, 1);
    EXPECT_EQ(screen.drawPage, 1);
    EXPECT_EQ(pixel(5, 5), 0);
    EXPECT_EQ(pixel(32, 70), 1);  // vacant machine
    redrawHall();
    EXPECT_EQ(game.displayPage, 0);
}

// An island without machines is drawn faded, every other pixel of its
// vacant machines (a checkerboard) left to the floor, its island end as
// ever; an equipped island shows its pictures pixel for pixel, whatever the
// islands around it hold, on every page.
TEST_F(HallDisplay, IslandsWithoutMachinesAreDrawnFaded) {
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        game.hallPage = static_cast<int16_t>(page);
        for (int i = 0; i < kIslandCount; ++i) game.islandMachineType[i] = i % 2 == 0 ? 1 : 0;
        game.slotOccupant[page * 60 + 5] = 2;  // a customer on an equipped island
        redrawHall();
        for (int row = 0; row < 4; ++row) {
            const int island = page * 4 + row;
            const bool empty = island % 2 == 1;
            const int first = island * kSlotsPerIsland;
            for (int n = first; n < first + kSlotsPerIsland; ++n) {
                const int kind = game.slotOccupant[n];
                const std::vector<uint8_t> picture = machinePixels(kind);
                int floor = 0, drawn = 0;
                for (int y = 0; y < 74; ++y) {
                    for (int x = 0; x < 40; ++x) {
                        const int shown = pixel(game.slotX[n] + x, game.slotY[n] + y);
                        const int own = picture[static_cast<size_t>(y * 40 + x)];
                        if (empty && (x + y) % 2 == 0) {
                            floor += shown == 0;
                        } else {
                            drawn += shown == own;
                        }
                    }
                }
                EXPECT_EQ(drawn, empty ? 40 * 74 / 2 : 40 * 74) << "slot " << n;
                EXPECT_EQ(floor, empty ? 40 * 74 / 2 : 0) << "slot " << n;
            }
            EXPECT_EQ(pixel(16, game.slotY[first]), kIslandColour) << "island end of row " << row;
        }
    }
}

TEST_F(HallDisplay, LampSequence) {
    const int n = 20;  // page 0
    redrawHall();
    EXPECT_EQ(lampPixel(n), kLampInside);
    // Jackpot with 確変 afterwards: one step of flash, then lit.
    game.slotLamp[n] = 4;
    const int expected4[] = {15, 7, 7};
    for (int colour : expected4) {
        updateSlot(n, drawSlot);
        EXPECT_EQ(lampPixel(n), colour);
        EXPECT_EQ(game.slotLamp[n], 3);
    }
    // Plain jackpot: one step of flash, then off.
    game.slotLamp[n] = 2;
    const int expected2[][2] = {{15, 1}, {9, 0}, {9, 0}};
    for (const auto& step : expected2) {
        updateSlot(n, drawSlot);
        EXPECT_EQ(lampPixel(n), step[0]);
        EXPECT_EQ(game.slotLamp[n], step[1]);
    }
    // A full redraw flashes 4 and leaves 3, then shows it lit.
    game.slotLamp[n] = 4;
    redrawHall();
    EXPECT_EQ(lampPixel(n), 15);
    EXPECT_EQ(game.slotLamp[n], 3);
    redrawHall();
    EXPECT_EQ(lampPixel(n), 7);
    EXPECT_EQ(game.slotLamp[n], 3);
}

TEST_F(HallDisplay, UpdateSlotDrawsOnlyWhatChanged) {
    redrawHall();
    // Off the shown page, or with the machine states hidden: only the lamp moves.
    game.slotOccupant[70] = 2;
    game.slotLamp[70] = 4;
    updateSlot(70, drawSlot);
    EXPECT_EQ(game.slotLamp[70], 3);
    EXPECT_EQ(game.slotShownOccupant[70], 0);
    game.showMachineStates = 0;
    game.slotOccupant[5] = 2;
    game.slotLamp[5] = 2;
    updateSlot(5, drawSlot);
    EXPECT_EQ(game.slotLamp[5], 1);
    EXPECT_EQ(pixel(game.slotX[5], game.slotY[5]), 1);
    EXPECT_EQ(game.slotShownOccupant[5], 0);
    // Shown: the new customer appears; an unchanged one is not drawn again.
    game.showMachineStates = 1;
    updateSlot(5, drawSlot);
    EXPECT_EQ(pixel(game.slotX[5], game.slotY[5]), 3);
    EXPECT_EQ(game.slotShownOccupant[5], 2);
    drawPoint(game.slotX[5], game.slotY[5], 11);
    updateSlot(5, drawSlot);
    EXPECT_EQ(pixel(game.slotX[5], game.slotY[5]), 11);
    // Hidden machine states: a redraw shows every slot vacant and keeps the lamps.
    game.showMachineStates = 0;
    game.slotLamp[5] = 4;
    redrawHall();
    EXPECT_EQ(pixel(game.slotX[5], game.slotY[5]), 1);
    EXPECT_EQ(lampPixel(5), kLampInside);
    EXPECT_EQ(game.slotLamp[5], 4);
    EXPECT_EQ(game.slotShownOccupant[5], 0);
}

TEST_F(HallDisplay, IslandRowHighlight) {
    redrawHall();
    game.cursorRow = 2;
    copyPage(game.displayPage, 1 - game.displayPage);
    highlightIslandRow(1);
    for (int j = 0; j < 15; ++j) {
        EXPECT_EQ(pixel(j * 40 + 32, 224), kCursorColour);
        EXPECT_EQ(pixel(j * 40 + 71, 229), kCursorColour);
    }
    EXPECT_EQ(pixel(32, 144), 0);  // the row above keeps its picture
    copyPage(game.displayPage, 1 - game.displayPage);
    highlightIslandRow(0);
    for (int j = 0; j < 15; ++j) EXPECT_EQ(pixel(j * 40 + 32, 224), kCursorOffColour);
    EXPECT_EQ(pixel(32, 230), 1);  // the machines stay
}

TEST_F(HallDisplay, StatusRows) {
    game.storeName = "ぱちんこ太陽";
    game.year = 1995, game.month = 4, game.day = 11, game.weekday = 1, game.dayType = DayType::weekday;
    game.clockMinutes = 630;
    game.islandModelName[1] = "ＣＲテスト";
    game.hallPage = 0, game.cursorRow = 1, game.cursorColumn = 2;
    game.slotJackpotsToday[17] = 7;
    game.slotDailyBallsIn[17][0] = 250;
    game.slotDailyBallsOut[17][0] = 100;
    game.slotBoxBalls[17] = 400;
    showStatus({.clock = StatusClock::nameAndDate});
    EXPECT_EQ(game.currentSlot, 17);
    expectText(2, 3, "ぱちんこ太陽");
    expectText(3, 3, "1995年04月11日(火) 10:30");
    EXPECT_EQ(screen.cells[2][2].colour, 0);
    expectText(2, 31, std::string("18番台  ＣＲテスト") + std::string(25, ' ') + "  ");
    expectText(3, 31, "大当り回数 [  7]  貸玉 [   250]  出玉 [   500] ");

    // The clock alone: 20:00.
    game.clockMinutes = 1200;
    showStatus({.clock = StatusClock::time});
    expectText(3, 22, "20:00");

    // Funds and the ratio, capped at 999.9.
    game.funds = 1234567;
    game.slotDailyBallsIn[17][0] = 10000;
    game.slotDailyBallsOut[17][0] = 1000000;
    game.slotBoxBalls[17] = 0;
    showStatus({.funds = true});
    expectText(3, 31, "資金 [   1234567]  出玉／貸玉 [999.9%]         ");
    game.slotDailyBallsOut[17][0] = 12346;
    showStatus({.funds = true});
    expectText(3, 48, "  出玉／貸玉 [123.5%]         ");
    // With funds shown but nothing lent: the counts, not a ratio.
    game.slotDailyBallsIn[17][0] = 0;
    showStatus({.funds = true});
    expectText(3, 48, "  貸玉 [     0]  出玉 [ 12346] ");

    // Island mode: the island's number range and its totals.
    game.islandJackpotsTotal[1] = 42;
    game.islandDailyBallsIn[1][0] = 3000;
    game.islandDailyBallsOut[1][0] = 2000;
    showStatus({.islandRow = true});
    expectText(2, 31, "16～30番台  ＣＲテスト");
    expectText(3, 31, "大当り回数 [ 42]  貸玉 [  3000]  出玉 [  2000] ");

    // A closed day shows 定休日 where the clock would be.
    game.dayType = DayType::closed;
    showStatus({.clock = StatusClock::nameAndDate});
    expectText(3, 3, "1995年04月11日(火) 定休日");
}

// In English the status rows keep the Japanese columns, since they print
// only what changed: the date is as wide, so that the clock printed alone
// lands after it, the closed day's mark as wide as the clock, and each
// cursor line and figure field as wide as the one it replaces.
TEST_F(HallDisplay, EnglishStatusRowsLeaveNothingOfTheTextBefore) {
    struct English {
        English() { setTextLanguage(Language::english); }
        ~English() { setTextLanguage(Language::japanese); }
    } english;
    game.storeName = "Sun Hall";
    game.year = 1995, game.month = 4, game.day = 10, game.weekday = 0, game.dayType = DayType::closed;
    game.islandModelName[1] = "CR Test";
    game.hallPage = 0, game.cursorRow = 1, game.cursorColumn = 2;
    game.slotJackpotsToday[17] = 7;
    game.slotDailyBallsIn[17][0] = 250;
    game.slotDailyBallsOut[17][0] = 500;
    game.islandJackpotsTotal[1] = 42;
    game.islandDailyBallsIn[1][0] = 3000;
    game.islandDailyBallsOut[1][0] = 2000;
    game.funds = 1234567;
    const std::string machineLine = "No. 18  CR Test" + std::string(23 + 5, ' ');
    struct Step {
        const char* what;
        int day, weekday;
        DayType dayType;
        int clockMinutes;
        StatusView view;
        std::string row2, row3;  // from column 3, to column 80
    };
    const Step steps[] = {
        {"a closed Monday", 10, 0, DayType::closed, 0, {.clock = StatusClock::nameAndDate},
         "Sun Hall" + std::string(20, ' ') + machineLine + "  ",
         "Mon 10 Apr 1995    Shut     " + std::string("  Jackpots [  7]  Lent [   250]  Paid [   500] ") + " "},
        {"the next day's date and clock", 11, 1, DayType::weekday, 630, {.clock = StatusClock::nameAndDate},
         "Sun Hall" + std::string(20, ' ') + machineLine + "  ",
         "Tue 11 Apr 1995    10:30    " + std::string("  Jackpots [  7]  Lent [   250]  Paid [   500] ") + " "},
        {"the clock alone, the island", 11, 1, DayType::weekday, 1200, {.clock = StatusClock::time, .islandRow = true},
         "Sun Hall" + std::string(20, ' ') + "Nos. 16-30  CR Test" + std::string(26, ' ') + "  ",
         "Tue 11 Apr 1995    20:00    " + std::string("  Jackpots [ 42]  Lent [  3000]  Paid [  2000] ") + " "},
        {"back to the machine, funds", 11, 1, DayType::weekday, 1200, {.funds = true},
         "Sun Hall" + std::string(20, ' ') + machineLine + "  ",
         "Tue 11 Apr 1995    20:00    " + std::string("Funds[   1234567]  Payout [200.0%]             ") + "  "},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        game.day = static_cast<int16_t>(step.day);
        game.weekday = static_cast<int16_t>(step.weekday);
        game.dayType = step.dayType;
        game.clockMinutes = step.clockMinutes;
        showStatus(step.view);
        expectText(2, 3, step.row2);
        expectText(3, 3, step.row3);
    }
}

// A figure too wide for its field keeps the "%" form while the row holds it;
// one that would run past the row's end takes a short form in its field, so
// that the row ends at column 80 and the row below is untouched.
TEST_F(HallDisplay, FiguresNeverRunOverTheStatusRow) {
    struct Case {
        const char* what;
        double funds;
        int32_t lent, paidOut;
        int fundsMode, islandMode;
        const char* row;  // from column 31
    };
    const Case cases[] = {
        {"eleven digits fit", 99999900819.0, 0, 0, 1, 0, "資金 [%99999900819]  貸玉 [     0]  出玉 [     0] "},
        {"the largest funds", DBL_MAX, 0, 0, 1, 0, "資金 [%1.798E308]  貸玉 [     0]  出玉 [     0] "},
        {"the lowest funds", -DBL_MAX, 0, 0, 1, 0, "資金 [%-1.80E308]  貸玉 [     0]  出玉 [     0] "},
        {"funds and the ratio", 1e20, 100, 2147483647, 1, 0, "資金 [%1.0000E20]  出玉／貸玉 [999.9%]         "},
        {"full counters of a slot", 0, 2147483647, 2147483647, 0, 0, "大当り回数 [  0]  貸玉 [%2.1E9]  出玉 [%2.1E9] "},
        {"full counters of an island", 0, 2147483647, 2147483647, 0, 1, "大当り回数 [  0]  貸玉 [%2.1E9]  出玉 [%2.1E9] "},
        {"a count that fits to the row's end", 0, 0, 12345678, 0, 0, "大当り回数 [  0]  貸玉 [     0]  出玉 [%12345678] "},
        {"funds and full counters", 1e15, 0, 2147483647, 1, 0, "資金 [%1.0000E15]  貸玉 [     0]  出玉 [%2.1E9] "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgram();
        game.hallPage = 0, game.cursorRow = 0, game.cursorColumn = 0;
        game.funds = c.funds;
        game.slotDailyBallsIn[0][0] = c.islandMode ? 0 : c.lent;
        game.slotDailyBallsOut[0][0] = c.islandMode ? 0 : c.paidOut;
        game.islandDailyBallsIn[0][0] = c.islandMode ? c.lent : 0;
        game.islandDailyBallsOut[0][0] = c.islandMode ? c.paidOut : 0;
        locate(4, 1);
        printText(std::string(80, 'x'));
        showStatus({.islandRow = c.islandMode == 1, .funds = c.fundsMode == 1});
        const std::string row = c.row;
        ASSERT_LE(row.size(), 50u);
        expectText(3, 31, row + std::string(50 - row.size(), ' '));
        expectText(4, 1, std::string(80, 'x'));
    }
}

// The step's status rows keep their texts from step to step: every change of
// a figure, the model name or the clock shows at the next step, and a value
// that comes back shows again.
TEST_F(HallDisplay, StatusRowsFollowEachStepsChanges) {
    game.hallPage = 0, game.cursorRow = 0, game.cursorColumn = 4;
    game.islandModelName[0] = "ＡＢ";
    game.clockMinutes = 600;
    showStatus({.clock = StatusClock::time});
    const struct {
        const char* what;
        void (*change)();
        int column;
        const char* expected;
    } steps[] = {
        {"the clock", [] { game.clockMinutes = 610; }, 22, "10:10"},
        {"the clock back", [] { game.clockMinutes = 600; }, 22, "10:00"},
        {"balls lent", [] { game.slotDailyBallsIn[4][0] = 125; }, 31, "大当り回数 [  0]  貸玉 [   125]  出玉 [     0] "},
        {"a jackpot", [] { game.slotJackpotsToday[4] = 1; game.slotBoxBalls[4] = 300; }, 31,
         "大当り回数 [  1]  貸玉 [   125]  出玉 [   300] "},
        {"balls exchanged", [] { game.slotDailyBallsOut[4][0] = 300; game.slotBoxBalls[4] = 0; }, 31,
         "大当り回数 [  1]  貸玉 [   125]  出玉 [   300] "},
        {"a new day", [] { game.slotJackpotsToday[4] = 0; game.slotDailyBallsIn[4][0] = 0; game.slotDailyBallsOut[4][0] = 0; },
         31, "大当り回数 [  0]  貸玉 [     0]  出玉 [     0] "},
    };
    for (const auto& step : steps) {
        step.change();
        showStatus({.clock = StatusClock::time});
        expectText(3, step.column, step.expected);
        if (HasFailure()) FAIL() << "after " << step.what;
    }
    // Another model on the island, then the first one back.
    for (const char* name : {"ＣＤＥ", "ＡＢ"}) {
        game.islandModelName[0] = name;
        showStatus({.clock = StatusClock::time});
        expectText(2, 31, std::string("5番台  ") + name + std::string(30 - std::string(name).size(), ' '));
    }
}

TEST_F(HallDisplay, StatusCursorBar) {
    redrawHall();
    game.hallPage = 0, game.cursorRow = 3, game.cursorColumn = 14;
    showStatus({.cursor = true});
    EXPECT_EQ(game.currentSlot, 59);
    EXPECT_EQ(pixel(592, 304), kCursorColour);
    EXPECT_EQ(pixel(552, 304), 0);
    // Island mode highlights the whole row.
    showStatus({.cursor = true, .islandRow = true});
    EXPECT_EQ(pixel(32, 304), kCursorColour);
}
