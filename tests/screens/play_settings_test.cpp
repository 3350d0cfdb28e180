// SPDX-License-Identifier: MIT
#include "screens/play_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/day_screen_support.h"
#include "rules/game_state.h"

using namespace day_screen_test;

namespace {

class PlaySettings : public testing::Test {
protected:
    void SetUp() override { prepareHall(); }
    int result = 99;
    int run(const std::string& keys) {
        return runKeys(keys, [this] { result = editPlaySettings(); });
    }
};

}  // namespace

TEST_F(PlaySettings, KeysChangeTheValues) {
    struct Case {
        const char* keys;
        int play, states, report;        // on entry
        int playAfter, statesAfter, reportAfter, result;
    };
    const Case cases[] = {
        {"<Return><Esc>", 0, 0, 0, 1, 0, 0, 0},
        {"<Tab><Tab><Esc>", 0, 0, 0, 2, 0, 0, 0},
        {"<Return><Tab><Return><Esc>", 0, 0, 0, 0, 0, 0, 0},      // 手動 自動 半自動 手動
        {"<Down><Tab><Esc>", 0, 1, 0, 0, 0, 0, -1},               // states switched off
        {"<Down><Tab><Return><Esc>", 0, 1, 0, 0, 1, 0, 0},        // off and on again
        {"<Down><Tab><Esc>", 0, 0, 0, 0, 1, 0, 0},                // switched on
        {"<Down><Down><Return><Return><Esc>", 0, 0, 0, 0, 0, 2, 0},
        {"<Up><Return><Return><Return><Esc>", 0, 0, 1, 0, 0, 1, 0},  // Up wraps to the third row
        {"<Down><Down><Down><Tab><Esc>", 1, 0, 0, 2, 0, 0, 0},     // Down wraps to the first
        {"<Up><Up><Tab><Esc>", 0, 1, 0, 0, 0, 0, -1},
        {"a<Left><Right> <Home><Esc>", 2, 1, 2, 2, 1, 2, 0},       // other keys ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        game.playMode = static_cast<PlayMode>(c.play);
        game.showMachineStates = static_cast<int16_t>(c.states);
        game.autoReportMode = static_cast<int16_t>(c.report);
        result = 99;
        EXPECT_EQ(run(c.keys), -1) << "returns on Esc";
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(static_cast<int>(game.playMode), c.playAfter);
        EXPECT_EQ(game.showMachineStates, c.statesAfter);
        EXPECT_EQ(game.autoReportMode, c.reportAfter);
    }
}

TEST_F(PlaySettings, WindowShowsValuesChangedAtOnce) {
    game.showMachineStates = 1;
    game.autoReportMode = kWeeklyAutoReport;
    // The window still waits after the script: its state shows on screen.
    EXPECT_EQ(run("<Return>"), 3);
    EXPECT_EQ(game.playMode, PlayMode::automatic) << "changed before leaving";
    EXPECT_TEXT_AT(11, 23, "┌────────────────┐");
    EXPECT_TEXT_AT(12, 23, "│プレイモード           [自  動] │");
    EXPECT_TEXT_AT(13, 23, "│台の状態表示           [す　る] │");
    EXPECT_TEXT_AT(14, 23, "│経営診断書の自動作成   [毎  週] │");
    EXPECT_TEXT_AT(15, 23, "└────────────────┘");
    EXPECT_EQ(cellColour(12, 25), 4);
    EXPECT_EQ(cellColour(12, 49), 0);

    // The highlight follows the selection; the row left goes back to black.
    EXPECT_EQ(run("<Up><Return>"), 3);
    EXPECT_TEXT_AT(14, 49, "しない");
    EXPECT_EQ(cellColour(14, 25), 4);
    EXPECT_EQ(cellColour(12, 25), 0);
    EXPECT_EQ(cellColour(13, 25), 0);
}
