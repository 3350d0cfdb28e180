// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/purchase_rules.h"
#include "screens/altered_rom.h"
#include "screens/diagnosis_report.h"
#include "storage/item_writer.h"
#include "storage/model_file.h"
#include "storage/store_file.h"
#include "texts/language.h"
#include "storage_fixture.h"
#include "store_fields.h"

namespace {

using ModelFileTest = StorageTest;

// One value line: a 28-byte label, then the value.
std::string valueLine(const std::string& label, const std::string& value) {
    // The value starts right at byte 28 whatever the label holds, which is why a comma inside a
    // label does no harm.
    return padToBytes(label, kModelLabelBytes) + value + "\r\n";
}

// A record whose values all come from k, with the given name line value.
std::string record(int k, const std::string& name) {
    // The marker line "%" is followed by 25 value lines: 16 single values and 9 odds. The order
    // counts, because the reader goes by position and the error tests compute line numbers from
    // it.
    std::string out = "%\r\n";
    out += valueLine("機種名", name);
    out += valueLine("特徴", "よく回る、甘い台");
    // The blank before the digits must be skipped too: record 1 reads as 1000001.
    out += valueLine("価格,円", " " + std::to_string(1000000 + k));  // a comma inside the label is skipped
    // The remainder keeps the type within 1 to 8 for any positive k: record 1 gets type 2, record
    // 999 gets 999 % 8 + 1 = 8.
    out += valueLine("タイプ", std::to_string(k % 8 + 1));
    out += valueLine("大当り後回転", "12");
    // This value has no digit before the point and the next one uses an exponent; the number
    // reader has to take both forms.
    out += valueLine("人気基準", ".55");
    out += valueLine("初期人気", "6.5E-01");
    out += valueLine("出玉", "2300");
    out += valueLine("確変回数", "2");
    out += valueLine("大当り時間", "600");
    out += valueLine("ラッキー", "33");
    out += valueLine("交換", "17");
    out += valueLine("回転秒数通常", "8");
    out += valueLine("千円回転通常", "28");
    out += valueLine("回転秒数確変", "4");
    out += valueLine("千円回転確変", "45");
    // k shifts all nine odds, so a value read from the wrong record shows up: record 1 starts at
    // 211, and record 3 ends at 200 + 90 + 3 = 293.
    for (int v = 1; v <= 9; ++v) out += valueLine("確率" + std::to_string(v), std::to_string(200 + 10 * v + k));
    return out;
}

TEST_F(ModelFileTest, IndexCountsRecordsAndReadsEachField) {
    // Text before the first "%" line and between two records must not be counted or shift the
    // fields.
    std::string file = "新台データ（説明の行は読まれない）\r\n";
    file += record(1, "\"ＣＲ花,月\"");
    file += "説明の行\r\n";
    file += record(2, "ABC,DEF");
    // 29 single-byte characters and one double-byte character make 31 bytes, one more than the
    // name field holds.
    file += record(3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012あ");
    writeHostFile(host("MODELS.TXT"), file);
    game.newMachineDataPath = folder + "MODELS.TXT";
    buildModelIndex();
    ASSERT_EQ(game.modelCount, 3);
    // "%" and its line end take 3 bytes, so the name line starts at offset 3 from the marker; the
    // fourth byte added makes the stored position 1-based.
    EXPECT_EQ(game.modelFilePos[1], static_cast<int32_t>(file.find("%") + 4));

    ModelRecord model;
    readModelRecord(1, model);
    EXPECT_EQ(model.name, padToBytes("ＣＲ花,月", 30));  // quotes keep the comma
    EXPECT_EQ(model.feature, padToBytes("よく回る、甘い台", 42));
    EXPECT_EQ(model.price, 1000001);
    EXPECT_EQ(model.machineType, 2);
    EXPECT_EQ(model.spinsAfterJackpot, 12);
    // The floats are compared exactly, so the parsed text must give the same float as the literal
    // in the source.
    EXPECT_EQ(model.popularityBase, .55f);
    EXPECT_EQ(model.initialPopularity, .65f);
    EXPECT_EQ(model.jackpotPayout, 2300);
    EXPECT_EQ(model.kakuhenCount, 2);
    EXPECT_EQ(model.jackpotSeconds, 600);
    EXPECT_EQ(model.luckyPercent, 33);
    EXPECT_EQ(model.exchangePercent, 17);
    EXPECT_EQ(model.spinSeconds0, 8);
    EXPECT_EQ(model.spinsPer1000Normal, 28);
    EXPECT_EQ(model.spinSeconds1, 4);
    EXPECT_EQ(model.spinsPer1000Kakuhen, 45);
    // Array index v belongs to value line v + 1, hence 200 + 10 * (v + 1) + 1 = 211 + 10 * v for
    // record 1.
    for (int v = 0; v < 9; ++v) EXPECT_EQ(model.jackpotOdds[v], 211 + 10 * v) << v;

    readModelRecord(2, model);
    EXPECT_EQ(model.name, padToBytes("ABC", 30));  // an unquoted comma ends the name
    EXPECT_EQ(model.price, 1000002);
    readModelRecord(3, model);
    EXPECT_EQ(model.name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012 ");  // cut without splitting あ
    EXPECT_EQ(model.jackpotOdds[8], 293);
}

// The language for the scope of a test.
struct InLanguage {
    explicit InLanguage(Language language) { setTextLanguage(language); }
    ~InLanguage() { setTextLanguage(Language::japanese); }
};

// An English name and feature are optional lines after a record's values,
// in either order. A file with such lines reads every value as the same file without them (an older
// one) does; the names are found whatever follows the values, and a record
// cut short leaves the index whole, its damage found when it is read.
TEST_F(ModelFileTest, EnglishNamesAreAnOptionalLineAfterTheValues) {
    const std::string english = padToBytes(kEnglishNameLabel, kModelLabelBytes);
    const std::string feature = padToBytes(kEnglishFeatureLabel, kModelLabelBytes);
    const std::string names[] = {"ミラクル招き猫", "花月", "ABC", "ＣＲスーパー竜宮パラダイス"};
    const std::string cut = "%\r\n" + valueLine("機種名", "途中") + valueLine("特徴", "ここまで");
    std::string older = "新台データ\r\n", newer = older;
    for (int k = 1; k <= 4; ++k) {
        older += record(k, names[k - 1]);
        newer += record(k, names[k - 1]);
        if (k == 1) newer += english + "Miracle Lucky Cat\r\n" + feature + "Spins well\r\n";
        if (k == 3) newer += valueLine("メモ", "Not An English Name") + english + "Too Late\r\n";
        if (k == 4) newer += feature + "Sweet\r\n" + english + "CR Super Dragon Palace\r\n";
    }
    older += cut;
    newer += cut;
    writeHostFile(host("OLD.DAT"), older);
    writeHostFile(host("NEW.DAT"), newer);

    game.newMachineDataPath = folder + "OLD.DAT";
    buildModelIndex();
    ASSERT_EQ(game.modelCount, 5);
    std::vector<ModelRecord> oldRecords(4);
    for (int k = 1; k <= 4; ++k) {
        readModelRecord(k, oldRecords[k - 1]);
        EXPECT_EQ(game.modelName[k], padToBytes(names[k - 1], 30));
        EXPECT_EQ(game.modelEnglishName[k], "") << k;
    }
    EXPECT_EQ(game.modelName[5], padToBytes("途中", 30));

    game.newMachineDataPath = folder + "NEW.DAT";
    buildModelIndex();
    ASSERT_EQ(game.modelCount, 5);
    const char* const expected[] = {"Miracle Lucky Cat", "", "", "CR Super Dragon Palace", ""};
    const char* const features[] = {"Spins well", "", "", "Sweet", ""};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(game.modelEnglishName[k], *expected[k - 1] ? padToBytes(expected[k - 1], 30) : "");
        EXPECT_EQ(game.modelEnglishFeature[k], *features[k - 1] ? padToBytes(features[k - 1], 42) : "");
        if (k < 5) {
            EXPECT_EQ(game.modelFeature[k], padToBytes("よく回る、甘い台", 42));
        }
        if (k == 5) break;
        ModelRecord model;
        readModelRecord(k, model);
        const ModelRecord& old = oldRecords[k - 1];
        EXPECT_EQ(model.name, old.name);
        EXPECT_EQ(model.feature, old.feature);
        EXPECT_EQ(model.price, old.price);
        EXPECT_EQ(model.machineType, old.machineType);
        for (int v = 0; v < 9; ++v) EXPECT_EQ(model.jackpotOdds[v], old.jackpotOdds[v]);
    }
    ModelRecord model;
    FatalEnd end = runToFatal([&] { readModelRecord(5, model); });
    EXPECT_TRUE(end.ended);

    // Shown names: the stored name stays in Japanese; in English a shipped
    // model's name, padded or not, becomes its English name, and a name of
    // no model or one without an English name stays itself.
    const std::string cat = padToBytes("ミラクル招き猫", 30);
    EXPECT_EQ(shownModelName(cat), cat);
    {
        InLanguage inEnglish(Language::english);
        EXPECT_EQ(shownModelName(cat), padToBytes("Miracle Lucky Cat", 30));
        EXPECT_EQ(shownModelName("ミラクル招き猫"), padToBytes("Miracle Lucky Cat", 30));
        EXPECT_EQ(shownModelName(padToBytes("花月", 30)), padToBytes("花月", 30));
        EXPECT_EQ(shownModelName("Miracle Lucky Cat"), "Miracle Lucky Cat");
        EXPECT_EQ(shownModelName("招き猫"), "招き猫");
        // Models 1 and 4 share a feature: the first one's English form shows.
        EXPECT_EQ(shownModelFeature("よく回る、甘い台"), padToBytes("Spins well", 42));
        EXPECT_EQ(shownModelFeature("回らない台"), "回らない台");
    }
    EXPECT_EQ(shownModelFeature("よく回る、甘い台"), "よく回る、甘い台");

    // The report's island rows hold a name cut to 14 columns: the viewer
    // finds the model of such a cut name too.
    for (int i = 0; i < kIslandCount; ++i) game.islandModelName[i] = padToBytes(names[3], 30);
    game.islandModelName[1] = padToBytes(names[1], 30);
    std::vector<std::string> lines;
    const std::string block = reportBlock();
    for (size_t at = 0, next; (next = block.find("\r\n", at)) != std::string::npos; at = next + 2)
        lines.push_back(block.substr(at, next - at));
    ASSERT_GT(lines.size(), 6u);
    const std::string firstRow = lines[5].substr(0, 14), row1 = lines[6].substr(0, 14);
    EXPECT_NE(firstRow, padToBytes(names[3], 14));  // cut to half-width in 14 columns
    EXPECT_EQ(shownModelName(firstRow, 14), firstRow);
    {
        InLanguage inEnglish(Language::english);
        EXPECT_EQ(shownModelName(firstRow, 14), "CR Super Drago");
        EXPECT_EQ(shownModelName(row1, 14), row1);  // 花月 has no English name
    }
}

// The shipped file of an earlier build (a committed sample of the fuzz
// corpus) has no English names: every record reads, and in English each
// model shows its own name.
TEST_F(ModelFileTest, EarlierShippedFileLoadsWithoutEnglishNames) {
    game.newMachineDataPath = std::string(NEBO_SOURCE_DIR) + "/fuzz/corpus/model_file/shipped.dat";
    buildModelIndex();
    ASSERT_GE(game.modelCount, 40);
    InLanguage inEnglish(Language::english);
    for (int k = 1; k <= game.modelCount; ++k) {
        ModelRecord model;
        readModelRecord(k, model);
        EXPECT_EQ(game.modelName[k], model.name);
        EXPECT_EQ(game.modelEnglishName[k], "");
        EXPECT_EQ(shownModelName(model.name), model.name);
    }
}

TEST_F(ModelFileTest, OnlyTheFirst999RecordsAreIndexed) {
    std::string file;
    // Two records more than the index takes, so running past the limit by one or by more would
    // both show in the count.
    for (int k = 1; k <= 1001; ++k) file += record(k, "M" + std::to_string(k));
    writeHostFile(host("MANY.TXT"), file);
    game.newMachineDataPath = folder + "MANY.TXT";
    buildModelIndex();
    EXPECT_EQ(game.modelCount, 999);
    ModelRecord model;
    readModelRecord(999, model);
    EXPECT_EQ(model.name, padToBytes("M999", 30));
    EXPECT_EQ(model.price, 1000999);

    // No file of this name was written. The count must drop from 999 to 0 rather than keep the
    // models of the previous file.
    game.newMachineDataPath = folder + "NONE.TXT";
    buildModelIndex();
    EXPECT_EQ(game.modelCount, 0);
}

TEST_F(ModelFileTest, DamagedRecordEndsWithFileAndLine) {
    std::string file = record(1, "OK");
    file.resize(file.find(padToBytes("出玉", 28)));
    file += valueLine("出玉", "many");
    writeHostFile(host("BAD.TXT"), file);
    game.newMachineDataPath = folder + "BAD.TXT";
    buildModelIndex();
    // Indexing still counts the damaged record; the values are checked when the record is read.
    ASSERT_EQ(game.modelCount, 1);
    ModelRecord model;
    FatalEnd end = runToFatal([&] { readModelRecord(1, model); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.message.find(sjisToUtf8("BAD.TXT の 9 行目: jackpotPayout の数値が読めません（many）")),
              std::string::npos)
        << end.message;
}

// The file with the value of the line labelled label replaced; line gets the
// 1-based number of that line.
std::string withValue(const std::string& file, const std::string& label, const std::string& value, int& line) {
    // The padded label is searched for, so a short label cannot match the beginning of a longer
    // one. The label must occur in the file, and the first match is the one replaced.
    const std::string key = padToBytes(label, kModelLabelBytes);
    const size_t start = file.find(key);
    const size_t end = file.find("\r\n", start);
    line = 1 + static_cast<int>(std::count(file.begin(), file.begin() + static_cast<long>(start), '\n'));
    // end points at the old line's CR LF, so the line ending is kept and the lines below do not
    // move.
    return file.substr(0, start) + key + value + file.substr(end);
}

// A value beyond what the game can play with is a damaged record, named
// with its file, line and field; the value at the edge of the range reads.
// The record's other values: lucky 33, exchange 17.
TEST_F(ModelFileTest, ValuesBeyondTheirRangesAreDamagedAndTheEdgesRead) {
    // One row pairs a value that must be refused with one that must be read. The two need not lie
    // at the same end of the range: the payout row refuses -1 and reads 32767.
    struct Case {
        const char* label;
        const char* field;
        const char* beyond;
        const char* edge;
        // A double holds 2147483647 and any float exactly, so one getter type serves integer and
        // float fields and the results can be compared without a tolerance.
        double (*value)(const ModelRecord&);
        double edgeValue;
    };
    // Lucky and exchange share a limit of 100 in total, so their upper edges depend on the other
    // value in the record: 83 + 17 = 100 and 33 + 67 = 100, while 33 + 68 = 101 is refused. The
    // edge 1.2f is written as a float because the double 1.2 differs from the float the model
    // stores.
    const Case cases[] = {
        {"価格,円", "price", "-1", "2147483647", [](const ModelRecord& m) -> double { return m.price; }, 2147483647},
        {"タイプ", "machineType", "0", "1", [](const ModelRecord& m) -> double { return m.machineType; }, 1},
        {"タイプ", "machineType", "9", "8", [](const ModelRecord& m) -> double { return m.machineType; }, 8},
        {"大当り後回転", "spinsAfterJackpot", "132", "131",
         [](const ModelRecord& m) -> double { return m.spinsAfterJackpot; }, 131},
        {"大当り後回転", "spinsAfterJackpot", "-1", "0",
         [](const ModelRecord& m) -> double { return m.spinsAfterJackpot; }, 0},
        {"人気基準", "popularityBase", "-.5", "0", [](const ModelRecord& m) -> double { return m.popularityBase; }, 0},
        {"初期人気", "initialPopularity", "1.21", "1.2",
         [](const ModelRecord& m) -> double { return m.initialPopularity; }, 1.2f},
        {"初期人気", "initialPopularity", "-1E-03", "0",
         [](const ModelRecord& m) -> double { return m.initialPopularity; }, 0},
        {"出玉", "jackpotPayout", "-1", "32767", [](const ModelRecord& m) -> double { return m.jackpotPayout; }, 32767},
        {"確変回数", "kakuhenCount", "3", "0", [](const ModelRecord& m) -> double { return m.kakuhenCount; }, 0},
        {"確変回数", "kakuhenCount", "-1", "2", [](const ModelRecord& m) -> double { return m.kakuhenCount; }, 2},
        {"大当り時間", "jackpotSeconds", "-1", "0", [](const ModelRecord& m) -> double { return m.jackpotSeconds; }, 0},
        {"ラッキー", "luckyPercent", "101", "83", [](const ModelRecord& m) -> double { return m.luckyPercent; }, 83},
        {"交換", "exchangePercent", "68", "67", [](const ModelRecord& m) -> double { return m.exchangePercent; }, 67},
        {"交換", "exchangePercent", "-1", "0", [](const ModelRecord& m) -> double { return m.exchangePercent; }, 0},
        {"回転秒数通常", "spinSeconds0", "-1", "0", [](const ModelRecord& m) -> double { return m.spinSeconds0; }, 0},
        {"千円回転通常", "spinsPer1000Normal", "0", "1",
         [](const ModelRecord& m) -> double { return m.spinsPer1000Normal; }, 1},
        {"千円回転通常", "spinsPer1000Normal", "251", "250",
         [](const ModelRecord& m) -> double { return m.spinsPer1000Normal; }, 250},
        {"回転秒数確変", "spinSeconds1", "-1", "32767", [](const ModelRecord& m) -> double { return m.spinSeconds1; },
         32767},
        {"千円回転確変", "spinsPer1000Kakuhen", "251", "250",
         [](const ModelRecord& m) -> double { return m.spinsPer1000Kakuhen; }, 250},
        {"確率1", "jackpotOdds[0]", "0", "1", [](const ModelRecord& m) -> double { return m.jackpotOdds[0]; }, 1},
        {"確率9", "jackpotOdds[8]", "-200", "32767", [](const ModelRecord& m) -> double { return m.jackpotOdds[8]; },
         32767},
    };
    game.newMachineDataPath = folder + "BAD.TXT";
    ModelRecord model;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.beyond);
        int line = 0;
        writeHostFile(host("BAD.TXT"), withValue(record(1, "OK"), c.label, c.beyond, line));
        buildModelIndex();
        FatalEnd end = runToFatal([&] { readModelRecord(1, model); });
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, 1);
        const std::string expected =
            "BAD.TXT の " + std::to_string(line) + " 行目: " + c.field + " の数値が範囲外です（" + c.beyond + "）";
        EXPECT_NE(end.message.find(sjisToUtf8(expected)), std::string::npos) << end.message;

        writeHostFile(host("BAD.TXT"), withValue(record(1, "OK"), c.label, c.edge, line));
        // The index is not rebuilt: it holds the position of the name line, which lies before the
        // changed line and has not moved.
        readModelRecord(1, model);
        EXPECT_EQ(c.value(model), c.edgeValue);
    }
}

// Whatever the reader takes can be bought: a model at the low and one at the
// high edge of every range, bought onto two islands (the first then with
// both altered ROMs, which take its odds of 1 down to 0), give a store whose
// save loads back as it was saved.
TEST_F(ModelFileTest, ModelsAtTheEdgesOfTheRangesAreBoughtSavedAndLoadedBack) {
    // The three arrays run in parallel, entry k of low and high belonging to label k. The high
    // exchange share is 0 because the high lucky share already uses up the 100.
    const char* const labels[] = {"価格,円",      "タイプ",       "大当り後回転", "人気基準",    "初期人気",
                                  "出玉",         "確変回数",     "大当り時間",   "ラッキー",    "交換",
                                  "回転秒数通常", "千円回転通常", "回転秒数確変", "千円回転確変"};
    const char* const low[] = {"0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "1"};
    const char* const high[] = {"2147483647", "8",   "131", "1E+38", "1.2", "32767", "2",
                                "32767",      "100", "0",   "32767", "250", "32767", "250"};
    std::string file;
    for (const char* const* values : {low, high}) {
        std::string one = record(1, values == low ? "LOW" : "HIGH");
        int line = 0;
        // Values are replaced while the text holds a single record, since withValue() changes the
        // first match; in the joined file the second record would never be reached.
        for (size_t k = 0; k < std::size(labels); ++k) one = withValue(one, labels[k], values[k], line);
        for (int v = 1; v <= 9; ++v)
            one = withValue(one, "確率" + std::to_string(v), values == low ? "1" : "32767", line);
        file += one;
    }
    writeHostFile(host("EDGES.TXT"), file);
    game.newMachineDataPath = folder + "EDGES.TXT";
    buildModelIndex();
    ASSERT_EQ(game.modelCount, 2);

    fillSavedFields();
    // The save then names no tune; this test writes no music file.
    game.bgmFileName.clear();
    for (int k = 1; k <= 2; ++k) {
        ModelRecord model;
        readModelRecord(k, model);
        // Model 1 (low) goes to island 0 and model 2 (high) to island 1, which is the island
        // checked after loading.
        commitPurchase(model, model.name, k - 1);
    }
    for (int s = 0; s < kSlotsPerIsland; ++s) {
        // Even slots of island 0 get one version and odd slots the other, so both go through the
        // save. The odds altered are those of the first group, for all three settings.
        const int version = s % 2 == 0 ? kKantoRom : kKansaiRom;
        for (int setting = 0; setting < 3; ++setting)
            game.slotJackpotOdds[s][0][setting] = alteredOdds(game.slotJackpotOdds[s][0][setting], version);
        game.slotRomFlag[s] = static_cast<int16_t>(version);
    }
    // A model file may not hold odds of 0, but an altered slot can reach it, so the store reader
    // has to accept a value the model reader refuses.
    EXPECT_EQ(game.slotJackpotOdds[0][0][0], 0);
    const std::string saved = storeFileText();
    writeHostFile(host("EDGES.DAT"), saved);
    // The state is cleared between saving and loading, so a field the loader misses cannot pass by
    // still holding its old value.
    resetGameState();
    loadStore(folder + "EDGES.DAT");
    EXPECT_EQ(game.islandMachineType[1], 8);
    EXPECT_EQ(game.islandSpinsAfterJackpot[1], 131);
    EXPECT_TRUE(storeFileText() == saved);
}

}  // namespace
