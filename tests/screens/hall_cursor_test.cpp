// SPDX-License-Identifier: MIT
#include "screens/hall_cursor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../support/day_screen_support.h"
#include "rules/game_state.h"
#include "screens/hall_display.h"
#include "machine/keyboard.h"
#include "machine/screen.h"

using namespace day_screen_test;

namespace {

// Splits a slot number the way the hall is laid out: 60 slots to a page, in four rows of 15. Slot
// 67 gives page 1, row 0, column 7. Nothing is drawn, and game.currentSlot stays stale until the
// status is shown.
void placeCursor(int slot) {
    game.hallPage = static_cast<int16_t>(slot / 60);
    game.cursorRow = static_cast<int16_t>(slot % 60 / 15);
    game.cursorColumn = static_cast<int16_t>(slot % 15);
}

class HallCursor : public testing::Test {
protected:
    void SetUp() override {
        prepareHall();
        game.showMachineStates = 1;
        // Without the day's key events on, these tests would not start from the state that the
        // play settings window has to suspend and restore.
        setDayKeyEvents(true);
    }
    void TearDown() override { resetKeyboard(); }

    // The hall of the cursor's page as at the start of the day.
    void startDay(int slot) {
        // The order matters: redrawHall draws the page that placeCursor chose and replaces the old
        // picture, so the cursor bar has to go on afterwards. showStatus also derives
        // game.currentSlot from page, row and column.
        placeCursor(slot);
        redrawHall();
        showStatus({.cursor = true});
    }
};

// One key press: the slot before and after it, and whether the move crosses to another page, which
// needs the hall drawn again.
struct Move {
    int from;
    const char* key;
    int to;
    bool redraw;
};

// Any name other than the first three counts as Right, so a misspelt name in the table would test
// the wrong key.
const KeyCode& keyNamed(const char* name) {
    if (!std::strcmp(name, "Up")) return kKeyUp;
    if (!std::strcmp(name, "Down")) return kKeyDown;
    if (!std::strcmp(name, "Left")) return kKeyLeft;
    return kKeyRight;
}

}  // namespace

TEST_F(HallCursor, MovesThroughSlotsRowsAndPages) {
    // Left and Right step by 1, Up and Down by 15, across page borders too: 67 - 15 = 52 goes from
    // page 1 back to page 0. A target outside 0 to 179 leaves the cursor where it was, as with 14
    // Up (-1) or 165 Down (180).
    const Move moves[] = {
        {0, "Right", 1, false},    {14, "Right", 15, false},  {15, "Left", 14, false},  {59, "Right", 60, true},
        {60, "Left", 59, true},    {67, "Up", 52, true},      {52, "Down", 67, true},   {7, "Down", 22, false},
        {22, "Up", 7, false},      {119, "Right", 120, true}, {125, "Up", 110, true},   {165, "Left", 164, false},
        {0, "Left", 0, false},     {0, "Up", 0, false},       {179, "Right", 179, false}, {179, "Down", 179, false},
        {14, "Up", 14, false},     {165, "Down", 165, false},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(std::to_string(m.from) + " " + m.key);
        startDay(m.from);
        // Blank the status row, so that its redraw shows.
        locate(2, 31);
        setTextColour(0);
        printText(std::string(40, ' '));
        // An arbitrary print position and colour, which the key handling must leave as found
        // although it prints the status row.
        locate(7, 9);
        setTextColour(5);
        // A hall redraw flips the display page, so a changed number reveals one.
        const int page = game.displayPage;

        handleDayKey(keyNamed(m.key));

        EXPECT_EQ(game.currentSlot, m.to);
        EXPECT_EQ(game.hallPage * 60 + game.cursorRow * 15 + game.cursorColumn, m.to);
        EXPECT_EQ(game.displayPage != page, m.redraw) << "hall redraw";
        EXPECT_EQ(barColour(m.to), kCursorColour);
        // The old bar can be checked only while its page is still shown; after 59 to 60 that place
        // belongs to slot 119. A refused move is left out because its bar stays lit.
        if (m.to != m.from && m.from / 60 == m.to / 60) {
            EXPECT_EQ(barColour(m.from), kCursorOffColour);
        }
        EXPECT_TEXT_AT(2, 31, game.slotLabel[m.to] + "番台");
        EXPECT_EQ(screen.printRow, 7);
        EXPECT_EQ(screen.printColumn, 9);
        EXPECT_EQ(screen.textColour, 5);
    }
}

TEST_F(HallCursor, WalksAllSlotsInOrderAndBack) {
    startDay(0);
    for (int slot = 1; slot < kSlotCount; ++slot) {
        handleDayKey(kKeyRight);
        // Each step starts from the slot before, so the first wrong one ends the test.
        ASSERT_EQ(game.currentSlot, slot);
    }
    for (int slot = kSlotCount - 2; slot >= 0; --slot) {
        handleDayKey(kKeyLeft);
        ASSERT_EQ(game.currentSlot, slot);
    }
}

TEST_F(HallCursor, OtherKeysDoNothing) {
    startDay(30);
    const int page = game.displayPage;
    for (const KeyCode& key : {kKeyReturn, kKeyPageUp, KeyCode("a")}) handleDayKey(key);
    EXPECT_EQ(game.currentSlot, 30);
    EXPECT_EQ(game.displayPage, page);
}

TEST_F(HallCursor, HelpWindowShowsThePlaySettings) {
    startDay(5);
    locate(3, 22);
    // The script ends while the window waits: the screen shows it open.
    EXPECT_EQ(runKeys("<Down>", [] { handleDayKey(kKeyHelp); }), 3);
    EXPECT_FALSE(dayKeyEventsOn()) << "the day's key events are off while the window is open";
    EXPECT_TEXT_AT(11, 23, "┌────────────────┐");
    EXPECT_TEXT_AT(13, 25, "台の状態表示");
    EXPECT_EQ(cellColour(13, 25), 4);
    EXPECT_EQ(screen.windowTop, 5);
    // The backdrop: fill colour 9 inside a colour-8 outline, from 2 pixels
    // left of column 23 and 1 above row 11.
    EXPECT_EQ(shownPixel(8 * 23 - 10, 16 * 11 - 17), 8);
    EXPECT_EQ(shownPixel(8 * 23, 16 * 11), 9);
}

TEST_F(HallCursor, HelpWindowClosesByPageFlipOrRedraw) {
    struct Case {
        const char* keys;
        int states;      // showMachineStates on entry
        bool redrawn;    // the hall drawn again instead of the page flipped back
    };
    // Only states that go from shown to hidden force a redraw. Toggling twice ends where it began,
    // and switching them on keeps the picture already on the page.
    const Case cases[] = {
        {"<Return><Esc>", 1, false},        // play mode changed
        {"<Down><Tab><Esc>", 1, true},      // machine states switched off
        {"<Down><Tab><Tab><Esc>", 1, false},
        {"<Down><Return><Esc>", 0, false},  // switched on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        prepareHall();
        game.showMachineStates = static_cast<int16_t>(c.states);
        // A customer makes slot 20 look different from a vacant machine, so hiding the states
        // shows in its pixels. It must be set before startDay draws the hall.
        game.slotOccupant[20] = 2;
        setDayKeyEvents(true);
        startDay(20);
        const int pageBefore = game.displayPage;
        const int occupantColour = shownPixel(game.slotX[20] + 20, game.slotY[20] + 40);
        locate(3, 22);
        setTextColour(6);

        // The result -1 means the handler returned by itself; 3 would mean the window was still
        // waiting for a key.
        EXPECT_EQ(runKeys(c.keys, [] { handleDayKey(kKeyHelp); }), -1);

        EXPECT_TRUE(dayKeyEventsOn());
        EXPECT_EQ(screen.printRow, 3);
        EXPECT_EQ(screen.printColumn, 22);
        EXPECT_EQ(screen.textColour, 6);
        EXPECT_EQ(screen.windowTop, 1);
        EXPECT_EQ(screen.windowBottom, kTextRows);
        EXPECT_EQ(bytesAt(13, 1, 80), std::string(80, ' ')) << "the window's text is removed";
        EXPECT_NE(shownPixel(8 * 23 - 10, 16 * 11 - 17), 8) << "the backdrop is gone";
        EXPECT_EQ(barColour(20), kCursorColour);
        const int occupantNow = shownPixel(game.slotX[20] + 20, game.slotY[20] + 40);
        // With the states now hidden, the occupied slot is drawn vacant. Otherwise the same page
        // returns with the slot's pixel unchanged.
        if (c.redrawn) {
            EXPECT_EQ(occupantNow, kMachineColour) << "the hall shows vacant machines again";
        } else {
            EXPECT_EQ(game.displayPage, pageBefore);
            EXPECT_EQ(occupantNow, occupantColour);
        }
    }
}
