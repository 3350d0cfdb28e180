// SPDX-License-Identifier: MIT
// Clock, one-second timer and seeds for the random source.
#pragma once

#include <cstdint>

// Nanoseconds of a fine monotonic clock: what the random source's reseeds
// are taken from (rules/random.h reseedRandom).
uint64_t seedClockNanoseconds();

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
