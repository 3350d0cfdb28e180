// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <zlib.h>

#include "storage/bgm_lines.h"
#include "../support/screen_test_support.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "machine/files.h"
#include "storage_fixture.h"
#include "store_fields.h"

namespace {

class StoreFileTest : public StorageTest {
protected:
    // A store with distinct values in every saved field and a music file.
    void fillStore() {
        fillSavedFields();
        game.storeDataPath = folder;
        game.bgmPath = folder;
        game.bgmFileName = "TUNE.MCS";
        writeHostFile(host("TUNE.MCS"), "T120O4L8CDE,FG\r\nAB>C\r\n\r\nEND");
        buildStoreFileNames();
    }

    // A save whose value beyond its range (written as beyondText) ends the
    // load with the message that names the file, the first line where it
    // differs from the save at the range's edge, and the field; the save at
    // the edge loads back as written.
    void expectDamagedBeyondAndEdgeLoads(const std::string& field, const std::string& edge, const std::string& bad,
                                         const std::string& beyondText);
};

TEST_F(StoreFileTest, SavedStoreLoadsBackFieldForFieldAndSavesTheSameFile) {
    fillStore();
    auto expected = std::make_unique<GameState>(game);
    saveStore();
    std::string first = readHostFile(sjisToUtf8(game.storeFileName));

    // The layout: one item per line, CR LF, guard line first, the status,
    // settings and hall blocks in full (the music name last), then the spins
    // after a jackpot of the 12 islands, the rules and the end item with the
    // CRC-32 of every byte before it.
    size_t lines = 0;
    for (size_t p = first.find("\r\n"); p != std::string::npos; p = first.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 3731u + 15u + 2761u + 12u + 1u + 1u);
    EXPECT_EQ(first.substr(0, 52), std::string(kGuardLine) + "\r\n");
    EXPECT_EQ(first.substr(52, 26), "大都会ホール            \r\n");
    size_t fundsLine = first.find("\r\n", 78) + 2;
    EXPECT_EQ(first.substr(fundsLine, 17), " 123456789.125 \r\n");
    std::string trailing = "TUNE.MCS\r\n";
    for (int16_t spins : expected->islandSpinsAfterJackpot) trailing += (spins < 0 ? "-" : " ") + std::to_string(std::abs(spins)) + " \r\n";
    trailing += " 1 \r\n";
    const size_t endItem = first.rfind("---");
    const std::string body = first.substr(0, first.rfind("\r\n", endItem) + 2);
    EXPECT_EQ(body.substr(body.size() - trailing.size()), trailing);
    char endLine[64];
    std::snprintf(endLine, sizeof endLine, "---  END OF STORE DATA  %08lX  ---\r\n",
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    EXPECT_EQ(first.substr(body.size()), endLine);

    resetGameState();
    game.storeDataPath = folder;
    game.bgmPath = folder;
    game.islandSpinsAfterJackpot.fill(77);  // replaced by the file's values
    loadStore(expected->storeFileName);

#define CHECK(field) EXPECT_TRUE(game.field == expected->field) << #field;
    SAVED_FIELDS(CHECK)
#undef CHECK
    ASSERT_EQ(game.musicLineCount, 4);
    EXPECT_EQ(game.musicLines[1], "T120O4L8CDE,FG");
    EXPECT_EQ(game.musicLines[3], "");
    EXPECT_EQ(game.musicLines[4], "END");

    buildStoreFileNames();
    saveStore();
    EXPECT_TRUE(readHostFile(sjisToUtf8(game.storeFileName)) == first);
}

TEST_F(StoreFileTest, FileNamesComeFromTheFirstEightBytesOfTheHalfWidthName) {
    struct Case { const char* name; const char* base; };
    const Case cases[] = {
        {"大都会ホール", "大都会ﾎｰ"}, {"AB", "AB"}, {"ＡＢＣＤＥＦＧＨＩＪ", "ABCDEFGH"}, {"パチンコ", "ﾊﾟﾁﾝｺ"},
        {"店　舗", "店 舗"},
    };
    for (const auto& c : cases) {
        game.storeName = c.name;
        game.storeDataPath = "SAVE\\";
        game.reportPath = "KLT\\";
        buildStoreFileNames();
        EXPECT_EQ(game.storeName.size(), 24u);
        EXPECT_EQ(game.storeFileName, std::string("SAVE\\") + c.base + ".DAT") << sjisToUtf8(c.name);
        EXPECT_EQ(game.reportFileName, std::string("KLT\\") + c.base + ".KLT") << sjisToUtf8(c.name);
    }
    // On disk the name is UTF-8.
    game.storeName = "大都会ホール";
    game.storeDataPath = folder;
    buildStoreFileNames();
    saveStore();
    EXPECT_TRUE(std::filesystem::exists(folder + sjisToUtf8("大都会ﾎｰ.DAT")));
}

TEST_F(StoreFileTest, FileBaseIsAPlainNameThatEveryCommonSystemCanHold) {
    struct Case { const char* name; const char* base; };
    const Case cases[] = {
        {"大都会ホール", "大都会ﾎｰ"},  // nothing to change
        {"Parlor7", "Parlor7"},
        {"A.B", "A.B"},
        {"ＡＢ／ＣＤ", "AB_CD"},
        {"../X", "___X"},
        {"..\\..\\AB", "___.._AB"},  // points inside a name are plain
        {"．．／ＡＢ", "___AB"},
        {"A\\Bﾎｰﾙ", "A_Bﾎｰﾙ"},  // the yen sign an input method gives is 0x5C
        {" AB", "_AB"},
        {"．ＡＢ．", "_AB_"},
        {"A:B*C?D", "A_B_C_D"},
        {"\"<>|", "____"},
        {"A\tB\x7F", "A_B_"},
        {"....", "____"},
        {". . ", "___"},
        {"　　　", "NONAME"},
        {"十能表", "十能表"},      // second bytes 0x5C inside whole characters
        {"A\x81/B", "A_B"},       // a lead byte before '/' is no character
        {"AB\x81", "AB_"},
        {"A\xA0\xFD", "A__"},
        {"\xED\x40", "\xFA\x5C"},  // a character with two codes takes the usual one
        {"CON", "CO_"},
        {"ｃｏｍ１.x", "com_.x"},
        {"NULL", "NULL"},
    };
    for (const auto& c : cases) {
        game.storeName = c.name;
        game.storeDataPath = "SAVE\\";
        game.reportPath = "KLT\\";
        buildStoreFileNames();
        EXPECT_EQ(sjisToUtf8(game.storeFileName), sjisToUtf8(std::string("SAVE\\") + c.base + ".DAT")) << sjisToUtf8(c.name);
        EXPECT_EQ(sjisToUtf8(game.reportFileName), sjisToUtf8(std::string("KLT\\") + c.base + ".KLT")) << sjisToUtf8(c.name);
        EXPECT_EQ(game.storeName, padToBytes(c.name, kStoreNameBytes)) << "the name stays as typed";
    }
}

// Whatever a name holds, one byte or two, the file layer takes its save file
// for one plain name inside the store folder that a listing gives back.
TEST_F(StoreFileTest, NoCharacterOfANameLeadsOutOfTheFolder) {
    std::vector<std::string> characters;
    for (int b = 0; b < 256; ++b) {
        characters.push_back(std::string(1, static_cast<char>(b)));
        if (isLeadByte(static_cast<uint8_t>(b)))
            for (int t = 0; t < 256; ++t) characters.push_back({static_cast<char>(b), static_cast<char>(t)});
    }
    int failures = 0;
    for (const std::string& character : characters) {
        for (const std::string& name : {"A" + character + "Z", character + character + character}) {
            const std::string base = storeFileBase(name);
            const std::string file = sjisToUtf8(base) + ".DAT";
            const std::string host = hostPath(folder + base + ".DAT");
            const bool plain = !base.empty() && base.size() <= 8 && host == folder + file &&
                               file.find_first_of("/\\:*?\"<>|") == std::string::npos && file[0] != '.' &&
                               file[0] != ' ' && utf8ToSjis(sjisToUtf8(base)) == base;
            bool control = false;
            for (char c : file) control = control || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
            if ((!plain || control) && ++failures <= 10)
                ADD_FAILURE() << "name bytes " << testing::PrintToString(name) << " give " << host;
        }
    }
}

TEST_F(StoreFileTest, MusicItemAtTheEnd) {
    fillStore();
    saveStore();
    const std::string saved = readHostFile(sjisToUtf8(game.storeFileName));
    // Older saves end with the hall: the music name or none.
    const std::string withoutMusic = saved.substr(0, saved.rfind("TUNE.MCS\r\n"));
    struct Case {
        const char* what;
        std::string file;
        const char* nameBefore;
        const char* nameAfter;
        int lines;
    };
    const Case cases[] = {
        {"empty last line", withoutMusic + "\r\n", "OLD.MCS", "", 0},
        {"no music item", withoutMusic, "OLD.MCS", "OLD.MCS", 0},
        {"music file missing", withoutMusic + "GONE.MCS\r\n", "OLD.MCS", "", 0},
        {"name not as the folder has it", withoutMusic + "tune.mcs\r\n", "OLD.MCS", "", 0},
        {"music file there", saved, "", "TUNE.MCS", 4},
    };
    for (const auto& c : cases) {
        writeHostFile(host("M.DAT"), c.file);
        game.bgmFileName = c.nameBefore;
        game.musicLineCount = 0;
        loadStore(folder + "M.DAT");
        EXPECT_EQ(game.bgmFileName, c.nameAfter) << c.what;
        EXPECT_EQ(game.musicLineCount, c.lines) << c.what;
    }
}

// The spins after a jackpot follow the hall; an older save, which ends with
// the hall, gives every island 0, and one cut among them names the item.
TEST_F(StoreFileTest, SpinsAfterJackpotFollowTheHallAndOlderSavesLoadWithZero) {
    fillStore();
    for (int i = 0; i < kIslandCount; ++i) game.islandSpinsAfterJackpot[i] = static_cast<int16_t>(i + 3);
    const auto expected = game.islandSpinsAfterJackpot;
    const std::string saved = storeFileText();
    const size_t music = saved.rfind("TUNE.MCS\r\n");
    const std::string hall = saved.substr(0, music);
    const std::string withMusic = saved.substr(0, music + 10);
    Table<int16_t, kIslandCount> zero{};
    struct Case {
        const char* what;
        std::string file;
        Table<int16_t, kIslandCount> spins;
    };
    const Case cases[] = {
        {"as saved", saved, expected},
        {"older save with music", withMusic, zero},
        {"older save with an empty music line", hall + "\r\n", zero},
        {"older save without the music item", hall, zero},
    };
    for (const Case& c : cases) {
        writeHostFile(host("S.DAT"), c.file);
        game.islandSpinsAfterJackpot.fill(99);
        loadStore(folder + "S.DAT");
        EXPECT_EQ(game.islandSpinsAfterJackpot, c.spins) << c.what;
    }

    // Cut after five of them.
    size_t cut = music + 10;
    for (int k = 0; k < 5; ++k) cut = saved.find("\r\n", cut) + 2;
    writeHostFile(host("S.DAT"), saved.substr(0, cut));
    FatalEnd end = runToFatal([this] { loadStore(folder + "S.DAT"); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.message.find("islandSpinsAfterJackpot[5]"), std::string::npos) << end.message;
}

// The end item of a save: the line after every other, with the CRC-32 of the
// lines before it (each with a CR LF), as zlib computes it.
std::string endItemFor(const std::string& lines) {
    char text[64];
    std::snprintf(text, sizeof text, "---  END OF STORE DATA  %08lX  ---\r\n",
                  crc32(0, reinterpret_cast<const Bytef*>(lines.data()), static_cast<uInt>(lines.size())));
    return text;
}

// A save without its end item.
std::string withoutEndItem(const std::string& file) { return file.substr(0, file.rfind("---  END OF STORE DATA")); }

size_t countLines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// The rules follow the spins after a jackpot, 0 for the original rules and 1
// for the revised ones, and the end item follows them. A save of an older
// release, which ends before the rules (written before they could be
// chosen, or by an original store) or before the end item, loads as it
// always did, and is saved again in today's form.
TEST_F(StoreFileTest, RulesFollowTheSpinsAndASaveWithoutThemIsOriginal) {
    fillStore();
    const std::string revised = storeFileText();
    game.ruleSet = RuleSet::original;
    const std::string original = storeFileText();
    const std::string revisedItems = withoutEndItem(revised), originalItems = withoutEndItem(original);
    ASSERT_EQ(revisedItems.size(), originalItems.size());
    const std::string spins = originalItems.substr(0, originalItems.size() - 5);
    EXPECT_EQ(originalItems, spins + " 0 \r\n");
    EXPECT_EQ(revisedItems, spins + " 1 \r\n");
    EXPECT_EQ(revised, revisedItems + endItemFor(revisedItems));
    EXPECT_EQ(original, originalItems + endItemFor(originalItems));
    const std::string hall = original.substr(0, original.rfind("TUNE.MCS\r\n") + 10);
    struct Case {
        const char* what;
        std::string file;
        RuleSet rules;
        bool saveAgain;  // saved again, the file of its rules (one without spins gets 0 spins)
    };
    const Case cases[] = {
        {"revised", revised, RuleSet::revised, true},
        {"original", original, RuleSet::original, true},
        {"an older revised save, ending with the rules", revisedItems, RuleSet::revised, true},
        {"an older save, ending with the spins", spins, RuleSet::original, true},
        {"ending with the hall", hall, RuleSet::original, false},
        {"revised, saved by hand without a line end", revised.substr(0, revised.size() - 2), RuleSet::revised, true},
    };
    for (const Case& c : cases) {
        for (RuleSet before : {RuleSet::original, RuleSet::revised}) {
            SCOPED_TRACE(std::string(c.what) + ", before " + std::to_string(static_cast<int>(before)));
            writeHostFile(host("R.DAT"), c.file);
            game.ruleSet = before;
            const SaveCheck check = loadStore(folder + "R.DAT");
            EXPECT_TRUE(check.intact) << check.line << " " << sjisToUtf8(check.problem);
            EXPECT_EQ(game.ruleSet, c.rules);
            if (c.saveAgain) {
                EXPECT_TRUE(storeFileText() == (c.rules == RuleSet::revised ? revised : original));
            }
        }
    }
}

// The store's life is one item after the rules, before the end item; it
// loads back whole (the highest funds to the last bit), and the continue
// dialog's preview still finds the rules before it. A save without it (of
// an older release, or of this one before the store had a life) and one
// whose life cannot be read load intact, with the life not counted.
TEST_F(StoreFileTest, TheStoresLifeFollowsTheRulesAndSavesWithoutItLoad) {
    fillStore();
    game.lifeSinceYear = 1995;
    game.lifeSinceMonth = 4;
    game.lifeSinceDay = 11;
    game.lifeSinceOpening = true;
    game.lifeBusinessDays = 345;
    game.lifeHighestFunds = 51234567.25;
    game.lifeHighestYear = 1996;
    game.lifeHighestMonth = 2;
    game.lifeHighestDay = 29;
    const std::string withLife = storeFileText();
    game.lifeSinceYear = 0;
    const std::string withoutLife = storeFileText();
    const std::string lifeLine = "LIFE 1995 4 11 1 345 51234567.25 1996 2 29\r\n";
    ASSERT_EQ(withoutEndItem(withLife), withoutEndItem(withoutLife) + lifeLine);
    ASSERT_TRUE(withoutEndItem(withoutLife).ends_with(" 1 \r\n"));  // the revised rules

    writeHostFile(host("L.DAT"), withLife);
    game.lifeBusinessDays = 0;
    game.lifeHighestFunds = 0;
    SaveCheck check = loadStore(folder + "L.DAT");
    EXPECT_TRUE(check.intact) << check.line << " " << sjisToUtf8(check.problem);
    EXPECT_EQ(game.lifeSinceYear, 1995);
    EXPECT_EQ(game.lifeSinceMonth, 4);
    EXPECT_EQ(game.lifeSinceDay, 11);
    EXPECT_TRUE(game.lifeSinceOpening);
    EXPECT_EQ(game.lifeBusinessDays, 345);
    EXPECT_EQ(game.lifeHighestFunds, 51234567.25);
    EXPECT_EQ(game.lifeHighestYear, 1996);
    EXPECT_EQ(game.lifeHighestMonth, 2);
    EXPECT_EQ(game.lifeHighestDay, 29);
    EXPECT_EQ(game.ruleSet, RuleSet::revised);
    EXPECT_TRUE(storeFileText() == withLife);
    const StorePreview preview = readStorePreview(folder + "L.DAT");
    EXPECT_TRUE(preview.readable);
    EXPECT_EQ(preview.ruleSet, RuleSet::revised);

    const std::string withoutLifeItems = withoutEndItem(withoutLife);
    std::string unreadable = withoutLifeItems + "LIFE 1995 13 11 1 345 x 1996 2 29\r\n";
    unreadable += endItemFor(unreadable);
    struct Case {
        const char* what;
        std::string file;
        bool endItem;  // the preview reads the rules of a save with one
    } cases[] = {
        {"this release, no life yet", withoutLife, true},
        {"the release before, no end item", withoutLifeItems, false},
        {"a life that cannot be read", unreadable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeHostFile(host("L.DAT"), c.file);
        game.lifeSinceYear = 1999;  // an earlier store's
        check = loadStore(folder + "L.DAT");
        EXPECT_TRUE(check.intact) << check.line << " " << sjisToUtf8(check.problem);
        EXPECT_EQ(game.lifeSinceYear, 0);
        EXPECT_EQ(game.ruleSet, RuleSet::revised);
        if (c.endItem) {
            EXPECT_EQ(readStorePreview(folder + "L.DAT").ruleSet, RuleSet::revised);
        }
    }
}

// A save changed or damaged outside the game, whatever is left of its end
// item, is told with the line at fault, and the store is loaded all the same
// (a hand-edited save stays playable): a cut end item, a changed value, lines
// after the end item. Items of a later release before the end item, and line
// ends changed to LF, are a save as written.
TEST_F(StoreFileTest, AChangedOrCutSaveIsToldByItsEndItem) {
    fillStore();
    const std::string saved = storeFileText();
    const std::string items = withoutEndItem(saved);
    const int endLine = static_cast<int>(countLines(saved));
    const size_t fundsAt = saved.find(" 123456789.125 \r\n");
    ASSERT_NE(fundsAt, std::string::npos);
    std::string changedFunds = saved;
    changedFunds.replace(fundsAt, 15, " 923456789.125 ");
    std::string lf;
    for (char c : saved)
        if (c != '\r') lf += c;
    const std::string later = items + " 7 \r\n 8 \r\n";
    std::string lowerCase = saved;
    lowerCase.replace(items.size(), 3 + 2 + 3, "---  end");
    struct Case {
        const char* what;
        std::string file;
        int line;        // 0: intact
        const char* problem;
        double funds;
    };
    const Case cases[] = {
        {"as written", saved, 0, "", 123456789.125},
        {"the last five bytes cut", saved.substr(0, saved.size() - 5), endLine, "最後の項目（検査値）がありません", 123456789.125},
        {"cut in the checksum", saved.substr(0, items.size() + 28), endLine, "最後の項目（検査値）がありません", 123456789.125},
        {"the end item in lower case", lowerCase, endLine, "最後の項目（検査値）がありません", 123456789.125},
        {"a value changed", changedFunds, endLine, "検査値が前の行と合いません", 923456789.125},
        {"a line after the end item", saved + "extra\r\n", endLine + 1, "最後の項目の後に行があります", 123456789.125},
        {"an empty line after the end item", saved + "\r\n", endLine + 1, "最後の項目の後に行があります", 123456789.125},
        {"lines after the items without an end item", items + " 7 \r\n", endLine, "最後の項目（検査値）がありません",
         123456789.125},
        {"items of a later release", later + endItemFor(later), 0, "", 123456789.125},
        {"items of a later release, changed", later + endItemFor(items), endLine + 2, "検査値が前の行と合いません",
         123456789.125},
        {"LF line ends", lf, 0, "", 123456789.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeHostFile(host("C.DAT"), c.file);
        game.funds = 0;
        const SaveCheck check = loadStore(folder + "C.DAT");
        EXPECT_EQ(check.intact, c.line == 0);
        EXPECT_EQ(check.line, c.line);
        EXPECT_EQ(sjisToUtf8(check.problem), sjisToUtf8(c.problem));
        EXPECT_EQ(game.funds, c.funds);
        EXPECT_EQ(game.ruleSet, RuleSet::revised);
    }
}

// Saves of earlier builds (committed samples of the fuzz corpus) load as
// intact and are saved again in today's form: one of the release before this
// one (a revised store: the spins after a jackpot and the rules, no end
// item), and an older one (without both).
TEST_F(StoreFileTest, ASaveOfAnEarlierBuildLoads) {
    {
        const std::string previous =
            readHostFile(std::string(NEBO_SOURCE_DIR) + "/fuzz/corpus/store_file/revised-previous-release.dat");
        ASSERT_TRUE(previous.ends_with("SAKURA.MCS\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n"));
        writeHostFile(host("PREV.DAT"), previous);
        writeHostFile(host("SAKURA.MCS"), "T120O4C\r\n");
        game.storeDataPath = folder;
        game.bgmPath = folder;
        game.ruleSet = RuleSet::original;
        const SaveCheck check = loadStore(folder + "PREV.DAT");
        EXPECT_TRUE(check.intact) << check.line << " " << sjisToUtf8(check.problem);
        EXPECT_EQ(game.ruleSet, RuleSet::revised);
        EXPECT_TRUE(storeFileText() == previous + endItemFor(previous));
    }

    const std::string older = readHostFile(std::string(NEBO_SOURCE_DIR) + "/fuzz/corpus/store_file/rebuild-dated.dat");
    ASSERT_EQ(older.find("END OF STORE DATA"), std::string::npos);
    ASSERT_TRUE(older.ends_with("MARCH.MCS\r\n")) << "a save of the build before the spins after a jackpot";
    writeHostFile(host("OLD.DAT"), older);
    writeHostFile(host("MARCH.MCS"), "T120O4C\r\n");
    game.storeDataPath = folder;
    game.bgmPath = folder;
    game.ruleSet = RuleSet::revised;
    const SaveCheck check = loadStore(folder + "OLD.DAT");
    EXPECT_TRUE(check.intact) << check.line << " " << sjisToUtf8(check.problem);
    EXPECT_EQ(game.ruleSet, RuleSet::original);
    std::string items = older;
    for (int i = 0; i <= kIslandCount; ++i) items += " 0 \r\n";  // the spins after a jackpot and the rules
    EXPECT_TRUE(storeFileText() == items + endItemFor(items));
}

TEST_F(StoreFileTest, MusicLinesAreAppendedUpToNinetyNine) {
    std::string tune;
    for (int k = 1; k <= 120; ++k) tune += "L" + std::to_string(k) + ",C\r\n";
    writeHostFile(host("LONG.MCS"), tune);
    game.bgmPath = folder;
    game.bgmFileName = "LONG.MCS";
    game.musicLineCount = 10;
    game.musicLines[10] = "kept";
    EXPECT_TRUE(loadBgmLines());
    EXPECT_EQ(game.musicLineCount, 99);
    EXPECT_EQ(game.musicLines[10], "kept");
    EXPECT_EQ(game.musicLines[11], "L1,C");
    EXPECT_EQ(game.musicLines[99], "L89,C");
    game.bgmFileName = "NONE.MCS";
    EXPECT_FALSE(loadBgmLines());
}

TEST_F(StoreFileTest, DamagedSaveEndsWithFileLineAndItemAndChangesNothingOnDisk) {
    fillStore();
    saveStore();
    const std::string saved = readHostFile(sjisToUtf8(game.storeFileName));
    auto firstLines = [&](int count) {
        size_t end = 0;
        for (int k = 0; k < count; ++k) end = saved.find("\r\n", end) + 2;
        return saved.substr(0, end);
    };
    auto withLine = [&](int number, const std::string& text) {
        std::string before = firstLines(number - 1);
        size_t next = saved.find("\r\n", before.size());
        return before + text + saved.substr(next);
    };
    struct Case { std::string file; std::string expected; };
    const Case cases[] = {
        {firstLines(2), "3 行目: ファイルが終わっていて managerCharacter がありません"},
        {firstLines(299), "300 行目: ファイルが終わっていて islandDailyBallsIn[4][3] がありません"},
        {firstLines(6000), "6001 行目: ファイルが終わっていて slotJackpotOdds[143][1][2] がありません"},
        {withLine(4, "12345x"), "4 行目: funds の数値が読めません（12345x）"},
        {withLine(15, " 99999 "), "15 行目: year の数値が範囲外です"},
    };
    for (const auto& c : cases) {
        writeHostFile(host("AB.DAT"), c.file);
        auto before = std::filesystem::directory_iterator(folder);
        size_t filesBefore = std::distance(before, {});
        FatalEnd end = runToFatal([&] { loadStore(folder + "AB.DAT"); });
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, 1);
        EXPECT_NE(end.message.find(sjisToUtf8(folder + "AB.DAT の " + c.expected)), std::string::npos)
            << end.message;
        EXPECT_TRUE(readHostFile(host("AB.DAT")) == c.file);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), static_cast<long>(filesBefore));
    }
}

TEST_F(StoreFileTest, FailedSaveShowsTheErrorAndKeepsThePreviousSave) {
    fillStore();
    // A name so long that no new file can be made beside it.
    std::string longName = std::string(250, 'S') + ".DAT";
    writeHostFile(folder + longName, "previous save");
    game.storeFileName = folder + longName;
    bool saved = true;
    // Without a key the window stays up and tells which file and why.
    testing::internal::CaptureStderr();
    EXPECT_EQ(test_support::runKeys("", [&] { saved = saveStore(); }), 3);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find(folder + longName + ": File name too long"), std::string::npos) << logged;
    // The name has no blank to break at: it runs on over the lines.
    const std::string message = test_support::messageWindowText();
    EXPECT_EQ(message.find(sjisToUtf8("データを保存できませんでした ファイルに書き込めません: ") + folder + "SSS"), 0u)
        << message;
    EXPECT_NE(message.find("SSS.DAT: File name too long"), std::string::npos) << message;
    // A key closes it: the save has failed, the game goes on.
    resetScreen();
    testing::internal::CaptureStderr();
    EXPECT_EQ(test_support::runKeys("<Return>", [&] { saved = saveStore(); }), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    for (int row = 1; row <= kTextRows; ++row) EXPECT_EQ(readRow(row), std::string(80, ' ')) << row;
    EXPECT_EQ(readHostFile(folder + longName), "previous save");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);  // and TUNE.MCS
}

// Every text item is written so that it reads back as one item of its own
// line: a half-width comma becomes "､", a control character a blank, and
// padded texts keep their width.
TEST_F(StoreFileTest, TextsWithCommasAndControlCharactersSaveAndLoadBack) {
    struct Case {
        const char* what;
        std::string& (*field)(GameState&);
        std::string held;    // in the game state when saved
        std::string loaded;  // after loading the save
    };
    const Case cases[] = {
        {"model feature from a quoted model file", [](GameState& g) -> std::string& { return g.islandModelFeature[3]; },
         padToBytes("fun, fun", kModelFeatureBytes), padToBytes("fun\xA4 fun", kModelFeatureBytes)},
        {"model name with a line break", [](GameState& g) -> std::string& { return g.islandModelName[11]; },
         padToBytes("A,B\r\nＣ", kModelNameBytes), padToBytes("A\xA4" "B  Ｃ", kModelNameBytes)},
        {"store name with a TAB", [](GameState& g) -> std::string& { return g.storeName; },
         padToBytes("店,\tX", kStoreNameBytes), padToBytes("店\xA4 X", kStoreNameBytes)},
        {"day label", [](GameState& g) -> std::string& { return g.islandDayLabel[0][0]; }, "04,XY", "04\xA4XY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillStore();
        c.field(game) = c.held;
        auto expected = std::make_unique<GameState>(game);
        c.field(*expected) = c.loaded;
        const std::string saved = storeFileText();
        // Byte for byte the save of the texts as they load: the same lines,
        // the same widths.
        game = *expected;
        EXPECT_TRUE(storeFileText() == saved);

        writeHostFile(host("T.DAT"), saved);
        resetGameState();
        game.storeDataPath = folder;
        game.bgmPath = folder;
        loadStore(folder + "T.DAT");
        EXPECT_EQ(sjisToUtf8(c.field(game)), sjisToUtf8(c.loaded));
#define CHECK(field) EXPECT_TRUE(game.field == expected->field) << #field;
        SAVED_FIELDS(CHECK)
#undef CHECK
        EXPECT_TRUE(storeFileText() == saved);  // and saved again, the same file
    }
}

// A comma written into a save by hand still ends its item there: the part
// after it becomes the next item, a number here.
TEST_F(StoreFileTest, HandWrittenCommaInATextSplitsIt) {
    fillStore();
    std::string text = storeFileText();
    const size_t label = text.find("\r\n04/10\r\n");
    ASSERT_NE(label, std::string::npos);
    text.replace(label, 9, "\r\n04,XY\r\n");
    writeHostFile(host("AB.DAT"), text);
    FatalEnd end = runToFatal([&] { loadStore(folder + "AB.DAT"); });
    EXPECT_TRUE(end.ended);
    EXPECT_NE(end.message.find(sjisToUtf8("islandDailyMeasure[0][0] の数値が読めません（XY）")), std::string::npos)
        << end.message;
    EXPECT_NE(end.message.find(sjisToUtf8(" 73 行目")), std::string::npos) << end.message;
}

}  // namespace

namespace {

// The 1-based line of the first byte where two save texts differ.
int firstDifferingLine(const std::string& a, const std::string& b) {
    const size_t at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    return 1 + static_cast<int>(std::count(a.begin(), a.begin() + static_cast<long>(at), '\n'));
}

}  // namespace

void StoreFileTest::expectDamagedBeyondAndEdgeLoads(const std::string& field, const std::string& edge,
                                                    const std::string& bad, const std::string& beyondText) {
    writeHostFile(host("AB.DAT"), bad);
    FatalEnd end = runToFatal([&] { loadStore(folder + "AB.DAT"); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 1);
    const std::string expected = folder + "AB.DAT の " + std::to_string(firstDifferingLine(edge, bad)) + " 行目: " +
                                 field + " の数値が範囲外です（" + beyondText + "）";
    EXPECT_NE(end.message.find(sjisToUtf8(expected)), std::string::npos) << end.message;

    writeHostFile(host("AB.DAT"), edge);
    resetGameState();
    game.bgmPath = folder;
    loadStore(folder + "AB.DAT");
    EXPECT_TRUE(storeFileText() == edge);
}

// A value beyond what the game gives its field is a damaged save: the
// message names the file, the field's line and the field. The edges of
// each range load.
TEST_F(StoreFileTest, ValuesBeyondTheirRangesAreDamagedAndTheEdgesLoad) {
    struct Case {
        const char* field;
        void (*set)(int16_t value);
        int16_t beyond;  // refused
        int16_t edge;    // loaded
    };
    const Case cases[] = {
        {"closingMinutes[4]", [](int16_t v) { game.closingMinutes[4] = v; }, 32761, 1440},
        {"openingMinutes[0]", [](int16_t v) { game.openingMinutes[0] = v; }, 1450, 0},
        {"clockMinutes", [](int16_t v) { game.clockMinutes = v; }, 32761, 1450},
        {"clockMinutes", [](int16_t v) { game.clockMinutes = v; }, -10, 0},
        {"year", [](int16_t v) { game.year = v; game.month = 12; game.day = 31; }, 1994, 32767},
        {"year", [](int16_t v) { game.year = v; }, 1994, 1995},
        {"month", [](int16_t v) { game.month = v; }, 13, 12},
        {"day", [](int16_t v) { game.year = 1996; game.month = 2; game.day = v; }, 30, 29},
        {"day", [](int16_t v) { game.year = 1995; game.month = 2; game.day = v; }, 29, 28},
        {"weekday", [](int16_t v) { game.weekday = v; }, 7, 6},
        {"dayType", [](int16_t v) { game.dayType = static_cast<DayType>(v); }, 6, static_cast<int16_t>(DayType::closed)},
        {"newOpeningCounter", [](int16_t v) { game.newOpeningCounter = v; }, 4, 3},
        {"slotOddsSetting[77]", [](int16_t v) { game.slotOddsSetting[77] = v; }, 3, 2},
        {"slotOddsSetting[0]", [](int16_t v) { game.slotOddsSetting[0] = v; }, -1, 0},
        {"slotRomFlag[5]", [](int16_t v) { game.slotRomFlag[5] = v; }, 3, kKansaiRom},
        {"exchangeRate", [](int16_t v) { game.exchangeRate = v; }, 41, 40},
        {"playMode", [](int16_t v) { game.playMode = static_cast<PlayMode>(v); }, 3, static_cast<int16_t>(PlayMode::semiAutomatic)},
        {"managerCharacter", [](int16_t v) { game.managerCharacter = v; }, 4, 3},
        {"holidayFlag", [](int16_t v) { game.holidayFlag = v; }, 1, kFlagSet},
        {"crIslandCount", [](int16_t v) { game.crIslandCount = v; }, -13, -12},
        {"backgroundColour", [](int16_t v) { game.backgroundColour = v; }, 0x1000, 0xFFF},
        {"nailLevel", [](int16_t v) { game.nailLevel = v; }, 21, 20},
        {"nailLevel", [](int16_t v) { game.nailLevel = v; }, -1, 0},
        {"islandMachineType[3]", [](int16_t v) { game.islandMachineType[3] = v; }, 9, 8},
        {"islandMachineType[0]", [](int16_t v) { game.islandMachineType[0] = v; }, -1, 0},
        {"islandModelAge[2]", [](int16_t v) { game.islandModelAge[2] = v; }, 4, 3},
        {"islandModelAge[2]", [](int16_t v) { game.islandModelAge[2] = v; }, -1, 0},
        {"islandJackpotPayout[1]", [](int16_t v) { game.islandJackpotPayout[1] = v; }, -1, 0},
        {"islandKakuhenCount[5]", [](int16_t v) { game.islandKakuhenCount[5] = v; }, 3, 2},
        {"islandKakuhenCount[5]", [](int16_t v) { game.islandKakuhenCount[5] = v; }, -1, 0},
        {"islandSpinSeconds[4][2]", [](int16_t v) { game.islandSpinSeconds[4][2] = v; }, -1, 0},
        {"islandJackpotSeconds[7]", [](int16_t v) { game.islandJackpotSeconds[7] = v; }, -1, 0},
        {"islandLuckyPercent[6]",
         [](int16_t v) { game.islandLuckyPercent[6] = v; game.islandLuckyExchangeLimit[6] = 100; }, 101, 100},
        {"islandLuckyPercent[6]", [](int16_t v) { game.islandLuckyPercent[6] = v; }, -1, 0},
        // The lucky percent is 40: the limit adds the exchange percent to it.
        {"islandLuckyExchangeLimit[8]",
         [](int16_t v) { game.islandLuckyPercent[8] = 40; game.islandLuckyExchangeLimit[8] = v; }, 39, 40},
        {"islandLuckyExchangeLimit[8]",
         [](int16_t v) { game.islandLuckyPercent[8] = 40; game.islandLuckyExchangeLimit[8] = v; }, 101, 100},
        {"slotSpinsPer1000[100][1]", [](int16_t v) { game.slotSpinsPer1000[100][1] = v; }, 251, 250},
        // Spins of 0 on an island without machines only.
        {"slotSpinsPer1000[0][0]",
         [](int16_t v) { game.islandMachineType[0] = 0; game.slotSpinsPer1000[0][0] = v; }, -1, 0},
        {"slotSpinsPer1000[30][2]",
         [](int16_t v) { game.islandMachineType[2] = 3; game.slotSpinsPer1000[30][2] = v; }, 0, 1},
        {"slotSpinsTarget[17][0]", [](int16_t v) { game.slotSpinsTarget[17][0] = v; }, 251, 250},
        {"slotSpinsTarget[179][1]",
         [](int16_t v) { game.islandMachineType[11] = 0; game.slotSpinsTarget[179][1] = v; }, -1, 0},
        {"slotSpinsTarget[45][0]",
         [](int16_t v) { game.islandMachineType[3] = 5; game.slotSpinsTarget[45][0] = v; }, 0, 1},
        {"slotJackpotOdds[9][2][1]", [](int16_t v) { game.slotJackpotOdds[9][2][1] = v; }, -1, 0},
        {"islandSpinsAfterJackpot[11]", [](int16_t v) { game.islandSpinsAfterJackpot[11] = v; }, 132, 131},
        {"islandSpinsAfterJackpot[0]", [](int16_t v) { game.islandSpinsAfterJackpot[0] = v; }, -1, 0},
        {"ruleSet", [](int16_t v) { game.ruleSet = static_cast<RuleSet>(v); }, 2, static_cast<int16_t>(RuleSet::revised)},
        {"ruleSet", [](int16_t v) { game.ruleSet = static_cast<RuleSet>(v); }, -1, static_cast<int16_t>(RuleSet::revised)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        fillStore();
        c.set(c.edge);
        const std::string good = storeFileText();
        c.set(c.beyond);
        const std::string bad = storeFileText();
        expectDamagedBeyondAndEdgeLoads(c.field, good, bad, std::to_string(c.beyond));
    }
}

// The same for the singles of the hall: popularity within the bounds of the
// daily update (0 before a model was installed), a base that is not negative.
TEST_F(StoreFileTest, HallSinglesBeyondTheirRangesAreDamagedAndTheEdgesLoad) {
    struct Case {
        const char* field;
        void (*set)(float value);
        float beyond;
        const char* beyondText;  // as written
        float edge;
    };
    const Case cases[] = {
        {"islandPopularity[3][2]", [](float v) { game.islandPopularity[3][2] = v; }, 1.21f, "1.21", 1.2f},
        {"islandPopularity[11][6]", [](float v) { game.islandPopularity[11][6] = v; }, -1E-20f, "-1E-20", 0},
        {"islandPopularityBase[4]", [](float v) { game.islandPopularityBase[4] = v; }, -.5f, "-.5", 0},
        {"islandPopularityBase[4]", [](float v) { game.islandPopularityBase[4] = v; }, -.5f, "-.5", 3E+38f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        fillStore();
        c.set(c.edge);
        const std::string edge = storeFileText();
        c.set(c.beyond);
        const std::string bad = storeFileText();
        expectDamagedBeyondAndEdgeLoads(c.field, edge, bad, c.beyondText);
    }
}

// The saver's 16 digits of the largest double round above it; funds of the
// largest double (either sign) still load back exactly.
TEST_F(StoreFileTest, FundsOfTheLargestDoubleLoadBack) {
    for (double funds : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min()}) {
        fillStore();
        game.funds = funds;
        ASSERT_TRUE(saveStore());
        const std::string file = game.storeFileName;
        resetGameState();
        loadStore(file);
        EXPECT_EQ(game.funds, funds);
    }
}

// A save keeps the save it replaces as BASE.BAK (the first save has none to
// keep), and removes a recovery file, whose days it now holds.
TEST_F(StoreFileTest, ASaveKeepsTheSaveItReplacesAsTheBackup) {
    fillStore();
    const std::string save = sjisToUtf8(game.storeFileName);
    const std::string backup = save.substr(0, save.size() - 4) + ".BAK";
    const std::string recovery = save.substr(0, save.size() - 4) + ".RCV";
    ASSERT_TRUE(saveStore());
    EXPECT_FALSE(std::filesystem::exists(backup));
    const std::string first = readHostFile(save);
    game.funds = 5;
    writeHostFile(recovery, "the days before");
    ASSERT_TRUE(saveStore());
    EXPECT_TRUE(readHostFile(backup) == first);
    EXPECT_TRUE(readHostFile(save) == storeFileText());
    EXPECT_FALSE(std::filesystem::exists(recovery));
    game.funds = 6;
    const std::string second = storeFileText();
    ASSERT_TRUE(saveStore());
    EXPECT_TRUE(readHostFile(backup) != first) << "one level: the backup is the save just replaced";
    EXPECT_TRUE(readHostFile(save) == second);
}

// The recovery file holds the store with the days that are not saved: during
// a business day the store kept before it, between days the store as it
// stands; with nothing unsaved there is none. The save is never touched.
TEST_F(StoreFileTest, TheRecoveryFileHoldsTheDaysNotSaved) {
    fillStore();
    const std::string save = sjisToUtf8(game.storeFileName);
    const std::string recovery = save.substr(0, save.size() - 4) + ".RCV";
    ASSERT_TRUE(saveStore());
    const std::string saved = readHostFile(save);
    struct Case {
        const char* what;
        bool unsavedBeforeDay;
        bool duringDay;
        bool written;
    };
    for (const Case& c : {Case{"between days, unsaved", true, false, true}, Case{"during a day, unsaved", true, true, true},
                          Case{"during a day saved before it", false, true, false},
                          Case{"between days, nothing unsaved", false, false, false}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(recovery);
        game.funds = 100;
        game.storeUnsaved = c.unsavedBeforeDay;
        game.dayInProgress = false;
        keepStoreBeforeDay();
        const std::string beforeDay = storeFileText();
        if (c.duringDay) {
            game.dayInProgress = true;
            game.storeUnsaved = true;  // the date has advanced
            game.funds = 200;          // half-way through the day
        }
        EXPECT_EQ(writeRecoveryFile(), c.written);
        EXPECT_EQ(std::filesystem::exists(recovery), c.written);
        if (c.written) {
            EXPECT_TRUE(readHostFile(recovery) == (c.duringDay ? beforeDay : storeFileText()));
            EXPECT_TRUE(loadStore(game.storeFileName.substr(0, game.storeFileName.size() - 4) + ".RCV").intact);
            EXPECT_EQ(game.funds, 100);
        }
        EXPECT_TRUE(readHostFile(save) == saved);
        game.dayInProgress = false;
    }
}
