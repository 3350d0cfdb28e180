#include "machines/model_file.h"
#include "storage/item_writer.h"
#include "storage_fixture.h"

namespace {

using ModelFileTest = StorageTest;

// One value line: a 28-byte label, then the value.
std::string valueLine(const std::string& label, const std::string& value) {
    return padToBytes(label, kModelLabelBytes) + value + "\r\n";
}

// A record whose values all come from k, with the given name line value.
std::string record(int k, const std::string& name) {
    std::string out = "%\r\n";
    out += valueLine("機種名", name);
    out += valueLine("特徴", "よく回る、甘い台");
    out += valueLine("価格,円", " " + std::to_string(1000000 + k));  // a comma inside the label is skipped
    out += valueLine("タイプ", std::to_string(k % 8 + 1));
    out += valueLine("大当り後回転", "12");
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
    for (int v = 1; v <= 9; ++v) out += valueLine("確率" + std::to_string(v), std::to_string(200 + 10 * v + k));
    return out;
}

TEST_F(ModelFileTest, IndexCountsRecordsAndReadsEachField) {
    std::string file = "新台データ（説明の行は読まれない）\r\n";
    file += record(1, "\"ＣＲ花,月\"");
    file += "説明の行\r\n";
    file += record(2, "ABC,DEF");
    file += record(3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012あ");
    writeHostFile(host("MODELS.TXT"), file);
    game.newMachineDataPath = folder + "MODELS.TXT";
    buildModelIndex();
    ASSERT_EQ(game.modelCount, 3);
    EXPECT_EQ(game.modelFilePos[1], static_cast<int32_t>(file.find("%") + 4));

    ModelRecord model;
    readModelRecord(1, model);
    EXPECT_EQ(model.name, padToBytes("ＣＲ花,月", 30));  // quotes keep the comma
    EXPECT_EQ(model.feature, padToBytes("よく回る、甘い台", 42));
    EXPECT_EQ(model.price, 1000001);
    EXPECT_EQ(model.machineType, 2);
    EXPECT_EQ(model.spinsAfterJackpot, 12);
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
    for (int v = 0; v < 9; ++v) EXPECT_EQ(model.jackpotOdds[v], 211 + 10 * v) << v;

    readModelRecord(2, model);
    EXPECT_EQ(model.name, padToBytes("ABC", 30));  // an unquoted comma ends the name
    EXPECT_EQ(model.price, 1000002);
    readModelRecord(3, model);
    EXPECT_EQ(model.name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012 ");  // cut without splitting あ
    EXPECT_EQ(model.jackpotOdds[8], 293);
}

TEST_F(ModelFileTest, OnlyTheFirst999RecordsAreIndexed) {
    std::string file;
    for (int k = 1; k <= 1001; ++k) file += record(k, "M" + std::to_string(k));
    writeHostFile(host("MANY.TXT"), file);
    game.newMachineDataPath = folder + "MANY.TXT";
    buildModelIndex();
    EXPECT_EQ(game.modelCount, 999);
    ModelRecord model;
    readModelRecord(999, model);
    EXPECT_EQ(model.name, padToBytes("M999", 30));
    EXPECT_EQ(model.price, 1000999);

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
    ASSERT_EQ(game.modelCount, 1);
    ModelRecord model;
    FatalEnd end = runToFatal([&] { readModelRecord(1, model); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.message.find(sjisToUtf8("BAD.TXT の 9 行目: jackpotPayout の数値が読めません（many）")),
              std::string::npos)
        << end.message;
}

}  // namespace
