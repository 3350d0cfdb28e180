// SPDX-License-Identifier: MIT
#include "program_file.h"

#include <algorithm>
#include <map>
#include <set>

#include "rules/game_state.h"
#include "source_text.h"
#include "storage/data_file.h"
#include "storage/item_writer.h"
#include "machine/charset.h"
#include "machine/screen.h"

namespace {

// The line is kept with the value because ranges are checked long after the file was split, and
// the error should still name the place.
struct Entry {
    std::string value;
    int line = 0;
};

// Splits the file without judging keys or values; readProgramSettings does that. The order of the
// settings in the file therefore does not matter.
std::map<std::string, Entry> readKeyValues(const SourceFile& file) {
    std::map<std::string, Entry> entries;
    for (const SourceLine& line : file.lines) {
        if (isCommentOrBlank(line.text)) continue;
        std::string k, v;
        if (!splitKeyValue(line.text, k, v)) throw SourceError(file.path, line.number, "expected \"key: value\"");
        // Without this check the later line would silently replace the earlier one.
        if (entries.count(k)) throw SourceError(file.path, line.number, "\"" + k + "\" comes twice");
        entries[k] = {v, line.number};
    }
    return entries;
}

Entry& need(const SourceFile& file, std::map<std::string, Entry>& entries, const std::string& key) {
    auto it = entries.find(key);
    if (it == entries.end()) throw SourceError(file.path, 0, "has no \"" + key + ":\" line");
    return it->second;
}

// A path setting: at most 25 bytes, upper case, no blank at either end, no
// comma (the reader would cut it there).
std::string pathSetting(const SourceFile& file, std::map<std::string, Entry>& entries, const std::string& key) {
    Entry& e = need(file, entries, key);
    std::string sjis = sourceToSjis(file, e.line, e.value);
    // The length is taken after conversion to Shift-JIS, where a kanji counts as two bytes.
    if (static_cast<int>(sjis.size()) > kPathSettingBytes)
        throw SourceError(file.path, e.line, key + " is longer than 25 bytes");
    // Lower case is refused, not converted, so the source shows exactly what will be written.
    if (upperCaseAscii(sjis) != sjis) throw SourceError(file.path, e.line, key + " must be in upper case");
    if (sjis.find(',') != std::string::npos) throw SourceError(file.path, e.line, key + " must not hold a comma");
    return sjis;
}

// Demands the exact count, so callers can index the result from 0 to count - 1 without further
// checks.
std::vector<std::string> words(const SourceFile& file, Entry& e, size_t count, const std::string& key) {
    std::vector<std::string> w = splitWords(e.value);
    if (w.size() != count)
        throw SourceError(file.path, e.line, key + " needs " + std::to_string(count) + " values");
    return w;
}

// Writes the picture's block as one integer item per word.
void appendBlock(std::string& out, const Picture& picture, size_t words) {
    std::vector<int16_t> block = makeImageBlock(picture.width, picture.height, picture.pixels);
    // No length is written ahead of the words, so a block of another size would shift every item
    // after it. The expected count comes from the caller's constant for that kind of picture.
    if (block.size() != words)
        throw SourceError(picture.name, 0, "its block has " + std::to_string(block.size()) + " words, not " +
                                               std::to_string(words));
    for (int16_t word : block) writeIntegerItem(out, word);
}

}  // namespace

// Splits its results two ways: the paths go back in the returned settings, the rest goes straight
// into the global game state. programFileText needs both, so this has to run before it.
ProgramSettings readProgramSettings(const std::string& dataFolder) {
    SourceFile file = readSourceFile(dataFolder + "/program.txt");
    auto entries = readKeyValues(file);
    ProgramSettings s;
    s.newMachineDataPath = pathSetting(file, entries, "newMachineDataPath");
    s.bgmPath = pathSetting(file, entries, "bgmPath");
    s.storeDataPath = pathSetting(file, entries, "storeDataPath");
    s.reportPath = pathSetting(file, entries, "reportPath");
    // An empty folder setting is allowed. newMachineDataPath is not in this list, so it needs no
    // closing separator.
    for (const std::string* folder : {&s.bgmPath, &s.storeDataPath, &s.reportPath})
        if (!folder->empty() && folder->back() != '\\' && folder->back() != '/')
            throw SourceError(file.path, 0, "a folder setting must end in \\ or /: " + sjisToUtf8(*folder));

    // Looks up a required setting and parses it within its limits, using the key as the name in
    // messages. The limits given below also keep the narrowing casts from losing digits.
    auto whole = [&](const std::string& key, long low, long high) {
        Entry& e = need(file, entries, key);
        return parseWhole(file, e.line, e.value, low, high, key);
    };
    s.crUnitCost = whole("crUnitCost", 0, 5000000);
    game.crUnitCost = static_cast<int32_t>(s.crUnitCost);
    game.dailyFixedCost = static_cast<int32_t>(whole("dailyFixedCost", 0, 10000000));
    // The lower limit keeps the divisor from being zero, and the upper one is the largest value an
    // int16_t holds.
    game.popularityDivisor = static_cast<int16_t>(whole("popularityDivisor", 1, 32767));
    {
        // One factor for each of the five day types, all on one line and in index order.
        Entry& e = need(file, entries, "dayTypeCustomerFactor");
        std::vector<std::string> w = words(file, e, 5, "dayTypeCustomerFactor");
        for (int t = 0; t < 5; ++t)
            game.dayTypeCustomerFactor[t] =
                static_cast<float>(parseFraction(file, e.line, w[t], 0.1, 3.0, "dayTypeCustomerFactor"));
    }
    game.nailLevel = static_cast<int16_t>(whole("nailLevel", 0, 20));
    game.exchangeRate = static_cast<int16_t>(whole("exchangeRate", 20, 40));
    game.showMachineStates = static_cast<int16_t>(whole("showMachineStates", 0, 1));
    game.autoReportMode = static_cast<int16_t>(whole("autoReportMode", 0, 2));
    // The range check has to come before the cast, which would accept any number.
    game.playMode = static_cast<PlayMode>(whole("playMode", 0, 2));
    // Both entries are fetched before parsing, because each opening time is compared with the
    // closing time of the same index.
    Entry& opening = need(file, entries, "openingMinutes");
    Entry& closing = need(file, entries, "closingMinutes");
    std::vector<std::string> open = words(file, opening, 5, "openingMinutes");
    std::vector<std::string> close = words(file, closing, 5, "closingMinutes");
    for (int t = 0; t < 5; ++t) {
        game.openingMinutes[t] = static_cast<int16_t>(parseMinutes(file, opening.line, open[t], "openingMinutes"));
        game.closingMinutes[t] = static_cast<int16_t>(parseMinutes(file, closing.line, close[t], "closingMinutes"));
        // Equal times are refused too, so every day type has at least one minute of business. The
        // error points at the closing line.
        if (game.openingMinutes[t] >= game.closingMinutes[t])
            throw SourceError(file.path, closing.line, "closing time " + close[t] + " is not after the opening time");
    }
    // Runs after all settings were read, so a misspelt key is normally reported as the missing
    // setting first; this catches surplus keys. A new setting must be added to this list as well
    // as read above, or its line is refused.
    for (auto& [key, entry] : entries) {
        static const std::set<std::string> known = {
            "newMachineDataPath", "bgmPath",   "storeDataPath", "reportPath", "crUnitCost", "dailyFixedCost",
            "popularityDivisor", "dayTypeCustomerFactor", "nailLevel", "exchangeRate", "showMachineStates",
            "autoReportMode", "playMode", "openingMinutes", "closingMinutes"};
        if (!known.count(key)) throw SourceError(file.path, entry.line, "unknown setting \"" + key + "\"");
    }

    // Slot labels: 180 words, one island a line by custom; each at most 3
    // bytes so that "first～last番台" fits the replacement screen's field.
    SourceFile labels = readSourceFile(dataFolder + "/slot_labels.txt");
    // Counts labels across the whole file. The order of the words alone decides the slot, not the
    // line they stand on.
    int slot = 0;
    std::set<std::string> seen;
    for (const SourceLine& line : labels.lines) {
        if (isCommentOrBlank(line.text)) continue;
        for (const std::string& word : splitWords(line.text)) {
            std::string sjis = sourceToSjis(labels, line.number, word);
            // The limit is in Shift-JIS bytes: one kanji and one ASCII digit make 2 + 1 = 3 and
            // just fit.
            if (sjis.size() > 3 || sjis.find(',') != std::string::npos)
                throw SourceError(labels.path, line.number, "slot label \"" + word + "\" is longer than 3 bytes or holds a comma");
            // Compared after conversion, so labels count as equal when their written bytes are
            // equal.
            if (!seen.insert(sjis).second)
                throw SourceError(labels.path, line.number, "slot label \"" + word + "\" comes twice");
            // Must come before the store below, as slot would then be one past the last element.
            if (slot == kSlotCount) throw SourceError(labels.path, line.number, "more than 180 slot labels");
            game.slotLabel[slot++] = sjis;
        }
    }
    // Too many labels were stopped in the loop, so only too few can arrive here.
    if (slot != kSlotCount)
        throw SourceError(labels.path, 0, "holds " + std::to_string(slot) + " slot labels, not 180");
    return s;
}

// Works line by line with a current island: "island" selects it, "model" fills it from the model's
// record, and the other keys then overwrite single values. Results go into the global game state,
// so this must run before programFileText. An error thrown midway leaves the earlier islands
// filled in.
void readStartingHall(const std::string& path, const std::vector<SourceModel>& models,
                      const std::vector<std::string>& tuneFiles) {
    SourceFile file = readSourceFile(path);
    std::map<std::string, const SourceModel*> byKey;
    // Holds pointers into the caller's vector, which stays unchanged for the whole call, so the
    // records are not copied here.
    for (const SourceModel& m : models) byKey[m.key] = &m;
    // -1 means no island has been selected yet; only "bgmFileName" is accepted in that state.
    int island = -1;
    bool haveModel[kIslandCount] = {};
    // Kept apart from the name itself, because an empty name is a valid choice and must differ
    // from a missing line.
    bool haveMusic = false;
    for (const SourceLine& line : file.lines) {
        if (isCommentOrBlank(line.text)) continue;
        std::string key, value;
        if (!splitKeyValue(line.text, key, value)) throw SourceError(file.path, line.number, "expected \"key: value\"");
        if (key == "bgmFileName") {
            if (!value.empty() && std::find(tuneFiles.begin(), tuneFiles.end(), value) == tuneFiles.end())
                throw SourceError(file.path, line.number, "no tune " + value + " in data/bgm");
            game.bgmFileName = value;
            haveMusic = true;
            continue;
        }
        if (key == "island") {
            // The file counts islands from 1 and the arrays from 0, so "island: 3" becomes index
            // 2.
            island = static_cast<int>(parseWhole(file, line.number, value, 1, kIslandCount, "island")) - 1;
            // An island counts as taken once its model line has been read.
            if (haveModel[island]) throw SourceError(file.path, line.number, "island " + value + " comes twice");
            continue;
        }
        if (island < 0) throw SourceError(file.path, line.number, "an \"island: N\" line must come first");
        // Slots of all islands lie in one row. With 15 slots to an island, index 2 owns slots 30
        // to 44.
        const int first = island * kSlotsPerIsland;
        if (key == "model") {
            auto it = byKey.find(value);
            if (it == byKey.end()) throw SourceError(file.path, line.number, "no model \"" + value + "\" in models.txt");
            const ModelRecord& r = it->second->record;
            haveModel[island] = true;
            // The island as a purchase leaves it, three days or more ago.
            game.islandModelName[island] = padToBytes(r.name, kModelNameBytes);
            game.islandModelFeature[island] = padToBytes(r.feature, kModelFeatureBytes);
            game.islandMachineType[island] = r.machineType;
            game.islandModelAge[island] = 3;
            game.islandPopularityBase[island] = r.popularityBase;
            game.islandJackpotPayout[island] = r.jackpotPayout;
            game.islandKakuhenCount[island] = r.kakuhenCount;
            // The record has two times for three entries, so the second time serves both index 1
            // and index 2.
            game.islandSpinSeconds[island] = {r.spinSeconds0, r.spinSeconds1, r.spinSeconds1};
            game.islandJackpotSeconds[island] = r.jackpotSeconds;
            game.islandLuckyPercent[island] = r.luckyPercent;
            // Stored as a running sum, not as the record's own percentage: 30 lucky and 20
            // exchange give limits of 30 and 50.
            game.islandLuckyExchangeLimit[island] = static_cast<int16_t>(r.luckyPercent + r.exchangePercent);
            game.islandSpinsAfterJackpot[island] = r.spinsAfterJackpot;
            // Gives every day of the history the same value. A "popularity" line after it can
            // replace them one by one.
            game.islandPopularity[island].fill(r.initialPopularity);
            for (int n = first; n < first + kSlotsPerIsland; ++n) {
                // The target has two entries, normal and 確変, while the effective rate below has
                // three, with the 確変 value in both of the last two.
                game.slotSpinsTarget[n] = {r.spinsPer1000Normal, r.spinsPer1000Kakuhen};
                game.slotSpinsPer1000[n] = {r.spinsPer1000Normal, r.spinsPer1000Kakuhen, r.spinsPer1000Kakuhen};
                // Unfolds the record's flat list of nine odds, three settings for each count:
                // count 1 with setting 2 reads element 1 * 3 + 2 = 5.
                for (int count = 0; count < 3; ++count)
                    for (int setting = 0; setting < 3; ++setting)
                        game.slotJackpotOdds[n][count][setting] = r.jackpotOdds[count * 3 + setting];
            }
            continue;
        }
        // The model line overwrites everything the keys below set, and the nail keys need its
        // machine type, so it has to come first.
        if (!haveModel[island]) throw SourceError(file.path, line.number, "the island's \"model:\" line must come first");
        std::vector<std::string> w = splitWords(value);
        if (key == "popularity") {
            if (w.size() != kHistoryDays)
                throw SourceError(file.path, line.number, "popularity needs 7 values, today first");
            // Index 0 is today and higher indices go back in time, in the order the values stand
            // on the line.
            for (int d = 0; d < kHistoryDays; ++d)
                game.islandPopularity[island][d] =
                    static_cast<float>(parseFraction(file, line.number, w[d], 0.01, 1.2, "popularity"));
        } else if (key == "spinsPer1000Normal" || key == "spinsPer1000Kakuhen") {
            // The nails as the previous manager left them, slot by slot.
            if (w.size() != 1 && w.size() != kSlotsPerIsland)
                throw SourceError(file.path, line.number, key + " needs 1 value or 15 (one a slot)");
            // Taken from the game state, where this island's model line has just put it.
            const int type = game.islandMachineType[island];
            const bool kakuhen = key == "spinsPer1000Kakuhen";
            // Only these types take a separate 確変 value. For the others the line is refused, so it
            // cannot pass unnoticed.
            if (kakuhen && type != 2 && type != 3 && type != 4 && type != 5 && type != 8)
                throw SourceError(file.path, line.number, "this type spins in 確変 as it does normally");
            for (int j = 0; j < kSlotsPerIsland; ++j) {
                // A single value is reused for all 15 slots, otherwise slot j takes word j. The
                // count check above rules out every other length.
                int spins = static_cast<int>(parseWhole(file, line.number, w[w.size() == 1 ? 0 : j], 1, 250, key));
                auto& target = game.slotSpinsTarget[first + j];
                auto& effect = game.slotSpinsPer1000[first + j];
                if (kakuhen) {
                    // Target and effect are set together, so the slot starts with its nails
                    // already at the target.
                    target[1] = effect[1] = effect[2] = static_cast<int16_t>(spins);
                } else {
                    // The 確変 entries keep the model's values here, except for the types handled
                    // next.
                    target[0] = effect[0] = static_cast<int16_t>(spins);
                    // Types 6 and 7 follow the normal nails in 確変 too.
                    if (type == 6 || type == 7) effect[1] = effect[2] = static_cast<int16_t>(spins);
                }
            }
        } else {
            throw SourceError(file.path, line.number, "unknown key \"" + key + "\"");
        }
    }
    // Looks for gaps after the whole file is read, as the islands may come in any order. The
    // message counts from 1, as the file does.
    for (int i = 0; i < kIslandCount; ++i)
        if (!haveModel[i]) throw SourceError(file.path, 0, "island " + std::to_string(i + 1) + " has no model");
    if (!haveMusic) throw SourceError(file.path, 0, "has no \"bgmFileName:\" line (it may be empty)");
}

// Builds the file in memory as a plain run of items, so their order is the format and must not
// change. It takes the paths and pictures from its arguments and the rest from the game state,
// which readProgramSettings and readStartingHall must have filled.
std::string programFileText(const ProgramSettings& s, const PictureSet& pictures) {
    std::string out;
    // writeDataFileHeader gets nothing but the output string, so the paths have to be in the game
    // state before it is called.
    game.newMachineDataPath = s.newMachineDataPath;
    game.bgmPath = s.bgmPath;
    game.storeDataPath = s.storeDataPath;
    game.reportPath = s.reportPath;
    writeDataFileHeader(out);
    // Checked while out holds only the header, since a wrong length would move everything that
    // follows.
    if (static_cast<long>(out.size()) != kDataFileHeaderBytes)
        throw SourceError("program.txt", 0, "the header came out " + std::to_string(out.size()) + " bytes, not 160");
    writeLongItem(out, game.crUnitCost);
    writeLongItem(out, game.dailyFixedCost);
    writeIntegerItem(out, game.popularityDivisor);
    for (float factor : game.dayTypeCustomerFactor) writeSingleItem(out, factor);
    // Each picture goes with its own word count; the two cursors share one because both are 40 x
    // 6.
    appendBlock(out, pictures.stateMark, kStateMarkImageWords);
    appendBlock(out, pictures.cursorOff, kCursorImageWords);
    appendBlock(out, pictures.cursor, kCursorImageWords);
    appendBlock(out, pictures.islandEnd, kIslandImageWords);
    // Writes five blocks in index order: the vacant machine, then customers 1 to 4.
    for (const Picture& machine : pictures.machine) appendBlock(out, machine, kMachineImageWords);
    for (const std::string& label : game.slotLabel) writeTextItem(out, label);
    // This call and the next get only the output string too, so the store settings and the islands
    // must be complete by now.
    writeStoreSettings(out);
    writeHall(out);
    return out;
}
