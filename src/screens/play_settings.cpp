// SPDX-License-Identifier: MIT
// The play settings window: play mode, machine-state display and automatic
// reports, each changed at once by TAB or Return.
#include "screens/play_settings.h"

#include <string>
#include <vector>

#include "machine/colours.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "texts/management_texts.h"

namespace {

constexpr int kTopRow = 11;
constexpr int kNameColumn = 25;
constexpr int kValueColumn = 49;

constexpr ManagementText kRowNames[3] = {ManagementText::playModeLabel, ManagementText::machineStatesLabel,
                                         ManagementText::autoReportsLabel};
// The names of a row's values, value v at index v.
const std::vector<ManagementText> kValueNames[3] = {
    {ManagementText::manualPlay, ManagementText::automaticPlay, ManagementText::semiAutomaticPlay},
    {ManagementText::machineStatesHidden, ManagementText::machineStatesShown},
    {ManagementText::autoReportsNever, ManagementText::autoReportsDaily, ManagementText::autoReportsWeekly},
};

// The setting of a row as its number: the play mode, the machine-state
// display, the automatic reports.
int settingOfRow(int row) {
    if (row == 0) return static_cast<int>(game.playMode);
    return row == 1 ? game.showMachineStates : game.autoReportMode;
}

void setSettingOfRow(int row, int value) {
    const auto v = static_cast<int16_t>(value);
    if (row == 0) game.playMode = static_cast<PlayMode>(v);
    else if (row == 1) game.showMachineStates = v;
    else game.autoReportMode = v;
}

int valueCount(int row) { return static_cast<int>(kValueNames[row].size()); }

// The value name of a setting; a value outside its range shows blank.
std::string valueName(int row) {
    const int v = settingOfRow(row);
    return v >= 0 && v < valueCount(row) ? text(kValueNames[row][static_cast<size_t>(v)]) : "      ";
}

}  // namespace

int editPlaySettings() {
    const int statesOnEntry = game.showMachineStates;
    setTextColour(kWindowText);
    const Frame& f = frame(ManagementFrame::playSettings);
    printFrame(f.lines, f.row, f.column);
    int selection = 0;
    const GuideState guideBefore = guideState();
    showGuide(kGuidePlaySettings);
    for (;;) {
        printAt(kTopRow + 1 + selection, kNameColumn, kPromptText, text(kRowNames[selection]));
        for (int row = 0; row < 3; ++row) printAt(kTopRow + 1 + row, kValueColumn, kWindowText, valueName(row));
        const KeyCode key = waitKey();
        if (key == kKeyDown || key == kKeyUp) {
            printAt(kTopRow + 1 + selection, kNameColumn, kWindowText, text(kRowNames[selection]));
            selection = (selection + (key == kKeyDown ? 1 : 2)) % 3;
        } else if (key == kKeyTab || key == kKeyReturn) {
            const int next = settingOfRow(selection) + 1;
            setSettingOfRow(selection, next >= 0 && next < valueCount(selection) ? next : 0);
        } else if (key == kKeyEsc) {
            break;
        }
    }
    setTextColour(kWindowText);
    restoreGuideState(guideBefore);
    return statesOnEntry == 1 && game.showMachineStates == 0 ? -1 : 0;
}
