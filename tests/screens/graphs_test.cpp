// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../support/screen_text.h"
#include "rules/game_state.h"
#include "game/program_reset.h"
#include "screens/graphs.h"
#include "machine/charset.h"
#include "machine/key_script.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"

namespace {

// The window of the management menu's graph key, and its panel corner.
constexpr int kTop = 6, kLeft = 13, kBottom = 20, kRight = 68;
constexpr int kX0 = 8 * kLeft - 10, kY0 = 16 * kTop - 17;
constexpr int kIsland = 2;
constexpr int kSlot = kIsland * kSlotsPerIsland + 4;

using test_support::trimmedTextAt;
using test_support::utf8;

// The five value labels, top to bottom.
std::vector<std::string> valueLabels() {
    std::vector<std::string> labels;
    for (int k = 0; k < 5; ++k) labels.push_back(trimmedTextAt(kTop + 3 + 2 * k, kLeft + 2, 7));
    return labels;
}

int pixel(int x, int y) { return readPoint(screen.shownPage, x, y); }

class Graphs : public testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        for (int n = 0; n < kSlotCount; ++n) game.slotIsland[n] = static_cast<int16_t>(n / kSlotsPerIsland);
        game.currentSlot = kSlot;
        // The hall picture the graphs open over.
        fillBox(0, 0, kScreenWidth - 1, kScreenHeight - 1, 5);
        setTextWindow(5, 25);
    }
    void TearDown() override {
        setTextWindow();
        resetKeyboard();
    }

    // Shows the graphs with the keys typed ahead; the kind they end on.
    // A key list that does not end the window ends the run (status 3).
    int run(int islandMode, int kind, const std::vector<KeyCode>& keys, int* status = nullptr) {
        for (const KeyCode& key : keys) pushKey(key);
        try {
            showGraphs(islandMode, kind, kTop, kLeft, kBottom, kRight);
            if (status) *status = -1;
        } catch (const ProgramEnd& end) {
            if (status) *status = end.status;
        }
        return kind;
    }
    void labelDays(std::initializer_list<int> days) {
        for (int l : days) game.islandDayLabel[kIsland][l] = std::to_string(l) + "/1";
    }
};

TEST_F(Graphs, RangeAndValueLabelsFollowTheSeries) {
    struct Case {
        const char* what;
        int kind;
        int islandMode;
        void (*setUp)();
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"no balls at all", 1, 0, [] {}, {"10000", "7500", "5000", "2500", "0"}},
        {"reputation 1.2", 0, 0, [] { game.reputationLevel[3] = 1.2f; }, {"120", "90", "60", "30", "0"}},
        {"attendance above popularity", 0, 1, [] { game.islandAttendance[kIsland][0] = 2.0f; },
         {"200", "150", "100", "50", "0"}},
        {"slot balls, slot mode", 1, 0, [] { game.slotDailyBallsOut[kSlot][6] = 20000; },
         {"20000", "15000", "10000", "5000", "0"}},
        {"slot balls ignored in island mode", 1, 1, [] { game.slotDailyBallsOut[kSlot][6] = 20000; },
         {"10000", "7500", "5000", "2500", "0"}},
        {"island balls, island mode", 1, 1, [] { game.islandDailyBallsIn[kIsland][1] = 12000; },
         {"12000", "9000", "6000", "3000", "0"}},
        {"another island's balls", 1, 1, [] { game.islandDailyBallsIn[kIsland + 1][1] = 12000; },
         {"10000", "7500", "5000", "2500", "0"}},
        {"island loss below zero", 2, 0, [] { game.islandSales[kIsland][2] = -100000; },
         {"400", "275", "150", "25", "-100"}},
        {"store sales in ten thousands", 3, 0, [] { game.dailySales[5] = 5000000; },
         {"500", "375", "250", "125", "0"}},
        {"store expenses", 3, 1, [] { game.dailyExpenses[0] = 8000000; }, {"800", "600", "400", "200", "0"}},
        // 401.5 is brought to 402, not cut to 401: step 101, not 100.
        {"values rounded, not cut", 2, 0, [] { game.islandExpenses[kIsland][4] = 401500; },
         {"404", "303", "202", "101", "0"}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.setUp();
        labelDays({0});  // one dated day: the undated ones still count for the range
        EXPECT_EQ(run(c.islandMode, c.kind, {kKeyEsc}), c.kind) << c.what;
        EXPECT_EQ(valueLabels(), c.labels) << c.what;
    }
}

TEST_F(Graphs, EachKindShowsItsUnitAndSeriesNames) {
    struct Case {
        int kind;
        const char* unit;
        int unitColumn;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, "(％)", kLeft + 5, {"店の評判", "台の人気", "客付度"}},
        {1, "(個)", kLeft + 5, {"出玉数", "貸玉数", ""}},
        {2, "(千円)", kLeft + 3, {"シマ売上", "シマ経費", ""}},
        {3, "(万円)", kLeft + 3, {"総売上", "総経費", ""}},
    };
    for (const Case& c : cases) {
        SetUp();
        run(0, c.kind, {kKeyEsc});
        EXPECT_EQ(trimmedTextAt(kTop + 1, c.unitColumn, 6), utf8(c.unit)) << c.kind;
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(trimmedTextAt(kTop + 1, kLeft + 17 + 13 * s, 8), utf8(c.names[size_t(s)])) << c.kind << " " << s;
        EXPECT_EQ(screen.cells[kTop][kLeft + 16].colour, 7);
        // Legend box C is drawn for the three series of kind 0 only.
        EXPECT_EQ(pixel(kX0 + 329, kY0 + 25), c.kind == 0 ? 15 : 8) << c.kind;
    }
}

TEST_F(Graphs, KindsCycleBothWaysAndTheLastOneIsReturned) {
    struct Case {
        int start;
        std::vector<KeyCode> keys;
        int last;
        const char* unit;
    };
    const Case cases[] = {
        {0, {kKeyDown}, 3, "(万円)"},
        {3, {kKeyUp}, 0, "(％)"},
        {3, {kKeyTab}, 0, "(％)"},
        {1, {kKeyTab, kKeyUp}, 3, "(万円)"},
        {2, {kKeyDown, kKeyDown, kKeyDown}, 3, "(万円)"},
        {1, {kKeyReturn, kKeyLeft, "x", kKeyDown}, 0, "(％)"},  // other keys do nothing
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<KeyCode> keys = c.keys;
        keys.push_back(kKeyEsc);
        int status = 0;
        EXPECT_EQ(run(0, c.start, keys, &status), c.last) << c.start;
        EXPECT_EQ(status, -1) << c.start;
        EXPECT_EQ(trimmedTextAt(kTop + 1, kLeft + 3, 8), utf8(c.unit)) << c.start;
    }
    // Only Esc leaves.
    int status = 0;
    run(0, 0, {kKeyReturn, " "}, &status);
    EXPECT_EQ(status, 3);
}

TEST_F(Graphs, DatedDaysTakeTheTicksInTurnWithoutGaps) {
    labelDays({6, 4, 0});
    game.slotDailyBallsOut[kSlot] = {5000, 0, 0, 0, 10000, 0, 0};  // today first
    run(0, 1, {kKeyEsc});

    // Labels oldest first under the first three ticks.
    EXPECT_EQ(trimmedTextAt(kTop + 13, kLeft + 11, 6), "6/1");
    EXPECT_EQ(trimmedTextAt(kTop + 13, kLeft + 17, 6), "4/1");
    EXPECT_EQ(trimmedTextAt(kTop + 13, kLeft + 23, 6), "0/1");
    EXPECT_EQ(trimmedTextAt(kTop + 13, kLeft + 29, 20), "");

    // Balls paid out: 0, 10000, 5000 at the bottom, top and middle rows.
    EXPECT_EQ(pixel(kX0 + 132, kY0 + 120), 2);  // on the first line, halfway
    EXPECT_EQ(pixel(kX0 + 156, kY0 + 56), 2);
    EXPECT_EQ(pixel(kX0 + 180, kY0 + 88), 2);   // halfway down the second line
    EXPECT_EQ(pixel(kX0 + 204, kY0 + 120), 2);
    // Balls lent, all 0: along the bottom line, drawn after series A.
    for (int x = kX0 + 108; x <= kX0 + 204; x += 8) EXPECT_EQ(pixel(x, kY0 + 184), 11) << x;
    EXPECT_EQ(pixel(kX0 + 107, kY0 + 184), 8);
    EXPECT_EQ(pixel(kX0 + 205, kY0 + 184), 8);
    // Nothing beyond the third tick.
    for (int y = kY0 + 41; y < kY0 + 195; ++y) ASSERT_EQ(pixel(kX0 + 252, y), 8) << y;
}

TEST_F(Graphs, OneDatedDayIsASinglePointPerSeries) {
    labelDays({0});
    game.reputationLevel[0] = 0.5f;
    game.islandPopularity[kIsland][0] = 1.0f;
    run(0, 0, {kKeyEsc});
    EXPECT_EQ(pixel(kX0 + 108, kY0 + 120), 2);
    EXPECT_EQ(pixel(kX0 + 108, kY0 + 56), 11);
    EXPECT_EQ(pixel(kX0 + 108, kY0 + 184), 15);
    for (int x = kX0 + 84; x < kX0 + 424; ++x) {
        if (x == kX0 + 108) continue;
        for (int y : {kY0 + 56, kY0 + 120, kY0 + 184}) ASSERT_EQ(pixel(x, y), 8) << x << "," << y;
    }
}

TEST_F(Graphs, PanelAxesAndLegendsGoOnTheHiddenPage) {
    labelDays({0});
    run(0, 1, {kKeyEsc});
    EXPECT_EQ(game.displayPage, 1);
    EXPECT_EQ(screen.shownPage, 1);
    EXPECT_EQ(screen.drawPage, 1);
    // The hall page beneath is untouched; the new page is its copy outside the panel.
    EXPECT_EQ(readPoint(0, kX0 + 10, kY0 + 10), 5);
    EXPECT_EQ(pixel(kX0 - 1, kY0), 5);
    EXPECT_EQ(pixel(8 * kRight, 16 * kBottom), 5);
    EXPECT_EQ(pixel(kX0, kY0), 8);
    EXPECT_EQ(pixel(8 * kRight - 1, 16 * kBottom), 8);
    // Axes and ticks.
    EXPECT_EQ(pixel(kX0 + 80, kY0 + 40), 7);
    EXPECT_EQ(pixel(kX0 + 80, kY0 + 39), 8);
    EXPECT_EQ(pixel(kX0 + 424, kY0 + 200), 7);
    EXPECT_EQ(pixel(kX0 + 425, kY0 + 200), 8);
    for (int t = 56; t <= 184; t += 32) {
        EXPECT_EQ(pixel(kX0 + 83, kY0 + t), 7) << t;
        EXPECT_EQ(pixel(kX0 + 84, kY0 + t), 8) << t;
    }
    for (int t = 156; t <= 396; t += 48) {  // the first tick holds the points
        EXPECT_EQ(pixel(kX0 + t, kY0 + 195), 7) << t;
        EXPECT_EQ(pixel(kX0 + t, kY0 + 194), 8) << t;
    }
    // Legend boxes: outline 14, filled with the series colour.
    EXPECT_EQ(pixel(kX0 + 116, kY0 + 21), 14);
    EXPECT_EQ(pixel(kX0 + 124, kY0 + 29), 14);
    EXPECT_EQ(pixel(kX0 + 120, kY0 + 25), 2);
    EXPECT_EQ(pixel(kX0 + 225, kY0 + 25), 11);
    EXPECT_EQ(pixel(kX0 + 125, kY0 + 25), 8);
}

TEST_F(Graphs, AKindChangeRedrawsTheWholePanel) {
    labelDays({1, 0});
    game.reputationLevel = {1.0f, 0.0f};
    game.islandDailyBallsOut[kIsland][1] = 10000;
    run(1, 0, {kKeyTab, kKeyEsc});
    // Kind 0's series C box and its points are gone; kind 1's are there.
    EXPECT_EQ(pixel(kX0 + 329, kY0 + 25), 8);
    EXPECT_EQ(pixel(kX0 + 108, kY0 + 56), 2);
    EXPECT_EQ(pixel(kX0 + 156, kY0 + 56), 8);
    EXPECT_EQ(pixel(kX0 + 108, kY0 + 184), 11);  // not series C's 15
    EXPECT_EQ(trimmedTextAt(kTop + 1, kLeft + 43, 8), "");
    EXPECT_EQ(valueLabels().front(), "10000");
    EXPECT_EQ(game.displayPage, 1);  // one flip however often the kind changes
}

}  // namespace

// Damaged figures beyond any scale (a huge popularity or attendance, one
// that is not a number) are drawn at the edges of the panel: the largest at
// the top, the smallest at the bottom, one that is no number at zero.
TEST_F(Graphs, HugeFiguresAreDrawnAtTheEdgesOfThePanel) {
    struct Case {
        const char* what;
        float popularity, attendance;
        int popularityY, attendanceY;
    };
    const float huge = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"huge popularity", huge, 0.0f, kY0 + 56, kY0 + 184},
        {"huge attendance, popularity below zero", -huge, huge, kY0 + 184, kY0 + 56},
        {"no number", std::numeric_limits<float>::quiet_NaN(), huge, kY0 + 184, kY0 + 56},
    };
    for (const Case& c : cases) {
        SetUp();
        labelDays({0});
        game.reputationLevel[0] = 0.0f;
        game.islandPopularity[kIsland][0] = c.popularity;
        game.islandAttendance[kIsland][0] = c.attendance;
        EXPECT_EQ(run(0, 0, {kKeyEsc}), 0) << c.what;
        EXPECT_EQ(pixel(kX0 + 108, c.popularityY), 11) << c.what;
        EXPECT_EQ(pixel(kX0 + 108, c.attendanceY), 15) << c.what;
    }
}
