// SPDX-License-Identifier: MIT
#include "rules/game_state.h"

GameState game;

// Assigns in place, so references to game itself stay valid.
void resetGameState() { game = GameState{}; }
