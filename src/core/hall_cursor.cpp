// The business day's event keys: the cursor over the 180 slots, crossing
// island rows and hall pages at the edges, and the Help key's settings window.
#include "core/hall_cursor.h"

#include "core/game_state.h"
#include "management/play_settings.h"
#include "ui/hall_display.h"
#include "ui/screen.h"
#include "ui/windows.h"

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

void moveUp() {
    if (game.cursorRow > 0) {
        erase();
        --game.cursorRow;
    } else if (game.hallPage > 0) {
        toPage(game.hallPage - 1, kLastRow, game.cursorColumn);
    }
}

void moveDown() {
    if (game.cursorRow < kLastRow) {
        erase();
        ++game.cursorRow;
    } else if (game.hallPage < kLastPage) {
        toPage(game.hallPage + 1, 0, game.cursorColumn);
    }
}

void moveLeft() {
    if (game.cursorColumn > 0) {
        erase();
        --game.cursorColumn;
    } else if (game.cursorRow > 0) {
        erase();
        --game.cursorRow;
        game.cursorColumn = kLastColumn;
    } else if (game.hallPage > 0) {
        toPage(game.hallPage - 1, kLastRow, kLastColumn);
    }
}

void moveRight() {
    if (game.cursorColumn < kLastColumn) {
        erase();
        ++game.cursorColumn;
    } else if (game.cursorRow < kLastRow) {
        erase();
        ++game.cursorRow;
        game.cursorColumn = 0;
    } else if (game.hallPage < kLastPage) {
        toPage(game.hallPage + 1, 0, 0);
    }
}

// The play settings in the middle of the day, with the key events off.
void helpWindow() {
    setDayKeyEvents(false);
    const PrintPosition saved = savePrintPosition();
    openWindow(9, 11, 23, 15, 58);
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
    const PrintPosition saved = savePrintPosition();
    if (key == kKeyUp)
        moveUp();
    else if (key == kKeyDown)
        moveDown();
    else if (key == kKeyLeft)
        moveLeft();
    else if (key == kKeyRight)
        moveRight();
    else
        return;
    showStatus(1, 0, 0, 0);
    restorePrintPosition(saved);
}
