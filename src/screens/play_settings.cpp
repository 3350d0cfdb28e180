// SPDX-License-Identifier: MIT
// The play settings window: play mode, machine-state display and automatic
// reports, each changed at once by TAB or Return.
#include "screens/play_settings.h"

#include <string>
#include <vector>

#include "rules/game_state.h"
#include "machine/guide.h"
#include "machine/keyboard.h"
#include "machine/screen.h"

namespace {

constexpr int kTopRow = 11;
constexpr int kLeftColumn = 23;
constexpr int kNameColumn = 25;
constexpr int kValueColumn = 49;
constexpr int kTextColour = 0;
constexpr int kSelectedColour = 4;

const std::vector<std::string> kFrame = {
    "┌────────────────┐",
    "│プレイモード           [      ] │",
    "│台の状態表示           [      ] │",
    "│経営診断書の自動作成   [      ] │",
    "└────────────────┘",
};

// Row names in column 0, value names of value v in column v + 1.
const std::string kLabels[3][4] = {
    {"プレイモード", "手  動", "自  動", "半自動"},
    {"台の状態表示", "しない", "す　る", ""},
    {"経営診断書の自動作成", "しない", "毎  日", "毎  週"},
};

int16_t* settingOfRow(int row) {
    if (row == 0) return &game.playMode;
    if (row == 1) return &game.showMachineStates;
    return &game.autoReportMode;
}

int valueCount(int row) { return row == 1 ? 2 : 3; }

// The value name of a setting; a value outside its range shows blank.
const std::string& valueName(int row) {
    static const std::string none = "      ";
    const int v = *settingOfRow(row);
    return v >= 0 && v < valueCount(row) ? kLabels[row][v + 1] : none;
}

}  // namespace

int editPlaySettings() {
    const int statesOnEntry = game.showMachineStates;
    setTextColour(kTextColour);
    printFrame(kFrame, kTopRow, kLeftColumn);
    int selection = 0;
    const GuideState guideBefore = guideState();
    showGuide(kGuidePlaySettings);
    for (;;) {
        printAt(kTopRow + 1 + selection, kNameColumn, kSelectedColour, kLabels[selection][0]);
        for (int row = 0; row < 3; ++row) printAt(kTopRow + 1 + row, kValueColumn, kTextColour, valueName(row));
        const KeyCode key = waitKey();
        if (key == kKeyDown || key == kKeyUp) {
            printAt(kTopRow + 1 + selection, kNameColumn, kTextColour, kLabels[selection][0]);
            selection = (selection + (key == kKeyDown ? 1 : 2)) % 3;
        } else if (key == kKeyTab || key == kKeyReturn) {
            int16_t* value = settingOfRow(selection);
            const int next = *value + 1;
            *value = static_cast<int16_t>(next >= 0 && next < valueCount(selection) ? next : 0);
        } else if (key == kKeyEsc) {
            break;
        }
    }
    setTextColour(kTextColour);
    restoreGuideState(guideBefore);
    return statesOnEntry == 1 && game.showMachineStates == 0 ? -1 : 0;
}
