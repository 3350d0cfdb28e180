#include "ui/clock.h"

#include <ctime>
#include <time.h>

#include "ui/platform.h"
#include "ui/splitmix64.h"

namespace {

bool seedFixed = false;
uint32_t seedBase = 0;
uint64_t seedCounter = 0;

bool timerRunning = false;
void (*timerHandler)() = nullptr;
long long timerLastMs = 0;

}  // namespace

int secondsSinceMidnight() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// The old design reseeded from the clock's seconds, which gives every reseed
// within one second the same seed. Seeds here come from the nanoseconds of
// the steady clock mixed with a counter, so successive reseeds always differ.
uint32_t nextRandomSeed() {
    uint64_t k = seedCounter++;
    if (seedFixed) return static_cast<uint32_t>(splitmix64(seedBase + k) >> 32);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ns = static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
    return static_cast<uint32_t>(splitmix64(ns ^ splitmix64(k)) >> 32);
}

void setSeedBase(bool fixed, uint32_t base) {
    seedFixed = fixed;
    seedBase = base;
    seedCounter = 0;
}

void startSecondTimer() {
    timerRunning = true;
    timerLastMs = platformMillis();
}

void stopSecondTimer() { timerRunning = false; }

void setSecondTimerHandler(void (*handler)()) { timerHandler = handler; }

void runSecondTimer() {
    if (timerHandler != nullptr && pollSecondTimer()) timerHandler();
}

bool secondTimerRunning() { return timerRunning; }

bool pollSecondTimer() {
    if (!timerRunning) return false;
    const long long now = platformMillis();
    if (now - timerLastMs < 1000) return false;
    // One event for a late poll, not a burst: seconds missed while a window
    // held the program are not made up.
    timerLastMs = now - timerLastMs < 2000 ? timerLastMs + 1000 : now;
    return true;
}
