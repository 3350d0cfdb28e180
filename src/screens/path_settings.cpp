// SPDX-License-Identifier: MIT
#include "screens/path_settings.h"

#include <string>

#include "rules/game_state.h"
#include "storage/data_file.h"
#include "machine/charset.h"
#include "machine/edit_line.h"
#include "machine/guide.h"
#include "machine/screen.h"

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
    setTextColour(0);
    printText(pathSettingField(pathSetting(row)));
}

}  // namespace

void editPathSettings() {
    setTextColour(0);
    printFrame(
        {
            "┌───────────────────┐",
            "│                                      │",
            "│                                      │",
            "│新台ﾃﾞｰﾀ   [                         ]│",
            "│ＢＧＭﾃﾞｰﾀ [                         ]│",
            "│経営ﾃﾞｰﾀ   [                         ]│",
            "│経営診断書 [                         ]│",
            "└───────────────────┘",
        },
        11, 20);
    locate(12, 22);
    setTextColour(4);
    printText("パスまたはファイル名の設定をして下さい");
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
            return;
        } else if (edit.lastKey == kKeyEsc) {
            return;
        }
    }
}
