// SPDX-License-Identifier: MIT
// The hooks of the day's draws (dayRnd in machine_play.h), for tests and the
// benchmark: a test queues values that the draws hand out before the random
// source, and every draw is counted, so that a benchmark knows how many a day
// needs. The game itself never queues values.
#pragma once

#include <cstdint>
#include <vector>

struct DrawHooks {
    const float* forcedNext = nullptr;  // the next queued value
    int forcedLeft = 0;                 // queued values not yet handed out
    uint64_t drawCount = 0;             // draws so far
};

// Read by the inline draw on every call: one flag and one counter.
extern DrawHooks drawHooks;

// The next draws come from values, in order (copied); then rnd() again.
void forceDraws(const std::vector<float>& values);
// Forced draws not yet used.
int forcedDrawsRemaining();
// No queued values, the count at 0.
void resetDrawHooks();
