// SPDX-License-Identifier: MIT
#include "game/main_flow.h"

#include <cstdio>

#include "game/day_loop.h"
#include "game/end_of_day.h"
#include "machine/charset.h"
#include "machine/clock.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/run_limits.h"
#include "machine/screen.h"
#include "rules/calendar.h"
#include "rules/game_state.h"
#include "rules/machine_play.h"
#include "rules/random.h"
#include "game/program_reset.h"
#include "rules/store_life.h"
#include "screens/background_music.h"
#include "screens/closing_window.h"
#include "screens/guide.h"
#include "screens/hall_display.h"
#include "screens/management_menu.h"
#include "screens/quit_question.h"
#include "screens/title_menu.h"
#include "storage/model_file.h"
#include "storage/store_file.h"

namespace {

void morningReset() {
    game.slotKakuhenCount.fill(0);
    game.slotOccupant.fill(0);
    game.slotLamp.fill(0);
}

void showHallWithCursor() {
    redrawHall();
    const int slot = game.currentSlot;
    putImage(game.slotX[slot], game.slotY[slot] - 6, game.cursorImage.data(), kCursorImageWords);
}

void prepareBusinessDay() {
    reseedRandom(seedClockNanoseconds());
    game.romOffer = static_cast<int16_t>(kKantoRom + drawBelow(dayRnd(), 2));  // INT(RND * 2 + 1)
    game.crBoughtFlag = 0;
    game.dayBallsPaidOut = 0;
    game.dayBallsLent = 0;
    game.slotBoxBalls.fill(0);
    game.slotJackpotsToday.fill(0);
    game.islandJackpotsTotal.fill(0);
    game.slotLamp.fill(0);
    game.slotShownOccupant.fill(0);
    game.islandCustomerSteps.fill(0);
}

// A signal's end keeps the days that are not saved in a recovery file
// beside the save (a window run only: a headless run has no handler).
void keepUnsavedDays(int) {
    if (writeRecoveryFile())
        std::fprintf(stderr, "nebo: %s: the days not saved are kept there; continuing the store offers them\n",
                     sjisToUtf8(besideSave(game.storeFileName, kRecoveryExtension)).c_str());
}

}  // namespace

void prepareStore() {
    buildModelIndex();
    buildStoreFileNames();  // pads storeName to 24 bytes first
    clearTextScreen();
    setPalette(0, game.backgroundColour);
    // A new store counts its life from its opening; a save that holds none
    // (of an older release) from now.
    startStoreLife(game.savedFileBase.empty());
}

bool runDayCycle() {
    morningReset();
    // A store whose funds are below zero cannot go on (also one loaded so):
    // its closing window comes first, then the management phase, where only
    // saving, looking back and ending are left.
    if (game.funds < 0 && closingWindow() == ClosingChoice::newStore) return false;
    // skipped in the automatic play modes while funds are positive
    if (runManagement() == ManagementEnd::newStore) return false;
    // What a recovery file holds while the day runs. A headless run or a
    // page never writes one, and keeps its speed.
    if (recoveryPossible()) keepStoreBeforeDay();
    showHallWithCursor();
    clearHallArea();
    countDateAdvance();  // with --days=N the run ends here, before advance N + 1
    advanceDate();
    game.storeUnsaved = true;  // the save file, if any, holds an earlier day
    if (game.dayType == DayType::closed) {
        // The next menu offers a machine replacement instead of a ROM.
        game.romOffer = kNoRom;
        // In half-automatic play the music stops here, to start again from
        // its first line on the next business day.
        if (game.playMode == PlayMode::semiAutomatic) stopMusic();
        return true;
    }
    prepareBusinessDay();
    game.dayInProgress = true;
    runDayStart();
    runBusinessDay();
    game.dayInProgress = false;
    runEndOfDay();
    // The player's choice in the settings file: never a day lost.
    if (autosaveOn() && saveStore()) showGuideNotice(kNoticeSaved, game.storeFileName);
    return true;
}

void runGame() {
    for (;;) {
        // Closing the window asks first when days would be lost.
        setCloseHandler(answerCloseRequest);
        setEndHandler(keepUnsavedDays);
        // The screen model has no function-key guide line: all 25 rows are text.
        runOpening();
        prepareStore();
        while (runDayCycle()) {
        }
        // A failed store was left for a new one: the title again, from the
        // program's start state but for what belongs to the run.
        resetForNewStore();
    }
}
