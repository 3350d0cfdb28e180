// SPDX-License-Identifier: MIT
// The management texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/management_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    nullptr,  // unsavedPrompt
    nullptr,  // saveAndQuit
    nullptr,  // quitUnsaved
    nullptr,  // goBack
    nullptr,  // dayPrompt
    nullptr,  // goOnWithDay
    nullptr,  // menuBusinessFormat
    nullptr,  // menuReports
    nullptr,  // menuMusic
    nullptr,  // menuSave
    nullptr,  // menuNewMachines
    nullptr,  // menuAlteredRom
    nullptr,  // menuContinueBusiness
    nullptr,  // menuEndProgram
    nullptr,  // exchangeRateLabel
    nullptr,  // firstNewDayLabel
    nullptr,  // secondNewDayLabel
    nullptr,  // thirdNewDayLabel
    nullptr,  // weekdayLabel
    nullptr,  // holidayLabel
    nullptr,  // exchangeRateValue
    nullptr,  // playModeLabel
    nullptr,  // manualPlay
    nullptr,  // automaticPlay
    nullptr,  // semiAutomaticPlay
    nullptr,  // machineStatesLabel
    nullptr,  // machineStatesHidden
    nullptr,  // machineStatesShown
    nullptr,  // autoReportsLabel
    nullptr,  // autoReportsNever
    nullptr,  // autoReportsDaily
    nullptr,  // autoReportsWeekly
    nullptr,  // musicTabHint
    nullptr,  // musicReturnHint
    nullptr,  // noMusic
};
static_assert(std::size(kEnglish) == static_cast<size_t>(ManagementText::count), "one text per key");

// A frame with no lines is still the Japanese one.
const Frame kEnglishFrames[] = {
    {},  // businessFormat
    {},  // playSettings
    {},  // musicChoice
};
static_assert(std::size(kEnglishFrames) == static_cast<size_t>(ManagementFrame::count), "one frame per key");

}  // namespace

const char* englishText(ManagementText id) { return kEnglish[static_cast<size_t>(id)]; }

const Frame* englishFrame(ManagementFrame id) {
    const Frame& f = kEnglishFrames[static_cast<size_t>(id)];
    return f.lines.empty() ? nullptr : &f;
}
