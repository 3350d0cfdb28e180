// SPDX-License-Identifier: MIT
#include "screens/language_choice.h"

#include "machine/pace.h"
#include "texts/guide_texts.h"
#include "texts/system_texts.h"

// Looks up the machine layer's own texts one by one in the tables of the language in use and hands
// them over as one MachineTexts value. useLanguage switches the tables first, since the lookups
// here read the current language; a set built before the switch would hold the previous language's
// strings. Setting the pace index again to its own value comes last, once the new pace names are
// in place.
MachineTexts machineTextsInUse() {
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
    // The position in this list is the pace index: the loop stores entry k as paceNames[k], so the
    // order has to match the pace numbering.
    const SystemText paces[kPaceCount] = {SystemText::paceQuarter,   SystemText::paceHalf,       SystemText::paceNormal,
                                          SystemText::paceTwice,     SystemText::paceFourTimes,  SystemText::paceEightTimes,
                                          SystemText::paceFastest};
    for (int k = 0; k < kPaceCount; ++k) texts.paceNames[static_cast<size_t>(k)] = text(paces[k]);
    texts.pausedPace = text(SystemText::pausedPace);
    texts.paceKeys = text(SystemText::paceKeys);
    return texts;
}

void useLanguage(Language language) {
    setTextLanguage(language);
    setMachineTexts(machineTextsInUse());
    // The pace on the guide bar, in the language now in use.
    setPaceIndex(paceIndex());
}
