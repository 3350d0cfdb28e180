// SPDX-License-Identifier: MIT
#include "machine/clock.h"

#include "machine/backend.h"
#include "platform/host.h"

namespace {

bool timerRunning = false;
void (*timerHandler)() = nullptr;
long long timerLastMs = 0;

}  // namespace

uint64_t seedClockNanoseconds() { return monotonicNanoseconds(); }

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
