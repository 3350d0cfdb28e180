// SPDX-License-Identifier: MIT
// Asking before the program ends while the store has days that are not
// saved: 営業終了 in the management menu, and closing the window.
#pragma once

// With nothing unsaved, true at once. Otherwise asks, over whatever screen is
// up, whether to save and quit, quit without saving or go back, and puts that
// screen back as it was. True when the program may end now: the player chose
// to quit, or to save and the save succeeded.
bool mayEndProgram();
// The same question before the store is left for a new one: save first,
// leave it unsaved or go back. True when the store may be left now.
bool mayLeaveForNewStore();
// The game's answer to a close request (set with setCloseHandler): during a
// business day, which cannot be saved half-way, it asks whether to quit;
// between days it asks as mayEndProgram does; with nothing unsaved (also
// before a store exists) it ends the program at once. Returns when the
// player goes back.
void answerCloseRequest();
