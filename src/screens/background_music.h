// SPDX-License-Identifier: MIT
// Background music: the selection window and the one-second music timer.
#pragma once

// The selection window (TAB through the music files and "演奏をしない").
void chooseBgm();
// At the start of a business day: starts the timer when music is loaded.
void startMusic();
// The timer handler: hands the next music line to the player.
void musicTick();
// Stops the timer; musicLineIndex = 0.
void stopMusic();
