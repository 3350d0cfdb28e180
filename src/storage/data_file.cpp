#include "storage/data_file.h"

#include "core/game_state.h"
#include "setup/loading_window.h"
#include "storage/item_reader.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "ui/charset.h"
#include "ui/files.h"
#include "ui/options.h"
#include "ui/platform.h"
#include "ui/screen.h"

static const char kNotFound[] = "NEBO31.INTが見つかりません";
static const char kChanged[] = "NEBO31.INTのデータが変更されています";

std::string stripLeadingBlanks(const std::string& text) {
    static const std::string fullWidthBlank = "　";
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

static std::string at(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

static void fillWeekdayNames() {
    static const char* const names[7] = {"月", "火", "水", "木", "金", "土", "日"};
    for (int d = 0; d < 7; ++d) game.weekdayName[d] = names[d];
}

void writeDataFileHeader(std::string& out) {
    writeTextItem(out, kGuardLine);
    writeTextItem(out, pathSettingField(game.newMachineDataPath));
    writeTextItem(out, pathSettingField(game.bgmPath));
    writeTextItem(out, pathSettingField(game.storeDataPath));
    writeTextItem(out, pathSettingField(game.reportPath));
}

static void fillHallGeometry() {
    for (int k = 0; k < kSlotCount; ++k) {
        int island = k / kSlotsPerIsland;
        game.slotIsland[k] = static_cast<int16_t>(island);
        game.slotX[k] = static_cast<int16_t>((k % kSlotsPerIsland) * 40 + 32);
        game.slotY[k] = static_cast<int16_t>((island % 4) * 80 + 70);
    }
}

static void readImage(ItemReader& reader, int16_t* words, int count, const std::string& name) {
    for (int w = 0; w < count; ++w) words[w] = readIntegerItem(reader, name + "[" + std::to_string(w) + "]");
}

static std::string readPathSetting(ItemReader& reader, const char* name) {
    return upperCaseAscii(stripLeadingBlanks(readTextItem(reader, name)));
}

void loadDataFile() {
    game.dataFileName = upperCaseAscii(stripLeadingBlanks(options.folder)) + "NEBO31.INT";
    int attribute = 0;
    int counter = 0;
    if (findFile(game.dataFileName, attribute, game.searchBuffer.data(), counter).empty()) fatalError(kNotFound);

    fillWeekdayNames();
    fillHallGeometry();

    ItemReader reader;
    if (!openItemReader(reader, game.dataFileName)) fatalError(kNotFound);
    if (itemsAtEnd(reader) || readTextItem(reader, "guard line") != kGuardLine) {
        closeItemReader(reader);
        fatalError(kChanged);
    }
    game.newMachineDataPath = readPathSetting(reader, "newMachineDataPath");
    game.bgmPath = readPathSetting(reader, "bgmPath");
    game.storeDataPath = readPathSetting(reader, "storeDataPath");
    game.reportPath = readPathSetting(reader, "reportPath");

    setTitlePalette();
    showLoadingWindow();
    game.crUnitCost = readLongItem(reader, "crUnitCost");
    game.dailyFixedCost = readLongItem(reader, "dailyFixedCost");
    game.popularityDivisor = readIntegerItem(reader, "popularityDivisor");
    for (int t = 0; t < 5; ++t) game.dayTypeCustomerFactor[t] = readSingleItem(reader, at("dayTypeCustomerFactor", t));
    readImage(reader, game.stateMarkImage.data(), kStateMarkImageWords, "stateMarkImage");
    readImage(reader, game.cursorOffImage.data(), kCursorImageWords, "cursorOffImage");
    readImage(reader, game.cursorImage.data(), kCursorImageWords, "cursorImage");
    readImage(reader, game.islandImage.data(), kIslandImageWords, "islandImage");
    for (int m = 0; m < 5; ++m) readImage(reader, game.machineImage[m].data(), kMachineImageWords, at("machineImage", m));
    for (int k = 0; k < kSlotCount; ++k) game.slotLabel[k] = readTextItem(reader, at("slotLabel", k));

    clearTextScreen();
    game.scenarioStorePosition = static_cast<int32_t>(itemPosition(reader));
    game.managerCharacter = 2;
    closeItemReader(reader);
}

void loadStartingStore(int scenario) {
    showLoadingWindow();
    ItemReader reader;
    if (!openItemReader(reader, game.dataFileName)) fatalError(kNotFound);
    if (!seekItems(reader, game.scenarioStorePosition)) {
        closeItemReader(reader);
        fatalError(kChanged);
    }
    readStoreSettings(reader);
    if (scenario == 1 || scenario == 2) {
        readHall(reader);
        readSpinsAfterJackpot(reader);
    }
    closeItemReader(reader);
}

void writePathSettings() {
    // The header is rewritten in place, so it must keep its size: check that
    // the file's header has the standard size before touching it.
    GameFile file;
    if (!openGameFile(file, game.dataFileName, FileMode::Read))
        fatalError(lastFileError());
    static const long lineEnds[5] = {52, 79, 106, 133, 160};
    std::string line;
    for (int k = 0; k < 5; ++k) {
        if (!readLine(file, line) || filePosition(file) != lineEnds[k]) {
            closeGameFile(file);
            fatalError(game.dataFileName + " の " + std::to_string(k + 1) +
                       " 行目: 長さが決まりどおりでないのでパス設定を書き込めません");
        }
    }
    closeGameFile(file);

    std::string header;
    writeDataFileHeader(header);

    if (!openGameFile(file, game.dataFileName, FileMode::Update))
        fatalError(lastFileError());
    bool written = seekFile(file, 0) && writeBytes(file, header);
    std::string reason = written ? std::string() : lastFileError();
    if (!closeGameFile(file) && written) {
        written = false;
        reason = lastFileError();
    }
    if (!written) fatalError(reason);
}
