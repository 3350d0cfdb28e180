// SPDX-License-Identifier: MIT
#include "storage/data_file.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdint>
#include <cstdio>

#include "machine/charset.h"
#include "machine/edit_line.h"
#include "machine/files.h"
#include "machine/glyphs.h"
#include "machine/guide.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/windows.h"
#include "rules/format_texts.h"
#include "rules/game_state.h"
#include "rules/run_settings.h"
#include "storage/item_reader.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "texts/system_texts.h"
#include "texts/text_format.h"


std::string stripLeadingBlanks(const std::string& text) {
    static const std::string fullWidthBlank = kFullWidthBlank;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
        } else if (text.compare(i, fullWidthBlank.size(), fullWidthBlank) == 0) {
            i += fullWidthBlank.size();
        } else {
            break;
        }
    }
    return text.substr(i);
}

std::string pathSettingField(const std::string& value) { return padToBytes(value, kPathSettingBytes); }

static void fillWeekdayNames() {
    for (int d = 0; d < 7; ++d) game.weekdayName[d] = kWeekdayNames[d];
}

// The settings are read from their fixed lines, so a comma in one stays as
// it is: a setting loaded with a comma keeps pointing at its folder.
void writeDataFileHeader(std::string& out) {
    writeFixedLine(out, kGuardLine);
    writeFixedLine(out, pathSettingField(game.newMachineDataPath));
    writeFixedLine(out, pathSettingField(game.bgmPath));
    writeFixedLine(out, pathSettingField(game.storeDataPath));
    writeFixedLine(out, pathSettingField(game.reportPath));
}

static void fillHallGeometry() {
    for (int k = 0; k < kSlotCount; ++k) {
        int island = k / kSlotsPerIsland;
        game.slotIsland[k] = static_cast<int16_t>(island);
        game.slotX[k] = static_cast<int16_t>((k % kSlotsPerIsland) * 40 + 32);
        game.slotY[k] = static_cast<int16_t>((island % 4) * 80 + 70);
    }
}

// A graphics block of count words: its width and height (words 0 and 1) are
// those of a picture within the page whose pixels the block's words hold;
// the other words are pixel data, any 16 bits.
static void readImage(ItemReader& reader, int16_t* words, int count, const ItemName& name) {
    const int dataBytes = 2 * (count - 2);
    const int widest = std::min(kScreenWidth, 8 * (dataBytes / 4));  // one row of 4 planes
    words[0] = readIntegerItem(reader, withIndex(name, 0), 1, static_cast<int16_t>(widest));
    const int rowBytes = 4 * ((words[0] + 7) / 8);
    const int tallest = std::min(kScreenHeight, dataBytes / rowBytes);
    words[1] = readIntegerItem(reader, withIndex(name, 1), 1, static_cast<int16_t>(tallest));
    for (int w = 2; w < count; ++w) words[w] = readIntegerItem(reader, withIndex(name, w));
}

// The header's lines end at these byte positions: the guard line, then the
// four path settings of 25 bytes each, every line with its CR LF.
static constexpr int kHeaderLines = 5;
static constexpr long kHeaderLineEnds[kHeaderLines] = {52, 79, 106, 133, kDataFileHeaderBytes};

// Reads the header's lines from the start of the file; returns how many of
// them, from the first, end at their fixed places (kHeaderLines for a header
// of the standard size).
static int readHeaderLines(GameFile& file, std::array<std::string, kHeaderLines>& lines) {
    if (!seekFile(file, 0)) return 0;
    for (int k = 0; k < kHeaderLines; ++k)
        if (!readLine(file, lines[k]) || filePosition(file) != kHeaderLineEnds[k]) return k;
    return kHeaderLines;
}

// A path setting as it is held: without leading blanks (half-width and
// full-width) and trailing half-width ones, a-z in upper case.
static std::string pathSettingValue(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return upperCaseAscii(stripLeadingBlanks(text));
}

// The four path settings. In a header of the standard size each is the
// text of its fixed line, so that a comma in it does not move the items
// after it; any other header is read item by item.
static void readPathSettings(ItemReader& reader) {
    std::string* const settings[4] = {&game.newMachineDataPath, &game.bgmPath, &game.storeDataPath,
                                      &game.reportPath};
    static const char* const names[4] = {"newMachineDataPath", "bgmPath", "storeDataPath", "reportPath"};
    const long afterGuard = itemPosition(reader);
    std::array<std::string, kHeaderLines> lines;
    if (readHeaderLines(reader.file, lines) == kHeaderLines && seekItems(reader, kDataFileHeaderBytes + 1)) {
        for (int k = 0; k < 4; ++k) *settings[k] = pathSettingValue(lines[k + 1]);
        return;
    }
    if (!seekItems(reader, afterGuard)) itemError(reader, text(SystemText::pathSettingsUnreadable));
    for (int k = 0; k < 4; ++k) *settings[k] = pathSettingValue(readTextItem(reader, names[k]));
}

// A path setting that the path dialog could not have stored (a control
// character, a comma, a cut double-byte character) would name another file
// or folder than the one meant: it is replaced by the shipped one, and the
// title's guide bar and stderr say so. The file keeps it until the player
// confirms the path dialog.
static void replaceBadPathSettings() {
    struct Setting {
        std::string* value;
        const char* label;
        const char* shipped;
    };
    const Setting settings[4] = {{&game.newMachineDataPath, text(SystemText::modelFileSetting), "SHINDAI.DAT"},
                                 {&game.bgmPath, text(SystemText::musicFolderSetting), "BGM\\"},
                                 {&game.storeDataPath, text(SystemText::saveFolderSetting), "SAVE\\"},
                                 {&game.reportPath, text(SystemText::reportFolderSetting), "REPORT\\"}};
    std::string labels;
    for (const Setting& setting : settings) {
        if (isPathText(*setting.value)) continue;
        *setting.value = setting.shipped;
        labels += (labels.empty() ? "" : text(SystemText::settingsSeparator)) + std::string(setting.label);
        std::fprintf(stderr, "nebo: %s: the path setting %s holds a control character, a comma or a cut character; %s is used\n",
                     sjisToUtf8(game.dataFileName).c_str(), sjisToUtf8(setting.label).c_str(),
                     sjisToUtf8(setting.shipped).c_str());
    }
    if (!labels.empty()) showGuideMessage(textWith(text(SystemText::pathSettingsReplaced), {labels}));
}

// Where the items after the header begin (loadDataFileHeader).
static long dataFileBodyPosition = 0;

void loadDataFileHeader() {
    // The FOLDER argument's folder part is the game folder, which every
    // relative path of the path settings lies in; what follows its last
    // separator is the beginning of the data file's name. An absolute name
    // stays whole (so messages name the whole path); a relative one is taken
    // within the game folder like every other.
    const std::string prefix = upperCaseAscii(stripLeadingBlanks(runSettings.dataFolder));
    const size_t nameStart = fileNameStart(prefix);
    setGameFolder(prefix.substr(0, nameStart));
    game.dataFileName = (isAbsoluteGamePath(prefix) ? prefix : prefix.substr(nameStart)) + "NEBO31.INT";
    int attribute = 0;
    int counter = 0;
    // A folder given on the command line is named: a player who started the
    // game from the desktop sees where it looked.
    if (findFile(game.dataFileName, attribute, sharedSearchBuffer.data(), counter).empty())
        fatalError(runSettings.dataFolder.empty()
                       ? std::string(text(SystemText::dataFileNotFound))
                       : textWith(text(SystemText::dataFileNotFoundIn), {runSettings.dataFolder}));

    fillWeekdayNames();
    fillHallGeometry();

    ItemReader reader;
    if (!openItemReader(reader, game.dataFileName)) fatalError(text(SystemText::dataFileNotFound));
    if (itemsAtEnd(reader) || readTextItem(reader, "guard line") != kGuardLine) {
        closeItemReader(reader);
        fatalError(text(SystemText::dataFileChanged));
    }
    readPathSettings(reader);
    replaceBadPathSettings();
    tellStoreFolders(game.storeDataPath, game.reportPath);
    dataFileBodyPosition = itemPosition(reader);
    closeItemReader(reader);
}

void loadDataFileBody() {
    ItemReader reader;
    if (!openItemReader(reader, game.dataFileName)) fatalError(text(SystemText::dataFileNotFound));
    if (!seekItems(reader, dataFileBodyPosition)) {
        closeItemReader(reader);
        fatalError(text(SystemText::dataFileChanged));
    }
    // Costs are not negative, the divisor is a positive number of yen and
    // the customer factors scale the arrivals, which cannot be negative.
    game.crUnitCost = readLongItem(reader, "crUnitCost", 0, INT32_MAX);
    game.dailyFixedCost = readLongItem(reader, "dailyFixedCost", 0, INT32_MAX);
    game.popularityDivisor = readIntegerItem(reader, "popularityDivisor", 1, INT16_MAX);
    for (int t = 0; t < kOpenDayTypes; ++t)
        game.dayTypeCustomerFactor[t] = readSingleItem(reader, ItemName("dayTypeCustomerFactor", t), 0, FLT_MAX);
    readImage(reader, game.stateMarkImage.data(), kStateMarkImageWords, "stateMarkImage");
    readImage(reader, game.cursorOffImage.data(), kCursorImageWords, "cursorOffImage");
    readImage(reader, game.cursorImage.data(), kCursorImageWords, "cursorImage");
    readImage(reader, game.islandImage.data(), kIslandImageWords, "islandImage");
    for (int m = 0; m < 5; ++m) readImage(reader, game.machineImage[m].data(), kMachineImageWords, ItemName("machineImage", m));
    for (int k = 0; k < kSlotCount; ++k) game.slotLabel[k] = readTextItem(reader, ItemName("slotLabel", k));

    clearTextScreen();
    game.scenarioStorePosition = static_cast<int32_t>(itemPosition(reader));
    game.managerCharacter = 2;
    closeItemReader(reader);
}

void loadDataFile() {
    loadDataFileHeader();
    loadDataFileBody();
}

void loadStartingStore(int scenario) {
    ItemReader reader;
    if (!openItemReader(reader, game.dataFileName)) fatalError(text(SystemText::dataFileNotFound));
    if (!seekItems(reader, game.scenarioStorePosition)) {
        closeItemReader(reader);
        fatalError(text(SystemText::dataFileChanged));
    }
    readStoreSettings(reader);
    if (scenario == kRebuildScenario || scenario == kCrScenario) {
        readHall(reader);
        readSpinsAfterJackpot(reader);
    }
    closeItemReader(reader);
}

// A path rewrite that cannot be done: the reason in a message window.
static bool refusePathRewrite(const std::string& message) {
    showMessageWindow(message);
    return false;
}

bool writePathSettings() {
    // The header is rewritten in place, so it must keep its size: check that
    // the file's header has the standard size before touching it.
    GameFile file;
    if (!openGameFile(file, game.dataFileName, FileMode::Read)) return refusePathRewrite(lastFileError());
    std::array<std::string, kHeaderLines> lines;
    const int standardLines = readHeaderLines(file, lines);
    closeGameFile(file);
    if (standardLines < kHeaderLines)
        return refusePathRewrite(
            textWith(text(SystemText::pathHeaderOddLength), {game.dataFileName, std::to_string(standardLines + 1)}));

    std::string header;
    writeDataFileHeader(header);

    if (!openGameFile(file, game.dataFileName, FileMode::Update)) return refusePathRewrite(lastFileError());
    bool written = seekFile(file, 0) && writeBytes(file, header);
    std::string reason = written ? std::string() : lastFileError();
    if (!closeGameFile(file) && written) {
        written = false;
        reason = lastFileError();
    }
    return written || refusePathRewrite(reason);
}
