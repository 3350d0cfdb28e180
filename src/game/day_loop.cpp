// SPDX-License-Identifier: MIT
#include "game/day_loop.h"

#include "machine/clock.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/pace.h"
#include "rules/business_day.h"
#include "rules/run_settings.h"
#include "screens/background_music.h"
#include "screens/guide.h"
#include "screens/hall_cursor.h"
#include "screens/hall_display.h"

namespace {

// How often a paused day looks at its keys.
constexpr int kPausedPollMs = 16;

// The set pace of the day under way (runSettings.stepMs at its start).
int dayStepMs = 0;

// Events between two slots: the cursor keys and the Help key (the hall
// cursor and the play settings), and the music timer. Quiet once the input
// is and the music's second is not due.
void takeDayEvents() {
    if (dayKeyEventsOn()) {
        for (KeyCode key = pollDayKey(); !key.empty(); key = pollDayKey()) {
            handleDayKey(key);
        }
    }
    runSecondTimer();
}

// Headless, the polls stop for the step once the input is quiet. A window
// is looked at once a step, after its first slot: what comes later (a key
// typed, a close) waits for the next step, a fraction of a frame away at the
// fastest pace, where looking after every slot cost a quarter of the day's
// time. A key script's keys land where they land headless: the first poll
// takes every cursor key that waits.
bool takeEventsBetweenSlots() {
    takeDayEvents();
    return (dayInputQuiet() || !platformHeadless()) && !secondTimerDue();
}

// The wait after a step: the player's pace (machine/pace.h) applied to the
// set one; while the day is paused the hall keys and the music go on.
void waitAfterStep(int stepMs) {
    while (pacePaused() && !closeRequested()) {
        pauseMs(kPausedPollMs);
        takeDayEvents();
    }
    const int ms = pacedStepMs(stepMs);
    if (ms > 0) pauseMs(ms);
}

void endStep() {
    showStatus({.clock = StatusClock::time});
    waitAfterStep(dayStepMs);
}

// The hall view's hooks into the day.
const DayHooks kHallDayHooks = {drawSlot, takeEventsBetweenSlots, endStep};

}  // namespace

void runDayStart() {
    startBusinessDay();
    showStatus({.clock = StatusClock::nameAndDate});
    showGuide(kGuideDay, hallHint(true));
    setDayKeyEvents(true);
    setDayUnderWay(true);
    startMusic();
}

void runBusinessDay() {
    dayStepMs = runSettings.stepMs;
    simulateBusinessDay(kHallDayHooks);
    setDayUnderWay(false);
}
