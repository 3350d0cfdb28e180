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

namespace {

// Everything of a store's run: what resetProgram resets but the run's inputs.
void resetStoreModules() {
    resetGameState();
    sharedSearchBuffer.fill(0);
    setMachineTexts(machineTextsInUse());
    setGameFolder("");

    resetRandomSource();
    resetDrawHooks();

    stopSecondTimer();
    setSecondTimerHandler(nullptr);

    resetScreen();
    resetKeyboard();
    // Set after resetKeyboard, so that the keyboard's reset cannot undo it.
    setHelpHandler(showHelpWindow);
    resetSound();
    resetGuide();
    resetPace();
}

}  // namespace

void resetProgram() {
    // These three belong to the run, not to a store: they stay out of resetStoreModules so that
    // resetForNewStore leaves the seeds, the day limit and the key script as they are.
    setSeedBase(false, 0);
    setDayLimit(-1);
    clearKeyScript();
    resetStoreModules();
}

void resetForNewStore() {
    // Read before the reset, because resetStoreModules also resets the sound, the guide and the
    // pace; the setters below put the three values back afterwards. A further player's choice to
    // be kept needs the same pair of steps.
    const bool muted = soundMuted();
    const bool guideShown = guideBarShown();
    const int pace = paceIndex();
    resetStoreModules();
    setSoundMuted(muted);
    setGuideBarShown(guideShown);
    setPaceIndex(pace);
}

void startInLanguage(bool english) { useLanguage(english ? Language::english : Language::japanese); }
