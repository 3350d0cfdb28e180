// Clock, one-second timer and seeds for the random source.
#pragma once

#include <cstdint>

int secondsSinceMidnight();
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
