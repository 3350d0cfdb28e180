// SPDX-License-Identifier: MIT
// A store that goes bankrupt in the real program, headless: the closing
// window after the day result, each of its ends, and a saved dead store
// that opens to it again.
#include <gtest/gtest.h>

#include <string>

#include "../support/program_run.h"

using namespace release_test;

namespace {

// The run-down store at the most generous exchange rate: below zero after
// its third business day (seed 1), in automatic play; N answers the day
// result, which comes with the funds below zero.
const std::string kBankrupt =
    "<Down><Return><Return><Return><Return><Return><Esc><Return><Tab><Up><Up><Up><Up><Up><Return><Return><Esc>"
    "<Esc><Down><Down><Down><Down><Down><Return><Help><Return><Esc>";
const char kWindowTitle[] = "資金がマイナスになりました：この店は営業を続けられません";

// A text of this file (Shift-JIS, as the program's) as the dumps hold it.
std::string shown(const char* sjis) { return utf8(std::string(sjis)); }

bool showsClosingWindow(const RunEnd& end) { return end.screen.find(shown(kWindowTitle)) != std::string::npos; }

TEST(ClosingRun, ABankruptStoreEndsInItsClosingWindow) {
    GameFolder folder("closing");
    const std::vector<std::string> seed = {"--seed=1"};
    // Keys used up in the day result or the window: the run ends as any
    // script that runs out, never waiting.
    RunEnd end = folder.run(kBankrupt, seed);
    ASSERT_EQ(end.status, 3) << end.describe();
    EXPECT_NE(end.screen.find("[Y / N]"), std::string::npos) << end.screen;
    end = folder.run(kBankrupt + "N", seed);
    ASSERT_EQ(end.status, 3) << end.describe();
    ASSERT_TRUE(showsClosingWindow(end)) << end.screen;
    EXPECT_NE(end.screen.find(shown("営業日数  3日")), std::string::npos) << end.screen;
    EXPECT_NE(end.screen.find(shown("最高資金  1,000,000円（1995年4月10日）")), std::string::npos) << end.screen;

    // 営業終了, and the quit question's 保存せずに終了する: the program ends, nothing saved.
    end = folder.run(kBankrupt + "N<Down><Return><Down><Return>", seed);
    EXPECT_EQ(end.status, 0) << end.describe();
    EXPECT_TRUE(fs::is_empty(folder.dir / "SAVE"));

    // データの保存, then 営業終了 at once; the store, continued, opens to
    // the same window, and 営業を続ける in its menu is refused.
    end = folder.run(kBankrupt + "N<Return><Down><Return>", seed);
    EXPECT_EQ(end.status, 0) << end.describe();
    EXPECT_FALSE(fs::is_empty(folder.dir / "SAVE"));
    const std::string load = "<Down><Down><Down><Return><Return>";
    end = folder.run(load);
    ASSERT_EQ(end.status, 3) << end.describe();
    EXPECT_TRUE(showsClosingWindow(end)) << end.screen;
    EXPECT_NE(end.screen.find(shown("閉店  1995年4月13日")), std::string::npos) << end.screen;
    end = folder.run(load + "<Esc>" + menuKeys(MenuEntry::continueBusiness) + "<Return><Return>");
    ASSERT_EQ(end.status, 3) << end.describe();
    EXPECT_NE(end.screen.find(shown("1995年04月13日")), std::string::npos) << end.screen;  // the date has not moved
    EXPECT_NE(readAll(folder.dir / "screen-guide.txt").find(shown("資金がマイナスなので営業できません")), std::string::npos)
        << readAll(folder.dir / "screen-guide.txt");
}

}  // namespace
