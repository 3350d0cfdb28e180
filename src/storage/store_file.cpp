#include "storage/store_file.h"

#include "core/game_state.h"
#include "management/bgm_lines.h"
#include "storage/item_writer.h"
#include "ui/files.h"
#include "ui/format.h"
#include "ui/platform.h"

std::string storeFileBase(const std::string& storeName) {
    std::string base = fitToColumns(8, storeName);
    while (!base.empty() && base.back() == ' ') base.pop_back();
    return base;
}

void buildStoreFileNames() {
    game.storeName = padToBytes(game.storeName, kStoreNameBytes);
    std::string base = storeFileBase(game.storeName);
    game.storeFileName = game.storeDataPath + base + ".DAT";
    game.reportFileName = game.reportPath + base + ".KLT";
}

void writeStoreStatus(std::string& out) {
    writeTextItem(out, kGuardLine);
    writeTextItem(out, padToBytes(game.storeName, kStoreNameBytes));
    writeIntegerItem(out, game.managerCharacter);
    writeDoubleItem(out, game.funds);
    writeIntegerItem(out, game.holidayFlag);
    writeIntegerItem(out, game.regularHoliday);
    writeIntegerItem(out, game.locationType);
    writeIntegerItem(out, game.scenario);
    writeIntegerItem(out, game.crIslandCount);
    writeIntegerItem(out, game.crBoughtFlag);
    writeIntegerItem(out, game.romOffer);
    writeIntegerItem(out, game.clockMinutes);
    writeSingleItem(out, game.nailExperience);
    writeIntegerItem(out, game.backgroundColour);
    writeIntegerItem(out, game.year);
    writeIntegerItem(out, game.month);
    writeIntegerItem(out, game.day);
    writeIntegerItem(out, game.weekday);
    writeIntegerItem(out, game.dayType);
    writeIntegerItem(out, game.newOpeningCounter);
    for (float sample : game.reputationSamples) writeSingleItem(out, sample);
    for (int d = 0; d < kHistoryDays; ++d) {
        writeSingleItem(out, game.reputationLevel[d]);
        writeLongItem(out, game.dailyExpenses[d]);
        writeLongItem(out, game.dailySales[d]);
    }
    for (int i = 0; i < kIslandCount; ++i) {
        writeIntegerItem(out, game.islandJackpotsTotal[i]);
        for (int d = 0; d < kHistoryDays; ++d) {
            writeTextItem(out, game.islandDayLabel[i][d]);
            writeSingleItem(out, game.islandDailyMeasure[i][d]);
            writeLongItem(out, game.islandExpenses[i][d]);
            writeLongItem(out, game.islandSales[i][d]);
            writeSingleItem(out, game.islandAttendance[i][d]);
            writeLongItem(out, game.islandDailyBallsOut[i][d]);
            writeLongItem(out, game.islandDailyBallsIn[i][d]);
        }
    }
    for (int n = 0; n < kSlotCount; ++n) {
        writeIntegerItem(out, game.slotOddsSetting[n]);
        writeIntegerItem(out, game.slotRomFlag[n]);
        writeIntegerItem(out, game.slotJackpotsToday[n]);
        for (int d = 0; d < kHistoryDays; ++d) {
            writeLongItem(out, game.slotDailyBallsOut[n][d]);
            writeLongItem(out, game.slotDailyBallsIn[n][d]);
        }
    }
}

std::string storeFileText() {
    std::string out;
    out.reserve(64 * 1024);
    writeStoreStatus(out);
    writeStoreSettings(out);
    writeHall(out);
    writeSpinsAfterJackpot(out);
    return out;
}

void saveStore() {
    if (!writeFileSafely(game.storeFileName, storeFileText()))
        fatalError(lastFileError());
}

// "name[i]" and "name[i][j]" for the messages of a damaged file.
static std::string at(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }
static std::string at(const char* name, int i, int j) { return at(name, i) + "[" + std::to_string(j) + "]"; }

static void readStoreStatus(ItemReader& reader) {
    readTextItem(reader, "guard line");  // compared by the caller before loading
    game.storeName = padToBytes(readTextItem(reader, "storeName"), kStoreNameBytes);
    game.managerCharacter = readIntegerItem(reader, "managerCharacter");
    game.funds = readDoubleItem(reader, "funds");
    game.holidayFlag = readIntegerItem(reader, "holidayFlag");
    game.regularHoliday = readIntegerItem(reader, "regularHoliday");
    game.locationType = readIntegerItem(reader, "locationType");
    game.scenario = readIntegerItem(reader, "scenario");
    game.crIslandCount = readIntegerItem(reader, "crIslandCount");
    game.crBoughtFlag = readIntegerItem(reader, "crBoughtFlag");
    game.romOffer = readIntegerItem(reader, "romOffer");
    game.clockMinutes = readIntegerItem(reader, "clockMinutes");
    game.nailExperience = readSingleItem(reader, "nailExperience");
    game.backgroundColour = readIntegerItem(reader, "backgroundColour");
    game.year = readIntegerItem(reader, "year");
    game.month = readIntegerItem(reader, "month");
    game.day = readIntegerItem(reader, "day");
    game.weekday = readIntegerItem(reader, "weekday");
    game.dayType = readIntegerItem(reader, "dayType");
    game.newOpeningCounter = readIntegerItem(reader, "newOpeningCounter");
    for (int k = 0; k < kReputationSampleCount; ++k)
        game.reputationSamples[k] = readSingleItem(reader, at("reputationSamples", k));
    for (int d = 0; d < kHistoryDays; ++d) {
        game.reputationLevel[d] = readSingleItem(reader, at("reputationLevel", d));
        game.dailyExpenses[d] = readLongItem(reader, at("dailyExpenses", d));
        game.dailySales[d] = readLongItem(reader, at("dailySales", d));
    }
    for (int i = 0; i < kIslandCount; ++i) {
        game.islandJackpotsTotal[i] = readIntegerItem(reader, at("islandJackpotsTotal", i));
        for (int d = 0; d < kHistoryDays; ++d) {
            game.islandDayLabel[i][d] = readTextItem(reader, at("islandDayLabel", i, d));
            game.islandDailyMeasure[i][d] = readSingleItem(reader, at("islandDailyMeasure", i, d));
            game.islandExpenses[i][d] = readLongItem(reader, at("islandExpenses", i, d));
            game.islandSales[i][d] = readLongItem(reader, at("islandSales", i, d));
            game.islandAttendance[i][d] = readSingleItem(reader, at("islandAttendance", i, d));
            game.islandDailyBallsOut[i][d] = readLongItem(reader, at("islandDailyBallsOut", i, d));
            game.islandDailyBallsIn[i][d] = readLongItem(reader, at("islandDailyBallsIn", i, d));
        }
    }
    for (int n = 0; n < kSlotCount; ++n) {
        game.slotOddsSetting[n] = readIntegerItem(reader, at("slotOddsSetting", n));
        game.slotRomFlag[n] = readIntegerItem(reader, at("slotRomFlag", n));
        game.slotJackpotsToday[n] = readIntegerItem(reader, at("slotJackpotsToday", n));
        for (int d = 0; d < kHistoryDays; ++d) {
            game.slotDailyBallsOut[n][d] = readLongItem(reader, at("slotDailyBallsOut", n, d));
            game.slotDailyBallsIn[n][d] = readLongItem(reader, at("slotDailyBallsIn", n, d));
        }
    }
}

void writeSpinsAfterJackpot(std::string& out) {
    for (int16_t spins : game.islandSpinsAfterJackpot) writeIntegerItem(out, spins);
}

void readSpinsAfterJackpot(ItemReader& reader) {
    const bool present = !itemsAtEnd(reader);
    for (int i = 0; i < kIslandCount; ++i)
        game.islandSpinsAfterJackpot[i] = present ? readIntegerItem(reader, at("islandSpinsAfterJackpot", i)) : 0;
}

void readStoreSettings(ItemReader& reader) {
    game.nailLevel = readIntegerItem(reader, "nailLevel");
    game.exchangeRate = readIntegerItem(reader, "exchangeRate");
    game.showMachineStates = readIntegerItem(reader, "showMachineStates");
    game.autoReportMode = readIntegerItem(reader, "autoReportMode");
    game.playMode = readIntegerItem(reader, "playMode");
    for (int t = 0; t < 5; ++t) game.openingMinutes[t] = readIntegerItem(reader, at("openingMinutes", t));
    for (int t = 0; t < 5; ++t) game.closingMinutes[t] = readIntegerItem(reader, at("closingMinutes", t));
}

void readHall(ItemReader& reader) {
    for (int i = 0; i < kIslandCount; ++i) {
        game.islandModelName[i] = padToBytes(readTextItem(reader, at("islandModelName", i)), kModelNameBytes);
        game.islandModelFeature[i] =
            padToBytes(readTextItem(reader, at("islandModelFeature", i)), kModelFeatureBytes);
        game.islandMachineType[i] = readIntegerItem(reader, at("islandMachineType", i));
        game.islandModelAge[i] = readIntegerItem(reader, at("islandModelAge", i));
        game.islandPopularityBase[i] = readSingleItem(reader, at("islandPopularityBase", i));
        game.islandJackpotPayout[i] = readIntegerItem(reader, at("islandJackpotPayout", i));
        game.islandKakuhenCount[i] = readIntegerItem(reader, at("islandKakuhenCount", i));
        for (int d = 0; d < kHistoryDays; ++d)
            game.islandPopularity[i][d] = readSingleItem(reader, at("islandPopularity", i, d));
        for (int c = 0; c < 3; ++c)
            game.islandSpinSeconds[i][c] = readIntegerItem(reader, at("islandSpinSeconds", i, c));
        game.islandJackpotSeconds[i] = readIntegerItem(reader, at("islandJackpotSeconds", i));
        game.islandLuckyPercent[i] = readIntegerItem(reader, at("islandLuckyPercent", i));
        game.islandLuckyExchangeLimit[i] = readIntegerItem(reader, at("islandLuckyExchangeLimit", i));
    }
    for (int n = 0; n < kSlotCount; ++n) {
        for (int c = 0; c < 3; ++c)
            game.slotSpinsPer1000[n][c] = readIntegerItem(reader, at("slotSpinsPer1000", n, c));
        for (int c = 0; c < 2; ++c)
            game.slotSpinsTarget[n][c] = readIntegerItem(reader, at("slotSpinsTarget", n, c));
        for (int setting = 0; setting < 3; ++setting)
            for (int count = 0; count < 3; ++count)
                game.slotJackpotOdds[n][count][setting] =
                    readIntegerItem(reader, at("slotJackpotOdds", n, count) + "[" + std::to_string(setting) + "]");
    }
    if (itemsAtEnd(reader)) return;  // no music item: the choice stays as it is
    game.bgmFileName = readTextItem(reader, "bgmFileName");
    if (game.bgmFileName.empty()) return;
    int attribute = 0;
    int counter = 0;
    if (findFile(game.bgmPath + game.bgmFileName, attribute, game.searchBuffer.data(), counter) !=
        game.bgmFileName) {
        game.bgmFileName.clear();
        return;
    }
    loadBgmLines();
}

void loadStore(const std::string& fileName) {
    ItemReader reader;
    if (!openItemReader(reader, fileName)) fatalError(lastFileError());
    readStoreStatus(reader);
    readStoreSettings(reader);
    readHall(reader);
    readSpinsAfterJackpot(reader);
    closeItemReader(reader);
}
