// SPDX-License-Identifier: MIT
#include "screens/new_store_dialogs.h"

#include <string>

#include "rules/game_state.h"
#include "screens/continue_store.h"
#include "storage/data_file.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "machine/charset.h"
#include "machine/edit_line.h"
#include "machine/files.h"
#include "machine/guide.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/width.h"
#include "machine/windows.h"

const char* const locationName[3] = {"大都市の歓楽街", "地 方 の 駅 前", "郊外の国道沿い"};
const char* const defaultStoreName[3] = {"大都会ホール", "パーラー駅前", "国道会館"};

namespace {

constexpr int kStoreNameColumns = 24;

// Steps a cyclic choice of count values: +1 for Up, -1 for Down.
int16_t cycle(int16_t value, const KeyCode& key, int count) {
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
    showGuide(kGuideLocation);
    for (;;) {
        printAt(15, 34, 0, locationName[game.locationType]);
        KeyCode key;
        do key = waitKey();
        while (key != kKeyUp && key != kKeyDown && key != kKeyReturn && key != kKeyEsc);
        if (key == kKeyEsc) return false;
        if (key == kKeyReturn) {
            game.storeName = defaultStoreName[game.locationType];
            return true;
        }
        game.locationType = cycle(game.locationType, key, kLocationTypes);
    }
}

namespace {

constexpr char kFullWidthBlank[] = "　";

// The text without half-width and full-width blanks at either end.
std::string withoutBlanksAround(std::string text) {
    text = stripLeadingBlanks(text);
    // A trailing 0x81 0x40 is a full-width blank only where a character starts.
    for (;;) {
        size_t last = 0;
        for (size_t i = 0; i < text.size(); i += static_cast<size_t>(charLength(text, i))) last = i;
        if (text.ends_with(' ')) text.pop_back();
        else if (last + 2 == text.size() && text.ends_with(kFullWidthBlank)) text.erase(last);
        else break;
    }
    return text;
}

void drawStoreNameWindow() {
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
}

// Whether the file exists: the directory search finds its name.
bool fileExists(const std::string& fileName) {
    int attribute = 0, counter = 0;
    return !findFile(fileName, attribute, game.searchBuffer.data(), counter).empty();
}

// When a save file or a report file under the file base of the accepted
// name is there already, the window names them and the store they hold and
// asks whether to start over them: Y takes the name (the first save replaces
// the save file, the first report the report file), N or Esc goes back to
// the name. True when the name is taken.
bool takeStoreFiles() {
    const std::string base = storeFileBase(game.storeName);
    const std::string saveFile = base + ".DAT", reportFile = base + ".KLT";
    const bool saveThere = fileExists(game.storeDataPath + saveFile);
    const bool reportThere = fileExists(game.reportPath + reportFile);
    game.reportStartsAfresh = false;
    if (!saveThere && !reportThere) return true;

    std::string heldName;
    std::string storeLine = "店名  ";
    if (!saveThere) storeLine += "（経営データはありません）";
    else if (readSaveFileName(game.storeDataPath + saveFile, heldName)) storeLine += padToBytes(heldName, kStoreNameColumns);
    else storeLine += "（読めません）";
    std::string fileLine = "ファイル  ";
    if (saveThere) fileLine += saveFile + " ";
    if (reportThere) fileLine += reportFile;

    setTextColour(0);
    printFrame(
        {
            "┌──────────────────┐",
            "│                                    │",
            "│                                    │",
            "│                                    │",
            "│                                    │",
            "│                                    │",
            "│                                    │",
            "└──────────────────┘",
        },
        11, 21);
    printAt(12, 23, 4, "同じファイル名のデータがあります");
    printAt(14, 23, 0, storeLine);
    printAt(15, 23, 0, fileLine);
    printAt(17, 23, 0, "上書きして始めますか？ [Y / N]");
    showGuide(kGuideStoreFiles);
    for (;;) {
        const KeyCode key = waitKey();
        if (key == "Y" || key == "y") {
            game.reportStartsAfresh = true;
            return true;
        }
        if (key == "N" || key == "n" || key == kKeyEsc) return false;
    }
}

}  // namespace

bool enterStoreName() {
    drawStoreNameWindow();
    for (;;) {
        showGuide(kGuideStoreName);
        locate(15, 29);
        EditResult edit = editLine(0, 0, game.storeName, kStoreNameColumns, kAnyWidth);
        game.storeName = storableText(edit.text);
        if (edit.lastKey == kKeyDown) {
            game.storeName = toFullWidth(game.storeName);
        } else if (edit.lastKey == kKeyUp) {
            game.storeName = toHalfWidth(game.storeName);
        } else if (edit.lastKey == kKeyReturn) {
            // Blanks around the name would differ between the file base and
            // the name read back from the save file.
            game.storeName = withoutBlanksAround(game.storeName);
            if (game.storeName.empty()) return false;
            game.savedFileBase.clear();
            if (takeStoreFiles()) return true;
            drawStoreNameWindow();
        } else if (edit.lastKey == kKeyEsc) {
            return false;
        }
    }
}

bool chooseRegularHoliday() {
    setTextColour(0);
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
    showGuide(kGuideHoliday);
    for (;;) {
        printAt(15, 36, 0, "毎週" + game.weekdayName[game.regularHoliday] + "曜日");
        KeyCode key;
        do key = waitKey();
        while (key != kKeyUp && key != kKeyDown && key != kKeyReturn && key != kKeyEsc);
        if (key == kKeyEsc) return false;
        if (key == kKeyReturn) return true;
        game.regularHoliday = cycle(game.regularHoliday, key, kRegularHolidays);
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
    showGuide(kGuideManager);
    for (;;) {
        putImage(383, 190, game.machineImage[game.managerCharacter + 1].data(), kMachineImageWords);
        const KeyCode key = waitKey();
        if (key == kKeyReturn) return true;
        if (key == kKeyEsc) return false;
        if (key == kKeyUp || key == kKeyDown) game.managerCharacter = cycle(game.managerCharacter, key, kManagerCharacters);
    }
}

bool runStoreSetup() {
    return chooseLocation() && enterStoreName() && chooseRegularHoliday() && chooseManagerCharacter();
}
