// SPDX-License-Identifier: MIT
#include "storage/item_writer.h"

#include "rules/game_state.h"
#include "machine/charset.h"
#include "machine/number_text.h"

// Builds the lines of the data and save files in a string that the caller owns; nothing here opens
// a file. Texts go through mapSingleBytes, which replaces bytes in place, numbers through the
// formatters of number_text.h, and endItem closes the line. writeStoreSettings and writeHall take
// their values from the global game. Their items carry no names, so readStoreSettings and readHall
// of store_file.cpp know each by its place alone: a change of order or count here needs the same
// change there.
std::string padToBytes(std::string_view text, int width) {
    std::string result = charactersWithin(text, static_cast<size_t>(width));
    result.append(static_cast<size_t>(width) - result.size(), ' ');
    return result;
}

// The checksum of a save covers these two bytes: checkSaveEnd adds a CR LF to the lines it reads
// back before summing, so another line end here would make the sums differ.
static void endItem(std::string& out) { out += "\r\n"; }

// Maps the one-byte characters of text; double-byte characters stay whole.
template <typename Map>
static std::string mapSingleBytes(std::string_view text, Map map) {
    std::string mapped(text);
    // Stepping by charLength keeps the second byte of a double-byte character away from map.
    for (size_t i = 0; i < mapped.size(); i += static_cast<size_t>(charLength(mapped, i)))
        if (charLength(mapped, i) == 1) mapped[i] = map(mapped[i]);
    return mapped;
}

// Without the cast a signed char would put the bytes from 0x80 up, the half-width katakana among
// them, below 0x20 and blank them.
static char blankForControl(char c) { return static_cast<uint8_t>(c) < 0x20 || c == 0x7F ? ' ' : c; }

std::string oneLineText(std::string_view text) { return mapSingleBytes(text, blankForControl); }

std::string storableText(std::string_view text) {
    return mapSingleBytes(text, [](char c) { return c == ',' ? '\xA4' : blankForControl(c); });
}

void writeTextItem(std::string& out, std::string_view text) {
    out += storableText(text);
    endItem(out);
}

void writeFixedLine(std::string& out, std::string_view text) {
    out += oneLineText(text);
    endItem(out);
}

void writeIntegerItem(std::string& out, int16_t value) {
    out += integerText(value);
    out += ' ';
    endItem(out);
}

void writeLongItem(std::string& out, int32_t value) {
    out += integerText(value);
    out += ' ';
    endItem(out);
}

void writeSingleItem(std::string& out, float value) {
    out += singleText(value);
    out += ' ';
    endItem(out);
}

void writeDoubleItem(std::string& out, double value) {
    out += doubleText(value);
    out += ' ';
    endItem(out);
}

void writeStoreSettings(std::string& out) {
    writeIntegerItem(out, game.nailLevel);
    writeIntegerItem(out, game.exchangeRate);
    writeIntegerItem(out, game.showMachineStates);
    writeIntegerItem(out, game.autoReportMode);
    writeIntegerItem(out, static_cast<int16_t>(game.playMode));
    for (int16_t minutes : game.openingMinutes) writeIntegerItem(out, minutes);
    for (int16_t minutes : game.closingMinutes) writeIntegerItem(out, minutes);
}

void writeHall(std::string& out) {
    for (int i = 0; i < kIslandCount; ++i) {
        writeTextItem(out, padToBytes(game.islandModelName[i], kModelNameBytes));
        writeTextItem(out, padToBytes(game.islandModelFeature[i], kModelFeatureBytes));
        writeIntegerItem(out, game.islandMachineType[i]);
        writeIntegerItem(out, game.islandModelAge[i]);
        writeSingleItem(out, game.islandPopularityBase[i]);
        writeIntegerItem(out, game.islandJackpotPayout[i]);
        writeIntegerItem(out, game.islandKakuhenCount[i]);
        for (float popularity : game.islandPopularity[i]) writeSingleItem(out, popularity);
        for (int16_t seconds : game.islandSpinSeconds[i]) writeIntegerItem(out, seconds);
        writeIntegerItem(out, game.islandJackpotSeconds[i]);
        writeIntegerItem(out, game.islandLuckyPercent[i]);
        // Stays after the lucky percentage, which readHall uses as the lowest limit it accepts.
        writeIntegerItem(out, game.islandLuckyExchangeLimit[i]);
    }
    for (int n = 0; n < kSlotCount; ++n) {
        for (int16_t spins : game.slotSpinsPer1000[n]) writeIntegerItem(out, spins);
        for (int16_t spins : game.slotSpinsTarget[n]) writeIntegerItem(out, spins);
        // Setting by setting, the kakuhen count running fastest.
        for (int setting = 0; setting < kOddsSettings; ++setting)
            for (int count = 0; count < kKakuhenCounts; ++count)
                writeIntegerItem(out, game.slotJackpotOdds[n][count][setting]);
    }
    // Written even when empty: in a save the spins after a jackpot come next, and readHall would
    // take the first of them for the music name.
    writeTextItem(out, game.bgmFileName);
}
