// SPDX-License-Identifier: MIT
// Clock, one-second timer and seeds for the random source.
#pragma once

#include <cstdint>

// A new seed for each reseed of the random source: from a fine clock, so
// that reseeds within the same second differ; with --seed=N a fixed sequence
// derived from N, so a run repeats exactly.
uint32_t nextRandomSeed();
void setSeedBase(bool fixed, uint32_t base);

// The one-second periodic timer, polled like the keys.
void startSecondTimer();
void stopSecondTimer();
bool secondTimerRunning();
// True once for every second that has passed since the last poll.
bool pollSecondTimer();
// The timer's event handler (the music), run by runSecondTimer. The business
// day runs it between its steps, and every key read runs it too, so the music
// keeps playing while a window waits for a key.
void setSecondTimerHandler(void (*handler)());
// Runs the handler when a second has passed (pollSecondTimer).
void runSecondTimer();
// True when runSecondTimer would run the handler now; takes nothing.
bool secondTimerDue();
