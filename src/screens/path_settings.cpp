// SPDX-License-Identifier: MIT
#include "screens/path_settings.h"

#include <string>

#include "machine/charset.h"
#include "machine/colours.h"
#include "machine/edit_line.h"
#include "machine/files.h"
#include "machine/screen.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "storage/data_file.h"
#include "texts/setup_texts.h"

namespace {

constexpr int kRows = 4;
constexpr int kFirstRow = 14;
constexpr int kValueColumn = 34;

std::string& pathSetting(int row) {
    switch (row) {
    case 0: return game.newMachineDataPath;
    case 1: return game.bgmPath;
    case 2: return game.storeDataPath;
    default: return game.reportPath;
    }
}

void showValue(int row) {
    locate(kFirstRow + row, kValueColumn);
    setTextColour(kWindowText);
    printText(pathSettingField(pathSetting(row)));
}

}  // namespace

void editPathSettings() {
    const Frame& window = frame(SetupFrame::pathSettingsWindow);
    setTextColour(kWindowText);
    printFrame(window.lines, window.row, window.column);
    printAt(window.row + 1, window.column + 2, kPromptText, text(SetupText::pathSettingsPrompt));
    for (int row = 0; row < kRows; ++row) showValue(row);

    int row = 0;
    showGuide(kGuidePathSettings);
    for (;;) {
        locate(kFirstRow + row, kValueColumn);
        // A comma would split the setting for a reader that takes the header
        // item by item, a control character would break the header's lines:
        // the field refuses both with a beep rather than store another
        // folder than the one typed.
        EditResult edit = editLine(0, 0, pathSetting(row), kPathSettingBytes, kPathCharacters);
        pathSetting(row) = upperCaseAscii(edit.text);
        showValue(row);  // the field shows the value as it is now held
        if (edit.lastKey == kKeyDown) {
            row = (row + 1) % kRows;
        } else if (edit.lastKey == kKeyUp) {
            row = (row + kRows - 1) % kRows;
        } else if (edit.lastKey == kKeyReturn) {
            writePathSettings();
            tellStoreFolders(game.storeDataPath, game.reportPath);
            return;
        } else if (edit.lastKey == kKeyEsc) {
            tellStoreFolders(game.storeDataPath, game.reportPath);
            return;
        }
    }
}
