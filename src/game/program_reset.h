// SPDX-License-Identifier: MIT
// The program's start state, set in one place. Every module that keeps
// state of its own between calls is reset here, so that the start of the
// program and the start of every test begin from the same state, and a
// module that gains state is added once, here, instead of to each caller.
#pragma once

// Resets:
// - the game state (game) and the shared search buffer of the file view;
// - the random source, its seeds (taken from the clock again) and the
//   test hooks of the draws;
// - the one-second timer (stopped, no handler);
// - the --days limit (none, no date advances counted) and the key script
//   (none);
// - the screen model, the keyboard (buffers, day events, close requests)
//   and the sound (queued tones and music, the music player, not muted).
// Not here: the run settings (runSettings), which stay the same for a whole
// run: main sets them from the command line, a test for its own run; the
// backend (window, audio device, the virtual clock of a headless run), which
// startPlatform opens and resets; caches that only remember what they loaded
// (fonts, character-set converters); the open directory searches of the file
// view, which belong to their callers' buffers; and values that every
// business day sets at its start before using them.
void resetProgram();

// The same for a new store in the same run (from the title after a store
// failed), but for what belongs to the run: the key script where it stands,
// the --days limit with the date advances counted, the fixed seed sequence
// where it stands, and the player's choices in the window (mute, the guide
// bar, the pace); the run settings, the language and the CSV log stay too.
void resetForNewStore();

// The language of every text from now on: English or Japanese. The run's
// choice (--lang, or a window's settings file) is made once after the
// platform starts; the title menu's L switches it.
void startInLanguage(bool english);
