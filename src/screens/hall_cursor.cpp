// SPDX-License-Identifier: MIT
// The business day's event keys: the cursor over the 180 slots, crossing
// island rows and hall pages at the edges, and the Help key's settings window.
#include "screens/hall_cursor.h"

#include "machine/colours.h"
#include "machine/screen.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "screens/hall_display.h"
#include "screens/pages.h"
#include "screens/play_settings.h"

namespace {

constexpr int kLastRow = 3;
constexpr int kLastColumn = 14;
constexpr int kLastPage = 2;

// The simulation prints between the handlers: its print position and colour
// are put back on the way out.
struct PrintPosition {
    int row, column, colour;
};

PrintPosition savePrintPosition() { return {screen.printRow, screen.printColumn, screen.textColour}; }

void restorePrintPosition(const PrintPosition& saved) {
    locate(saved.row, saved.column);
    setTextColour(saved.colour);
}

int cursorSlot() { return game.hallPage * 60 + game.cursorRow * 15 + game.cursorColumn; }

void putBar(const int16_t* image) {
    const int slot = cursorSlot();
    putImage(game.slotX[slot], game.slotY[slot] - 6, image, kCursorImageWords);
}

// Removes the cursor bar at the slot under the cursor.
void erase() { putBar(game.cursorOffImage.data()); }

// The cursor on another page: the new page drawn whole, without the old bar.
void toPage(int page, int row, int column) {
    game.hallPage = static_cast<int16_t>(page);
    game.cursorRow = static_cast<int16_t>(row);
    game.cursorColumn = static_cast<int16_t>(column);
    redrawHall();
}

// Inside a page the old bar is erased; on another page the new page is drawn
// whole, without the old bar.
void moveCursor(const KeyCode& key) {
    int page = game.hallPage, row = game.cursorRow, column = game.cursorColumn;
    if (!nextCursorPosition(key, page, row, column)) return;
    if (page == game.hallPage) {
        erase();
        game.cursorRow = static_cast<int16_t>(row);
        game.cursorColumn = static_cast<int16_t>(column);
    } else {
        toPage(page, row, column);
    }
}

// The play settings in the middle of the day, with the key events off.
void helpWindow() {
    setDayKeyEvents(false);
    const PrintPosition saved = savePrintPosition();
    openWindow(kWindowBackdrop, 11, 23, 15, 58);
    setTextWindow(5, kTextRows);
    if (editPlaySettings() == -1) {
        redrawHall();
        putBar(game.cursorImage.data());
    } else {
        flipPage();
    }
    clearTextWindow();
    setTextWindow();
    restorePrintPosition(saved);
    setDayKeyEvents(true);
}

}  // namespace

void handleDayKey(const KeyCode& key) {
    if (key == kKeyHelp) {
        helpWindow();
        return;
    }
    if (key != kKeyUp && key != kKeyDown && key != kKeyLeft && key != kKeyRight) return;
    const PrintPosition saved = savePrintPosition();
    moveCursor(key);
    showStatus({.cursor = true});
    showGuide(kGuideDay, hallHint(true));
    restorePrintPosition(saved);
}

bool nextCursorPosition(const KeyCode& key, int& page, int& row, int& column) {
    if (key == kKeyUp) {
        if (row > 0) --row;
        else if (page > 0) row = kLastRow, --page;
        else return false;
    } else if (key == kKeyDown) {
        if (row < kLastRow) ++row;
        else if (page < kLastPage) row = 0, ++page;
        else return false;
    } else if (key == kKeyLeft) {
        if (column > 0) --column;
        else if (row > 0) --row, column = kLastColumn;
        else if (page > 0) row = kLastRow, column = kLastColumn, --page;
        else return false;
    } else if (key == kKeyRight) {
        if (column < kLastColumn) ++column;
        else if (row < kLastRow) ++row, column = 0;
        else if (page < kLastPage) row = 0, column = 0, ++page;
        else return false;
    } else {
        return false;
    }
    return true;
}
