// SPDX-License-Identifier: MIT
#include "screens/continue_store.h"

#include "rules/game_state.h"
#include "screens/loading_window.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "machine/files.h"
#include "machine/guide.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/sound.h"

namespace {

std::string dropLeadingBlanks(const std::string& text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// A text item of a line: a comma ends it, blanks around it are dropped.
// Neither byte occurs inside a double-byte character.
std::string lineItem(const std::string& line) {
    std::string item = dropLeadingBlanks(line.substr(0, line.find(',')));
    const size_t end = item.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : item.substr(0, end + 1);
}

void showSaveWindow(const std::string& storeName) {
    setTextColour(0);
    printFrame({"┌─────────────────┐"}, 11, 22);
    locate(12, 22);
    printText("│");
    setTextColour(4);
    printText("経営の続きをする店を選択して下さい");
    setTextColour(0);
    printText("│");
    printFrame(
        {
            "│                                  │",
            "│   ┏━━━━━━━━━━━━┓   │",
            "│   ┃                        ┃   │",
            "│   ┗━━━━━━━━━━━━┛   │",
            "│                                  │",
            "└─────────────────┘",
        },
        13, 22);
    locate(15, 29);
    printText(storeName);
}

}  // namespace

bool readSaveFileName(const std::string& fileName, std::string& storeName) {
    GameFile file;
    if (!openGameFile(file, fileName, FileMode::Read)) return false;
    std::string line;
    bool valid = readLine(file, line) && dropLeadingBlanks(line) == kGuardLine;
    if (valid) {
        if (readLine(file, line)) storeName = lineItem(line);
        else if (file.lineTooLong) valid = false;  // a name too long to read: no save either
        else storeName.clear();
    }
    closeGameFile(file);
    return valid;
}

bool continueSavedStore() {
    int counter = 0;
    int attribute = 0;
    bool foundAny = false;
    for (;;) {
        const std::string name = findFile(game.storeDataPath + "*.DAT", attribute, game.searchBuffer.data(), counter);
        std::string storeName;
        if (!name.empty() && readSaveFileName(game.storeDataPath + name, storeName)) {
            foundAny = true;
            showSaveWindow(storeName);
            showGuide(kGuideContinue);
            for (;;) {
                const KeyCode key = waitKey();
                if (key == kKeyReturn) {
                    showLoadingWindow();
                    loadStore(game.storeDataPath + name);
                    // The store saves back to this file, whatever its name
                    // would give now, and goes on with its reports.
                    game.savedFileBase = name.substr(0, name.size() - 4);  // without ".DAT"
                    game.reportStartsAfresh = false;
                    return true;
                }
                if (key == kKeyEsc) return false;
                if (key == kKeyTab) break;
            }
        }
        if (counter == 0 && !foundAny) {
            refuse(kRefuseNoSaves);
            return false;
        }
    }
}
