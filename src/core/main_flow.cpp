#include "core/main_flow.h"

#include "core/business_day.h"
#include "core/calendar.h"
#include "core/end_of_day.h"
#include "core/game_state.h"
#include "core/machine_play.h"
#include "core/quit_question.h"
#include "core/random.h"
#include "machines/model_file.h"
#include "management/background_music.h"
#include "management/management_menu.h"
#include "setup/title_menu.h"
#include "storage/store_file.h"
#include "ui/hall_display.h"
#include "ui/keyboard.h"
#include "ui/run_limits.h"
#include "ui/screen.h"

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

void clearHallText() {
    setTextWindow(5, 25);
    clearTextWindow();
    setTextWindow();
}

void prepareBusinessDay() {
    reseedRandom();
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

}  // namespace

void prepareStore() {
    buildModelIndex();
    buildStoreFileNames();  // pads storeName to 24 bytes first
    clearTextScreen();
    setPalette(0, game.backgroundColour);
}

void runDayCycle() {
    morningReset();
    runManagement();  // skipped in the automatic play modes while funds are positive
    showHallWithCursor();
    clearHallText();
    countDateAdvance();  // with --days=N the run ends here, before advance N + 1
    advanceDate();
    game.storeUnsaved = true;  // the save file, if any, holds an earlier day
    if (game.dayType == kClosedDay) {
        // The next menu offers a machine replacement instead of a ROM.
        game.romOffer = kNoRom;
        // In half-automatic play the music stops here, to start again from
        // its first line on the next business day.
        if (game.playMode == kSemiAutomaticPlay) stopMusic();
        return;
    }
    prepareBusinessDay();
    game.dayInProgress = true;
    runDayStart();
    runBusinessDay();
    game.dayInProgress = false;
    runEndOfDay();
}

void runGame() {
    // Closing the window asks first when days would be lost.
    setCloseHandler(answerCloseRequest);
    // The screen model has no function-key guide line: all 25 rows are text.
    runOpening();
    prepareStore();
    for (;;) runDayCycle();
}
