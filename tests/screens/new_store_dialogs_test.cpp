// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "rules/game_state.h"
#include "screens/new_store_dialogs.h"
#include "../support/setup_fixture.h"
#include "storage/data_file.h"
#include "texts/language.h"

using namespace setup_test;

namespace {

// The dialogs run after the data file is read (weekday names, pictures).
class NewStoreDialogs : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        loadDataFile();
    }
    // Runs the dialogs; completed is set when they return.
    int run(const std::string& keys) {
        // Cleared first because a script that runs out leaves the dialogs waiting: runKeys then
        // gives 3 and the assignment in the lambda is not reached. When the dialogs do return, the
        // status is -1 for a finished and an abandoned setup alike, and completed tells the two
        // apart.
        completed = false;
        return runKeys(keys, [this] { completed = runStoreSetup(); });
    }
    bool completed = false;
};

// Keys that clear the name field of the default "大都会ホール" (six characters).
const std::string kClearName = "<Del><Del><Del><Del><Del><Del>";

}  // namespace

TEST_F(NewStoreDialogs, EachWindowShowsItsFramesAndPrompt) {
    // Each run starts again at the location window, so a later window needs one more <Return> in
    // front: one for the name, two for the holiday, three for the manager. Status 3 means that the
    // window is still waiting for a key.
    EXPECT_EQ(run(""), 3);
    expectFrame(11, 23, 18, 36);
    expectFrame(14, 32, 16, 18, true);
    EXPECT_TEXT_AT(12, 25, "店の立地条件を↑↓で選んで下さい");
    EXPECT_EQ(cellColour(12, 25), 4);
    EXPECT_EQ(cellColour(15, 34), 0);

    EXPECT_EQ(run("<Return>"), 3);
    expectFrame(11, 21, 18, 40);
    expectFrame(14, 27, 16, 28, true);
    EXPECT_TEXT_AT(12, 23, "店名を入力して下さい ↑↓：半／全角");
    EXPECT_EQ(cellColour(12, 23), 4);

    EXPECT_EQ(run("<Return><Return>"), 3);
    expectFrame(11, 25, 18, 32);
    expectFrame(14, 34, 16, 14, true);
    // The name window spans columns 21 to 60 and this one 25 to 56, so columns 21 to 24 and 57 to
    // 60 would keep pieces of the old frame if they were not blanked.
    EXPECT_EQ(textAt(11, 21, 4), "    ");  // the blanks around the frame cover the last window
    EXPECT_EQ(textAt(11, 57, 4), "    ");
    EXPECT_TEXT_AT(12, 27, "定休日を↑↓で設定して下さい");

    EXPECT_EQ(run("<Return><Return><Return>"), 3);
    expectFrame(11, 23, 18, 36);
    EXPECT_TEXT_AT(12, 25, "店長のキャラクターを");
    EXPECT_TEXT_AT(13, 25, "選んで下さい");
    EXPECT_EQ(cellColour(13, 25), 4);
    // The black picture frame, and the picture inside it.
    EXPECT_EQ(readPoint(screen.shownPage, 8 * 47 - 10, 200), 8);
    EXPECT_EQ(readPoint(screen.shownPage, 370, 180), 0);
    // The test sets no manager, so the offset 2 is the character the fixture starts with. x = 383
    // lies in the picture and x = 382 does not, which pins its left edge.
    EXPECT_EQ(readPoint(screen.shownPage, 383, 190), kCharacterColour + 2);
    EXPECT_EQ(readPoint(screen.shownPage, 422, 263), kCharacterColour + 2);
    EXPECT_EQ(readPoint(screen.shownPage, 382, 190), 0);
}

TEST_F(NewStoreDialogs, LocationWrapsAroundBothWays) {
    // <Up> adds one to the type and <Down> takes one away, modulo three. One <Down> from 0
    // therefore gives 2, the same label as two <Up>, and three presses either way return to the
    // start.
    struct Case {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"", "大都市の歓楽街"},     {"<Up>", "地 方 の 駅 前"},   {"<Up><Up>", "郊外の国道沿い"},
        {"<Up><Up><Up>", "大都市の歓楽街"}, {"<Down>", "郊外の国道沿い"}, {"<Down><Down>", "地 方 の 駅 前"},
        {"<Down><Down><Down>", "大都市の歓楽街"}, {"<Left>x<Tab>", "大都市の歓楽街"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The choice outlasts a run, so without this reset a case would start from where the one
        // before it stopped.
        game.locationType = 0;
        EXPECT_EQ(run(c.keys), 3);
        // The three labels fill exactly 14 columns, either as seven full-width characters or as
        // five with four blanks between them, so no remains of a longer label can hide behind a
        // shorter one.
        EXPECT_EQ(textAt(15, 34, 14), utf8(c.shown));
    }
}

TEST_F(NewStoreDialogs, HolidayCyclesMondayToFridayOnly) {
    // The holiday is an index from 0 for Monday to 4 for Friday. Five <Up> from 0 come back to 0,
    // and one <Down> from 0 goes to 4 without passing a weekend day.
    struct Case {
        const char* keys;
        const char* shown;
        int holiday;
    } cases[] = {
        {"", "毎週月曜日", 0},      {"<Up>", "毎週火曜日", 1},   {"<Up><Up><Up><Up>", "毎週金曜日", 4},
        {"<Up><Up><Up><Up><Up>", "毎週月曜日", 0}, {"<Down>", "毎週金曜日", 4}, {"<Down><Down>", "毎週木曜日", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        game.regularHoliday = 0;
        EXPECT_EQ(run(std::string("<Return><Return>") + c.keys), 3);
        EXPECT_EQ(textAt(15, 36, 10), utf8(c.shown));
        EXPECT_EQ(game.regularHoliday, c.holiday);
    }
}

// The game state keeps the data file's weekday names, which its files
// record; in English the window shows the English names in their place.
TEST_F(NewStoreDialogs, HolidayInEnglishShowsTheEnglishDayNames) {
    // The text language is shared by the whole test program. The destructor puts Japanese back
    // however the test body is left, so that later tests still find the Japanese texts they
    // compare with.
    struct English {
        English() { setTextLanguage(Language::english); }
        ~English() { setTextLanguage(Language::japanese); }
    } english;
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {{"", "Mon"}, {"<Up>", "Tue"}, {"<Up><Up><Up><Up>", "Fri"}, {"<Down><Down>", "Thu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        game.regularHoliday = 0;
        EXPECT_EQ(run(std::string("<Return><Return>") + c.keys), 3);
        const std::string row = textAt(15, 36, 20);
        EXPECT_NE(row.find(c.shown), std::string::npos) << row;
    }
    EXPECT_EQ(game.weekdayName[0], "月");
    EXPECT_EQ(game.weekdayName[4], "金");
}

TEST_F(NewStoreDialogs, ManagerPictureFollowsTheCharacterRoundBothWays) {
    // The character runs from 0 to 3 and starts at 2 here: two <Up> pass 3 and reach 0, and three
    // <Down> pass 1 and 0 and reach 3.
    struct Case {
        const char* keys;
        int character;
    } cases[] = {
        {"", 2}, {"<Up>", 3}, {"<Up><Up>", 0}, {"<Down>", 1}, {"<Down><Down><Down>", 3}, {"<Down>a<Left>", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        game.managerCharacter = 2;
        EXPECT_EQ(run(std::string("<Return><Return><Return>") + c.keys), 3);
        EXPECT_EQ(game.managerCharacter, c.character);
        // The test pictures are told apart by colour, kCharacterColour plus the character's index,
        // so one point inside the frame shows that the picture was redrawn along with the value.
        EXPECT_EQ(readPoint(screen.shownPage, 400, 220), kCharacterColour + c.character);
    }
}

TEST_F(NewStoreDialogs, EscOrAnEmptyNameAbandonsFromEveryStep) {
    // One way out for each of the four windows, plus the emptied name field, where <Return> gives
    // up the setup instead of asking again.
    const std::string cases[] = {
        "<Esc>",
        "<Return><Esc>",
        "<Return>" + kClearName + "<Return>",
        "<Return><Return><Esc>",
        "<Return><Return><Return><Esc>",
    };
    for (const std::string& keys : cases) {
        SCOPED_TRACE(keys);
        EXPECT_EQ(run(keys), -1);
        EXPECT_FALSE(completed);
    }
    // The counterpart: four <Return> accept the defaults of all four windows. The status is the
    // same -1, but completed is now true.
    EXPECT_EQ(run("<Return><Return><Return><Return>"), -1);
    EXPECT_TRUE(completed);
}

TEST_F(NewStoreDialogs, AnAbandonedAttemptKeepsItsChoicesButNotItsName) {
    // Step by step: the location goes from 0 to 1, xyz is typed into the name, the holiday goes
    // from 0 to 1, the manager goes from 2 to 1, and <Esc> gives up in the last window.
    EXPECT_EQ(run("<Up><Return>xyz<Return><Up><Return><Down><Esc>"), -1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(game.locationType, 1);
    EXPECT_EQ(game.regularHoliday, 1);
    EXPECT_EQ(game.managerCharacter, 1);

    // Clears what the abandoned run drew, so that the texts checked next must come from the new
    // run.
    resetScreen();
    EXPECT_EQ(run(""), 3);
    EXPECT_TEXT_AT(15, 34, "地 方 の 駅 前");
    // The name field is filled afresh from the kept location: it offers the default name of
    // location 1, with no trace of xyz.
    EXPECT_EQ(run("<Return>"), 3);
    EXPECT_TEXT_AT(15, 29, "パーラー駅前            ");
    EXPECT_EQ(run("<Return><Return><Return><Return>"), -1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(game.storeName, "パーラー駅前");
    EXPECT_EQ(game.regularHoliday, 1);
    EXPECT_EQ(game.managerCharacter, 1);
}

TEST_F(NewStoreDialogs, CursorKeysSwitchTheNameBetweenHalfAndFullWidth) {
    struct Case {
        std::string keys;  // in the name field
        // The name expected in the game state, in Shift-JIS. The last case is split into two
        // literals because "\xA4B" would be read as a single hex escape.
        const char* name;
    } cases[] = {
        {kClearName + "Abc 12<Down>", "Ａｂｃ　１２"},
        {kClearName + "Abc 12<Down><Up>", "Abc 12"},
        {"<Up>", "大都会ﾎｰﾙ"},
        {"<Up><Down>", "大都会ホール"},
        {kClearName + "ｱｲﾊﾟ<Down>", "アイパ"},
        {kClearName + "新店ＡＢ<Up>", "新店AB"},  // double-byte keys from the input method
        // A comma would end the name's item in the save file.
        {kClearName + "A,B<Up>", "A\xA4" "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The default name depends on the location, and both kClearName and the cases that edit
        // the default expect the one of location 0.
        game.locationType = 0;
        EXPECT_EQ(run("<Return>" + c.keys), 3);
        // The field shows the converted name while it is edited again.
        const std::string shown = std::string(c.name) + std::string(24 - std::string(c.name).size(), ' ');
        EXPECT_EQ(textAt(15, 29, 24), utf8(shown));
        EXPECT_EQ(run("<Return>" + c.keys + "<Return><Return><Return>"), -1);
        EXPECT_TRUE(completed);
        EXPECT_EQ(utf8(game.storeName), utf8(c.name));
    }
}

TEST_F(NewStoreDialogs, BlanksAroundTheNameAreDroppedWhenItIsAccepted) {
    // Blanks of both widths go from both ends, while the one inside "A B" stays. The second byte
    // of 表 in Shift-JIS is 0x5C, the code of a backslash, and the character must come through
    // whole.
    struct Case {
        std::string keys;  // in the name field
        const char* name;
    } cases[] = {
        {kClearName + "  AB", "AB"},
        {kClearName + "　ＡＢ　", "ＡＢ"},  // full-width blanks from the input method
        {kClearName + " 　A B  ", "A B"},
        {kClearName + "表　", "表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(run("<Return>" + c.keys + "<Return><Return><Return>"), -1);
        EXPECT_TRUE(completed);
        EXPECT_EQ(utf8(game.storeName), utf8(c.name));
    }
    EXPECT_EQ(run("<Return>" + kClearName + " 　 <Return>"), -1) << "only blanks: an empty name";
    EXPECT_FALSE(completed);
}

// The default name of a location is the same for every story: a new store
// whose files are there already asks before it takes them over.
TEST_F(NewStoreDialogs, FilesOfTheNameThereAlreadyAskBeforeTheyAreTakenOver) {
    // The file base is the store name in half-width form, cut to eight bytes: 大都会ﾎｰﾙ has nine, so
    // the last kana drops out.
    const std::string save = folder + "save/" + utf8("大都会ﾎｰ.DAT");
    const std::string report = folder + "report/" + utf8("大都会ﾎｰ.KLT");
    struct Case {
        const char* what;
        std::string saveText;  // empty: no file
        std::string reportText;
        const char* storeLine;
        const char* fileLine;
        std::string backupText = {};
        std::string recoveryText = {};
        const char* secondFileLine = "";
    };
    std::string saveText;
    {
        // Writes a real save of another store just to get its bytes. The cases put them under the
        // name that the new store would use, and OLD.DAT itself is removed again.
        writeSave("OLD.DAT", "古い店", 1000);
        saveText = readHostFile(folder + "save/OLD.DAT");
        std::filesystem::remove(folder + "save/OLD.DAT");
    }
    const Case cases[] = {
        {"both", saveText, "reports", "店名  古い店                  ", "ファイル  大都会ﾎｰ.DAT 大都会ﾎｰ.KLT"},
        {"save only", saveText, "", "店名  古い店", "ファイル  大都会ﾎｰ.DAT "},
        {"report only", "", "reports", "店名  （経営データはありません）", "ファイル  大都会ﾎｰ.KLT"},
        {"no save file", "notes\r\n", "", "店名  （読めません）", "ファイル  大都会ﾎｰ.DAT "},
        {"a backup only", "", "", "店名  古い店", "ファイル  大都会ﾎｰ.BAK ", saveText},
        {"a recovery file only", "", "", "店名  古い店", "ファイル  大都会ﾎｰ.RCV ", "", saveText},
        {"all four", saveText, "reports", "店名  古い店", "ファイル  大都会ﾎｰ.DAT 大都会ﾎｰ.BAK ", saveText, saveText,
         "          大都会ﾎｰ.RCV 大都会ﾎｰ.KLT "},
    };
    const std::string backup = folder + "save/" + utf8("大都会ﾎｰ.BAK");
    const std::string recovery = folder + "save/" + utf8("大都会ﾎｰ.RCV");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four files go before the case writes its own, because an empty text means that the
        // file must be absent, not that it has no content.
        for (const std::string& file : {save, report, backup, recovery}) std::filesystem::remove(file);
        if (!c.saveText.empty()) writeHostFile(save, c.saveText);
        if (!c.reportText.empty()) writeHostFile(report, c.reportText);
        if (!c.backupText.empty()) writeHostFile(backup, c.backupText);
        if (!c.recoveryText.empty()) writeHostFile(recovery, c.recoveryText);
        resetScreen();
        // A leftover base from an earlier store, so that the check further down proves that the
        // setup clears it.
        game.savedFileBase = "OLD";
        EXPECT_EQ(run("<Return><Return>"), 3);
        expectFrame(11, 21, 18, 40);
        EXPECT_TEXT_AT(12, 23, "同じファイル名のデータがあります");
        EXPECT_EQ(cellColour(12, 23), 4);
        EXPECT_TEXT_AT(14, 23, c.storeLine);
        EXPECT_TEXT_AT(15, 23, c.fileLine);
        EXPECT_TEXT_AT(16, 23, c.secondFileLine);
        EXPECT_TEXT_AT(17, 23, "上書きして始めますか？ [Y / N]");

        // N or Esc: back to the name, which can be changed.
        for (const char* back : {"N", "<Esc>"}) {
            EXPECT_EQ(run(std::string("<Return><Return>") + back), 3);
            EXPECT_TEXT_AT(12, 23, "店名を入力して下さい ↑↓：半／全角");
            EXPECT_TEXT_AT(15, 29, "大都会ホール            ");
            expectFrame(14, 27, 16, 28, true);
        }
        // A lower-case n works like N. The new name leads to files that do not exist, so the setup
        // goes straight on to the holiday without asking again.
        EXPECT_EQ(run("<Return><Return>n" + kClearName + "新店<Return><Return><Return>"), -1);
        EXPECT_TRUE(completed);
        EXPECT_EQ(utf8(game.storeName), utf8("新店"));
        EXPECT_FALSE(game.reportStartsAfresh);
        EXPECT_EQ(game.savedFileBase, "") << "a new store has files of its own";

        // Y: the name is taken; the old files stay until the store writes its own.
        EXPECT_EQ(run("<Return><Return>y"), 3);
        EXPECT_TEXT_AT(12, 27, "定休日を↑↓で設定して下さい");
        EXPECT_EQ(run("<Return><Return>Y<Return><Return>"), -1);
        EXPECT_TRUE(completed);
        EXPECT_EQ(utf8(game.storeName), utf8("大都会ホール"));
        EXPECT_TRUE(game.reportStartsAfresh);
        // Agreeing only sets reportStartsAfresh; nothing on disk changes during the setup. For a
        // file the case left out, the expected text is empty.
        EXPECT_EQ(readHostFile(save), c.saveText);
        EXPECT_EQ(readHostFile(report), c.reportText);
        EXPECT_EQ(readHostFile(backup), c.backupText);
        EXPECT_EQ(readHostFile(recovery), c.recoveryText);
    }
    std::filesystem::remove(backup);
    std::filesystem::remove(recovery);

    // Without such files the name is taken without a word.
    std::filesystem::remove(save);
    std::filesystem::remove(report);
    // Set on purpose, so that the check at the end shows that accepting a name without old files
    // clears the flag.
    game.reportStartsAfresh = true;
    EXPECT_EQ(run("<Return><Return>"), 3);
    EXPECT_TEXT_AT(12, 27, "定休日を↑↓で設定して下さい");
    EXPECT_FALSE(game.reportStartsAfresh);
}
