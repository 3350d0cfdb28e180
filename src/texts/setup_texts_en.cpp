// SPDX-License-Identifier: MIT
// The setup texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/setup_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    nullptr,  // menuNewStore
    nullptr,  // menuRebuild
    nullptr,  // menuCr
    nullptr,  // menuContinue
    nullptr,  // menuPathSettings
    nullptr,  // menuQuit
    nullptr,  // newStoreAim
    nullptr,  // rebuildAim
    nullptr,  // crAim
    nullptr,  // loadingData
    nullptr,  // continuePrompt
    nullptr,  // pathSettingsPrompt
    nullptr,  // locationPrompt
    nullptr,  // cityLocation
    nullptr,  // stationLocation
    nullptr,  // roadsideLocation
    nullptr,  // cityStoreName
    nullptr,  // stationStoreName
    nullptr,  // roadsideStoreName
    nullptr,  // storeNamePrompt
    nullptr,  // storeFilesPrompt
    nullptr,  // storeFilesStore
    nullptr,  // storeFilesNoSave
    nullptr,  // storeFilesUnreadable
    nullptr,  // storeFilesFiles
    nullptr,  // storeFilesMoreFiles
    nullptr,  // storeFilesQuestion
    nullptr,  // holidayPrompt
    nullptr,  // weeklyHoliday
    nullptr,  // managerPrompt
    nullptr,  // managerPromptSecondLine
    nullptr,  // changedSavePrompt
    nullptr,  // changedSaveLine
    nullptr,  // changedSaveQuestion
    nullptr,  // recoveryBesideSave
    nullptr,  // recoveryOnly
    nullptr,  // backupBesideSave
    nullptr,  // recoveryHint
    nullptr,  // unsavedRecoveryHint
};
static_assert(std::size(kEnglish) == static_cast<size_t>(SetupText::count), "one text per key");

// A frame with no lines is still the Japanese one.
const Frame kEnglishFrames[] = {
    {},  // titlePanel
    {},  // titlePanelRevised
    {},  // loadingWindow
    {},  // continueWindow
    {},  // pathSettingsWindow
    {},  // locationWindow
    {},  // storeNameWindow
    {},  // fileQuestionWindow
    {},  // holidayWindow
    {},  // managerWindow
};
static_assert(std::size(kEnglishFrames) == static_cast<size_t>(SetupFrame::count), "one frame per key");

}  // namespace

const char* englishText(SetupText id) { return kEnglish[static_cast<size_t>(id)]; }

const Frame* englishFrame(SetupFrame id) {
    const Frame& f = kEnglishFrames[static_cast<size_t>(id)];
    return f.lines.empty() ? nullptr : &f;
}
