// SPDX-License-Identifier: MIT
// Runs the real program headless with key scripts, as a player would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/menu_keys.h"
#include "../support/screen_text.h"

namespace {

namespace fs = std::filesystem;

// The shared test helpers, by their plain names.
using namespace test_support;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class NeboRun : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("nebo-run-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A private copy of the shipped game folder, so runs never touch the build's.
        fs::copy(fs::path(NEBO_BINARY_DIR) / "game", dir,
                 fs::copy_options::recursive | fs::copy_options::skip_symlinks);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs nebo headless with the script and extra arguments; the exit status.
    int run(const std::string& script, const std::string& extra = "") {
        std::ofstream(dir / "keys.txt", std::ios::binary) << script;
        std::string command = std::string("cd '") + dir.string() + "' && '" + NEBO_EXECUTABLE +
                              "' --headless --keys=keys.txt --dump-screen=screen " + extra + " >out.log 2>err.log";
        int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
};

// Down five times reaches やめる, which ends the program normally.
TEST_F(NeboRun, ScriptedKeysReachTheTitleMenuAndTheDumpsAreWritten) {
    ASSERT_EQ(run(titleKeys(TitleEntry::quit)), 0) << readAll(dir / "err.log");
    std::string png = readAll(dir / "screen.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(NeboRun, TheTitlePanelShowsItsMenu) {
    EXPECT_EQ(run("<Down>"), 3);
    std::string text = readAll(dir / "screen.txt");
    EXPECT_NE(text.find("NEBO Version 3.1"), std::string::npos) << text;
    const std::string quit = utf8(u8"│やめる                │");
    EXPECT_NE(text.find(quit), std::string::npos) << text;
}

TEST_F(NeboRun, UsedUpScriptExitsWith3AfterWritingDumps) {
    EXPECT_EQ(run("<Down>"), 3);
    EXPECT_TRUE(fs::exists(dir / "screen.txt"));
    EXPECT_TRUE(fs::exists(dir / "screen.png"));
}

TEST_F(NeboRun, BadScriptOrCommandLineExitsWith2) {
    EXPECT_EQ(run("ab\n c<Bogus>"), 2);
    EXPECT_NE(readAll(dir / "err.log").find("keys.txt:2:3"), std::string::npos) << readAll(dir / "err.log");
    EXPECT_FALSE(fs::exists(dir / "screen.txt"));
    EXPECT_EQ(run("<Return>", "--scale=zero"), 2);
    EXPECT_EQ(readAll(dir / "err.log"), "nebo: bad value for --scale: \"zero\" (a whole number 1-16)\n"
                                        "Try 'nebo --help' for more information.\n");
}

// 経営の続きをする with no saved store beeps, then やめる ends the run.
TEST_F(NeboRun, AudioOutHoldsTheBeep) {
    ASSERT_EQ(run(titleKeys(TitleEntry::continueStore) + titleKeysFrom(TitleEntry::continueStore, TitleEntry::quit),
                  "--audio-out=sound.wav"),
              0)
        << readAll(dir / "err.log");
    std::string wav = readAll(dir / "sound.wav");
    ASSERT_GT(wav.size(), 44u);
    int loud = 0;
    for (size_t i = 44; i + 1 < wav.size(); i += 2)
        if (std::abs(static_cast<int16_t>(static_cast<uint8_t>(wav[i]) | static_cast<uint8_t>(wav[i + 1]) << 8)) > 1000) ++loud;
    EXPECT_GT(loud, 4000);  // about 0.1 s of a square wave
}

// A comma typed into a path row is refused, so the next start works; a
// header that a comma or a control character broke before starts too, with
// the shipped folder in place of the broken one and the reason on the title's
// guide bar and stderr, and the store is saved and found there.
TEST_F(NeboRun, ACommaInAPathSettingNeverStopsTheNextStart) {
    std::string clear;
    for (int k = 0; k < 25; ++k) clear += "<Del>";
    // パス／ファイル名の設定, 経営ﾃﾞｰﾀ, MY,DIR\ and Return; then やめる.
    ASSERT_EQ(run(titleKeys(TitleEntry::pathSettings) + "<Down><Down><Home>" + clear + "MY,DIR\\<Return>" +
                  titleKeysFrom(TitleEntry::pathSettings, TitleEntry::quit)),
              0)
        << readAll(dir / "err.log");
    std::string data = readAll(dir / "NEBO31.INT");
    EXPECT_EQ(data.substr(106, 27), "MYDIR\\                   \r\n");
    ASSERT_EQ(run(titleKeys(TitleEntry::quit, Press::up)), 0) << readAll(dir / "err.log");

    for (const char* broken : {"MY,DIR\\", "S\x01\x02", "SAVE\x81"}) {
        SCOPED_TRACE(broken);
        data.replace(106, 27, (std::string(broken) + std::string(25, ' ')).substr(0, 25) + "\r\n");
        std::ofstream(dir / "NEBO31.INT", std::ios::binary | std::ios::trunc) << data;
        fs::remove_all(dir / "SAVE");
        EXPECT_EQ(run(""), 3);
        EXPECT_NE(readAll(dir / "screen-guide.txt").find(utf8(u8"NEBO31.INTの経営ﾃﾞｰﾀに使えない文字があるので")),
                  std::string::npos)
            << readAll(dir / "screen-guide.txt");
        EXPECT_NE(readAll(dir / "err.log").find(utf8(u8"the path setting 経営ﾃﾞｰﾀ")), std::string::npos)
            << readAll(dir / "err.log");
        // パチンコ店再建物語 with the default answers, データの保存, 営業終了.
        ASSERT_EQ(run(titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>" + menuKeys(MenuEntry::save) +
                      menuKeysFrom(MenuEntry::save, MenuEntry::endBusiness)),
                  0)
            << readAll(dir / "err.log");
        EXPECT_TRUE(fs::exists(dir / "SAVE" / utf8(u8"大都会ﾎｰ.DAT")));
        // 経営の続きをする finds it there and loads it.
        EXPECT_EQ(run(titleKeys(TitleEntry::continueStore) + "<Return>"), 3) << readAll(dir / "err.log");
        EXPECT_NE(readAll(dir / "screen.txt").find(utf8(u8"大都会ホール")), std::string::npos) << readAll(dir / "screen.txt");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("S", 0) == 0; }), 2)
            << "SAVE and SHINDAI.DAT only, no stray folder";
    }
}

}  // namespace
