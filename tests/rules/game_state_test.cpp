// SPDX-License-Identifier: MIT
#include "rules/game_state.h"

#include <gtest/gtest.h>

// Dirties a scalar, a deep table entry and a string, so a reset that reaches only first elements
// fails.
TEST(GameState, ResetClearsEveryField) {
    game.funds = 5;
    game.slotJackpotOdds[179][2][2] = 7;
    game.islandDayLabel[11][6] = "04/11";
    resetGameState();
    EXPECT_EQ(game.funds, 0);
    EXPECT_EQ(game.slotJackpotOdds[179][2][2], 0);
    EXPECT_TRUE(game.islandDayLabel[11][6].empty());
}
