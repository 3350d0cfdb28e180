// SPDX-License-Identifier: MIT
// The data files shipped in the game folder: they load with the game's own
// readers, hold what the game needs, and the pictures behave in the hall.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "game/program_reset.h"
#include "storage/model_file.h"
#include "rules/purchase_rules.h"
#include "screens/title_menu.h"
#include "storage/data_file.h"
#include "storage/store_file.h"
#include "storage/item_writer.h"
#include "texts/language.h"
#include "machine/charset.h"
#include "rules/run_settings.h"
#include "machine/screen.h"
#include "../support/screen_test_support.h"

namespace {

// Ends in a slash because file names and converted path settings are appended to it directly.
const std::string kGameFolder = std::string(NEBO_BINARY_DIR) + "/game/";

// Binary mode keeps every CR LF as it stands in the file, which the byte offsets and line checks
// below rely on. A file that cannot be opened gives an empty string rather than an error, so
// callers check the size or the record count.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A path setting as a host path inside the game folder.
std::string inGameFolder(const std::string& setting) {
    std::string path = setting;
    // A trailing backslash turns into a trailing slash, so a file name can be appended to a
    // converted folder setting.
    std::replace(path.begin(), path.end(), '\\', '/');
    return kGameFolder + path;
}

// Splits at CR LF pairs only. "a\r\n\r\nb" gives "a", "" and "b"; a CR LF at the very end adds no
// empty last line. A lone line feed stays inside its line, where the music test looks for it.
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));  // an unterminated last line
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Each test starts from a reset program with the shipped data file loaded. Only the model file's
// path is turned into a host path at that point; the folder settings keep their backslash form,
// and a test that needs one on disk passes it through inGameFolder itself.
class ShippedDataTest : public testing::Test {
protected:
    void SetUp() override { startProgram(); }
    // The state of a program started in the game folder with the data file
    // loaded.
    void startProgram() {
        resetProgram();
        runSettings.dataFolder = kGameFolder;
        // Has to run before the path below is converted: the conversion works on the setting the
        // data file supplies.
        loadDataFile();
        // As the game sees them when started from its game folder.
        game.newMachineDataPath = inGameFolder(game.newMachineDataPath);
    }
    // The run settings outlive a single test, so the data folder set here is put back to the
    // defaults. The game state is left as it is, since the next SetUp resets it.
    void TearDown() override { runSettings = RunSettings{}; }

    // The index comes first because modelCount sizes the vector. Records are numbered from 1 and
    // the vector from 0, so record k lands in models[k - 1]; the tests that compare with the
    // game's one-based model tables depend on this offset.
    std::vector<ModelRecord> allModels() {
        buildModelIndex();
        std::vector<ModelRecord> models(game.modelCount);
        for (int k = 1; k <= game.modelCount; ++k) readModelRecord(k, models[k - 1]);
        return models;
    }
};

TEST_F(ShippedDataTest, HeaderIsFixedSizeAndPathSettingsWorkFromTheGameFolder) {
    std::string bytes = readWhole(kGameFolder + "NEBO31.INT");
    // Also keeps the substr at 158 further down within the text.
    ASSERT_GE(bytes.size(), 160u);
    std::vector<std::string> header = crlfLines(bytes.substr(0, kDataFileHeaderBytes));
    ASSERT_EQ(header.size(), 5u);
    EXPECT_EQ(header[0], kGuardLine);
    // The four settings with their line ends take 4 * (25 + 2) = 108 of the 160 bytes, which
    // leaves 52 for the guard line and its line end.
    for (int k = 1; k < 5; ++k) EXPECT_EQ(header[k].size(), 25u) << "path setting " << k;
    EXPECT_EQ(bytes.substr(158, 2), "\r\n");

    EXPECT_TRUE(std::filesystem::is_regular_file(game.newMachineDataPath)) << game.newMachineDataPath;
    for (const std::string* folder : {&game.bgmPath, &game.storeDataPath, &game.reportPath}) {
        // Fatal, because back() on an empty string is undefined.
        ASSERT_FALSE(folder->empty());
        // The closing separator is required: a file name is joined to the setting with nothing in
        // between.
        EXPECT_EQ(folder->back(), '\\') << *folder;
        EXPECT_TRUE(std::filesystem::is_directory(inGameFolder(*folder))) << *folder;
    }
    // The starting store follows the header and the pictures.
    EXPECT_GT(game.scenarioStorePosition, kDataFileHeaderBytes + 4000);
    EXPECT_LT(game.scenarioStorePosition, static_cast<long>(bytes.size()));
}

TEST_F(ShippedDataTest, ParametersAndSlotLabelsAreUsable) {
    EXPECT_GT(game.crUnitCost, 0);
    EXPECT_GT(game.dailyFixedCost, 0);
    EXPECT_GT(game.popularityDivisor, 0);
    for (int t = 0; t < 5; ++t) EXPECT_GT(game.dayTypeCustomerFactor[t], 0.0f) << "day type " << t;
    // New-opening days draw more customers than a weekday.
    for (int t = 0; t < 3; ++t) EXPECT_GT(game.dayTypeCustomerFactor[t], game.dayTypeCustomerFactor[3]);

    std::set<std::string> labels;
    for (int n = 0; n < kSlotCount; ++n) {
        // With labels of three bytes the range takes 3 + 2 + 3 + 4 = 12 columns, as each
        // double-byte character fills two.
        const std::string& label = game.slotLabel[n];
        // "first～last番台" must fit the 14 columns of the replacement screen.
        EXPECT_TRUE(!label.empty() && label.size() <= 3) << "slot " << n << ": " << label;
        labels.insert(label);
    }
    // The set drops repeats, so a smaller size means that two slots share a label.
    EXPECT_EQ(labels.size(), static_cast<size_t>(kSlotCount)) << "slot labels repeat";
}

TEST_F(ShippedDataTest, ModelFileHoldsEnoughModelsOfEveryTypeInPeriodRanges) {
    std::vector<ModelRecord> models = allModels();
    ASSERT_GE(models.size(), 40u);
    std::set<int> types;
    std::set<std::string> names;
    int crModels = 0;
    bool crAffordable = false;
    for (const ModelRecord& m : models) {
        SCOPED_TRACE(sjisToUtf8(m.name));
        const int type = m.machineType;
        ASSERT_TRUE(type >= 1 && type <= 8);
        types.insert(type);
        names.insert(m.name);
        // Names and features keep their full width, padding included. Lookups elsewhere compare
        // these padded texts whole, so a trimmed name would not match.
        EXPECT_EQ(m.name.size(), 30u);
        EXPECT_EQ(m.feature.size(), 42u);
        EXPECT_NE(m.name[0], ' ');
        if (type == 4 || type == 5) {
            ++crModels;
            // One affordable CR model is enough. The price and the unit cost together must stay
            // below the starting money; an equal sum does not count.
            crAffordable = crAffordable || m.price + game.crUnitCost < 5000000;
        }
        EXPECT_GE(m.price, 1000000);
        EXPECT_LE(m.price, 6000000);
        EXPECT_GE(m.jackpotPayout, 1500);
        EXPECT_LE(m.jackpotPayout, 2400);
        EXPECT_GE(m.spinsPer1000Normal, 20);
        EXPECT_LE(m.spinsPer1000Normal, 35);
        EXPECT_GE(m.spinsPer1000Kakuhen, m.spinsPer1000Normal);
        EXPECT_GT(m.spinSeconds0, 0);
        EXPECT_GT(m.spinSeconds1, 0);
        EXPECT_GT(m.jackpotSeconds, 0);
        EXPECT_GE(m.luckyPercent, 0);
        // The two percentages share one scale of 100: an island stores their sum as its limit, as
        // the starting store test checks.
        EXPECT_LE(m.luckyPercent + m.exchangePercent, 100);
        EXPECT_GT(m.initialPopularity, 0.0f);
        EXPECT_LE(m.initialPopularity, 1.2f);
        // Types 1 and 6 are the ones without 確変. They must have a count of 0, while the other
        // types need 1 or 2.
        const bool kakuhen = type != 1 && type != 6;
        // The simulation's per-count tables hold counts 0..2.
        EXPECT_LE(m.kakuhenCount, 2);
        EXPECT_GE(m.kakuhenCount, kakuhen ? 1 : 0);
        if (!kakuhen) {
            EXPECT_EQ(m.kakuhenCount, 0);
        }
        if (type >= 2 && type <= 5) {
            EXPECT_GE(m.luckyPercent, 33);  // 確変 entry 1/3 ..
            EXPECT_LE(m.luckyPercent, 50);  // .. 1/2
        }
        // The nine odds are three rows of three settings, at index row * 3 + s: row 0 is the
        // normal state, rows 1 and 2 are the 確変 counts and must agree. Odds are "one in n", so
        // smaller is better: a normal value of 300 needs a 確変 value of 100 or less.
        for (int s = 0; s < 3; ++s) {
            EXPECT_GE(m.jackpotOdds[s], 200);
            EXPECT_LE(m.jackpotOdds[s], 400);
            EXPECT_EQ(m.jackpotOdds[3 + s], m.jackpotOdds[6 + s]);
            if (kakuhen) {
                EXPECT_GE(m.jackpotOdds[s], 3 * m.jackpotOdds[3 + s]) << "確変 odds several times better";
            }
            if (type != 4) {
                EXPECT_EQ(m.jackpotOdds[s], m.jackpotOdds[0]) << "only type 4 has settings";
            }
        }
    }
    // With each type already held to 1..8, eight distinct values mean that no type is missing.
    EXPECT_EQ(types.size(), 8u);
    EXPECT_GE(crModels, 8);
    EXPECT_TRUE(crAffordable) << "ＣＲ機導入物語 starts with 5,000,000 yen";
    // Names must be unique because a model is found by its name alone, both for the starting
    // store's islands and for the English texts.
    EXPECT_EQ(names.size(), models.size()) << "model names repeat";
}

// Reads the file as raw text instead of through the record reader. A line holding just "%" opens a
// record, 25 value lines follow, each with a 28-byte label in front of its value, and then come
// the two English lines.
TEST_F(ShippedDataTest, ModelRecordsHaveTheirLabelsOnEveryValueLine) {
    buildModelIndex();
    std::vector<std::string> lines = crlfLines(readWhole(game.newMachineDataPath));
    int records = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "%") continue;
        ++records;
        // Fatal, since the loop below indexes those 25 lines directly. The subtraction cannot
        // wrap, as the loop runs only when there is at least one line.
        ASSERT_LE(i + 25, lines.size() - 1) << "record " << records << " ends early";
        for (size_t v = 1; v <= 25; ++v) {
            const std::string& line = lines[i + v];
            // More than 28 bytes means there is something after the label, and it keeps the
            // character walk below inside the line.
            ASSERT_GT(line.size(), 28u) << "record " << records << " line " << v;
            // The label is whole characters and ends in blanks or a character
            // boundary at byte 28, never inside a double-byte character.
            size_t at = 0;
            while (at < 28) at += charLength(line, at);
            // A double-byte character starting at byte 27 would take the walk from 27 to 29, and
            // so fail here.
            EXPECT_EQ(at, 28u) << "record " << records << " line " << v;
            EXPECT_NE(line.substr(0, 28).find_first_not_of(' '), std::string::npos);
        }
        // The optional lines of the English name and feature come right after
        // the values.
        ASSERT_LE(i + 27, lines.size() - 1) << "record " << records << " has no English name and feature";
        EXPECT_EQ(lines[i + 26].substr(0, 28), padToBytes(kEnglishNameLabel, 28)) << "record " << records;
        EXPECT_EQ(lines[i + 27].substr(0, 28), padToBytes(kEnglishFeatureLabel, 28)) << "record " << records;
    }
    // The separators counted in the raw text must agree with the number of records the game's own
    // index finds.
    EXPECT_EQ(records, game.modelCount);
}

// Every shipped model has an English name of its own and an English
// feature, half-width and within the fields' 30 and 42 bytes; in English
// each model's name and feature, the starting stores' islands' too, are
// shown by them.
TEST_F(ShippedDataTest, EveryModelHasAnEnglishNameAndFeature) {
    const std::vector<ModelRecord> models = allModels();
    // Accepts blank to tilde only. The lead bytes of double-byte Shift-JIS characters fall outside
    // that range whether char is signed or not.
    auto halfWidth = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
    };
    std::set<std::string> englishNames;
    for (int k = 1; k <= game.modelCount; ++k) {
        SCOPED_TRACE(sjisToUtf8(models[k - 1].name));
        for (const std::string* english : {&game.modelEnglishName[k], &game.modelEnglishFeature[k]}) {
            // Comparing the pointer tells which of the two texts is at hand, and so whether 30 or
            // 42 bytes are due.
            ASSERT_EQ(english->size(), english == &game.modelEnglishName[k] ? 30u : 42u);
            EXPECT_NE(english->find_first_not_of(' '), std::string::npos);
            EXPECT_TRUE(halfWidth(*english)) << *english;
        }
        EXPECT_TRUE(englishNames.insert(game.modelEnglishName[k]).second) << game.modelEnglishName[k] << " repeats";
        EXPECT_EQ(game.modelName[k], models[k - 1].name);
        EXPECT_EQ(game.modelFeature[k], models[k - 1].feature);
    }
    // Only non-fatal checks follow until the language is set back, so a failed one does not leave
    // the test with English still on.
    setTextLanguage(Language::english);
    for (int k = 1; k <= game.modelCount; ++k) {
        EXPECT_EQ(shownModelName(models[k - 1].name), game.modelEnglishName[k]);
        EXPECT_EQ(shownModelFeature(models[k - 1].feature), game.modelEnglishFeature[k]);
    }
    for (int scenario : {1, 2}) {
        loadStartingStore(scenario);
        for (int i = 0; i < kIslandCount; ++i) {
            EXPECT_TRUE(halfWidth(shownModelName(game.islandModelName[i]))) << sjisToUtf8(game.islandModelName[i]);
            EXPECT_TRUE(halfWidth(shownModelFeature(game.islandModelFeature[i])))
                << sjisToUtf8(game.islandModelFeature[i]);
        }
    }
    setTextLanguage(Language::japanese);
}

TEST_F(ShippedDataTest, StartingStoreIsARunDownHallOfShippedModels) {
    std::vector<ModelRecord> models = allModels();
    std::map<std::string, const ModelRecord*> byName;
    // The map points into the vector, so models must not be resized or go away while byName is in
    // use.
    for (const ModelRecord& m : models) byName[m.name] = &m;

    loadStartingStore(1);
    EXPECT_GE(game.exchangeRate, 20);
    EXPECT_LE(game.exchangeRate, 40);
    for (int t = 0; t < 5; ++t) {
        EXPECT_LT(game.openingMinutes[t], game.closingMinutes[t]) << "day type " << t;
        EXPECT_EQ(game.openingMinutes[t] % 10, 0);
        EXPECT_EQ(game.closingMinutes[t] % 10, 0);
    }
    EXPECT_EQ(game.showMachineStates, 1);

    for (int i = 0; i < kIslandCount; ++i) {
        SCOPED_TRACE("island " + std::to_string(i));
        auto found = byName.find(game.islandModelName[i]);
        // Stops before the end iterator could be dereferenced below.
        ASSERT_NE(found, byName.end()) << sjisToUtf8(game.islandModelName[i]) << " is not in the model file";
        const ModelRecord& m = *found->second;
        EXPECT_TRUE(m.machineType != 4 && m.machineType != 5) << "the run-down hall has no CR machines";
        EXPECT_EQ(game.islandMachineType[i], m.machineType);
        EXPECT_EQ(game.islandModelFeature[i], m.feature);
        EXPECT_EQ(game.islandPopularityBase[i], m.popularityBase);
        EXPECT_EQ(game.islandJackpotPayout[i], m.jackpotPayout);
        EXPECT_EQ(game.islandKakuhenCount[i], m.kakuhenCount);
        EXPECT_EQ(game.islandJackpotSeconds[i], m.jackpotSeconds);
        EXPECT_EQ(game.islandLuckyPercent[i], m.luckyPercent);
        // The limit is cumulative: 40 lucky and 20 exchange percent would be stored as 60, not 20.
        EXPECT_EQ(game.islandLuckyExchangeLimit[i], m.luckyPercent + m.exchangePercent);
        EXPECT_EQ(game.islandSpinSeconds[i][0], m.spinSeconds0);
        EXPECT_EQ(game.islandSpinSeconds[i][1], m.spinSeconds1);
        // A record has two spin times for three table entries, so the last entry repeats the
        // second.
        EXPECT_EQ(game.islandSpinSeconds[i][2], m.spinSeconds1);
        // Not in the hall block, and the shipped file writes nothing after
        // it: the starting stores play with 0, as their balance was tuned.
        EXPECT_EQ(game.islandSpinsAfterJackpot[i], 0);
        EXPECT_GE(game.islandModelAge[i], 3) << "established models";
        EXPECT_LT(game.islandPopularity[i][0], m.initialPopularity) << "less popular than when new";
        // The slots of an island are consecutive: island i owns kSlotsPerIsland slots from i *
        // kSlotsPerIsland on.
        for (int n = i * kSlotsPerIsland; n < (i + 1) * kSlotsPerIsland; ++n) {
            // The slot table is split by count and setting where the record is flat, so [1][2]
            // corresponds to index 1 * 3 + 2 = 5.
            for (int c = 0; c < 3; ++c)
                for (int s = 0; s < 3; ++s) EXPECT_EQ(game.slotJackpotOdds[n][c][s], m.jackpotOdds[c * 3 + s]);
            EXPECT_GE(game.slotSpinsPer1000[n][0], 1);
            EXPECT_LE(game.slotSpinsPer1000[n][0], m.spinsPer1000Normal) << "nails no looser than new";
            EXPECT_EQ(game.slotSpinsTarget[n][0], game.slotSpinsPer1000[n][0]);
        }
    }
    // A store may name no tune; if it names one, the file has to exist.
    if (!game.bgmFileName.empty()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(inGameFolder(game.bgmPath) + game.bgmFileName));
    }

    // 新規開店物語 takes only the business settings: its hall stays empty.
    resetGameState();
    // The state was just reset, so the folder is set and the data file read again before another
    // store is loaded.
    runSettings.dataFolder = kGameFolder;
    loadDataFile();
    loadStartingStore(0);
    EXPECT_EQ(game.exchangeRate, 25);
    // Type 0 marks an island without machines, as model types start at 1.
    for (int i = 0; i < kIslandCount; ++i) EXPECT_EQ(game.islandMachineType[i], 0);
}

// The lamp fill of the hall, on a fresh page: a colour the picture does not
// use, from (x + 13, y + 14), bounded by colour 8.
TEST_F(ShippedDataTest, LampRegionOfEveryMachinePictureIsClosed) {
    // The picture is placed away from the page's edges, so a fill that escapes has pixels to paint
    // outside it and is noticed.
    const int x0 = 200, y0 = 100, width = 40, height = 74;
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE("machineImage " + std::to_string(kind));
        resetScreen();
        setDrawPage(0);
        clearPage(0);
        putImage(x0, y0, game.machineImage[kind].data());
        // Collects the picture's colours so that the fill can take one that is absent; otherwise
        // picture pixels would be counted as filled.
        std::set<int> used;
        for (int y = y0; y < y0 + height; ++y)
            for (int x = x0; x < x0 + width; ++x) used.insert(readPoint(0, x, y));
        // Takes the lowest free colour from 1 up, passing over the boundary colour 8. With 0, 1,
        // 2, 8 and 9 in use it settles on 3.
        int fill = 1;
        while (fill < 16 && (used.count(fill) || fill == 8)) ++fill;
        ASSERT_LT(fill, 16) << "no colour left for the test fill";
        EXPECT_EQ(readPoint(0, x0 + 13, y0 + 14), 9) << "the lamp is off (colour 9) in the picture";

        // Copied before the fill, because afterwards the page no longer shows which colour a
        // painted pixel had.
        std::vector<int> before(kScreenWidth * kScreenHeight);
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) before[y * kScreenWidth + x] = readPoint(0, x, y);
        floodFill(x0 + 13, y0 + 14, fill, 8);
        int filled = 0;
        // Scans the whole page, not just the picture, to catch a fill that gets out.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                if (readPoint(0, x, y) != fill) continue;
                ++filled;
                // Only lamp pixels: a leak into the frame stays inside the
                // picture's black seam but paints the machine.
                ASSERT_EQ(before[y * kScreenWidth + x], 9)
                    << "the lamp fill paints (" << x - x0 << "," << y - y0 << ")";
                // The outermost pixels are excluded too: x may run from 201 to 238 and y from 101
                // to 172.
                ASSERT_TRUE(x > x0 && x < x0 + width - 1 && y > y0 && y < y0 + height - 1)
                    << "the lamp fill reaches (" << x - x0 << "," << y - y0 << ")";
            }
        EXPECT_GT(filled, 40) << "the lamp is big enough to be seen";
    }
}

// The four customers (also the four manager characters) differ visibly from
// the vacant machine and from each other.
TEST_F(ShippedDataTest, CustomerPicturesAreVisiblyDifferent) {
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) {
            int differing = 0;
            // Words 0 and 1 are the width and height, so the comparison starts at word 2. It
            // counts differing bits, not pixels. The cast holds the count to 16 bits; with signed
            // words, a negative result would otherwise add the ones of its sign extension.
            for (int w = 2; w < kMachineImageWords; ++w)
                differing += __builtin_popcount(static_cast<uint16_t>(game.machineImage[a][w] ^ game.machineImage[b][w]));
            EXPECT_GT(differing, 200) << "machineImage " << a << " and " << b;
        }
    EXPECT_EQ(game.machineImage[0][0], 40);
    EXPECT_EQ(game.machineImage[0][1], 74);
}

TEST_F(ShippedDataTest, MusicFilesArePlayableLineFiles) {
    std::string folder = inGameFolder(game.bgmPath);
    int tunes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The comparison is case-sensitive, so a file ending in ".mcs" is passed over and does not
        // count towards the three tunes.
        if (entry.path().extension() != ".MCS") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++tunes;
        std::string stem = entry.path().stem().string();
        EXPECT_LE(stem.size(), 8u);
        EXPECT_EQ(upperCaseAscii(stem), stem);
        std::string bytes = readWhole(entry.path().string());
        // Keeps size() - 2 below from wrapping round on a shorter file.
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        std::vector<std::string> lines = crlfLines(bytes);
        EXPECT_GT(lines.size(), 0u);
        EXPECT_LE(lines.size(), 99u);
        for (const std::string& line : lines) EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    EXPECT_GE(tunes, 3);
}

// The shipped files hold only values the readers take: each scenario's
// starting store loads (the data file and every model were read above), and
// with every shipped model bought, twelve islands at a time, each store's
// save loads back as it was written.
TEST_F(ShippedDataTest, StartingStoresAndEveryModelBoughtGiveSavesThatLoadBack) {
    // Read once up front: the records are copies, so they stay usable when startProgram resets the
    // game for each scenario.
    const std::vector<ModelRecord> models = allModels();
    const std::string folder = test_support::makeTempFolder();
    ASSERT_FALSE(folder.empty());
    // Writes the current store, loads that file over the game and writes the text again. The
    // loaded state stays in place, so the next batch of purchases builds on a store that has been
    // through a save.
    const auto savesAndLoadsBack = [&] {
        const std::string saved = storeFileText();
        test_support::writeHostFile(folder + "SHIPPED.DAT", saved);
        loadStore(folder + "SHIPPED.DAT");
        EXPECT_TRUE(storeFileText() == saved);
    };
    for (int scenario : {kNewStoreScenario, kRebuildScenario, kCrScenario}) {
        SCOPED_TRACE("scenario " + std::to_string(scenario));
        startProgram();
        // startProgram leaves this setting in its backslash form, so it is converted before the
        // new store is started.
        game.bgmPath = inGameFolder(game.bgmPath);
        game.scenario = static_cast<int16_t>(scenario);
        game.storeName = "SHIPPED";
        startNewStore();
        savesAndLoadsBack();
        // With 40 models and twelve islands the batches start at 0, 12, 24 and 36. The last one
        // buys four models, and the other eight islands keep those of the batch before.
        for (size_t first = 0; first < models.size(); first += kIslandCount) {
            SCOPED_TRACE("models from " + std::to_string(first + 1));
            // The island is the position within the batch: index 13 in the batch from 12 goes to
            // island 1.
            for (size_t k = first; k < std::min(models.size(), first + kIslandCount); ++k)
                commitPurchase(models[k], models[k].name, static_cast<int>(k - first));
            savesAndLoadsBack();
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
