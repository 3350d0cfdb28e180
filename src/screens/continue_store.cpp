// SPDX-License-Identifier: MIT
#include "screens/continue_store.h"

#include <array>
#include <cstdio>
#include <cstdint>
#include <memory>

#include "machine/colours.h"
#include "machine/files.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "screens/hall_display.h"
#include "screens/loading_window.h"
#include "screens/pages.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "texts/setup_texts.h"
#include "texts/system_texts.h"
#include "texts/text_format.h"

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
    const Frame& window = frame(SetupFrame::continueWindow);
    setTextColour(kWindowText);
    printFrame(window.lines, window.row, window.column);
    printAt(window.row + 1, window.column + 2, kPromptText, text(SetupText::continuePrompt));
    setTextColour(kWindowText);
    locate(window.row + 4, 29);
    printText(storeName);
}

// Whether the file exists: the directory search finds its name. A buffer
// of its own leaves the search through the saves where it was.
bool fileExists(const std::string& fileName) {
    int attribute = 0, counter = 0;
    std::array<uint8_t, searchBufferSize> buffer{};
    return !findFile(fileName, attribute, buffer.data(), counter).empty();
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

bool askToLoadChangedSave(const std::string& fileName, const SaveCheck& check) {
    // Over the loading window, which the question replaces.
    clearTextScreen();
    const Frame& window = frame(SetupFrame::fileQuestionWindow);
    openWindow(kWindowBackdrop, 11, 21, 18, 60);
    setTextColour(kWindowText);
    printFrame(window.lines, window.row, window.column);
    printAt(12, 23, kPromptText, text(SetupText::changedSavePrompt));
    printAt(14, 23, kWindowText, fitToColumns(36, fileName));
    printAt(15, 23, kWindowText, textWith(text(SetupText::changedSaveLine), {std::to_string(check.line)}));
    printAt(16, 23, kWindowText, fitToColumns(36, check.problem));
    printAt(17, 23, kWindowText, text(SetupText::changedSaveQuestion));
    showGuide(kGuideChangedSave);
    for (;;) {
        const KeyCode key = waitKey();
        if (key == "Y" || key == "y") return true;
        if (key == "N" || key == "n" || key == kKeyEsc) return false;
    }
}

namespace {

// Loads the chosen file of a store; a save changed outside the game only
// when the player says so (a headless run refuses it). False, with the game
// state as it was, when the player said no.
bool loadChosenFile(const std::string& path) {
    showLoadingWindow();
    const auto before = std::make_unique<GameState>(game);
    const SaveCheck check = loadStore(path);
    if (check.intact) return true;
    // A hand-edited save stays playable when the player says so; a run
    // without a player has no one to ask.
    if (platformHeadless())
        fatalError(textWith(text(SystemText::itemErrorAt), {path, std::to_string(check.line), check.problem}));
    if (askToLoadChangedSave(path, check)) return true;
    game = *before;
    return false;
}

// Under the store's name: the files beside its save that can be chosen.
void showOtherFiles(bool saved, bool recovery, bool backup) {
    locate(frame(SetupFrame::continueWindow).row + 6, 24);
    setTextColour(kPromptText);
    std::string marks =
        recovery ? text(saved ? SetupText::recoveryBesideSave : SetupText::recoveryOnly) : std::string();
    if (backup) marks += text(SetupText::backupBesideSave);
    printText(padToBytes(marks, 34));
}

// Under the marks: the store's date, funds, story and rules as its save
// holds them, or that the save cannot be read.
void showPreview(const std::string& fileName) {
    const int firstRow = frame(SetupFrame::continueWindow).row + 7;
    constexpr int kColumn = 24, kWidth = 34;
    const StorePreview preview = readStorePreview(fileName);
    std::string lines[3];
    if (!preview.readable) {
        lines[0] = text(SetupText::previewUnreadable);
    } else {
        lines[0] = statusDateText(preview.year, preview.month, preview.day, preview.weekday);
        char funds[32];  // any double, whole yen; padToBytes cuts what does not fit
        std::snprintf(funds, sizeof funds, "%.0f", preview.funds);
        lines[1] = textWith(text(SetupText::previewFunds), {funds});
        const SetupText story = preview.scenario == kNewStoreScenario ? SetupText::menuNewStore
                                : preview.scenario == kRebuildScenario  ? SetupText::menuRebuild
                                                                        : SetupText::menuCr;
        lines[2] = std::string(text(story)) + "  " +
                   text(preview.ruleSet == RuleSet::revised ? SetupText::previewRevisedRules
                                                            : SetupText::previewOriginalRules);
    }
    for (int k = 0; k < 3; ++k)
        printAt(firstRow + k, kColumn, kWindowText, padToBytes(lines[k], kWidth));
}

}  // namespace

bool continueSavedStore() {
    int counter = 0;
    int attribute = 0;
    bool foundAny = false;
    // The saves, then the recovery files of stores that were never saved.
    bool recoveries = false;
    for (;;) {
        const std::string name = findFile(game.storeDataPath + (recoveries ? "*.RCV" : "*.DAT"), attribute,
                                          sharedSearchBuffer.data(), counter);
        if (name.empty()) {  // the search went round
            if (recoveries && !foundAny) {
                refuse(kRefuseNoSaves);
                return false;
            }
            recoveries = !recoveries;
            continue;
        }
        const std::string base = name.substr(0, name.size() - 4);  // without ".DAT"
        const std::string save = game.storeDataPath + base + ".DAT";
        const std::string recovery = besideSave(save, kRecoveryExtension);
        const std::string backup = besideSave(save, kBackupExtension);
        if (recoveries && fileExists(save)) continue;  // offered with its save
        std::string storeName;
        if (!readSaveFileName(game.storeDataPath + name, storeName)) continue;
        foundAny = true;
        const bool saved = !recoveries;
        const bool hasRecovery = recoveries || fileExists(recovery);
        const bool hasBackup = fileExists(backup);
        showSaveWindow(storeName);
        showOtherFiles(saved, hasRecovery, hasBackup);
        showPreview(game.storeDataPath + name);
        if (hasRecovery)
            showGuide(kGuideContinue, text(saved ? SetupText::recoveryHint : SetupText::unsavedRecoveryHint));
        else
            showGuide(kGuideContinue);
        for (;;) {
            const KeyCode key = waitKey();
            std::string chosen;
            if (key == kKeyReturn) {
                chosen = saved ? save : recovery;
            } else if (key == "R" || key == "r") {
                if (!hasRecovery) {
                    refuse(kRefuseNoRecovery);
                    continue;
                }
                chosen = recovery;
            } else if (key == "B" || key == "b") {
                if (!hasBackup) {
                    refuse(kRefuseNoBackup);
                    continue;
                }
                chosen = backup;
            } else if (key == kKeyEsc) {
                return false;
            } else if (key == kKeyTab) {
                break;
            } else {
                continue;
            }
            if (!loadChosenFile(chosen)) return false;
            if (chosen == save) {
                // Choosing the save discards the days the recovery file kept.
                if (hasRecovery) removeGameFile(recovery);
            } else {
                // The save file holds another day than the store now.
                game.storeUnsaved = true;
            }
            // The store saves back to its save file, whatever its name
            // would give now, and goes on with its reports.
            game.savedFileBase = base;
            game.reportStartsAfresh = false;
            return true;
        }
    }
}
