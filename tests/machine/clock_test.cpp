// SPDX-License-Identifier: MIT
#include "machine/clock.h"

#include <gtest/gtest.h>

#include "machine/keyboard.h"
#include "machine/machine.h"

namespace {

TEST(SecondTimer, FiresOncePerElapsedSecondOfPlatformTime) {
    // Headless: waiting advances the virtual clock.
    startSecondTimer();
    EXPECT_TRUE(secondTimerRunning());
    EXPECT_FALSE(pollSecondTimer());
    pauseMs(999);
    EXPECT_FALSE(pollSecondTimer());
    pauseMs(1);
    EXPECT_TRUE(pollSecondTimer());
    EXPECT_FALSE(pollSecondTimer());
    pauseMs(1500);  // a poll up to a second late still keeps the beat
    EXPECT_TRUE(pollSecondTimer());
    EXPECT_FALSE(pollSecondTimer());
    pauseMs(500);
    EXPECT_TRUE(pollSecondTimer());
    pauseMs(3500);  // seconds missed while the program was held are not made up
    EXPECT_TRUE(pollSecondTimer());
    EXPECT_FALSE(pollSecondTimer());
    pauseMs(999);
    EXPECT_FALSE(pollSecondTimer());
    pauseMs(1);
    EXPECT_TRUE(pollSecondTimer());
    stopSecondTimer();
    pauseMs(5000);
    EXPECT_FALSE(pollSecondTimer());
}

// secondTimerDue answers what the next run of the handler would do, and
// takes nothing: the business day asks it before it skips polls.
void noMusic() {}
TEST(SecondTimer, DueTellsWhetherTheHandlerWouldRunWithoutTakingTheSecond) {
    setSecondTimerHandler(noMusic);
    startSecondTimer();
    for (int ms : {0, 999, 1, 0, 1500, 0, 500, 3500, 0}) {
        pauseMs(ms);
        const bool due = secondTimerDue();
        EXPECT_EQ(secondTimerDue(), due) << "after " << ms << " ms";
        EXPECT_EQ(pollSecondTimer(), due) << "after " << ms << " ms";
    }
    pauseMs(1000);
    setSecondTimerHandler(nullptr);
    EXPECT_FALSE(secondTimerDue());  // nothing would run
    setSecondTimerHandler(noMusic);
    EXPECT_TRUE(secondTimerDue());
    stopSecondTimer();
    EXPECT_FALSE(secondTimerDue());
    setSecondTimerHandler(nullptr);
}

}  // namespace

namespace {

int handlerRuns = 0;
void countRun() { ++handlerRuns; }

}  // namespace

// The music's timer keeps running while a window waits for a key: every key
// read runs its handler when a second has passed, and only then.
TEST(SecondTimer, KeyReadsRunTheHandlerOncePerSecond) {
    resetKeyboard();
    handlerRuns = 0;
    setSecondTimerHandler(countRun);
    startSecondTimer();
    pushKey("a");
    readKey();
    EXPECT_EQ(handlerRuns, 0);
    pauseMs(1000);
    pushKey("b");
    readKey();
    pushKey("c");
    readKey();
    EXPECT_EQ(handlerRuns, 1);
    stopSecondTimer();
    pauseMs(1000);
    pushKey("d");
    readKey();
    EXPECT_EQ(handlerRuns, 1);
    setSecondTimerHandler(nullptr);
}
