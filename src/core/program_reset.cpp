/*
 * Puts the program back to its start state by calling each module's own reset in a fixed sequence;
 * it keeps no state itself and stops the timer before clearing its handler.
 */
#include "core/program_reset.h"

#include "core/draw_hooks.h"
#include "core/game_state.h"
#include "core/random.h"
#include "ui/clock.h"
#include "ui/guide.h"
#include "ui/key_script.h"
#include "ui/pace.h"
#include "ui/keyboard.h"
#include "ui/run_limits.h"
#include "ui/screen.h"
#include "ui/sound.h"

void resetProgram() {
    resetGameState();

    resetRandomSource();
    setSeedBase(false, 0);
    resetDrawHooks();

    stopSecondTimer();
    setSecondTimerHandler(nullptr);

    setDayLimit(-1);
    clearKeyScript();

    resetScreen();
    resetKeyboard();
    resetSound();
    resetGuide();
    resetPace();
}
