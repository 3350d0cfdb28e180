// SPDX-License-Identifier: MIT
// The opening sequence: the program data file, the title panel with its
// scenario menu, and the start of a new or a continued store.
#pragma once

// Returns only when a store is in the game state, newly set up or loaded;
// ends the program itself on "やめる" or on a data-file error.
void runOpening();

// The title panel in its window over the current picture.
void drawTitlePanel();

// The starting values of a new store in scenario game.scenario, after the
// setup dialogs have chosen the location, name, holiday and manager.
void startNewStore();

// The aim of a story (Shift-JIS, one guide line), empty for no story.
const char* scenarioAim(int scenario);
