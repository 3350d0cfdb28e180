// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../support/setup_fixture.h"
#include "machine/guide.h"
#include "rules/game_state.h"
#include "screens/continue_store.h"
#include "screens/guide.h"
#include "storage/data_file.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "texts/language.h"

using namespace setup_test;

namespace {

// Files named like saves that are none to read: a FIFO, a socket, a link to
// /dev/zero, 1 MiB without a line end, a save whose name line has no end and
// a sparse 3 GiB file. Each would block or fill the memory if read whole.
void makeUnreadableSaves(const std::string& save) {
    ASSERT_EQ(mkfifo((save + "FIFO.DAT").c_str(), 0666), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(save.size() + 10, sizeof address.sun_path);
    std::snprintf(address.sun_path, sizeof address.sun_path, "%sSOCK.DAT", save.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(sock);  // the socket file stays
    std::filesystem::create_symlink("/dev/zero", save + "ZERO.DAT");
    writeHostFile(save + "NOLINES.DAT", std::string(1 << 20, 'x'));
    writeHostFile(save + "LONGNAME.DAT", std::string(kGuardLine) + "\r\n" + std::string(1 << 20, 'x'));
    writeHostFile(save + "SPARSE.DAT", "");
    std::filesystem::resize_file(save + "SPARSE.DAT", 3ull << 30);
}

class ContinueStore : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        loadDataFile();
        resetSound();
    }
    int run(const std::string& keys) {
        loaded = false;
        const std::string storeDataPath = game.storeDataPath;
        const int status = runKeys(keys, [this] { loaded = continueSavedStore(); });
        EXPECT_EQ(game.storeDataPath, storeDataPath);
        return status;
    }
    // Three valid saves between files that are not saves.
    void writeThreeSaves() {
        writeSave("ALPHA.DAT", "アルファ店", 1000);
        writeHostFile(folder + "save/BETA.DAT", "not a save file\r\n");
        writeSave("CHARLIE.DAT", "チャーリー館", 2000);
        writeHostFile(folder + "save/DELTA.DAT", "");
        writeSave("ECHO.DAT", "Echo Hall", 3000);
        writeSave("ECHO.KLT", "not offered", 4000);
    }
    bool loaded = false;
};

}  // namespace

TEST_F(ContinueStore, ShowsTheWindowWithTheFirstSavedName) {
    writeThreeSaves();
    EXPECT_EQ(run(""), 3);
    expectFrame(9, 22, 19, 38);  // the name, the marks and the preview
    expectFrame(12, 27, 14, 28, true);
    EXPECT_TEXT_AT(10, 24, "経営の続きをする店を選択して下さい");
    EXPECT_EQ(cellColour(10, 22), 0);
    EXPECT_EQ(cellColour(10, 24), 4);
    EXPECT_EQ(cellColour(10, 58), 0);
    EXPECT_TEXT_AT(13, 29, "アルファ店");
}

TEST_F(ContinueStore, TabCyclesThroughTheValidSavesForEver) {
    writeThreeSaves();
    struct Case {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"", "アルファ店"},
        {"<Tab>", "チャーリー館"},
        {"<Tab><Tab>", "Echo Hall"},
        {"<Tab><Tab><Tab>", "アルファ店"},
        {"<Tab><Tab><Tab><Tab><Tab>", "Echo Hall"},
        {"<Up>a<Space><Tab>", "チャーリー館"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(run(c.keys), 3);
        // The name is shown alone in the field: no rest of a longer one.
        const std::string shown(c.shown);
        EXPECT_EQ(textAt(13, 29, 24), utf8(shown + std::string(24 - shown.size(), ' ')));
    }
    EXPECT_TRUE(soundIdle());
}

TEST_F(ContinueStore, ReturnLoadsTheStoreShown) {
    writeThreeSaves();
    EXPECT_EQ(run("<Tab><Return>"), -1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(utf8(game.storeName.substr(0, 12)), utf8("チャーリー館"));
    EXPECT_EQ(game.funds, 2000);
    EXPECT_EQ(game.month, 5);
    // The loading window is up while the store is read.
    EXPECT_TEXT_AT(13, 33, "データ読み込み中");
    EXPECT_EQ(cellColour(13, 33), 20);
}

TEST_F(ContinueStore, EscReturnsWithNothingLoaded) {
    writeThreeSaves();
    EXPECT_EQ(run("<Tab><Esc>"), -1);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(game.funds, 0);
    EXPECT_TRUE(soundIdle());
}

TEST_F(ContinueStore, BeepsAndReturnsWhenNoValidSaveExists) {
    struct Case {
        const char* name;
        std::function<void(const std::string& save)> files;  // save: the folder save/
    } cases[] = {
        {"empty folder", [](const std::string&) {}},
        {"no save among the matches",
         [](const std::string& save) {
             writeHostFile(save + "A.DAT", "");
             writeHostFile(save + "B.DAT", "---  NEVER CHANGE THE DATA WITHOUT CONSULTING  --\r\n");
             std::filesystem::create_directory(save + "C.DAT");
         }},
        {"only files that are no saves to read",
         [](const std::string& save) { makeUnreadableSaves(save); }},
        {"a save under another extension",
         [](const std::string& save) { writeHostFile(save + "X.KLT", std::string(kGuardLine) + "\r\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder + "save");
        std::filesystem::create_directory(folder + "save");
        c.files(folder + "save/");
        resetSound();
        EXPECT_EQ(run("<Return>"), -1);  // no key is read
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(soundIdle());
    }
}

// Special and huge files among the saves are passed over without waiting on
// them or reading them whole; the saves around them are offered as usual.
TEST_F(ContinueStore, SpecialAndHugeFilesArePassedOver) {
    makeUnreadableSaves(folder + "save/");
    writeSave("ALPHA.DAT", "アルファ店", 1000);
    writeSave("ZULU.DAT", "ズールー館", 2000);
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {{"", "アルファ店"}, {"<Tab>", "ズールー館"}, {"<Tab><Tab>", "アルファ店"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(run(c.keys), 3);
        EXPECT_TEXT_AT(13, 29, c.shown);
    }
    EXPECT_EQ(run("<Tab><Return>"), -1);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(game.funds, 2000);
}

TEST_F(ContinueStore, FolderSettingIsWhereTheSavesAreLookedFor) {
    writeThreeSaves();
    game.storeDataPath = upperCaseAscii(folder);  // saves are in save/, not here
    resetSound();
    EXPECT_EQ(runKeys("", [this] { loaded = continueSavedStore(); }), -1);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(soundIdle());
}

TEST_F(ContinueStore, NameIsTheSecondLineWithoutItsBlanks) {
    struct Case {
        std::string text;
        bool valid;
        const char* name;
    } cases[] = {
        {std::string(kGuardLine) + "\r\n大都会ホール            \r\n", true, "大都会ホール"},
        {"   " + std::string(kGuardLine) + "\r\n  Two Words  \r\n 1 \r\n", true, "Two Words"},
        {std::string(kGuardLine) + "\r\n", true, ""},
        {std::string(kGuardLine) + "x\r\nname\r\n", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.text));
        writeHostFile(folder + "save/T.DAT", c.text);
        std::string name = "unchanged";
        EXPECT_EQ(readSaveFileName(game.storeDataPath + "T.DAT", name), c.valid);
        if (c.valid) {
            EXPECT_EQ(utf8(name), utf8(c.name));
        }
    }
}

// A loaded store keeps the files it came from, whatever its name would give
// now (a save shared by someone else may hold any name).
TEST_F(ContinueStore, ALoadedStoreSavesBackToTheFileItCameFrom) {
    for (const char* file : {"PW2.DAT", "pw2.dat"}) {
        SCOPED_TRACE(file);
        std::filesystem::remove_all(folder + "save");
        std::filesystem::create_directory(folder + "save");
        writeSave(file, "..\\..\\PW", 1000);
        EXPECT_EQ(run("<Return>"), -1);
        ASSERT_TRUE(loaded);
        game.reportStartsAfresh = true;  // left from an abandoned new store
        EXPECT_EQ(run("<Return>"), -1);
        EXPECT_FALSE(game.reportStartsAfresh);
        buildStoreFileNames();
        EXPECT_EQ(game.storeFileName, game.storeDataPath + "PW2.DAT");
        EXPECT_EQ(game.reportFileName, game.reportPath + "PW2.KLT");
        game.funds = 4321;
        saveStore();

        std::set<std::string> saves;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "save"))
            saves.insert(entry.path().filename().string());
        // The save it replaced is its backup.
        EXPECT_EQ(saves, (std::set<std::string>{file, "PW2.BAK"}));
        EXPECT_FALSE(std::filesystem::exists(folder + "PW.DAT"));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder).parent_path().parent_path() / "PW.DAT"));
        resetGameState();
        loadDataFile();
        loadStore(folder + "save/" + file);
        EXPECT_EQ(game.funds, 4321);
        EXPECT_EQ(utf8(game.storeName), utf8(padToBytes("..\\..\\PW", 24)));
    }
}

// The question about a save changed outside the game names the file and the
// line at fault; Y loads it, N and Esc do not.
TEST_F(ContinueStore, TheQuestionAboutAChangedSaveNamesTheFileAndTheFault) {
    const SaveCheck check{false, 6520, "検査値が前の行と合いません"};
    struct Case {
        const char* key;
        bool load;
    };
    for (const Case& c : {Case{"Y", true}, Case{"y", true}, Case{"N", false}, Case{"<Esc>", false}}) {
        SCOPED_TRACE(c.key);
        bool answer = !c.load;
        EXPECT_EQ(runKeys(std::string("x") + c.key, [&] { answer = askToLoadChangedSave("SAVE\\大都会ﾎｰ.DAT", check); }),
                  -1);
        EXPECT_EQ(answer, c.load);
        EXPECT_EQ(textAt(12, 23, 32), utf8("ゲームの外で変更されたデータです"));
        EXPECT_EQ(textAt(14, 23, 17), utf8("SAVE\\大都会ﾎｰ.DAT"));
        EXPECT_EQ(textAt(15, 23, 10), utf8("6520 行目:"));
        EXPECT_EQ(textAt(16, 23, 26), utf8("検査値が前の行と合いません"));
        EXPECT_EQ(textAt(17, 23, 32), utf8("このまま読み込みますか？ [Y / N]"));
        EXPECT_EQ(shownGuide(), kGuideChangedSave);
    }
}

// A store with a recovery file and a backup beside its save is marked, and
// each of its files can be chosen: Return the save (the recovery file goes),
// R the recovery file, B the backup (both leave the store with days the save
// does not hold). A store never saved is offered by its recovery file, after
// the saves. R or B for a file that is not there beeps and names the reason.
TEST_F(ContinueStore, TheRecoveryFileAndTheBackupCanBeChosen) {
    writeSave("ALPHA.DAT", "アルファ店", 1000);
    writeSave("ALPHA.RCV", "アルファ店", 1500);
    writeSave("ALPHA.BAK", "アルファ店", 500);
    writeSave("CHARLIE.DAT", "チャーリー館", 2000);
    writeSave("GAMMA.RCV", "ガンマ", 700);
    const std::string save = folder + "save/";
    struct Case {
        const char* keys;
        double funds;
        const char* base;
        bool unsaved;
        bool recoveryKept;
    };
    const Case cases[] = {
        {"R", 1500, "ALPHA", true, true},
        {"b", 500, "ALPHA", true, true},
        {"<Tab><Tab><Return>", 700, "GAMMA", true, true},
        {"<Tab><Tab>R", 700, "GAMMA", true, true},
        {"<Return>", 1000, "ALPHA", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        game.storeUnsaved = !c.unsaved;
        EXPECT_EQ(run(c.keys), -1);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(game.funds, c.funds);
        EXPECT_EQ(game.savedFileBase, c.base);
        EXPECT_EQ(game.storeUnsaved, c.unsaved);
        EXPECT_EQ(std::filesystem::exists(save + c.base + ".RCV"), c.recoveryKept);
        EXPECT_TRUE(std::filesystem::exists(save + "ALPHA.BAK"));
    }

    writeSave("ALPHA.RCV", "アルファ店", 1500);
    EXPECT_EQ(run(""), 3);
    EXPECT_EQ(textAt(15, 24, 34), utf8("R 中断の記録あり  B 前回の保存あり"));
    EXPECT_EQ(cellColour(15, 24), 4);
    EXPECT_NE(guideLine(1).find("R で続けます"), std::string::npos) << utf8(guideLine(1));
    EXPECT_EQ(run("<Tab>"), 3);
    EXPECT_EQ(textAt(15, 24, 34), std::string(34, ' '));
    EXPECT_EQ(run("<Tab><Tab>"), 3);
    EXPECT_TEXT_AT(13, 29, "ガンマ");
    EXPECT_EQ(textAt(15, 24, 18), utf8("中断の記録だけです"));
    for (const char* key : {"R", "B"}) {
        SCOPED_TRACE(key);
        resetSound();
        EXPECT_EQ(run(std::string("<Tab>") + key), 3);
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(soundIdle());
        EXPECT_EQ(guideLine(1), refusalText(key[0] == 'R' ? kRefuseNoRecovery : kRefuseNoBackup));
    }
}

namespace {

// The lines of a save text (CR LF ends) and back.
std::vector<std::string> saveLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t k = 0; k < count && k < lines.size(); ++k) text += lines[k] + "\r\n";
    return text;
}

}  // namespace

// The preview under the marks: the date, funds, story and rules the save
// holds, read from it alone; a damaged save says it cannot be read, and the
// dialog goes on to the next store and still loads it.
TEST_F(ContinueStore, ThePreviewShowsTheStoreUnderTheCursorOrThatItCannotBeRead) {
    const auto kept = std::make_unique<GameState>(game);
    resetGameState();
    game.storeName = "Damaged";
    game.year = 1996;
    game.month = 11;
    game.day = 23;
    game.weekday = 5;
    game.scenario = kCrScenario;
    game.ruleSet = RuleSet::revised;
    game.funds = 4321000;
    const std::vector<std::string> revised = saveLines(storeFileText());
    game = *kept;
    std::vector<std::string> badYear = revised;
    badYear[14] = "19x6";  // the year
    std::vector<std::string> badRules = revised;
    badRules[badRules.size() - 2] = "7";  // the rules item, out of its range

    struct Case {
        const char* name;
        std::string save;  // empty: the original-rules store of writeSave
        std::vector<const char*> japanese, english;
    } cases[] = {
        {"original rules", "",
         {"1995年05月01日(月)", "資金 1234567円", "新規開店物語  原ルール"},
         {"Mon 01 May 1995", "Funds 1234567 yen", "Opening a New Hall  original rules"}},
        {"revised rules", joinLines(revised, revised.size()),
         {"1996年11月23日(土)", "資金 4321000円", "ＣＲ機導入物語  改訂ルール"},
         {"Sat 23 Nov 1996", "Funds 4321000 yen", "CR Machines Arrive  revised rules"}},
        {"cut after the funds", joinLines(revised, 4), {"このデータは読めません", "", ""},
         {"This save cannot be read", "", ""}},
        {"unreadable year", joinLines(badYear, badYear.size()), {"このデータは読めません", "", ""},
         {"This save cannot be read", "", ""}},
        {"rules out of range", joinLines(badRules, badRules.size()), {"このデータは読めません", "", ""},
         {"This save cannot be read", "", ""}},
    };
    for (const Language language : {Language::japanese, Language::english}) {
        setTextLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (language == Language::english ? " in English" : ""));
            std::filesystem::remove_all(folder + "save");
            std::filesystem::create_directories(folder + "save");
            if (c.save.empty()) writeSave("A.DAT", "Shown", 1234567);
            else writeHostFile(folder + "save/A.DAT", c.save);
            writeSave("B.DAT", "Next", 1000);
            EXPECT_EQ(run(""), 3);
            const auto& lines = language == Language::english ? c.english : c.japanese;
            for (int k = 0; k < 3; ++k) {
                const std::string line(lines[k]);
                EXPECT_EQ(textAt(16 + k, 24, 34), utf8(line + std::string(34 - line.size(), ' '))) << k;
            }
            expectFrame(9, 22, 19, 38);
            // The next store is offered after it, and loads.
            EXPECT_EQ(run("<Tab>"), 3);
            EXPECT_EQ(textAt(16 + 1, 24, 15), utf8(language == Language::english ? "Funds 1000 yen " : "資金 1000円    "));
            EXPECT_EQ(run("<Tab><Return>"), -1);
            EXPECT_TRUE(loaded);
            EXPECT_EQ(game.funds, 1000);
        }
    }
    setTextLanguage(Language::japanese);
}
