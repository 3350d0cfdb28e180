// SPDX-License-Identifier: MIT
#include "screens/new_store_dialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "machine/charset.h"
#include "machine/colours.h"
#include "machine/edit_line.h"
#include "machine/files.h"
#include "machine/glyphs.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/width.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "screens/continue_store.h"
#include "screens/guide.h"
#include "screens/pages.h"
#include "storage/data_file.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "texts/hall_texts.h"
#include "texts/setup_texts.h"
#include "texts/text_format.h"

namespace {

constexpr int kStoreNameColumns = 24;

// Steps a cyclic choice of count values: +1 for Up, -1 for Down.
int16_t cycle(int16_t value, const KeyCode& key, int count) {
    const int step = key == kKeyUp ? 1 : count - 1;
    return static_cast<int16_t>((value + step) % count);
}

// Prints a dialog's frame where the table of texts places it.
void printWindowFrame(SetupFrame id) {
    const Frame& window = frame(id);
    setTextColour(kWindowText);
    printFrame(window.lines, window.row, window.column);
}

}  // namespace

bool chooseLocation() {
    printWindowFrame(SetupFrame::locationWindow);
    printAt(12, 25, kPromptText, text(SetupText::locationPrompt));
    showGuide(kGuideLocation);
    for (;;) {
        printAt(15, 34, kWindowText, locationName(game.locationType));
        KeyCode key;
        do key = waitKey();
        while (key != kKeyUp && key != kKeyDown && key != kKeyReturn && key != kKeyEsc);
        if (key == kKeyEsc) return false;
        if (key == kKeyReturn) {
            game.storeName = defaultStoreName(game.locationType);
            return true;
        }
        game.locationType = cycle(game.locationType, key, kLocationTypes);
    }
}

namespace {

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
    printWindowFrame(SetupFrame::storeNameWindow);
    printAt(12, 23, kPromptText, text(SetupText::storeNamePrompt));
}

// Whether the file exists: the directory search finds its name.
bool fileExists(const std::string& fileName) {
    int attribute = 0, counter = 0;
    return !findFile(fileName, attribute, sharedSearchBuffer.data(), counter).empty();
}

// When a save file, its backup, its recovery file or a report file under
// the file base of the accepted name is there already, the window names
// them and the store they hold and asks whether to start over them: Y takes
// the name (the first save replaces the save file, keeping it as the backup,
// and removes the recovery file; the first report replaces the report
// file), N or Esc goes back to the name. True when the name is taken.
bool takeStoreFiles() {
    const std::string base = storeFileBase(game.storeName);
    const std::string saveFile = base + ".DAT", reportFile = base + ".KLT";
    const std::string backupFile = base + kBackupExtension, recoveryFile = base + kRecoveryExtension;
    const bool saveThere = fileExists(game.storeDataPath + saveFile);
    const bool backupThere = fileExists(game.storeDataPath + backupFile);
    const bool recoveryThere = fileExists(game.storeDataPath + recoveryFile);
    const bool reportThere = fileExists(game.reportPath + reportFile);
    game.reportStartsAfresh = false;
    if (!saveThere && !backupThere && !recoveryThere && !reportThere) return true;

    // The store named in the first of the store's files that is there.
    std::string heldName;
    std::string store;
    const std::string heldFile = saveThere ? saveFile : recoveryThere ? recoveryFile : backupFile;
    if (!saveThere && !backupThere && !recoveryThere) store = text(SetupText::storeFilesNoSave);
    else if (readSaveFileName(game.storeDataPath + heldFile, heldName)) store = padToBytes(heldName, kStoreNameColumns);
    else store = text(SetupText::storeFilesUnreadable);
    // Two names a line: 12 bytes each at most.
    std::vector<std::string> files;
    for (const auto& [there, file] : {std::pair{saveThere, saveFile}, std::pair{backupThere, backupFile},
                                      std::pair{recoveryThere, recoveryFile}, std::pair{reportThere, reportFile}})
        if (there) files.push_back(file);
    std::string fileLines[2];
    for (size_t k = 0; k < files.size(); ++k) fileLines[k / 2] += files[k] + " ";

    printWindowFrame(SetupFrame::fileQuestionWindow);
    printAt(12, 23, kPromptText, text(SetupText::storeFilesPrompt));
    printAt(14, 23, kWindowText, textWith(text(SetupText::storeFilesStore), {store}));
    printAt(15, 23, kWindowText, textWith(text(SetupText::storeFilesFiles), {fileLines[0]}));
    if (files.size() > 2) printAt(16, 23, kWindowText, textWith(text(SetupText::storeFilesMoreFiles), {fileLines[1]}));
    printAt(17, 23, kWindowText, text(SetupText::storeFilesQuestion));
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
    printWindowFrame(SetupFrame::holidayWindow);
    printAt(12, 27, kPromptText, text(SetupText::holidayPrompt));
    showGuide(kGuideHoliday);
    for (;;) {
        // The weekday's name in the box's 10 columns, blanks after a shorter one.
        const char* day = closingDayName(game.regularHoliday, game.weekdayName[game.regularHoliday].c_str());
        printAt(15, 36, kWindowText, padToBytes(textWith(text(SetupText::weeklyHoliday), {day}), 10));
        KeyCode key;
        do key = waitKey();
        while (key != kKeyUp && key != kKeyDown && key != kKeyReturn && key != kKeyEsc);
        if (key == kKeyEsc) return false;
        if (key == kKeyReturn) return true;
        game.regularHoliday = cycle(game.regularHoliday, key, kRegularHolidays);
    }
}

bool chooseManagerCharacter() {
    // The manager's picture stands on a box of palette entry 0.
    constexpr int kPictureBackdrop = 0;
    openWindow(kPictureBackdrop, 12, 47, 17, 55);
    printWindowFrame(SetupFrame::managerWindow);
    printAt(12, 25, kPromptText, text(SetupText::managerPrompt));
    printAt(13, 25, kPromptText, text(SetupText::managerPromptSecondLine));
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
