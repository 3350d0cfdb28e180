/*
 * Finds the machine models in the text file at game.newMachineDataPath and reads one of them on
 * request. buildModelIndex scans the file and keeps in game the position just after each "%" item;
 * readModelRecord later reopens the file, jumps to that position and takes the values line by
 * line. The index must be built first, and again when the file or its path changes, since the
 * positions hold only for the file scanned.
 */
#include "machines/model_file.h"

#include "core/game_state.h"
#include "storage/item_reader.h"
#include "storage/item_writer.h"
#include "ui/platform.h"

// The count goes up before the position is stored, so models are numbered from 1: three "%" items
// fill entries 1 to 3. If the file does not open the count stays 0, and readModelRecord then
// refuses every k.
void buildModelIndex() {
    game.modelCount = 0;
    ItemReader reader;
    reader.quotes = true;
    if (!openItemReader(reader, game.newMachineDataPath)) return;
    while (game.modelCount < kMaxModels && !itemsAtEnd(reader)) {
        if (readTextItem(reader, "%") == "%") {
            ++game.modelCount;
            game.modelFilePos[game.modelCount] = static_cast<int32_t>(itemPosition(reader));
        }
    }
    closeItemReader(reader);
}

// Each value is the first item after the label of its own line.
static std::string textValue(ItemReader& reader, const ItemName& what) {
    // The reader still stands after the previous item, or after the "%" for the first value.
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    return readTextItem(reader, what);
}

static int16_t integerValue(ItemReader& reader, const ItemName& what) {
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    return readIntegerItem(reader, what);
}

void readModelRecord(int k, ModelRecord& record) {
    ItemReader reader;
    reader.quotes = true;
    // The range test precedes the seek, so modelFilePos is not indexed with a bad k.
    if (!openItemReader(reader, game.newMachineDataPath) || k < 1 || k > game.modelCount ||
        !seekItems(reader, game.modelFilePos[k])) {
        closeItemReader(reader);
        fatalError(game.newMachineDataPath + " の機種 " + std::to_string(k) + " が読めません");
    }
    // Labels are skipped unchecked, so these reads must keep the order of the file's lines.
    record.name = padToBytes(textValue(reader, "name"), kModelNameBytes);
    record.feature = padToBytes(textValue(reader, "feature"), kModelFeatureBytes);
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    record.price = readLongItem(reader, "price");
    record.machineType = integerValue(reader, "machineType");
    record.spinsAfterJackpot = integerValue(reader, "spinsAfterJackpot");
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    record.popularityBase = readSingleItem(reader, "popularityBase");
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    record.initialPopularity = readSingleItem(reader, "initialPopularity");
    record.jackpotPayout = integerValue(reader, "jackpotPayout");
    record.kakuhenCount = integerValue(reader, "kakuhenCount");
    record.jackpotSeconds = integerValue(reader, "jackpotSeconds");
    record.luckyPercent = integerValue(reader, "luckyPercent");
    record.exchangePercent = integerValue(reader, "exchangePercent");
    record.spinSeconds0 = integerValue(reader, "spinSeconds0");
    record.spinsPer1000Normal = integerValue(reader, "spinsPer1000Normal");
    record.spinSeconds1 = integerValue(reader, "spinSeconds1");
    record.spinsPer1000Kakuhen = integerValue(reader, "spinsPer1000Kakuhen");
    // Each of the nine odds takes a line of its own.
    for (int v = 0; v < 9; ++v)
        record.jackpotOdds[v] = integerValue(reader, ItemName("jackpotOdds", v));
    closeItemReader(reader);
}
