// SPDX-License-Identifier: MIT
#include "machine/clock.h"

#include "machine/backend.h"
#include "platform/host.h"
#include "rules/splitmix64.h"

namespace {

bool seedFixed = false;
uint32_t seedBase = 0;
uint64_t seedCounter = 0;

bool timerRunning = false;
void (*timerHandler)() = nullptr;
long long timerLastMs = 0;

}  // namespace

// The old design reseeded from the clock's seconds, which gives every reseed
// within one second the same seed. Seeds here come from the nanoseconds of
// the steady clock mixed with a counter, so successive reseeds always differ.
uint32_t nextRandomSeed() {
    uint64_t k = seedCounter++;
    if (seedFixed) return static_cast<uint32_t>(splitmix64(seedBase + k) >> 32);
    uint64_t ns = monotonicNanoseconds();
    return static_cast<uint32_t>(splitmix64(ns ^ splitmix64(k)) >> 32);
}

void setSeedBase(bool fixed, uint32_t base) {
    seedFixed = fixed;
    seedBase = base;
    seedCounter = 0;
}

void startSecondTimer() {
    timerRunning = true;
    timerLastMs = backendMillis();
}

void stopSecondTimer() { timerRunning = false; }

void setSecondTimerHandler(void (*handler)()) { timerHandler = handler; }

void runSecondTimer() {
    if (timerHandler != nullptr && pollSecondTimer()) timerHandler();
}

bool secondTimerDue() { return timerHandler != nullptr && timerRunning && backendMillis() - timerLastMs >= 1000; }

bool secondTimerRunning() { return timerRunning; }

bool pollSecondTimer() {
    if (!timerRunning) return false;
    const long long now = backendMillis();
    if (now - timerLastMs < 1000) return false;
    // One event for a late poll, not a burst: seconds missed while a window
    // held the program are not made up.
    timerLastMs = now - timerLastMs < 2000 ? timerLastMs + 1000 : now;
    return true;
}
