/*
 * Runs four windows in a row that ask for location, name, weekly holiday and manager, and writes
 * each answer straight into the shared game state. Every window loops on the keyboard until Return
 * accepts or Esc cancels, and the first cancel ends the run. Nothing is rolled back, so values
 * changed before Esc stay in game. The location window must come before the name window, because
 * it supplies the name offered there for editing.
 */
#include "setup/new_store_dialogs.h"

#include <string>

#include "core/game_state.h"
#include "storage/item_writer.h"
#include "ui/edit_line.h"
#include "ui/keyboard.h"
#include "ui/screen.h"
#include "ui/width.h"
#include "ui/windows.h"

// All three are 14 columns wide, the second through its inner blanks, so each fully covers the one
// shown before it.
const char* const locationName[3] = {"大都市の歓楽街", "地 方 の 駅 前", "郊外の国道沿い"};
const char* const defaultStoreName[3] = {"大都会ホール", "パーラー駅前", "国道会館"};

namespace {

constexpr int kStoreNameColumns = 24;

// Steps a cyclic choice of count values: +1 for Up, -1 for Down.
int16_t cycle(int16_t value, const KeyCode& key, int count) {
    // Down adds count - 1 instead of subtracting 1, which keeps the remainder from going negative:
    // with count 3, value 0 becomes (0 + 2) % 3 = 2.
    const int step = key == kKeyUp ? 1 : count - 1;
    return static_cast<int16_t>((value + step) % count);
}

}  // namespace

bool chooseLocation() {
    setTextColour(0);
    printFrame(
        {
            "┌────────────────┐",
            "│                                │",
            "│                                │",
            "│       ┏━━━━━━━┓       │",
            "│       ┃              ┃       │",
            "│       ┗━━━━━━━┛       │",
            "│                                │",
            "└────────────────┘",
        },
        11, 23);
    printAt(12, 25, 4, "店の立地条件を↑↓で選んで下さい");
    for (;;) {
        printAt(15, 34, 0, locationName[game.locationType]);
        KeyCode key;
        do key = waitKey();
        while (key != kKeyUp && key != kKeyDown && key != kKeyReturn && key != kKeyEsc);
        if (key == kKeyEsc) return false;
        if (key == kKeyReturn) {
            // Replaces any name already held, so confirming a location again discards a name typed
            // earlier.
            game.storeName = defaultStoreName[game.locationType];
            return true;
        }
        game.locationType = cycle(game.locationType, key, 3);
    }
}

bool enterStoreName() {
    setTextColour(0);
    printFrame(
        {
            "┌──────────────────┐",
            "│                                    │",
            "│                                    │",
            "│    ┏━━━━━━━━━━━━┓    │",
            "│    ┃                        ┃    │",
            "│    ┗━━━━━━━━━━━━┛    │",
            "│                                    │",
            "└──────────────────┘",
        },
        11, 21);
    printAt(12, 23, 4, "店名を入力して下さい ↑↓：半／全角");
    for (;;) {
        locate(15, 29);
        EditResult edit = editLine(0, 0, game.storeName, kStoreNameColumns, 0);
        // Stored before the key is examined, so the edit survives a width change and even Esc; an
        // unlisted key reopens the editor.
        game.storeName = storableText(edit.text);
        if (edit.lastKey == kKeyDown) {
            game.storeName = toFullWidth(game.storeName);
        } else if (edit.lastKey == kKeyUp) {
            game.storeName = toHalfWidth(game.storeName);
        } else if (edit.lastKey == kKeyReturn) {
            // An empty name on Return gives false just as Esc does, which ends the whole setup.
            return !game.storeName.empty();
        } else if (edit.lastKey == kKeyEsc) {
            return false;
        }
    }
}

bool chooseRegularHoliday() {
    setTextColour(0);
    // The blanks on both sides bring this frame to 40 columns, the width of the name frame, whose
    // edges they wipe.
    printFrame(
        {
            "    ┌──────────────┐    ",
            "    │                            │    ",
            "    │                            │    ",
            "    │       ┏━━━━━┓       │    ",
            "    │       ┃          ┃       │    ",
            "    │       ┗━━━━━┛       │    ",
            "    │                            │    ",
            "    └──────────────┘    ",
        },
        11, 21);
    printAt(12, 27, 4, "定休日を↑↓で設定して下さい");
    for (;;) {
        printAt(15, 36, 0, "毎週" + game.weekdayName[game.regularHoliday] + "曜日");
        KeyCode key;
        do key = waitKey();
        while (key != kKeyUp && key != kKeyDown && key != kKeyReturn && key != kKeyEsc);
        if (key == kKeyEsc) return false;
        if (key == kKeyReturn) return true;
        // Only 0 to 4 can be reached, Monday to Friday: startNewStore adds the value to Monday 10
        // April, so 4 gives the 14th.
        game.regularHoliday = cycle(game.regularHoliday, key, 5);
    }
}

bool chooseManagerCharacter() {
    openWindow(0, 12, 47, 17, 55);
    setTextColour(0);
    printFrame(
        {
            "┌────────────────┐",
            "│                                │",
            "│                                │",
            "│                                │",
            "│                                │",
            "│                                │",
            "│                                │",
            "└────────────────┘",
        },
        11, 23);
    printAt(12, 25, 4, "店長のキャラクターを");
    printAt(13, 25, 4, "選んで下さい");
    for (;;) {
        // Characters 0 to 3 use pictures 1 to 4 of the five loaded; picture 0 is skipped.
        putImage(383, 190, game.machineImage[game.managerCharacter + 1].data(), kMachineImageWords);
        const KeyCode key = waitKey();
        if (key == kKeyReturn) return true;
        if (key == kKeyEsc) return false;
        if (key == kKeyUp || key == kKeyDown) game.managerCharacter = cycle(game.managerCharacter, key, 4);
    }
}

bool runStoreSetup() {
    return chooseLocation() && enterStoreName() && chooseRegularHoliday() && chooseManagerCharacter();
}
