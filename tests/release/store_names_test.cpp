// SPDX-License-Identifier: MIT
// Store names as a player types them, and stories started one after the
// other: the real program keeps every store's files in SAVE/ and REPORT/ of
// its game folder, and a new store takes over an older store's files only
// when the player says so.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../support/program_run.h"
#include "machine/charset.h"

namespace {

using namespace release_test;

// Every file under a folder with its contents, by relative path; the files
// of a run itself (keys, logs, screen dumps) left out.
std::map<std::string, std::string> filesOf(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), dir).string();
        if (name == "keys.txt" || name == "out.log" || name == "err.log" || name.starts_with("screen.") ||
            name == "screen-guide.txt")
            continue;
        files[name] = readAll(entry.path());
    }
    return files;
}

// The store files next to the game folder (in the temporary folder).
int storeFilesBeside(const fs::path& dir) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir.parent_path())) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".DAT" || ext == ".KLT") ++count;
    }
    return count;
}

// The files added or changed by a run, by relative path.
std::map<std::string, std::string> changes(const std::map<std::string, std::string>& before,
                                           const std::map<std::string, std::string>& after) {
    std::map<std::string, std::string> changed;
    for (const auto& [name, bytes] : after) {
        auto old = before.find(name);
        if (old == before.end() || old->second != bytes) changed[name] = bytes;
    }
    return changed;
}

// The second line of a save file: the store name, 24 bytes of Shift-JIS.
std::string savedName(const std::string& save) {
    const size_t start = save.find("\r\n") + 2;
    return save.substr(start, save.find("\r\n", start) - start);
}

const std::string kClearName = "<Del><Del><Del><Del><Del><Del>";
// From the management hall: the menu, データの保存.
const std::string kSave = menuKeys(MenuEntry::save);
// From the management hall: 営業を続ける, a day, and its report (Y).
const std::string kDayWithReport = menuKeys(MenuEntry::continueBusiness) + "Y";

TEST(StoreNames, EveryNameIsSavedInsideTheSaveFolder) {
    struct Case {
        const char8_t* typed;
        const char8_t* file;  // in SAVE/
        const char8_t* name;  // as saved, without the blanks after it
    };
    const Case cases[] = {
        {u8"ＡＢ／ＣＤ", u8"SAVE/AB_CD.DAT", u8"ＡＢ／ＣＤ"},
        {u8"../X", u8"SAVE/___X.DAT", u8"../X"},
        {u8"..\\..\\AB", u8"SAVE/___.._AB.DAT", u8"..\\..\\AB"},
        {u8"．．／ＡＢ", u8"SAVE/___AB.DAT", u8"．．／ＡＢ"},
        {u8" AB", u8"SAVE/AB.DAT", u8"AB"},
        {u8"A:B*?", u8"SAVE/A_B__.DAT", u8"A:B*?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.typed));
        GameFolder folder("names");
        const auto before = filesOf(folder.dir);
        const int besideBefore = storeFilesBeside(folder.dir);
        // 新規開店物語 under the typed name, saved from the first menu.
        const RunEnd end = folder.run("<Return><Return>" + kClearName + utf8(c.typed) + "<Return><Return><Return>" + kSave,
                                      {"--step-ms=0"});
        EXPECT_EQ(end.status, 3) << end.describe();
        const auto changed = changes(before, filesOf(folder.dir));
        ASSERT_EQ(changed.size(), 1u) << end.describe();
        EXPECT_EQ(changed.begin()->first, utf8(c.file));
        const std::string name = savedName(changed.begin()->second);
        EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), utf8ToSjis(utf8(c.name)));
        EXPECT_EQ(storeFilesBeside(folder.dir), besideBefore);
    }
}

// パチンコ店再建物語 played a day and saved, then ＣＲ機導入物語 under the
// same default name: the player is asked, N keeps both stores, Y replaces
// the old store's save and starts its report file afresh.
TEST(StoreNames, ASecondStoryUnderTheSameNameAsksFirst) {
    GameFolder folder("stories");
    const std::string rebuild = titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>";
    RunEnd end = folder.run(rebuild + kDayWithReport + kSave, {"--step-ms=0", "--seed=1"});
    ASSERT_EQ(end.status, 3) << end.describe();
    const fs::path save = folder.dir / utf8(u8"SAVE/大都会ﾎｰ.DAT");
    const fs::path report = folder.dir / utf8(u8"REPORT/大都会ﾎｰ.KLT");
    const std::string oldSave = readAll(save), oldReport = readAll(report);
    ASSERT_EQ(oldReport.size(), 1762u);

    // The CR story stops at the question, which names the old store's files.
    const std::string cr = titleKeys(TitleEntry::crStore) + "<Return><Return>";
    end = folder.run(cr, {"--step-ms=0", "--seed=2"});
    EXPECT_EQ(end.status, 3);
    for (const char8_t* text : {u8"同じファイル名のデータがあります", u8"店名  大都会ホール",
                                u8"ファイル  大都会ﾎｰ.DAT 大都会ﾎｰ.KLT", u8"上書きして始めますか？ [Y / N]"})
        EXPECT_NE(end.screen.find(utf8(text)), std::string::npos) << utf8(text) << "\n" << end.screen;

    // N: another name, and both stores are kept.
    const auto before = filesOf(folder.dir);
    end = folder.run(cr + "N" + kClearName + utf8(u8"ＣＲ店") + "<Return><Return><Return>" + kDayWithReport + kSave,
                     {"--step-ms=0", "--seed=2"});
    ASSERT_EQ(end.status, 3) << end.describe();
    const auto changed = changes(before, filesOf(folder.dir));
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_TRUE(changed.count(utf8(u8"SAVE/CR店.DAT")) && changed.count(utf8(u8"REPORT/CR店.KLT")));
    EXPECT_EQ(readAll(save), oldSave);
    EXPECT_EQ(readAll(report), oldReport);

    // Y: the new store writes its own save and a report file of its own.
    end = folder.run(cr + "Y<Return><Return>" + kDayWithReport + kSave, {"--step-ms=0", "--seed=2"});
    ASSERT_EQ(end.status, 3) << end.describe();
    // The same store as the one saved as ＣＲ店, under the default name; the
    // name is 24 bytes at the same place in both files.
    const std::string defaultName = savedName(oldSave);
    std::string expectedSave = readAll(folder.dir / utf8(u8"SAVE/CR店.DAT"));
    std::string expectedReport = readAll(folder.dir / utf8(u8"REPORT/CR店.KLT"));
    expectedSave.replace(52, 24, defaultName);    // after the guard line
    expectedReport.replace(80, 24, defaultName);  // after the first rule
    // The end item's checksum follows the name: the lines before it compare.
    const auto items = [](const std::string& file) { return file.substr(0, file.rfind("---  END OF STORE DATA")); };
    EXPECT_TRUE(items(readAll(save)) == items(expectedSave));
    EXPECT_EQ(readAll(report).size(), 1762u) << "the old store's report is not kept with the new store's";
    EXPECT_TRUE(readAll(report) == expectedReport);
}

}  // namespace
