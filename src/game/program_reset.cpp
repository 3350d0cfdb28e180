// SPDX-License-Identifier: MIT
#include "game/program_reset.h"

#include "machine/clock.h"
#include "machine/files.h"
#include "machine/guide.h"
#include "machine/key_script.h"
#include "machine/keyboard.h"
#include "machine/pace.h"
#include "machine/run_limits.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "rules/draw_hooks.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "screens/help_window.h"
#include "screens/language_choice.h"

void resetProgram() {
    resetGameState();
    sharedSearchBuffer.fill(0);
    setMachineTexts(machineTextsInUse());
    setGameFolder("");

    resetRandomSource();
    setSeedBase(false, 0);
    resetDrawHooks();

    stopSecondTimer();
    setSecondTimerHandler(nullptr);

    setDayLimit(-1);
    clearKeyScript();

    resetScreen();
    resetKeyboard();
    setHelpHandler(showHelpWindow);
    resetSound();
    resetGuide();
    resetPace();
}

void startInLanguage(bool english) { useLanguage(english ? Language::english : Language::japanese); }
