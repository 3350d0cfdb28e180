// SPDX-License-Identifier: MIT
// The management phase's hall view: cursor, island mode, status choice,
// spin-target overlay, graphs and the machine window.
#include <string>

#include "machine/colours.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "screens/graphs.h"
#include "screens/guide.h"
#include "screens/hall_cursor.h"
#include "screens/hall_display.h"
#include "screens/machine_window.h"
#include "screens/management_menu.h"
#include "screens/management_view.h"
#include "screens/pages.h"

namespace {


// Runs the hall view until the day goes on or a new store is chosen. runManagement's outer loop
// redraws the status line and its inner loop handles keys, passing them to the cursor, graph,
// machine window and menu functions, which share one ManagementView. Its overlayState is 0 for no
// spin targets, 1 for targets waiting to be printed and 2 for targets on screen. Whatever wipes
// the hall area while they are wanted has to turn 2 into 1, or they would not come back.
void printSpinTargets() {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < kSlotsPerIsland; ++j) {
            // A page holds 60 slots in four rows. On page 1, i = 2 and j = 3 give slot 60 + 2 *
            // kSlotsPerIsland + 3, printed at row 17, column 21.
            const int n = game.hallPage * 60 + i * kSlotsPerIsland + j;
            setTextColour(game.slotRomFlag[n] > kNoRom ? 1 : 4);
            locate(7 + 5 * i, 6 + 5 * j);
            printText(formatUsing("###", {game.slotSpinsTarget[n][0]}));
        }
    }
    setTextColour(kWindowText);
}

void moveCursor(const KeyCode& key, ManagementView& view) {
    // The new position is worked out on copies, so the old highlight can be erased while the game
    // state still names the old place.
    int page = game.hallPage, row = game.cursorRow, column = game.cursorColumn;
    // In island mode the cursor moves by rows only.
    if (view.islandMode != 0 && key != kKeyUp && key != kKeyDown) return;
    if (!nextCursorPosition(key, page, row, column)) return;
    if (view.islandMode != 0) {
        highlightIslandRow(0);
    } else {
        const int s = game.currentSlot;
        putImage(game.slotX[s], game.slotY[s] - 6, game.cursorOffImage.data(), kCursorImageWords);
    }
    const bool pageChanged = page != game.hallPage;
    game.hallPage = static_cast<int16_t>(page);
    game.cursorRow = static_cast<int16_t>(row);
    game.cursorColumn = static_cast<int16_t>(column);
    if (pageChanged) {
        redrawHall();
        if (view.overlayState == 2) view.overlayState = 1;
    }
}

void showGraphsOverHall(ManagementView& view) {
    if (view.overlayState == 2) view.overlayState = 1;
    setTextWindow(5, 25);
    clearTextWindow();
    int graphKind = 0;
    showGraphs(view.islandMode, graphKind, 6, 13, 20, 68);
    clearTextWindow();
    setTextWindow();
    // The hall from before the graphs is on the other page: show it and copy
    // it over the graphs.
    const int graphsPage = game.displayPage;
    const int hall = otherPage(graphsPage);
    // The hall is shown before the copy, so the player never watches the graphs being overwritten;
    // afterwards both pages hold the hall and drawing goes to the visible one.
    showPage(hall);
    copyPage(hall, graphsPage);
    setDrawPage(hall);
}

void openMachineWindow(ManagementView& view) {
    // Checked before anything is cleared, so a refusal leaves the hall and the overlay as they
    // were.
    if (game.islandMachineType[game.currentSlot / kSlotsPerIsland] <= 0) {
        refuse(kRefuseEmptyIsland);
        return;
    }
    if (view.overlayState == 2) view.overlayState = 1;
    clearHallArea();
    openWindow(kWindowBackdrop, 6, 13, 20, 68);
    adjustMachines(view.islandMode, view.fundsMode);
}

}  // namespace

ManagementEnd runManagement() {
    // Skips the hall only with funds above zero: on every day in automatic mode, in semi-automatic
    // mode just for day types below closed. At zero or less the player always gets the hall.
    if (game.funds > 0 && (game.playMode == PlayMode::automatic || (game.playMode == PlayMode::semiAutomatic && game.dayType < DayType::closed))) return ManagementEnd::nextDay;
    setDayKeyEvents(false);
    ManagementView view;
    view.browseIndex = 1;
    redrawHall();
    for (;;) {
        showStatus({.cursor = true,
                    .clock = StatusClock::nameAndDate,
                    .islandRow = view.islandMode == 1,
                    .funds = view.fundsMode == 1});
        flushKeyboard();
        // Set by keys that need the status line redrawn; END, TAB and RETURN leave it, and the
        // inner loop only reprints the targets if they are due.
        bool showAgain = false;
        while (!showAgain) {
            if (view.overlayState == 1) {
                view.overlayState = 2;
                printSpinTargets();
            }
            showGuide(view.islandMode == 0 ? kGuideHall : kGuideHallIslands, hallHint(false, view.overlayState != 0));
            const KeyCode key = waitKey();
            if (key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight) {
                moveCursor(key, view);
                showAgain = true;
            } else if (key == kKeyEnd) {
                // Either nonzero state switches off. Switching on sets 1, and the next pass prints
                // the targets on the cleared area.
                view.overlayState = view.overlayState == 0 ? 1 : 0;
                clearHallArea();
            } else if (key == " ") {
                view.fundsMode = 1 - view.fundsMode;
                showAgain = true;
            } else if (key == kKeyTab) {
                showGraphsOverHall(view);
            } else if (key == kKeyHome) {
                if (view.islandMode == 0) {
                    view.islandMode = 1;
                    copyPage(game.displayPage, otherPage(game.displayPage));
                } else {
                    view.islandMode = 0;
                    highlightIslandRow(0);
                }
                showAgain = true;
            } else if (key == kKeyReturn) {
                openMachineWindow(view);
            } else if (key == kKeyEsc && view.islandMode == 0) {
                const MenuEnd end = runManagementMenu(view);
                if (end == MenuEnd::nextDay) return ManagementEnd::nextDay;
                if (end == MenuEnd::newStore) return ManagementEnd::newStore;
                showAgain = true;
            } else if (key == kKeyEsc) {
                // Reached only in island mode, where the menu stays closed until HOME leaves that
                // mode.
                explainRefusal(kRefuseMenuInIslands);
            }
        }
    }
}
