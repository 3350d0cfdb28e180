// SPDX-License-Identifier: MIT
// The management menu: business settings, report, music, saving, machines,
// continuing business and ending the program.
#include "screens/management_menu.h"

#include <string>
#include <vector>

#include "machine/colours.h"
#include "machine/glyphs.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "machine/windows.h"
#include "rules/calendar.h"
#include "rules/game_state.h"
#include "screens/altered_rom.h"
#include "screens/background_music.h"
#include "screens/business_format.h"
#include "screens/closing_window.h"
#include "screens/diagnosis_report.h"
#include "screens/guide.h"
#include "screens/hall_display.h"
#include "screens/management_view.h"
#include "screens/pages.h"
#include "screens/quit_question.h"
#include "screens/replacement.h"
#include "screens/title_menu.h"
#include "storage/store_file.h"
#include "texts/closing_texts.h"
#include "texts/hall_texts.h"
#include "texts/management_texts.h"
#include "texts/setup_texts.h"
#include "texts/text_format.h"

namespace {

// The menu's entries, top to bottom.
enum class MenuEntry { businessFormat, reports, music, save, machines, continueBusiness, endProgram, count };
constexpr int kEntryCount = static_cast<int>(MenuEntry::count);
constexpr int kFirstEntryRow = 10, kEntryColumn = 33;

constexpr ManagementText kEntries[kEntryCount] = {
    ManagementText::menuBusinessFormat, ManagementText::menuReports,          ManagementText::menuMusic,
    ManagementText::menuSave,           ManagementText::menuNewMachines,      ManagementText::menuContinueBusiness,
    ManagementText::menuEndProgram,
};

// The entry new machines is the altered ROM's on the days one is offered.
std::string entryText(int index) {
    const bool rom = index == static_cast<int>(MenuEntry::machines) && game.romOffer != kNoRom;
    return text(rom ? ManagementText::menuAlteredRom : kEntries[index]);
}

// The box around the entries, as wide as the first of them.
std::vector<std::string> menuFrame() {
    std::string rule;
    for (size_t k = 0; k < entryText(0).size() / 2; ++k) rule += kBoxHorizontal;
    std::vector<std::string> lines = {kBoxTopLeft + rule + kBoxTopRight};
    for (int i = 0; i < kEntryCount; ++i) lines.push_back(kBoxVertical + entryText(i) + kBoxVertical);
    lines.push_back(kBoxBottomLeft + rule + kBoxBottomRight);
    return lines;
}

// Continuing business is unavailable while the funds are below zero: its
// entry stands in white, not black, on the backdrop.
constexpr int kUnavailableText = kTextCyan;

bool entryUnavailable(int index) { return index == static_cast<int>(MenuEntry::continueBusiness) && game.funds < 0; }

void printEntry(int index, int colour) {
    if (colour == kWindowText && entryUnavailable(index)) colour = kUnavailableText;
    setTextColour(colour);
    locate(kFirstEntryRow + index, kEntryColumn);
    printText(entryText(index));
}

bool everyIslandEquipped() {
    for (int i = 0; i < kIslandCount; ++i)
        if (game.islandMachineType[i] == 0) return false;
    return true;
}

// Why the menu offers an altered ROM in place of new machines, and the
// closing day from which it offers new machines again.
std::string romOfferReason() {
    CalendarDate closed;
    if (!nextClosedDay(closed)) return "";
    const char* month = englishMonth(closed.month);
    return textWith(text(ManagementText::romOfferReason), {month ? month : std::to_string(closed.month),
                                                           std::to_string(closed.day), shownWeekdayName(closed.weekday)});
}

// Line 1 of the menu: what the funds below zero mean; with the cursor on an
// offered altered ROM, why it is there; else the story's aim, the new
// store's once its hall is equipped: what comes next.
std::string menuHint(int menuIndex) {
    if (entryUnavailable(menuIndex)) return text(ClosingText::continueRefusedHint);
    if (game.funds < 0) return bankruptHint();
    if (menuIndex == static_cast<int>(MenuEntry::machines) && game.romOffer != kNoRom) {
        const std::string reason = romOfferReason();
        if (!reason.empty()) return reason;
    }
    if (game.scenario == kNewStoreScenario && everyIslandEquipped()) return text(SetupText::newStoreEquippedAim);
    return scenarioAim(game.scenario);
}

// The settings windows of the business format and the music share one backdrop.
void settingsWindow(void (*window)()) {
    openWindow(kWindowBackdrop, 9, 25, 17, 56);
    window();
    flipPage();
    clearTextWindow();
}

}  // namespace

MenuEnd runManagementMenu(ManagementView& view) {
    bool hallTouched = false;
    int menuIndex = 0;
    if (view.overlayState == 2) view.overlayState = 1;
    clearHallArea();
    openWindow(kWindowBackdrop, 9, 31, 17, 50);
    for (;;) {
        setTextWindow(5, 25);
        setTextColour(kWindowText);
        printFrame(menuFrame(), 9, 31);
        if (game.funds < 0) printEntry(static_cast<int>(MenuEntry::continueBusiness), kWindowText);
        flushKeyboard();
        bool act = false;
        while (!act) {
            printEntry(menuIndex, kPromptText);
            showGuide(kGuideMenu, menuHint(menuIndex));
            const KeyCode key = waitKey();
            if (key == kKeyDown || key == kKeyUp) {
                printEntry(menuIndex, kWindowText);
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
                return MenuEnd::hall;
            }
        }
        switch (static_cast<MenuEntry>(menuIndex)) {
        case MenuEntry::businessFormat:
            hallTouched = true;
            settingsWindow(editBusinessFormat);
            break;
        case MenuEntry::reports:
            hallTouched = true;
            diagnosisReport(kViewReports);
            setTextWindow();
            showStatus(
                {.clock = StatusClock::nameAndDate, .islandRow = view.islandMode == 1, .funds = view.fundsMode == 1});
            break;
        case MenuEntry::music:
            hallTouched = true;
            settingsWindow(chooseBgm);
            break;
        case MenuEntry::save:
            // The highlight goes while the file is written.
            printEntry(menuIndex, kWindowText);
            if (saveStore()) showGuideNotice(kNoticeSaved, game.storeFileName);
            break;
        case MenuEntry::machines:
            if (game.romOffer == kNoRom && game.modelCount > 0) {
                hallTouched = true;
                const bool bought = replaceMachines(view.browseIndex);
                flipPage();
                clearTextWindow();
                setTextWindow();
                showStatus({.islandRow = view.islandMode == 1, .funds = view.fundsMode == 1});
                if (bought) {
                    // The hall behind the menu shows the new machines at once,
                    // with the cursor, and the menu's box over it again.
                    redrawHall();
                    showStatus({.cursor = true, .islandRow = view.islandMode == 1, .funds = view.fundsMode == 1});
                    openWindow(kWindowBackdrop, 9, 31, 17, 50);
                }
            } else if (game.romOffer > kNoRom && game.slotRomFlag[game.currentSlot] == kNoRom) {
                hallTouched = true;
                settingsWindow(buyRom);
            } else {
                refuse(game.romOffer > kNoRom ? kRefuseRomFitted : kRefuseNoModels);
            }
            break;
        case MenuEntry::continueBusiness:
            if (game.funds < 0 || !everyIslandEquipped()) {
                refuse(game.funds < 0 ? kRefuseBankrupt : kRefuseNotEquipped);
                break;
            }
            setTextWindow();
            return MenuEnd::nextDay;
        case MenuEntry::endProgram:
        case MenuEntry::count:
            // A store that cannot go on ends through its closing window,
            // which also offers a new store.
            if (game.funds < 0) {
                if (closingWindow() == ClosingChoice::newStore) return MenuEnd::newStore;
                hallTouched = true;
                openWindow(kWindowBackdrop, 9, 31, 17, 50);
                break;
            }
            if (!mayEndProgram()) break;  // the player went back to the menu
            setTextWindow();
            clearTextWindow();
            endProgram(0);
        }
    }
}
