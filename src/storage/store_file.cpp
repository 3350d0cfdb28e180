// SPDX-License-Identifier: MIT
#include "storage/store_file.h"

#include <algorithm>
#include <cstdio>
#include <cfloat>
#include <string_view>
#include <vector>

#include "machine/charset.h"
#include "machine/files.h"
#include "machine/format.h"
#include "machine/machine.h"
#include "machine/windows.h"
#include "rules/calendar.h"
#include "rules/game_codes.h"
#include "rules/game_state.h"
#include "storage/bgm_lines.h"
#include "storage/item_writer.h"
#include "storage/model_file.h"
#include "texts/system_texts.h"
#include "texts/text_format.h"

namespace {

// The base of a store whose name leaves nothing for a file name.
constexpr char kFallbackFileBase[] = "NONAME";

// Single bytes that a file name cannot hold on some common system: control
// codes, the folder separators (0x5C is also the yen sign of Shift-JIS),
// the drive colon, the wildcards and the redirections; of the bytes above
// ASCII only the half-width katakana are characters of their own.
bool unsafeInFileName(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80) return b < 0xA1 || b > 0xDF;
    return b < 0x20 || b == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
}

// One whole character of a file base as it can stand on disk: the character
// itself (or its usual code, for a double-byte character that has two) when
// it converts to and from UTF-8, the file system's form; '_' for a byte that
// is no whole character, a character without a UTF-8 form and an unsafe one.
std::string safeCharacter(std::string_view sjis) {
    const std::string back = utf8ToSjis(sjisToUtf8(sjis));
    if (back.find('?') != std::string::npos) return "_";
    if (back.size() == 1 && unsafeInFileName(back[0])) return "_";
    return back;
}

// Names that stand for devices on DOS and Windows, whatever follows a point.
bool isDeviceName(std::string_view base) {
    const std::string stem = upperCaseAscii(base.substr(0, base.find('.')));
    for (const char* device : {"CON", "PRN", "AUX", "NUL"})
        if (stem == device) return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' &&
           stem[3] <= '9';
}

}  // namespace

std::string storeFileBase(const std::string& storeName) {
    std::string half = fitToColumns(8, storeName);
    while (!half.empty() && half.back() == ' ') half.pop_back();
    std::string base;
    for (size_t i = 0; i < half.size();) {
        // A lead byte takes the next byte with it, as the file layer reads a
        // path, so that no byte after it can act as a separator there.
        const size_t length = static_cast<size_t>(charLength(half, i));
        base += safeCharacter(std::string_view(half).substr(i, length));
        i += length;
    }
    // A point or a blank at either end is dropped or hides the file on some
    // systems, and makes "." and ".." of the names that are only points.
    for (size_t i = 0; i < base.size() && (base[i] == '.' || base[i] == ' '); ++i) base[i] = '_';
    for (size_t i = base.size(); i > 0 && (base[i - 1] == '.' || base[i - 1] == ' '); --i) base[i - 1] = '_';
    if (isDeviceName(base)) base[std::min(base.find('.'), base.size()) - 1] = '_';
    return base.empty() ? kFallbackFileBase : base;
}

void buildStoreFileNames() {
    game.storeName = padToBytes(game.storeName, kStoreNameBytes);
    // A loaded store goes on saving to the files it was loaded from.
    const std::string base = game.savedFileBase.empty() ? storeFileBase(game.storeName) : game.savedFileBase;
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
    writeIntegerItem(out, static_cast<int16_t>(game.dayType));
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

// The rules of the store, after the spins after a jackpot. Only the store's
// own writer and loader hold it (the data file's starting store must not set
// the rules of a new store). Every save writes it; a save of an older release
// without it plays under the original rules.
static void writeRuleSet(std::string& out) { writeIntegerItem(out, static_cast<int16_t>(game.ruleSet)); }

static void readRuleSet(ItemReader& reader) {
    game.ruleSet = itemsAtEnd(reader) ? RuleSet::original : readCodeItem(reader, "ruleSet", RuleSet::original, RuleSet::revised);
}

// The store's life, one text item after the rules: "LIFE", the date from
// which it is counted, 1 when that is the opening (else 0), the business
// days since, the highest funds and their date. A save without it (of an
// older release) starts the count when it is loaded; so does an item that
// cannot be read, which holds only the closing window's figures. An older
// release reads it as an item of a later one: before the end item, in its
// checksum.
constexpr std::string_view kLifeTag = "LIFE";

static void writeStoreLife(std::string& out) {
    if (game.lifeSinceYear == 0) return;
    char line[160];
    std::snprintf(line, sizeof line, "%s %d %d %d %d %ld %.17g %d %d %d", kLifeTag.data(), game.lifeSinceYear,
                  game.lifeSinceMonth, game.lifeSinceDay, game.lifeSinceOpening ? 1 : 0,
                  static_cast<long>(game.lifeBusinessDays), game.lifeHighestFunds, game.lifeHighestYear,
                  game.lifeHighestMonth, game.lifeHighestDay);
    writeTextItem(out, line);
}

// Whether text is a life item; its values into the game state when it is.
static bool readLifeText(const std::string& text) {
    if (!text.starts_with(kLifeTag) || text.size() == kLifeTag.size() || text[kLifeTag.size()] != ' ') return false;
    std::vector<std::string> fields;
    size_t at = kLifeTag.size();
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) fields.push_back(text.substr(at, end - at));
        at = end;
    }
    constexpr size_t kFields = 9;
    int64_t v[kFields] = {};
    double highest = 0;
    if (fields.size() != kFields) return true;
    constexpr int64_t kYears[] = {1995, INT16_MAX};  // the calendar's, as the date items hold them
    const int64_t low[kFields] = {kYears[0], 1, 1, 0, 0, 0, kYears[0], 1, 1};
    const int64_t high[kFields] = {kYears[1], 12, 31, 1, INT32_MAX, 0, kYears[1], 12, 31};
    for (size_t k = 0; k < kFields; ++k) {
        const bool ok = k == 5 ? parseDoubleText(fields[k], highest) : parseIntegerText(fields[k], low[k], high[k], v[k]);
        if (!ok) return true;
    }
    game.lifeSinceYear = static_cast<int16_t>(v[0]);
    game.lifeSinceMonth = static_cast<int16_t>(v[1]);
    game.lifeSinceDay = static_cast<int16_t>(v[2]);
    game.lifeSinceOpening = v[3] == 1;
    game.lifeBusinessDays = static_cast<int32_t>(v[4]);
    game.lifeHighestFunds = highest;
    game.lifeHighestYear = static_cast<int16_t>(v[6]);
    game.lifeHighestMonth = static_cast<int16_t>(v[7]);
    game.lifeHighestDay = static_cast<int16_t>(v[8]);
    return true;
}

// The life item when it comes next; anything else is left for the end's check.
static void readStoreLife(ItemReader& reader) {
    game.lifeSinceYear = 0;  // not counted, unless the save holds it
    if (itemsAtEnd(reader)) return;
    const long at = itemPosition(reader);
    if (!readLifeText(readTextItem(reader, "storeLife")) && !seekItems(reader, at)) fatalError(lastFileError());
}

// The end item, the last line of a save: the checksum (CRC-32) of every line
// before it, each taken with a CR LF line end, as eight hexadecimal digits.
// Items of later releases come before it. A save without it is one of an
// older release.
constexpr std::string_view kEndItemStart = "---  END OF STORE DATA  ";
constexpr std::string_view kEndItemEnd = "  ---";
constexpr size_t kChecksumDigits = 8;
constexpr std::string_view kLineEnd = "\r\n";

static std::string endItemText(uint32_t checksum) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex(kChecksumDigits, '0');
    for (size_t k = 0; k < kChecksumDigits; ++k) hex[kChecksumDigits - 1 - k] = digits[(checksum >> (4 * k)) & 0xF];
    return std::string(kEndItemStart) + hex + std::string(kEndItemEnd);
}

// Whether the line (blanks around it dropped, as for any item) is an end
// item; its checksum in checksum.
static bool readEndItem(std::string_view line, uint32_t& checksum) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line.size() != kEndItemStart.size() + kChecksumDigits + kEndItemEnd.size() || !line.starts_with(kEndItemStart) ||
        !line.ends_with(kEndItemEnd))
        return false;
    checksum = 0;
    for (const char c : line.substr(kEndItemStart.size(), kChecksumDigits)) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return false;
        checksum = checksum << 4 | static_cast<uint32_t>(digit);
    }
    return true;
}

// After the items this release reads: intact when nothing follows them (a
// save of an older release) or when the end item follows, last, with the
// checksum of the lines before it; else the first line at fault.
static SaveCheck checkSaveEnd(ItemReader& reader) {
    if (itemsAtEnd(reader)) return {};
    const long tailStart = itemPosition(reader) - 1;
    GameFile& file = reader.file;
    if (!seekFile(file, 0)) return {false, 1, lastFileError()};
    uint32_t sum = 0;
    int lineNumber = 0;
    int endLine = 0;  // the end item's, once read
    int firstTailLine = 0;
    bool matches = false;
    std::string_view line;
    std::string copy;
    for (;;) {
        const long at = filePosition(file);
        if (!readLine(file, line, copy)) break;
        ++lineNumber;
        if (endLine != 0) return {false, lineNumber, text(SystemText::linesAfterEndItem)};
        if (at < tailStart) {
            sum = fileChecksum(fileChecksum(sum, line), kLineEnd);
            continue;
        }
        if (firstTailLine == 0) firstTailLine = lineNumber;
        uint32_t written = 0;
        if (readEndItem(line, written)) {
            endLine = lineNumber;
            matches = written == sum;
            continue;
        }
        sum = fileChecksum(fileChecksum(sum, line), kLineEnd);
    }
    if (file.lineTooLong) return {false, lineNumber + 1, text(SystemText::lineTooLong)};
    if (endLine == 0) return {false, firstTailLine == 0 ? lineNumber : firstTailLine, text(SystemText::endItemMissing)};
    if (!matches) return {false, endLine, text(SystemText::endItemMismatch)};
    return {};
}

std::string storeFileText() {
    std::string out;
    out.reserve(64 * 1024);
    writeStoreStatus(out);
    writeStoreSettings(out);
    writeHall(out);
    writeSpinsAfterJackpot(out);
    writeRuleSet(out);
    writeStoreLife(out);
    writeTextItem(out, endItemText(fileChecksum(0, out)));
    return out;
}

std::string besideSave(const std::string& saveFileName, const char* extension) {
    const size_t point = saveFileName.size() >= 4 ? saveFileName.size() - 4 : saveFileName.size();
    return saveFileName.substr(0, point) + extension;
}

bool saveStore() {
    if (makeFolderOfFile(game.storeFileName) &&
        writeFileSafely(game.storeFileName, storeFileText(), besideSave(game.storeFileName, kBackupExtension))) {
        game.storeUnsaved = false;
        // The save holds all the recovery file held, and more.
        removeGameFile(besideSave(game.storeFileName, kRecoveryExtension));
        return true;
    }
    showMessageWindow(textWith(text(SystemText::saveFailed), {lastFileError()}));
    return false;
}

namespace {

// The store before the business day under way, and whether it had days that
// were not saved then. The state is copied, not written out: a copy costs a
// small part of what the text of the store costs, every business day, and
// the text is needed only when a recovery file is written.
GameState stateBeforeDay;
bool keptBeforeDay = false;
bool unsavedBeforeDay = false;

// The text of the store as it stood before the day under way.
std::string storeTextBeforeDay() {
    GameState now = std::move(game);
    game = stateBeforeDay;
    std::string text = storeFileText();
    game = std::move(now);
    return text;
}

}  // namespace

void keepStoreBeforeDay() {
    stateBeforeDay = game;
    keptBeforeDay = true;
    unsavedBeforeDay = game.storeUnsaved;
}

bool writeRecoveryFile() {
    if (game.storeFileName.empty()) return false;
    const bool duringDay = game.dayInProgress && keptBeforeDay;
    if (!(duringDay ? unsavedBeforeDay : game.storeUnsaved)) return false;
    const std::string name = besideSave(game.storeFileName, kRecoveryExtension);
    if (makeFolderOfFile(name) && writeFileSafely(name, duringDay ? storeTextBeforeDay() : storeFileText())) return true;
    std::fprintf(stderr, "nebo: %s\n", sjisToUtf8(lastFileError()).c_str());
    return false;
}

// The ranges that the game's own play gives the saved values: the dialogs
// cycle the manager, the regular holiday and the location through their
// choices; the business format sets the rate and the times in 10-minute
// steps within the day, and the clock is saved one step past the closing
// time; the calendar starts in the first year and moves a day at a time up
// to the last day its 16-bit year holds, where it stops. The count of CR islands
// goes up by one for each island that becomes one and down for each that
// stops being one, those of the starting hall included; the background is a
// 12-bit palette code; the nail level grows from 0 up to its highest level.
constexpr int16_t kFirstYear = 1995;
constexpr int16_t kLastYear = INT16_MAX;
constexpr int16_t kLargestColourCode = 0xFFF;

static int16_t daysInMonth(int year, int month) {
    return static_cast<int16_t>(serialDay(year, month + 1, 0) - serialDay(year, month, 0));
}

static void readStoreStatus(ItemReader& reader) {
    readTextItem(reader, "guard line");  // compared by the caller before loading
    game.storeName = padToBytes(readTextItem(reader, "storeName"), kStoreNameBytes);
    game.managerCharacter = readIntegerItem(reader, "managerCharacter", 0, kManagerCharacters - 1);
    game.funds = readDoubleItem(reader, "funds");
    game.holidayFlag = readIntegerItem(reader, "holidayFlag", kFlagSet, 0);
    game.regularHoliday = readIntegerItem(reader, "regularHoliday", 0, kRegularHolidays - 1);
    game.locationType = readIntegerItem(reader, "locationType", 0, kLocationTypes - 1);
    game.scenario = readIntegerItem(reader, "scenario", 0, kScenarioCount - 1);
    game.crIslandCount = readIntegerItem(reader, "crIslandCount", -kIslandCount, kIslandCount);
    game.crBoughtFlag = readIntegerItem(reader, "crBoughtFlag", kFlagSet, 0);
    game.romOffer = readIntegerItem(reader, "romOffer", kNoRom, kKansaiRom);
    game.clockMinutes = readIntegerItem(reader, "clockMinutes", 0, kDayMinutes + kStepMinutes);
    game.nailExperience = readSingleItem(reader, "nailExperience");
    game.backgroundColour = readIntegerItem(reader, "backgroundColour", 0, kLargestColourCode);
    game.year = readIntegerItem(reader, "year", kFirstYear, kLastYear);
    game.month = readIntegerItem(reader, "month", 1, 12);
    game.day = readIntegerItem(reader, "day", 1, daysInMonth(game.year, game.month));
    game.weekday = readIntegerItem(reader, "weekday", 0, kSunday);
    game.dayType = readCodeItem(reader, "dayType", DayType::firstNewOpening, DayType::closed);
    game.newOpeningCounter = readIntegerItem(reader, "newOpeningCounter", 0, kNewOpeningDays);
    for (int k = 0; k < kReputationSampleCount; ++k)
        game.reputationSamples[k] = readSingleItem(reader, ItemName("reputationSamples", k));
    for (int d = 0; d < kHistoryDays; ++d) {
        game.reputationLevel[d] = readSingleItem(reader, ItemName("reputationLevel", d));
        game.dailyExpenses[d] = readLongItem(reader, ItemName("dailyExpenses", d));
        game.dailySales[d] = readLongItem(reader, ItemName("dailySales", d));
    }
    for (int i = 0; i < kIslandCount; ++i) {
        game.islandJackpotsTotal[i] = readIntegerItem(reader, ItemName("islandJackpotsTotal", i));
        for (int d = 0; d < kHistoryDays; ++d) {
            game.islandDayLabel[i][d] = readTextItem(reader, ItemName("islandDayLabel", i, d));
            game.islandDailyMeasure[i][d] = readSingleItem(reader, ItemName("islandDailyMeasure", i, d));
            game.islandExpenses[i][d] = readLongItem(reader, ItemName("islandExpenses", i, d));
            game.islandSales[i][d] = readLongItem(reader, ItemName("islandSales", i, d));
            game.islandAttendance[i][d] = readSingleItem(reader, ItemName("islandAttendance", i, d));
            game.islandDailyBallsOut[i][d] = readLongItem(reader, ItemName("islandDailyBallsOut", i, d));
            game.islandDailyBallsIn[i][d] = readLongItem(reader, ItemName("islandDailyBallsIn", i, d));
        }
    }
    for (int n = 0; n < kSlotCount; ++n) {
        game.slotOddsSetting[n] = readIntegerItem(reader, ItemName("slotOddsSetting", n), 0, kOddsSettings - 1);
        game.slotRomFlag[n] = readIntegerItem(reader, ItemName("slotRomFlag", n), kNoRom, kKansaiRom);
        game.slotJackpotsToday[n] = readIntegerItem(reader, ItemName("slotJackpotsToday", n));
        for (int d = 0; d < kHistoryDays; ++d) {
            game.slotDailyBallsOut[n][d] = readLongItem(reader, ItemName("slotDailyBallsOut", n, d));
            game.slotDailyBallsIn[n][d] = readLongItem(reader, ItemName("slotDailyBallsIn", n, d));
        }
    }
}

void writeSpinsAfterJackpot(std::string& out) {
    for (int16_t spins : game.islandSpinsAfterJackpot) writeIntegerItem(out, spins);
}

void readSpinsAfterJackpot(ItemReader& reader) {
    const bool present = !itemsAtEnd(reader);
    for (int i = 0; i < kIslandCount; ++i)
        game.islandSpinsAfterJackpot[i] =
            present ? readIntegerItem(reader, ItemName("islandSpinsAfterJackpot", i), 0, kMaxSpinsAfterJackpot) : 0;
}

void readStoreSettings(ItemReader& reader) {
    game.nailLevel = readIntegerItem(reader, "nailLevel", 0, kMaxNailLevel);
    game.exchangeRate = readIntegerItem(reader, "exchangeRate", kExchangeRateMin, kExchangeRateMax);
    game.showMachineStates = readIntegerItem(reader, "showMachineStates", 0, 1);
    game.autoReportMode = readIntegerItem(reader, "autoReportMode", kNoAutoReport, kWeeklyAutoReport);
    game.playMode = readCodeItem(reader, "playMode", PlayMode::manual, PlayMode::semiAutomatic);
    for (int t = 0; t < kOpenDayTypes; ++t) game.openingMinutes[t] = readIntegerItem(reader, ItemName("openingMinutes", t), 0, kDayMinutes);
    for (int t = 0; t < kOpenDayTypes; ++t) game.closingMinutes[t] = readIntegerItem(reader, ItemName("closingMinutes", t), 0, kDayMinutes);
}

// The hall holds what a purchase copies from a model record (in the ranges
// of model_file.h) and what the game changes after it: the model's age
// counts up to the settled age, the daily update keeps the popularity within
// its bounds (0 on the days before the purchase), the machine window sets
// the lucky and exchange percentages within 0 ... 100 together and the
// spins per 1000 yen within 1 ... kBallsPer1000Yen, and an altered ROM
// divides the odds, down to 0 from odds of 1 or 2. An island without
// machines holds type 0 and zeros; only its slots have spins of 0, which
// would leave a machine without balls a spin.
void readHall(ItemReader& reader) {
    for (int i = 0; i < kIslandCount; ++i) {
        game.islandModelName[i] = padToBytes(readTextItem(reader, ItemName("islandModelName", i)), kModelNameBytes);
        game.islandModelFeature[i] =
            padToBytes(readTextItem(reader, ItemName("islandModelFeature", i)), kModelFeatureBytes);
        game.islandMachineType[i] = readIntegerItem(reader, ItemName("islandMachineType", i), 0, kLargestMachineType);
        game.islandModelAge[i] = readIntegerItem(reader, ItemName("islandModelAge", i), 0, kSettledModelAge);
        game.islandPopularityBase[i] = readSingleItem(reader, ItemName("islandPopularityBase", i), 0, FLT_MAX);
        game.islandJackpotPayout[i] = readIntegerItem(reader, ItemName("islandJackpotPayout", i), 0, INT16_MAX);
        game.islandKakuhenCount[i] = readIntegerItem(reader, ItemName("islandKakuhenCount", i), 0, kLargestKakuhenCount);
        for (int d = 0; d < kHistoryDays; ++d)
            game.islandPopularity[i][d] = readSingleItem(reader, ItemName("islandPopularity", i, d), 0, kPopularityHigh);
        for (int c = 0; c < kKakuhenCounts; ++c)
            game.islandSpinSeconds[i][c] = readIntegerItem(reader, ItemName("islandSpinSeconds", i, c), 0, INT16_MAX);
        game.islandJackpotSeconds[i] = readIntegerItem(reader, ItemName("islandJackpotSeconds", i), 0, INT16_MAX);
        game.islandLuckyPercent[i] = readIntegerItem(reader, ItemName("islandLuckyPercent", i), 0, kFullPercent);
        game.islandLuckyExchangeLimit[i] =
            readIntegerItem(reader, ItemName("islandLuckyExchangeLimit", i), game.islandLuckyPercent[i], kFullPercent);
    }
    for (int n = 0; n < kSlotCount; ++n) {
        const int16_t fewestSpins = game.islandMachineType[n / kSlotsPerIsland] == 0 ? 0 : 1;
        for (int c = 0; c < kKakuhenCounts; ++c)
            game.slotSpinsPer1000[n][c] =
                readIntegerItem(reader, ItemName("slotSpinsPer1000", n, c), fewestSpins, kBallsPer1000Yen);
        for (int c = 0; c < kSpinTargets; ++c)
            game.slotSpinsTarget[n][c] =
                readIntegerItem(reader, ItemName("slotSpinsTarget", n, c), fewestSpins, kBallsPer1000Yen);
        for (int setting = 0; setting < kOddsSettings; ++setting)
            for (int count = 0; count < kKakuhenCounts; ++count)
                game.slotJackpotOdds[n][count][setting] =
                    readIntegerItem(reader, ItemName("slotJackpotOdds", n, count, setting), 0, INT16_MAX);
    }
    if (itemsAtEnd(reader)) return;  // no music item: the choice stays as it is
    game.bgmFileName = readTextItem(reader, "bgmFileName");
    if (game.bgmFileName.empty()) return;
    int attribute = 0;
    int counter = 0;
    if (findFile(game.bgmPath + game.bgmFileName, attribute, sharedSearchBuffer.data(), counter) !=
        game.bgmFileName) {
        game.bgmFileName.clear();
        return;
    }
    loadBgmLines();
}

SaveCheck loadStore(const std::string& fileName) {
    ItemReader reader;
    if (!openItemReader(reader, fileName)) fatalError(lastFileError());
    readStoreStatus(reader);
    readStoreSettings(reader);
    readHall(reader);
    readSpinsAfterJackpot(reader);
    readRuleSet(reader);
    readStoreLife(reader);
    const SaveCheck check = checkSaveEnd(reader);
    closeItemReader(reader);
    game.storeUnsaved = false;
    return check;
}

namespace {

// The rules of a save from its last lines: the end item and the rules item
// before it (or before the store's life). A save without the end item (of a
// release before it) played the original rules.
RuleSet previewRuleSet(ItemReader& reader) {
    const long length = fileLength(reader.file);
    constexpr long kTailBytes = 256;  // more than the end item, the life and the rules item with their line ends
    if (length < 0) throw ItemReadFailure{0, lastFileError()};
    GameFile& file = reader.file;
    if (!seekFile(file, std::max(0L, length - kTailBytes))) throw ItemReadFailure{0, lastFileError()};
    std::string_view line;
    std::string copy;
    std::string last, beforeLast;
    long lastStart = 0, beforeLastStart = 0, thirdLastStart = 0;
    for (;;) {
        const long at = filePosition(file);
        if (!readLine(file, line, copy)) break;
        thirdLastStart = beforeLastStart;
        beforeLastStart = lastStart;
        beforeLast = last;
        last = line;
        lastStart = at;
    }
    uint32_t checksum = 0;
    if (!readEndItem(last, checksum)) return RuleSet::original;
    // The rules item read as any item, from the start of its line; the
    // store's life may stand between it and the end item.
    const long rulesStart = beforeLast.starts_with(kLifeTag) ? thirdLastStart : beforeLastStart;
    if (!seekItems(reader, rulesStart + 1)) throw ItemReadFailure{0, lastFileError()};
    return readCodeItem(reader, "ruleSet", RuleSet::original, RuleSet::revised);
}

}  // namespace

StorePreview readStorePreview(const std::string& fileName) {
    StorePreview preview;
    ItemReader reader;
    reader.throwOnFault = true;
    if (!openItemReader(reader, fileName)) return preview;
    try {
        if (readTextItem(reader, "guard line") != kGuardLine) throw ItemReadFailure{1, {}};
        readTextItem(reader, "storeName");
        readIntegerItem(reader, "managerCharacter", 0, kManagerCharacters - 1);
        preview.funds = readDoubleItem(reader, "funds");
        readIntegerItem(reader, "holidayFlag", kFlagSet, 0);
        readIntegerItem(reader, "regularHoliday", 0, kRegularHolidays - 1);
        readIntegerItem(reader, "locationType", 0, kLocationTypes - 1);
        preview.scenario = readIntegerItem(reader, "scenario", 0, kScenarioCount - 1);
        readIntegerItem(reader, "crIslandCount", -kIslandCount, kIslandCount);
        readIntegerItem(reader, "crBoughtFlag", kFlagSet, 0);
        readIntegerItem(reader, "romOffer", kNoRom, kKansaiRom);
        readIntegerItem(reader, "clockMinutes", 0, kDayMinutes + kStepMinutes);
        readSingleItem(reader, "nailExperience");
        readIntegerItem(reader, "backgroundColour", 0, kLargestColourCode);
        preview.year = readIntegerItem(reader, "year", kFirstYear, kLastYear);
        preview.month = readIntegerItem(reader, "month", 1, 12);
        preview.day = readIntegerItem(reader, "day", 1, daysInMonth(preview.year, preview.month));
        preview.weekday = readIntegerItem(reader, "weekday", 0, kSunday);
        preview.ruleSet = previewRuleSet(reader);
        preview.readable = true;
    } catch (const ItemReadFailure&) {
        preview.readable = false;
    }
    closeItemReader(reader);
    return preview;
}
