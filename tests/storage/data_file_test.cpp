// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <memory>

#include "../support/rule_set_names.h"
#include "../support/screen_test_support.h"
#include "rules/run_settings.h"
#include "screens/loading_window.h"
#include "machine/charset.h"
#include "machine/guide.h"
#include "storage/data_file.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "storage_fixture.h"
#include "store_fields.h"

namespace {

// A graphics word of block b, word w: the width and height of the block's
// picture, then large values, so that the blocks alone take more than 32,767
// bytes.
int16_t imageWord(int b, int w) {
    static const int16_t sizes[9][2] = {{8, 5},   {40, 6},  {40, 6},  {16, 59}, {40, 74},
                                        {40, 74}, {40, 74}, {40, 74}, {40, 74}};
    if (w < 2) return sizes[b][w];
    return static_cast<int16_t>(-30000 + (w * 37 + b * 11) % 60000);
}

class DataFileTest : public StorageTest {
protected:
    std::unique_ptr<GameState> written;  // the starting store in the file
    std::string text;
    long storeStart = 0;  // 0-based offset of the starting store

    void SetUp() override {
        StorageTest::SetUp();
        runSettings.dataFolder = folder;
    }
    void TearDown() override {
        runSettings.dataFolder.clear();
        StorageTest::TearDown();
    }

    // Builds the file with the given guard line and raw path lines.
    void makeDataFile(const std::string& guard, const std::array<std::string, 4>& pathLines) {
        text.clear();
        writeTextItem(text, guard);
        for (const std::string& line : pathLines) writeTextItem(text, line);
        writeLongItem(text, 250000);
        writeLongItem(text, 180000);
        writeIntegerItem(text, 40);
        for (float factor : {1.5f, 1.3f, 1.1f, 1.0f, 1.25f}) writeSingleItem(text, factor);
        const int sizes[] = {kStateMarkImageWords, kCursorImageWords, kCursorImageWords, kIslandImageWords,
                             kMachineImageWords, kMachineImageWords, kMachineImageWords, kMachineImageWords,
                             kMachineImageWords};
        for (int b = 0; b < 9; ++b)
            for (int w = 0; w < sizes[b]; ++w) writeIntegerItem(text, imageWord(b, w));
        for (int k = 0; k < kSlotCount; ++k) writeTextItem(text, k == 0 ? "一番" : std::to_string(k + 1));
        storeStart = static_cast<long>(text.size());
        resetGameState();
        fillSavedFields();
        game.bgmFileName.clear();
        written = std::make_unique<GameState>(game);
        writeStoreSettings(text);
        writeHall(text);
        text.resize(text.size() - 2);  // the starting store without its music item
        writeHostFile(host("NEBO31.INT"), text);
        resetGameState();
    }
    void makeDataFile() {
        makeDataFile(kGuardLine, {pathSettingField("NEBO\\MODELS.TXT"), pathSettingField("BGM\\"),
                                  pathSettingField("SAVE\\"), pathSettingField("KLT\\")});
    }
    // The file's text with its 1-based line `line` replaced by item.
    std::string withLine(int line, const std::string& item) const {
        size_t start = 0;
        for (int k = 1; k < line; ++k) start = text.find("\r\n", start) + 2;
        return text.substr(0, start) + item + text.substr(text.find("\r\n", start));
    }
};

TEST_F(DataFileTest, LoadsTheRunWideTablesAndRemembersTheStartingStore) {
    makeDataFile();
    loadDataFile();
    EXPECT_EQ(game.dataFileName, upperCaseAscii(folder) + "NEBO31.INT");
    EXPECT_EQ(game.newMachineDataPath, "NEBO\\MODELS.TXT");
    EXPECT_EQ(game.reportPath, "KLT\\");
    EXPECT_EQ(game.crUnitCost, 250000);
    EXPECT_EQ(game.dailyFixedCost, 180000);
    EXPECT_EQ(game.popularityDivisor, 40);
    EXPECT_EQ(game.dayTypeCustomerFactor[4], 1.25f);
    EXPECT_EQ(game.stateMarkImage[11], imageWord(0, 11));
    EXPECT_EQ(game.cursorOffImage[0], imageWord(1, 0));
    EXPECT_EQ(game.cursorImage[61], imageWord(2, 61));
    EXPECT_EQ(game.islandImage[237], imageWord(3, 237));
    EXPECT_EQ(game.machineImage[0][0], imageWord(4, 0));
    EXPECT_EQ(game.machineImage[4][741], imageWord(8, 741));
    EXPECT_EQ(game.slotLabel[0], "一番");
    EXPECT_EQ(game.slotLabel[179], "180");
    EXPECT_EQ(game.managerCharacter, 2);
    EXPECT_EQ(game.weekdayName[0], "月");
    EXPECT_EQ(game.weekdayName[6], "日");
    EXPECT_EQ(game.slotIsland[179], 11);
    EXPECT_EQ(game.slotX[16], 72);
    EXPECT_EQ(game.slotY[16], 150);
    EXPECT_EQ(game.slotY[60], 70);
    EXPECT_EQ(game.slotX[179], 592);
    // Past what a 16-bit position could hold.
    EXPECT_GT(storeStart, 32767);
    EXPECT_EQ(game.scenarioStorePosition, storeStart + 1);

    for (int scenario : {0, 1, 2}) {
        loadStartingStore(scenario);
#define CHECK(field) EXPECT_TRUE(game.field == written->field) << #field << " scenario " << scenario;
        SETTINGS_FIELDS(CHECK)
        if (scenario == 0) {
            EXPECT_EQ(game.islandMachineType[0], 0);  // the new store's hall stays empty
            EXPECT_TRUE(game.islandModelName[0].empty());
        } else {
            HALL_FIELDS(CHECK)
            // The file ends with the hall: no spins after a jackpot.
            EXPECT_EQ(game.islandSpinsAfterJackpot, (Table<int16_t, kIslandCount>{}));
        }
#undef CHECK
        EXPECT_TRUE(game.bgmFileName.empty());
    }
}

// The starting store may carry the spins after a jackpot after its hall, as
// a save file does.
TEST_F(DataFileTest, StartingStoreTakesTheSpinsAfterJackpotThatFollowItsHall) {
    makeDataFile();
    text += "\r\n";  // an empty music item
    const Table<int16_t, kIslandCount> spins = {6, 8, 5, 6, 4, 8, 12, 10, 10, 8, 12, 0};
    for (int16_t value : spins) writeIntegerItem(text, value);
    writeHostFile(host("NEBO31.INT"), text);
    loadDataFile();
    for (int scenario : {1, 2}) {
        game.islandSpinsAfterJackpot.fill(-1);
        loadStartingStore(scenario);
        EXPECT_EQ(game.islandSpinsAfterJackpot, spins) << scenario;
        EXPECT_EQ(game.islandMachineType, written->islandMachineType) << scenario;
    }
}

// The rules of a new store are the command line's: a starting store never
// sets them, not even one that ends as the save of a revised store does.
TEST_F(DataFileTest, StartingStoreLeavesTheRulesAsTheyAre) {
    makeDataFile();
    text += "\r\n";  // an empty music item
    for (int i = 0; i < kIslandCount; ++i) writeIntegerItem(text, 5);
    for (RuleSet itemRules : {RuleSet::original, RuleSet::revised}) {
        std::string file = text;
        writeIntegerItem(file, static_cast<int16_t>(itemRules));
        writeHostFile(host("NEBO31.INT"), file);
        loadDataFile();
        for (int scenario : {kNewStoreScenario, kRebuildScenario, kCrScenario}) {
            for (RuleSet rules : {RuleSet::original, RuleSet::revised}) {
                game.ruleSet = rules;
                loadStartingStore(scenario);
                EXPECT_EQ(game.ruleSet, rules) << "item " << itemRules << ", scenario " << scenario;
            }
        }
    }
}

TEST_F(DataFileTest, PathSettingsLoadWithoutLeadingBlanksAndInUpperCase) {
    makeDataFile(kGuardLine, {"  nebo\\models.txt", "　 bgm\\  ", " データ\\save\\", pathSettingField("")});
    loadDataFile();
    EXPECT_EQ(game.newMachineDataPath, "NEBO\\MODELS.TXT");
    EXPECT_EQ(game.bgmPath, "BGM\\");
    EXPECT_EQ(game.storeDataPath, "データ\\SAVE\\");  // double-byte characters untouched
    EXPECT_EQ(game.reportPath, "");
}

TEST_F(DataFileTest, ChangedOrMissingFileEndsTheProgram) {
    const char* const guards[] = {
        "---   NEVER CHANGE THE DATA WITHOUT CONSULTING  ---",
        "---  NEVER CHANGE THE DATA WITHOUT CONSULTING ---",
        "---  never change the data without consulting  ---",
        "",
    };
    for (const char* guard : guards) {
        makeDataFile(guard, {"A", "B", "C", "D"});
        FatalEnd end = runToFatal([] { loadDataFile(); });
        EXPECT_TRUE(end.ended) << guard;
        EXPECT_EQ(end.status, 1);
        EXPECT_NE(end.message.find(sjisToUtf8("NEBO31.INTのデータが変更されています")), std::string::npos)
            << end.message;
    }
    writeHostFile(host("NEBO31.INT"), "");
    FatalEnd empty = runToFatal([] { loadDataFile(); });
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.message.find(sjisToUtf8("NEBO31.INTのデータが変更されています")), std::string::npos);
    std::filesystem::remove(host("NEBO31.INT"));
    FatalEnd end = runToFatal([] { loadDataFile(); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.message.find(sjisToUtf8("NEBO31.INTが見つかりません")), std::string::npos) << end.message;
}

TEST_F(DataFileTest, TruncatedDataFileNamesLineAndItem) {
    makeDataFile();
    size_t cut = 0;
    for (int k = 0; k < 2000; ++k) cut = text.find("\r\n", cut) + 2;
    writeHostFile(host("NEBO31.INT"), text.substr(0, cut));
    // Line 2001: 5 header lines, 3 parameters, 5 factors, 374 words of the
    // small blocks, then machine block 2 from line 1872.
    FatalEnd end = runToFatal([] { loadDataFile(); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.message.find(sjisToUtf8("NEBO31.INT の 2001 行目: ファイルが終わっていて machineImage[2][129]")),
              std::string::npos)
        << end.message;
}

TEST_F(DataFileTest, PathRewriteKeepsTheFileSizeAndTheStartingStore) {
    makeDataFile();
    loadDataFile();
    const long position = game.scenarioStorePosition;
    const std::string before = readHostFile(host("NEBO31.INT"));

    game.newMachineDataPath = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";          // 30 bytes: cut to 25
    game.bgmPath = "ABCDEFGHIJKLMNOPQRSTUVWXデ";                          // the 25th byte starts デ
    game.storeDataPath = "経営データ\\";                                  // short: padded
    game.reportPath = "";
    writePathSettings();

    const std::string after = readHostFile(host("NEBO31.INT"));
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(0, 160), std::string(kGuardLine) + "\r\n" + "ABCDEFGHIJKLMNOPQRSTUVWXY\r\n" +
                                        "ABCDEFGHIJKLMNOPQRSTUVWX \r\n" + "経営データ\\              \r\n" +
                                        std::string(25, ' ') + "\r\n");
    EXPECT_TRUE(after.substr(160) == before.substr(160));

    loadDataFile();
    EXPECT_EQ(game.scenarioStorePosition, position);
    EXPECT_EQ(game.newMachineDataPath, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(game.bgmPath, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(game.storeDataPath, "経営データ\\");
    loadStartingStore(1);
#define CHECK(field) EXPECT_TRUE(game.field == written->field) << #field;
    SETTINGS_FIELDS(CHECK)
    HALL_FIELDS(CHECK)
#undef CHECK
}

// A rewrite that cannot be done leaves the file alone and tells why in a
// window; a key, and the caller goes on.
TEST_F(DataFileTest, PathRewriteRefusalsAreShown) {
    struct Case {
        const char* what;
        bool standardHeader;
        bool fileRemoved;  // after loading
        std::string message;  // after the file's name
    };
    const Case cases[] = {
        {"a header of another size", false, false, " の 2 行目: 長さが決まりどおりでないのでパス設定を書き込めません"},
        {"the file gone since loading", true, true, ": No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.standardHeader) makeDataFile();
        else makeDataFile(kGuardLine, {"A", "B", "C", "D"});
        loadDataFile();
        const std::string before = c.fileRemoved ? std::string() : readHostFile(host("NEBO31.INT"));
        if (c.fileRemoved) std::filesystem::remove(host("NEBO31.INT"));
        resetScreen();
        bool rewritten = true;
        testing::internal::CaptureStderr();
        EXPECT_EQ(test_support::runKeys("", [&] { rewritten = writePathSettings(); }), 3);  // the window waits
        EXPECT_NE(test_support::messageWindowText().find(sjisToUtf8(game.dataFileName + c.message)), std::string::npos)
            << test_support::messageWindowText();
        EXPECT_EQ(test_support::runKeys("<Return>", [&] { rewritten = writePathSettings(); }), -1);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(rewritten);
        EXPECT_EQ(std::filesystem::exists(host("NEBO31.INT")), !c.fileRemoved);
        EXPECT_TRUE(readHostFile(host("NEBO31.INT")) == before);
    }
}

// What loadDataFile reads after the path settings.
#define DATA_FILE_FIELDS(X)                                                                          \
    X(crUnitCost) X(dailyFixedCost) X(popularityDivisor) X(dayTypeCustomerFactor) X(stateMarkImage)   \
    X(cursorOffImage) X(cursorImage) X(islandImage) X(machineImage) X(slotLabel)                      \
    X(scenarioStorePosition)

// In a header of the standard size each path setting is the text of its own
// line, so that a setting never moves the items after it. A setting the path
// dialog could not have stored (a comma, a control character, a cut
// double-byte character) is replaced by the shipped one, with a message on
// the guide bar and stderr; quotes, double-byte characters, absolute paths and
// ".." are the player's.
TEST_F(DataFileTest, PathSettingsAreReadFromTheirFixedLinesOfTheShippedHeader) {
    const std::string shipped = readHostFile(std::string(NEBO_BINARY_DIR) + "/game/NEBO31.INT");
    ASSERT_EQ(shipped.substr(kDataFileHeaderBytes - 2, 2), "\r\n");
    writeHostFile(host("NEBO31.INT"), shipped);
    loadDataFile();
    const auto expected = std::make_unique<GameState>(game);
    loadStartingStore(2);
    const auto expectedStore = std::make_unique<GameState>(game);
    std::string GameState::*const settings[4] = {&GameState::newMachineDataPath, &GameState::bgmPath,
                                                  &GameState::storeDataPath, &GameState::reportPath};
    const char* const labels[4] = {"新台ﾃﾞｰﾀ", "ＢＧＭﾃﾞｰﾀ", "経営ﾃﾞｰﾀ", "経営診断書"};
    struct Case {
        int setting;         // 0 ... 3, on line 2 ... 5
        std::string field;   // its 25 bytes, padded
        const char* held;    // nullptr: the shipped setting, with the message
    } cases[] = {
        {2, "MY,DIR\\", nullptr},
        {0, "  new,models.dat", nullptr},
        {3, ",,", nullptr},
        {2, std::string("SA\0VE\\", 6), nullptr},
        {2, "S\x01\x02", nullptr},
        {1, "BGM\x7F\\", nullptr},
        {1, "BGM\\\t", nullptr},
        {2, "SAVE\x83", nullptr},          // a lead byte at the end
        {3, "REP\x83\x09ORT\\", nullptr},  // a lead byte without its second byte
        {0, "\x80MODELS.DAT", nullptr},    // no character at all
        {1, "　\"q\"\\", "\"Q\"\\"},
        {2, "データ\\save\\", "データ\\SAVE\\"},
        {2, "/tmp/saves/", "/TMP/SAVES/"},
        {3, "..\\..\\KLT\\", "..\\..\\KLT\\"},
        {0, "ｼﾝﾀﾞｲ.DAT", "ｼﾝﾀﾞｲ.DAT"},
    };
    const long lineStart[4] = {52, 79, 106, 133};
    for (const Case& c : cases) {
        SCOPED_TRACE(sjisToUtf8(c.field));
        std::string broken = shipped;
        broken.replace(lineStart[c.setting], 27, pathSettingField(c.field) + "\r\n");
        writeHostFile(host("NEBO31.INT"), broken);
        resetGameState();
        resetGuide();
        testing::internal::CaptureStderr();
        loadDataFile();
        const std::string logged = testing::internal::GetCapturedStderr();
        const std::string held = c.held ? c.held : (*expected).*settings[c.setting];
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(game.*settings[k], k == c.setting ? held : (*expected).*settings[k]) << k;
        if (c.held) {
            EXPECT_EQ(logged, "");
            EXPECT_EQ(guideLine(1).find("NEBO31.INT"), std::string::npos) << sjisToUtf8(guideLine(1));
        } else {
            EXPECT_NE(logged.find("NEBO31.INT: the path setting " + sjisToUtf8(labels[c.setting])), std::string::npos)
                << logged;
            EXPECT_NE(logged.find(sjisToUtf8(held) + " is used"), std::string::npos) << logged;
            EXPECT_NE(guideLine(1).find(labels[c.setting]), std::string::npos) << sjisToUtf8(guideLine(1));
        }
#define CHECK(field) EXPECT_TRUE(game.field == expected->field) << #field;
        DATA_FILE_FIELDS(CHECK)
#undef CHECK
        loadStartingStore(2);
#define CHECK(field) EXPECT_TRUE(game.field == expectedStore->field) << #field;
        SETTINGS_FIELDS(CHECK)
        HALL_FIELDS(CHECK)
        CHECK(bgmFileName)
#undef CHECK

        // Rewritten as held; the rest of the file keeps its place.
        writePathSettings();
        resetGameState();
        loadDataFile();
        EXPECT_EQ(game.*settings[c.setting], held);
        EXPECT_TRUE(readHostFile(host("NEBO31.INT")).substr(kDataFileHeaderBytes) == shipped.substr(kDataFileHeaderBytes));
    }
}

TEST_F(DataFileTest, LoadingWindowAndTitlePalette) {
    setTitlePalette();
    EXPECT_EQ(screen.palette[0], 0x97A);
    EXPECT_EQ(screen.palette[9], 0xFED);
    EXPECT_EQ(screen.palette[15], 0xF00);
    showLoadingWindow();
    EXPECT_EQ(readRow(12).substr(30, 20), "┌────────┐");
    EXPECT_EQ(readRow(13).substr(30, 20), "│データ読み込み中│");
    EXPECT_EQ(screen.cells[12][32].colour, 20);
    EXPECT_EQ(readRow(14).substr(30, 20), "└────────┘");
}

}  // namespace

// A starting store whose closing time would wrap the day's clock is a
// damaged data file, named with its line and field like any other.
TEST_F(DataFileTest, StartingStoreBeyondTheBusinessDayIsDamaged) {
    makeDataFile();
    // The 14th item of the starting store: five settings, five opening times,
    // then closingMinutes[0 ... 3].
    size_t start = static_cast<size_t>(storeStart);
    for (int k = 0; k < 13; ++k) start = text.find("\r\n", start) + 2;
    const size_t end = text.find("\r\n", start);
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(start), '\n'));
    writeHostFile(host("NEBO31.INT"), text.substr(0, start) + " 32761 " + text.substr(end));
    loadDataFile();
    FatalEnd fatal = runToFatal([] { loadStartingStore(kRebuildScenario); });
    EXPECT_TRUE(fatal.ended);
    EXPECT_EQ(fatal.status, 1);
    EXPECT_NE(fatal.message.find(sjisToUtf8("NEBO31.INT の " + std::to_string(line) +
                                            " 行目: closingMinutes[3] の数値が範囲外です（32761）")),
              std::string::npos)
        << fatal.message;
}

// A business parameter beyond what the game can work with, or a picture
// whose size leaves the page or needs more words than its block holds, is a
// damaged data file named with its line and field; the edges load.
TEST_F(DataFileTest, ParametersAndPictureSizesBeyondTheirRangesAreDamaged) {
    // The first line of each block: after the guard line, the four paths, the
    // three parameters and the five customer factors.
    const int stateMark = 14;
    const int cursor = stateMark + kStateMarkImageWords + kCursorImageWords;
    const int island = cursor + kCursorImageWords;
    const int machine4 = island + kIslandImageWords + 4 * kMachineImageWords;
    struct Case {
        int line;
        const char* value;
        const char* next;   // the line after it, or nullptr to keep it
        const char* field;  // nullptr: the file loads
        int badLine;
        const int16_t* block;  // where a loaded block's width and height go
    };
    const int16_t* const noBlock = nullptr;
    const Case cases[] = {
        {6, "-1", nullptr, "crUnitCost", 6, noBlock},
        {6, "0", nullptr, nullptr, 0, noBlock},
        {7, "-1", nullptr, "dailyFixedCost", 7, noBlock},
        {8, "0", nullptr, "popularityDivisor", 8, noBlock},
        {8, "1", nullptr, nullptr, 0, noBlock},
        {13, "-1E-03", nullptr, "dayTypeCustomerFactor[4]", 13, noBlock},
        {13, "0", nullptr, nullptr, 0, noBlock},
        // 20 bytes of pixels: rows of up to 40 pixels, 5 rows of 8.
        {stateMark, "40", "1", nullptr, 0, game.stateMarkImage.data()},
        {stateMark, "41", "1", "stateMarkImage[0]", stateMark, noBlock},
        {stateMark, "0", "5", "stateMarkImage[0]", stateMark, noBlock},
        {stateMark, "8", "6", "stateMarkImage[1]", stateMark + 1, noBlock},
        {stateMark, "8", "0", "stateMarkImage[1]", stateMark + 1, noBlock},
        {cursor, "240", "1", nullptr, 0, game.cursorImage.data()},
        {cursor, "241", "1", "cursorImage[0]", cursor, noBlock},
        {island, "17", "39", nullptr, 0, game.islandImage.data()},
        {island, "17", "40", "islandImage[1]", island + 1, noBlock},
        // 1480 bytes: as wide as the page, or 370 rows of 8 pixels.
        {machine4, "640", "4", nullptr, 0, game.machineImage[4].data()},
        {machine4, "641", "1", "machineImage[4][0]", machine4, noBlock},
        {machine4, "640", "5", "machineImage[4][1]", machine4 + 1, noBlock},
        {machine4, "8", "370", nullptr, 0, game.machineImage[4].data()},
        {machine4, "8", "371", "machineImage[4][1]", machine4 + 1, noBlock},
    };
    makeDataFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.value);
        const std::string original = text;
        text = withLine(c.line, std::string(" ") + c.value + " ");
        if (c.next) text = withLine(c.line + 1, std::string(" ") + c.next + " ");
        writeHostFile(host("NEBO31.INT"), text);
        text = original;
        resetGameState();
        FatalEnd end = runToFatal([] { loadDataFile(); });
        if (!c.field) {
            EXPECT_FALSE(end.ended) << end.message;
            if (c.block) {
                EXPECT_EQ(c.block[0], std::stoi(c.value));
                EXPECT_EQ(c.block[1], std::stoi(c.next));
            }
            continue;
        }
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, 1);
        const std::string expected = "NEBO31.INT の " + std::to_string(c.badLine) + " 行目: " + c.field +
                                     " の数値が範囲外です（" + (c.badLine == c.line ? c.value : c.next) + "）";
        EXPECT_NE(end.message.find(sjisToUtf8(expected)), std::string::npos) << end.message;
    }
}

// The starting store's settings, hall and spins after a jackpot are read in
// the ranges of a save's: beyond them the data file is damaged.
TEST_F(DataFileTest, StartingStoreValuesBeyondTheirRangesAreDamaged) {
    struct Case {
        const char* field;
        const char* value;  // as written
        void (*set)();
        int scenario;
    };
    const Case cases[] = {
        {"nailLevel", "21", [] { game.nailLevel = 21; }, kNewStoreScenario},
        {"islandKakuhenCount[0]", "3", [] { game.islandKakuhenCount[0] = 3; }, kRebuildScenario},
        {"slotJackpotOdds[179][2][2]", "-1", [] { game.slotJackpotOdds[179][2][2] = -1; }, kCrScenario},
        {"islandSpinsAfterJackpot[2]", "132", [] { game.islandSpinsAfterJackpot[2] = 132; }, kRebuildScenario},
    };
    makeDataFile();
    const auto withStore = [&] {
        std::string out = text.substr(0, static_cast<size_t>(storeStart));
        writeStoreSettings(out);
        writeHall(out);
        writeSpinsAfterJackpot(out);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        game = *written;
        const std::string good = withStore();
        c.set();
        const std::string bad = withStore();
        const size_t differs =
            static_cast<size_t>(std::mismatch(good.begin(), good.end(), bad.begin()).first - good.begin());
        const int line =
            1 + static_cast<int>(std::count(good.begin(), good.begin() + static_cast<long>(differs), '\n'));
        writeHostFile(host("NEBO31.INT"), bad);
        resetGameState();
        loadDataFile();
        FatalEnd end = runToFatal([&] { loadStartingStore(c.scenario); });
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, 1);
        const std::string expected =
            "NEBO31.INT の " + std::to_string(line) + " 行目: " + c.field + " の数値が範囲外です（" + c.value + "）";
        EXPECT_NE(end.message.find(sjisToUtf8(expected)), std::string::npos) << end.message;

        writeHostFile(host("NEBO31.INT"), good);
        resetGameState();
        loadDataFile();
        loadStartingStore(c.scenario);
        EXPECT_EQ(game.nailLevel, written->nailLevel);
    }
}
