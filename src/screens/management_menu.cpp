// SPDX-License-Identifier: MIT
// The management menu: business settings, report, music, saving, machines,
// continuing business and ending the program.
#include "screens/management_menu.h"

#include <string>
#include <vector>

#include "rules/game_state.h"
#include "screens/quit_question.h"
#include "screens/altered_rom.h"
#include "screens/replacement.h"
#include "screens/background_music.h"
#include "screens/business_format.h"
#include "screens/management_view.h"
#include "screens/diagnosis_report.h"
#include "screens/title_menu.h"
#include "storage/store_file.h"
#include "machine/guide.h"
#include "screens/hall_display.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "machine/windows.h"

namespace {

constexpr int kEntryCount = 7;
constexpr int kFirstEntryRow = 10, kEntryColumn = 33;

const char* const kEntries[kEntryCount] = {"営業形態の設定  ", "経営診断書を見る", "ＢＧＭの設定    ", "データの保存    ",
                                           "新台の入れ替え  ", "営業を続ける    ", "営業終了        "};
const char kRomEntry[] = "裏ロムの購入    ";

std::string entryText(int index) { return index == 4 && game.romOffer != kNoRom ? kRomEntry : kEntries[index]; }

std::vector<std::string> menuFrame() {
    std::vector<std::string> lines = {"┌────────┐"};
    for (int i = 0; i < kEntryCount; ++i) lines.push_back("│" + entryText(i) + "│");
    lines.push_back("└────────┘");
    return lines;
}

void printEntry(int index, int colour) {
    setTextColour(colour);
    locate(kFirstEntryRow + index, kEntryColumn);
    printText(entryText(index));
}

bool everyIslandEquipped() {
    for (int i = 0; i < kIslandCount; ++i)
        if (game.islandMachineType[i] == 0) return false;
    return true;
}

// Line 1 of the menu: what the funds below zero mean, else the story's aim.
std::string menuHint() { return game.funds < 0 ? bankruptHint() : scenarioAim(game.scenario); }

// The settings windows of entries 0 and 2 share one backdrop.
void settingsWindow(void (*window)()) {
    openWindow(9, 9, 25, 17, 56);
    window();
    flipPage();
    clearTextWindow();
}

}  // namespace

void clearHallArea() {
    setTextWindow(5, 25);
    clearTextWindow();
    setTextWindow();
}

bool runManagementMenu(ManagementView& view) {
    bool hallTouched = false;
    int menuIndex = 0;
    if (view.overlayState == 2) view.overlayState = 1;
    clearHallArea();
    openWindow(9, 9, 31, 17, 50);
    for (;;) {
        setTextWindow(5, 25);
        setTextColour(0);
        printFrame(menuFrame(), 9, 31);
        flushKeyboard();
        bool act = false;
        while (!act) {
            printEntry(menuIndex, 4);
            showGuide(kGuideMenu, menuHint());
            const KeyCode key = waitKey();
            if (key == kKeyDown || key == kKeyUp) {
                printEntry(menuIndex, 0);
                menuIndex = (menuIndex + (key == kKeyDown ? 1 : kEntryCount - 1)) % kEntryCount;
            } else if (key == kKeyReturn) {
                act = true;
            } else if (key == kKeyEsc) {
                if (hallTouched)
                    redrawHall();
                else
                    flipPage();
                clearTextWindow();
                setTextWindow();
                return false;
            }
        }
        switch (menuIndex) {
        case 0:
            hallTouched = true;
            settingsWindow(editBusinessFormat);
            break;
        case 1:
            hallTouched = true;
            diagnosisReport(kViewReports);
            setTextWindow();
            showStatus(0, 2, view.islandMode, view.fundsMode);
            break;
        case 2:
            hallTouched = true;
            settingsWindow(chooseBgm);
            break;
        case 3:
            // The highlight goes while the file is written.
            printEntry(3, 0);
            if (saveStore()) showGuideNotice(kNoticeSaved, game.storeFileName);
            break;
        case 4:
            if (game.romOffer == kNoRom && game.modelCount > 0) {
                hallTouched = true;
                replaceMachines(view.browseIndex);
                flipPage();
                clearTextWindow();
                setTextWindow();
                showStatus(0, 0, view.islandMode, view.fundsMode);
            } else if (game.romOffer > kNoRom && game.slotRomFlag[game.currentSlot] == kNoRom) {
                hallTouched = true;
                settingsWindow(buyRom);
            } else {
                refuse(game.romOffer > kNoRom ? kRefuseRomFitted : kRefuseNoModels);
            }
            break;
        case 5:
            if (game.funds < 0 || !everyIslandEquipped()) {
                refuse(game.funds < 0 ? kRefuseBankrupt : kRefuseNotEquipped);
                break;
            }
            setTextWindow();
            return true;
        default:
            if (!mayEndProgram()) break;  // the player went back to the menu
            setTextWindow();
            clearTextWindow();
            endProgram(0);
        }
    }
}
