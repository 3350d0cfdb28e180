// SPDX-License-Identifier: MIT
#include "game/program_reset.h"

#include "machine/clock.h"
#include "machine/files.h"
#include "machine/guide.h"
#include "machine/key_script.h"
#include "machine/keyboard.h"
#include "machine/machine_texts.h"
#include "machine/pace.h"
#include "machine/run_limits.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "rules/draw_hooks.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "texts/guide_texts.h"
#include "texts/system_texts.h"

namespace {

// The machine's own few texts, from the texts of the game.
MachineTexts gameMachineTexts() {
    MachineTexts texts;
    texts.messagePrompt = text(SystemText::messagePrompt);
    texts.messageGuideScreen = kGuideMessage;
    texts.messageGuideKeys = guideKeys(kGuideMessage);
    texts.messageGuideHint = guideHint(kGuideMessage);
    texts.pathCharacterRefused = refusalText(kRefusePathCharacter);
    texts.screenshotSaved = noticeText(kNoticeScreenshot);
    texts.screenshotFailed = text(SystemText::screenshotFailed);
    texts.cannotOpen = text(SystemText::cannotOpen);
    texts.cannotRead = text(SystemText::cannotRead);
    texts.cannotWrite = text(SystemText::cannotWrite);
    texts.cannotSeek = text(SystemText::cannotSeek);
    texts.lengthUnknown = text(SystemText::lengthUnknown);
    texts.cannotMakeFolder = text(SystemText::cannotMakeFolder);
    texts.cannotRemove = text(SystemText::cannotRemove);
    texts.lineTooLong = text(SystemText::lineTooLong);
    texts.notRegularFile = text(SystemText::notRegularFile);
    texts.symbolicLink = text(SystemText::symbolicLink);
    texts.storeBeingSaved = text(SystemText::storeBeingSaved);
    const SystemText paces[kPaceCount] = {SystemText::paceQuarter,   SystemText::paceHalf,       SystemText::paceNormal,
                                          SystemText::paceTwice,     SystemText::paceFourTimes,  SystemText::paceEightTimes,
                                          SystemText::paceFastest};
    for (int k = 0; k < kPaceCount; ++k) texts.paceNames[static_cast<size_t>(k)] = text(paces[k]);
    texts.pausedPace = text(SystemText::pausedPace);
    texts.paceKeys = text(SystemText::paceKeys);
    return texts;
}

}  // namespace

void resetProgram() {
    resetGameState();
    sharedSearchBuffer.fill(0);
    setMachineTexts(gameMachineTexts());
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
    resetSound();
    resetGuide();
    resetPace();
}
