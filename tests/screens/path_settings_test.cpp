// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "rules/game_state.h"
#include "screens/path_settings.h"
#include "../support/setup_fixture.h"
#include "storage/data_file.h"

using namespace setup_test;

namespace {

class PathSettings : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        loadDataFile();
        // The file's bytes before any edit, for comparing after a run and for putting the file
        // back between cases.
        original = readHostFile(dataFile());
        // The settings are held in upper case, so the expected paths need the test folder in upper
        // case too.
        upperFolder = upperCaseAscii(folder);
    }
    int run(const std::string& keys) { return runKeys(keys, editPathSettings); }

    std::string original;
    std::string upperFolder;
};

// Keys that empty a field of 25 columns from its start.
std::string clearField() {
    std::string keys;
    for (int i = 0; i < 25; ++i) keys += "<Del>";
    return keys;
}

}  // namespace

TEST_F(PathSettings, ShowsTheFourSettingsInTheirFrame) {
    EXPECT_EQ(run(""), 3);
    expectFrame(11, 20, 18, 42);
    EXPECT_TEXT_AT(12, 22, "パスまたはファイル名の設定をして下さい");
    EXPECT_EQ(cellColour(12, 22), 4);
    EXPECT_TEXT_AT(14, 22, "新台ﾃﾞｰﾀ   [");
    EXPECT_TEXT_AT(15, 22, "ＢＧＭﾃﾞｰﾀ [");
    EXPECT_TEXT_AT(16, 22, "経営ﾃﾞｰﾀ   [");
    EXPECT_TEXT_AT(17, 22, "経営診断書 [");
    EXPECT_TEXT_AT(14, 34, upperFolder + "NEW.DAT");
    EXPECT_TEXT_AT(15, 34, upperFolder + "BGM/");
    EXPECT_TEXT_AT(16, 34, upperFolder + "SAVE/");
    EXPECT_TEXT_AT(17, 34, upperFolder + "REPORT/");
    // The value field takes the 25 columns from 34 to 58, which puts the closing bracket at 59 and
    // the frame right after it.
    EXPECT_TEXT_AT(17, 59, "]│");
    EXPECT_EQ(cellColour(16, 34), 0);
}

TEST_F(PathSettings, ReturnStoresUpperCaseInPlaceKeepingTheFileSize) {
    EXPECT_EQ(run(clearField() + "d:\\nebo\\new.dat<Down><Down>" + clearField() + "saves/<Return>"), -1);
    EXPECT_EQ(game.newMachineDataPath, "D:\\NEBO\\NEW.DAT");
    EXPECT_EQ(game.storeDataPath, "SAVES/");
    EXPECT_TEXT_AT(14, 34, "D:\\NEBO\\NEW.DAT          ");  // shown as held
    EXPECT_TEXT_AT(16, 34, "SAVES/                   ");

    const std::string now = readHostFile(dataFile());
    // An assertion, not an expectation, because the substr calls below throw if the file has
    // become shorter than their offsets.
    ASSERT_EQ(now.size(), original.size());
    // Each setting is a line of 27 bytes, 25 for the padded value and two for the line end. The
    // lines start at 52, 79, 106 and 133, so 160 is the first byte after them.
    EXPECT_EQ(now.substr(52, 27), "D:\\NEBO\\NEW.DAT          \r\n");
    EXPECT_EQ(now.substr(106, 27), "SAVES/                   \r\n");
    EXPECT_EQ(now.substr(79, 27), pathSettingField(upperFolder + "BGM/") + "\r\n");  // as held
    EXPECT_EQ(now.substr(160), original.substr(160));

    // The file still loads, with the new settings.
    resetGameState();
    loadDataFile();
    EXPECT_EQ(game.newMachineDataPath, "D:\\NEBO\\NEW.DAT");
    EXPECT_EQ(game.storeDataPath, "SAVES/");
    EXPECT_EQ(game.bgmPath, upperFolder + "BGM/");
}

TEST_F(PathSettings, EscKeepsTheEditsInMemoryOnly) {
    // The text goes in behind the old path, on the third row. <Esc> returns without writing, yet
    // the game state already holds the edit in upper case.
    EXPECT_EQ(run("<Down><Down><End>old/<Up><Esc>"), -1);
    EXPECT_EQ(game.storeDataPath, upperFolder + "SAVE/OLD/");
    EXPECT_EQ(readHostFile(dataFile()), original);
}

TEST_F(PathSettings, RowsWrapAroundBothWays) {
    struct Case {
        const char* keys;
        int row;
    } cases[] = {
        {"", 0}, {"<Up>", 3}, {"<Up><Up>", 2}, {"<Up><Down>", 0}, {"<Down><Down><Down>", 3},
        {"<Down><Down><Down><Down>", 0}, {"<Tab><PgDn><PgUp>", 0}, {"<Down><Tab>", 1},
    };
    const std::string values[4] = {"NEW.DAT", "BGM/", "SAVE/", "REPORT/"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The z typed by the case before is still in memory. As <Esc> left the file alone, loading
        // it again brings the old values back.
        loadDataFile();
        // The row itself is not visible to the test, so a z is added at the end of whichever row
        // is selected, and the one setting that gained a Z tells which it was.
        EXPECT_EQ(run(std::string(c.keys) + "<End>z<Esc>"), -1);
        std::string* settings[4] = {&game.newMachineDataPath, &game.bgmPath, &game.storeDataPath, &game.reportPath};
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(*settings[row], upperFolder + values[row] + (row == c.row ? "Z" : "")) << row;
    }
}

// A comma or a control character typed into a row is refused with a beep;
// a quote is taken. What the row holds is written, and the file loads again.
TEST_F(PathSettings, RowsRefuseCommaAndControlCharactersWithABeep) {
    struct Case {
        const char* typed;
        const char* held;
        bool beeps;
    } cases[] = {
        {"my,dir\\", "MYDIR\\", true},
        {"a<Tab>b\\", "AB\\", true},
        {"\"q\"\\", "\"Q\"\\", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The case before ended with <Return> and so wrote its value to the file; the original
        // bytes have to be back before loading.
        writeHostFile(dataFile(), original);
        loadDataFile();
        // A beep left over from the case before would otherwise count for this one.
        resetSound();
        EXPECT_EQ(run("<Down><Down>" + clearField() + c.typed + "<Return>"), -1);
        EXPECT_EQ(game.storeDataPath, c.held);
        EXPECT_EQ(!soundIdle(), c.beeps);
        EXPECT_EQ(readHostFile(dataFile()).substr(106, 27), pathSettingField(c.held) + "\r\n");
        // Empties the state first, so that the values checked below can only come from the written
        // file. The report path is checked too, to show that the odd characters did not disturb a
        // neighbouring setting.
        resetGameState();
        loadDataFile();
        EXPECT_EQ(game.storeDataPath, c.held);
        EXPECT_EQ(game.reportPath, upperFolder + "REPORT/");
    }
}
