// SPDX-License-Identifier: MIT
#include "game/day_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "../support/hall_layout.h"
#include "../support/rules_fixture.h"
#include "game/program_reset.h"
#include "machine/backend.h"
#include "machine/keyboard.h"
#include "machine/pace.h"
#include "machine/screen.h"
#include "rules/draw_hooks.h"
#include "rules/game_state.h"
#include "rules/machine_play.h"
#include "rules/run_settings.h"
#include "screens/guide.h"
#include "screens/hall_display.h"

namespace {

// Machine pictures with a lamp inside a colour-8 outline, so that painting
// a lamp fills only the lamp.
void setMachinePictures() {
    std::vector<uint8_t> pixels(40 * 74, 1);
    for (int y = 10; y <= 18; ++y)
        for (int x = 9; x <= 17; ++x) pixels[y * 40 + x] = (y == 10 || y == 18 || x == 9 || x == 17) ? 8 : 6;
    const std::vector<int16_t> block = makeImageBlock(40, 74, pixels);
    for (auto& image : game.machineImage) std::copy(block.begin(), block.end(), image.begin());
}

// The small running store (setUpSmallStore), played through the day loop
// with the hall shown.
class BusinessDay : public testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        test_support::setUpSmallStore();
        setMachinePictures();
        redrawHall();
        seedRandom(2024);
    }
};

}  // namespace

// The day start of the day loop: the simulation's, then the day's keys and
// its guide; the end of the day switches the pace's day off again.
TEST_F(BusinessDay, TheDayLoopTakesTheDaysKeysFromItsStartToItsEnd) {
    runDayStart();
    EXPECT_EQ(game.clockMinutes, 600);
    EXPECT_TRUE(dayKeyEventsOn());
    EXPECT_TRUE(dayUnderWay());
    EXPECT_EQ(shownGuide(), kGuideDay);
    game.closingMinutes.fill(620);
    runBusinessDay();
    EXPECT_EQ(game.clockMinutes, 620);
    EXPECT_FALSE(dayUnderWay());
}

TEST_F(BusinessDay, FullDayRunsToClosing) {
    runDayStart();
    runBusinessDay();
    setDayKeyEvents(false);
    EXPECT_EQ(game.clockMinutes, 1320);
    EXPECT_EQ(readRow(3).substr(21, 5), "22:00");
    int64_t lent = 0;
    for (int s = 0; s < kSlotCount; ++s) {
        ASSERT_GE(game.slotOccupant[s], 0);
        ASSERT_LE(game.slotOccupant[s], 8);
        ASSERT_GE(game.slotLamp[s], 0);
        ASSERT_LE(game.slotLamp[s], 1);  // type 1 never lights 確変
        ASSERT_EQ(game.slotKakuhenCount[s], 0);
        if (game.slotOccupant[s] == 0) {
            ASSERT_EQ(game.slotBoxBalls[s], 0);
        }
        ASSERT_EQ(game.slotDailyBallsIn[s][0] % 125, 0);
        lent += game.slotDailyBallsIn[s][0];
    }
    EXPECT_GT(lent, 0);
    for (int i = 0; i < kIslandCount; ++i) {
        EXPECT_GT(game.islandCustomerSteps[i], 0);
        EXPECT_LE(game.islandCustomerSteps[i], 72 * 15);
    }
    // The processing order of the last step was a permutation.
    std::vector<int16_t> order(game.processOrder.begin(), game.processOrder.end());
    std::sort(order.begin(), order.end());
    for (int k = 0; k < kSlotCount; ++k) {
        ASSERT_EQ(order[k], k);
    }
}

// The player's pace sets the wait after each of the day's 72 steps, from
// four times the set wait down to none; the set wait itself is the 1x pace.
TEST_F(BusinessDay, ThePlayersPaceSetsTheWaitAfterEachStep) {
    runSettings.stepMs = 120;
    const struct {
        int pace;
        long long stepMs;
    } cases[] = {{0, 480}, {1, 240}, {kNormalPace, 120}, {3, 60}, {5, 15}, {kFastestPace, 0}};
    for (const auto& c : cases) {
        setPaceIndex(c.pace);
        runDayStart();
        EXPECT_TRUE(dayUnderWay());
        const long long start = backendMillis();
        runBusinessDay();
        EXPECT_EQ(backendMillis() - start, 72 * c.stepMs) << "pace " << c.pace;
        EXPECT_EQ(game.clockMinutes, 1320);
        EXPECT_FALSE(dayUnderWay());
    }
    setDayKeyEvents(false);
}

// A paused day waits after its step with the clock standing until the
// player resumes it (here the backend's fifth wait), then runs to its end.
int pausedWaits = 0;
int clockWhilePaused = -1;
void waitAndResumeAtTheFifth(int ms) {
    if (pacePaused()) {
        ++pausedWaits;
        clockWhilePaused = game.clockMinutes;
        if (pausedWaits == 5) setPacePaused(false);
    }
    headlessBackend.pause(ms);
}

TEST_F(BusinessDay, APausedDayWaitsUntilResumed) {
    pausedWaits = 0;
    Backend resuming = headlessBackend;
    resuming.pause = waitAndResumeAtTheFifth;
    {
        setActiveBackend(resuming);
        struct Restore {
            ~Restore() { setActiveBackend(headlessBackend); }
        } restore;
        runDayStart();
        setPacePaused(true);
        runBusinessDay();
    }
    EXPECT_EQ(pausedWaits, 5);
    EXPECT_EQ(clockWhilePaused, 610);  // after the first step
    EXPECT_EQ(game.clockMinutes, 1320);
    setDayKeyEvents(false);
}

// A window, as the day sees it: no headless backend, its events taken at
// each look; at the tenth look the player has typed a cursor key.
int windowLooks = 0;
void lookAtWindow(int waitMs) {
    if (++windowLooks == 10) pushKey(kKeyRight);
    headlessBackend.pump(waitMs);
}

// At the fastest pace a window is looked at once in each of the day's 72
// steps, not after each slot; the key typed meanwhile is taken at the next
// step's look, and the day plays as it does headless.
TEST_F(BusinessDay, AWindowIsLookedAtOnceAStepAndTheDayPlaysAsHeadless) {
    setPaceIndex(kFastestPace);
    const GameState start = game;
    auto runDay = [] {
        seedRandom(77);
        runDayStart();
        runBusinessDay();
        setDayKeyEvents(false);
        return std::make_tuple(game.slotDailyBallsIn, game.slotDailyBallsOut, game.slotOccupant,
                               game.islandCustomerSteps, game.processOrder);
    };
    const auto headless = runDay();
    const int headlessColumn = game.cursorColumn;
    game = start;
    windowLooks = 0;
    Backend window = headlessBackend;
    window.headless = false;
    window.pump = lookAtWindow;
    setActiveBackend(window);
    const auto inWindow = runDay();
    setActiveBackend(headlessBackend);
    EXPECT_EQ(windowLooks, 72 + 1);  // and once more at once after the key, which finds nothing
    EXPECT_EQ(inWindow, headless);
    EXPECT_EQ(game.cursorColumn, headlessColumn + 1);
    setPaceIndex(kNormalPace);
}

TEST_F(BusinessDay, SameSeedSameDay) {
    auto runDay = [] {
        seedRandom(77);
        runDayStart();
        runBusinessDay();
        setDayKeyEvents(false);
        return std::make_tuple(game.slotDailyBallsIn, game.slotDailyBallsOut, game.slotOccupant,
                               game.islandCustomerSteps);
    };
    const GameState start = game;
    const auto first = runDay();
    game = start;
    EXPECT_EQ(runDay(), first);
}

// A day whose draws come straight from the source (the processing order,
// the spins) plays exactly as the same draws queued and taken one at a time:
// the same order of the last step, seats, balls, lamps and page, and the same
// number of draws; with the machine states shown and without.
TEST_F(BusinessDay, ADayFromTheSourcePlaysAsItsDrawsQueued) {
    for (int16_t shown : {int16_t{1}, int16_t{0}}) {
        SCOPED_TRACE(testing::Message() << "machine states shown " << shown);
        game.showMachineStates = shown;
        redrawHall();
        const GameState start = game;
        auto runDay = [&] {
            runDayStart();
            runBusinessDay();
            setDayKeyEvents(false);
        };
        seedRandom(99);
        const RandomState random = randomState;
        const uint64_t before = drawHooks.drawCount;
        runDay();
        const uint64_t draws = drawHooks.drawCount - before;
        const GameState fromSource = game;
        std::vector<uint8_t> page(&screen.pages[game.displayPage][0][0],
                                  &screen.pages[game.displayPage][0][0] + kScreenWidth * kScreenHeight);

        game = start;
        redrawHall();
        randomState = random;
        std::vector<float> queued(draws);
        for (float& value : queued) value = rnd();
        forceDraws(queued);
        runDay();
        EXPECT_EQ(forcedDrawsRemaining(), 0);
        forceDraws({});
        EXPECT_EQ(game.processOrder, fromSource.processOrder);
        EXPECT_EQ(game.slotPicked, fromSource.slotPicked);
        EXPECT_EQ(game.slotOccupant, fromSource.slotOccupant);
        EXPECT_EQ(game.slotDailyBallsIn, fromSource.slotDailyBallsIn);
        EXPECT_EQ(game.slotDailyBallsOut, fromSource.slotDailyBallsOut);
        EXPECT_EQ(game.slotLamp, fromSource.slotLamp);
        EXPECT_EQ(game.slotJackpotsToday, fromSource.slotJackpotsToday);
        EXPECT_EQ(game.islandCustomerSteps, fromSource.islandCustomerSteps);
        EXPECT_TRUE(std::equal(page.begin(), page.end(), &screen.pages[game.displayPage][0][0]));
        EXPECT_GT(draws, shown == 1 ? 72u * 180u : 1000u);
        game = start;
    }
}

// The kind of a new customer at the edges of its draw: INT(RND * 4 + 1) on
// a new-opening day, INT(RND * 10) by the weekday's table otherwise; the
// largest value the source returns gives kind 4, never 5.
