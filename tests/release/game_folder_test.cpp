// SPDX-License-Identifier: MIT
// The FOLDER argument holds the whole game: the path settings' relative
// folders and files lie in it, wherever the program was started, while the
// command line's own files stay where the player stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/program_run.h"

namespace {

using namespace release_test;

// The shipped game moved into hall/ of the test's folder, which the program
// is started from; FOLDER names hall/ relative or absolute.
class FolderArgument : public testing::TestWithParam<bool> {
protected:
    GameFolder folder{"folder-arg"};
    fs::path hall = folder.dir / "hall";

    void SetUp() override {
        fs::create_directory(hall);
        for (const auto& entry : fs::directory_iterator(folder.dir))
            if (entry.path() != hall) fs::rename(entry.path(), hall / entry.path().filename());
    }
    std::string folderArg() const { return GetParam() ? hall.string() : std::string("hall"); }
    RunEnd run(const std::string& keys) const { return folder.run(keys, {"--step-ms=0", "--seed=1", folderArg()}); }
};

TEST_P(FolderArgument, SavesReportsModelsAndContinuingUseTheFolderGiven) {
    // パチンコ店再建物語: 新台の入れ替え finds the models of hall/SHINDAI.DAT.
    const std::string rebuild = titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>";
    RunEnd end = run(rebuild + menuKeys(MenuEntry::replacement));
    ASSERT_EQ(end.status, 3) << end.describe();
    EXPECT_EQ(readAll(folder.dir / "screen-guide.txt").find(utf8(u8"新台データに機種がありません")), std::string::npos)
        << readAll(folder.dir / "screen-guide.txt");
    EXPECT_NE(end.screen.find(utf8(u8"│機種名│ ミラクル招き猫")), std::string::npos) << end.screen;

    // A day with its report, then データの保存.
    end = run(rebuild + menuKeys(MenuEntry::continueBusiness) + "Y" + menuKeys(MenuEntry::save));
    ASSERT_EQ(end.status, 3) << end.describe();
    EXPECT_TRUE(fs::is_regular_file(folder.dir / "screen.txt")) << "the dump lies where the player stands";
    EXPECT_TRUE(fs::is_regular_file(hall / utf8(u8"SAVE/大都会ﾎｰ.DAT")));
    EXPECT_GT(readAll(hall / utf8(u8"REPORT/大都会ﾎｰ.KLT")).size(), 0u);
    EXPECT_FALSE(fs::exists(folder.dir / "SAVE"));
    EXPECT_FALSE(fs::exists(folder.dir / "REPORT"));

    // 経営の続きをする lists the saved store.
    end = run(titleKeys(TitleEntry::continueStore));
    ASSERT_EQ(end.status, 3) << end.describe();
    EXPECT_NE(end.screen.find(utf8(u8"大都会ホール")), std::string::npos) << end.screen;
}

// The launcher's notice in the game folder shows once on the title's guide
// bar, whatever folder the program was started from.
TEST_P(FolderArgument, TheLaunchersNoticeShowsOnce) {
    const std::string notice = utf8(u8"更新しました。手を加えたファイル 1 個を *.kept-20270103-001500 に残しました");
    writeAll(hall / "NOTICE.TXT", notice + "\n");
    ASSERT_EQ(run("").status, 3);
    EXPECT_EQ(readAll(folder.dir / "screen-guide.txt").find(notice), readAll(folder.dir / "screen-guide.txt").find('\n') + 1)
        << readAll(folder.dir / "screen-guide.txt");
    EXPECT_FALSE(fs::exists(hall / "NOTICE.TXT"));
    ASSERT_EQ(run("").status, 3);
    EXPECT_EQ(readAll(folder.dir / "screen-guide.txt").find(notice), std::string::npos);
}

// A folder without NEBO31.INT is named in the message, and the run ends
// with status 1.
TEST_P(FolderArgument, AFolderWithoutTheDataFileIsNamed) {
    fs::remove(hall / "NEBO31.INT");
    const RunEnd end = run("<Return>");
    EXPECT_EQ(end.status, 1) << end.describe();
    EXPECT_NE(end.err.find(utf8(u8"NEBO31.INTが見つかりません (") + folderArg()), std::string::npos) << end.err;
}

INSTANTIATE_TEST_SUITE_P(RelativeAndAbsolute, FolderArgument, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "Absolute" : "Relative"; });

}  // namespace
