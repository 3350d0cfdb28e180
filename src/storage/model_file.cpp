// SPDX-License-Identifier: MIT
#include "storage/model_file.h"

#include <cfloat>
#include <cstdint>

#include "machine/format.h"
#include "machine/machine.h"
#include "rules/game_state.h"
#include "storage/item_reader.h"
#include "storage/item_writer.h"
#include "texts/language.h"
#include "texts/system_texts.h"
#include "texts/text_format.h"

// The names and features of every indexed record, read line by line as
// readModelRecord reads them: the values of the record's first two lines,
// and those of the lines after its values that the English labels lead.
// Nothing here ends the program: a record that ends early has what was found.
static void readModelNames(ItemReader& reader) {
    const std::string nameLabel = padToBytes(kEnglishNameLabel, kModelLabelBytes);
    const std::string featureLabel = padToBytes(kEnglishFeatureLabel, kModelLabelBytes);
    for (int k = 1; k <= game.modelCount; ++k) {
        // Cleared before the seek, so a record that cannot be reached or ends early keeps no text
        // of an earlier index.
        game.modelName[k].clear();
        game.modelEnglishName[k].clear();
        game.modelFeature[k].clear();
        game.modelEnglishFeature[k].clear();
        if (!seekItems(reader, game.modelFilePos[k])) continue;
        // Makes the next line the current one; false at the end of the file.
        auto nextValueLine = [&reader] {
            skipRestOfLine(reader);
            // Asked before any read, because reading an item past the end would end the program.
            if (itemsAtEnd(reader)) return false;
            // Skipping no bytes still brings in the next line, so reader.line can be looked at
            // from its first byte.
            skipLineBytes(reader, 0);
            return reader.haveLine;
        };
        auto value = [&reader] {
            skipLineBytes(reader, kModelLabelBytes);
            return readTextItem(reader, "value");
        };
        if (!nextValueLine()) continue;
        game.modelName[k] = padToBytes(value(), kModelNameBytes);
        if (!nextValueLine()) continue;
        game.modelFeature[k] = padToBytes(value(), kModelFeatureBytes);
        bool more = true;
        for (int line = 3; line <= kModelValueLines && more; ++line) more = nextValueLine();
        // A line with neither label, such as the "%" of the next record, ends the search. Having
        // read it does no harm, since each record starts with its own seek.
        for (int line = 1; line <= 2 && more && nextValueLine(); ++line) {
            const std::string_view label = reader.line.substr(0, kModelLabelBytes);
            const bool isName = label == nameLabel;
            if (!isName && label != featureLabel) break;
            const std::string english = value();
            // A label without a text leaves the English field empty, and the stored text is then
            // shown instead.
            if (english.empty()) continue;
            if (isName)
                game.modelEnglishName[k] = padToBytes(english, kModelNameBytes);
            else
                game.modelEnglishFeature[k] = padToBytes(english, kModelFeatureBytes);
        }
    }
}

void buildModelIndex() {
    game.modelCount = 0;
    ItemReader reader;
    reader.quotes = true;
    if (!openItemReader(reader, game.newMachineDataPath)) return;
    while (game.modelCount < kMaxModels && !itemsAtEnd(reader)) {
        // Items are compared, not lines, and their outer blanks are already dropped: "%" alone
        // starts a record, "50%" does not.
        if (readTextItem(reader, "%") == "%") {
            ++game.modelCount;
            game.modelFilePos[game.modelCount] = static_cast<int32_t>(itemPosition(reader));
        }
    }
    readModelNames(reader);
    closeItemReader(reader);
}

// Each value is the first item after the label of its own line.
static std::string textValue(ItemReader& reader, const ItemName& what) {
    // Leaving the old line first drops what follows its value, so a remark after a comma is not
    // taken for the next value: of "300, note" only 300 is read.
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    return readTextItem(reader, what);
}

static int16_t integerValue(ItemReader& reader, const ItemName& what, int16_t low, int16_t high) {
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    return readIntegerItem(reader, what, low, high);
}

void readModelRecord(int k, ModelRecord& record) {
    ItemReader reader;
    reader.quotes = true;
    // The order matters: k is checked before it indexes modelFilePos.
    if (!openItemReader(reader, game.newMachineDataPath) || k < 1 || k > game.modelCount ||
        !seekItems(reader, game.modelFilePos[k])) {
        closeItemReader(reader);
        fatalError(textWith(text(SystemText::modelUnreadable), {game.newMachineDataPath, std::to_string(k)}));
    }
    // The reads follow the order of the lines. Labels are skipped without a look, so a line out of
    // place is taken for the field expected there if its value fits. kModelValueLines counts these
    // same 25 lines and must change with them.
    record.name = padToBytes(textValue(reader, "name"), kModelNameBytes);
    record.feature = padToBytes(textValue(reader, "feature"), kModelFeatureBytes);
    // The price is a long and the two popularities are singles, so they skip the label here
    // instead of through integerValue.
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    record.price = readLongItem(reader, "price", 0, INT32_MAX);
    record.machineType = integerValue(reader, "machineType", 1, kLargestMachineType);
    record.spinsAfterJackpot = integerValue(reader, "spinsAfterJackpot", 0, kMaxSpinsAfterJackpot);
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    record.popularityBase = readSingleItem(reader, "popularityBase", 0, FLT_MAX);
    skipRestOfLine(reader);
    skipLineBytes(reader, kModelLabelBytes);
    record.initialPopularity = readSingleItem(reader, "initialPopularity", 0, kPopularityHigh);
    record.jackpotPayout = integerValue(reader, "jackpotPayout", 0, INT16_MAX);
    record.kakuhenCount = integerValue(reader, "kakuhenCount", 0, kLargestKakuhenCount);
    record.jackpotSeconds = integerValue(reader, "jackpotSeconds", 0, INT16_MAX);
    record.luckyPercent = integerValue(reader, "luckyPercent", 0, kFullPercent);
    // The two percentages share kFullPercent, so luckyPercent must be read first: 30 of 100 leaves
    // at most 70 here.
    record.exchangePercent =
        integerValue(reader, "exchangePercent", 0, static_cast<int16_t>(kFullPercent - record.luckyPercent));
    record.spinSeconds0 = integerValue(reader, "spinSeconds0", 0, INT16_MAX);
    record.spinsPer1000Normal = integerValue(reader, "spinsPer1000Normal", 1, kBallsPer1000Yen);
    record.spinSeconds1 = integerValue(reader, "spinSeconds1", 0, INT16_MAX);
    record.spinsPer1000Kakuhen = integerValue(reader, "spinsPer1000Kakuhen", 1, kBallsPer1000Yen);
    for (int v = 0; v < kKakuhenCounts * kOddsSettings; ++v)
        record.jackpotOdds[v] = integerValue(reader, ItemName("jackpotOdds", v), 1, INT16_MAX);
    closeItemReader(reader);
}

std::string shownModelName(const std::string& name) {
    if (textLanguage() != Language::english) return name;
    const std::string padded = padToBytes(name, kModelNameBytes);
    // A model without an English name is passed over, so a later record of the same name can still
    // supply one; the first match is returned.
    for (int k = 1; k <= game.modelCount; ++k)
        if (!game.modelEnglishName[k].empty() && game.modelName[k] == padded) return game.modelEnglishName[k];
    return name;
}

std::string shownModelName(const std::string& shown, int columns) {
    if (textLanguage() != Language::english) return shown;
    // Cuts the indexed names as the column cut shown. Names that agree within the column cannot be
    // told apart, and the lowest-numbered one with an English name wins.
    auto inColumn = [columns](const std::string& name) { return padToBytes(fitToColumns(columns, name), columns); };
    const std::string padded = padToBytes(shown, columns);
    for (int k = 1; k <= game.modelCount; ++k)
        if (!game.modelEnglishName[k].empty() && inColumn(game.modelName[k]) == padded)
            return inColumn(game.modelEnglishName[k]);
    return shown;
}

std::string shownModelFeature(const std::string& feature) {
    if (textLanguage() != Language::english) return feature;
    // Padded for the comparison only; without a match the caller's text goes back as it came.
    const std::string padded = padToBytes(feature, kModelFeatureBytes);
    for (int k = 1; k <= game.modelCount; ++k)
        if (!game.modelEnglishFeature[k].empty() && game.modelFeature[k] == padded) return game.modelEnglishFeature[k];
    return feature;
}
