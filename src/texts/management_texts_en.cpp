// SPDX-License-Identifier: MIT
// The management texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/management_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    "There are unsaved days",  // unsavedPrompt
    "Save and quit",  // saveAndQuit
    "Quit without saving",  // quitUnsaved
    "Go back",  // goBack
    "The day under way cannot be saved\nUnsaved days before it are lost",  // dayPrompt
    "Go on with the day",  // goOnWithDay
    "Business format ",  // menuBusinessFormat
    "Diagnosis report",  // menuReports
    "Background music",  // menuMusic
    "Save data       ",  // menuSave
    "New machines    ",  // menuNewMachines
    "Buy altered ROM ",  // menuAlteredRom
    "Open for the day",  // menuContinueBusiness
    "Quit the game   ",  // menuEndProgram
    "After a business day only altered ROMs: new machines from closing day {3} {2} {1}",  // romOfferReason
    "Exch. rate",  // exchangeRateLabel
    "New open 1st",  // firstNewDayLabel
    "New open 2nd",  // secondNewDayLabel
    "New open 3rd",  // thirdNewDayLabel
    "Weekday",  // weekdayLabel
    "Sun/holiday",  // holidayLabel
    "#.# yen",  // exchangeRateValue
    "Play mode",  // playModeLabel
    "Manual",  // manualPlay
    " Auto ",  // automaticPlay
    " Semi ",  // semiAutomaticPlay
    "Machine states",  // machineStatesLabel
    "Hidden",  // machineStatesHidden
    "Shown ",  // machineStatesShown
    "Auto diagnosis reports",  // autoReportsLabel
    "Never ",  // autoReportsNever
    "Daily ",  // autoReportsDaily
    "Weekly",  // autoReportsWeekly
    "TAB: next music file",  // musicTabHint
    "Return: confirm",  // musicReturnHint
    "No music    ",  // noMusic
};
static_assert(std::size(kEnglish) == static_cast<size_t>(ManagementText::count), "one text per key");

// A frame with no lines is still the Japanese one.
const Frame kEnglishFrames[] = {
    {9, 25,
     {
         "┌──────────────┐",
         "│Exch. rate                  │",
         "│(margin 2.8 yen per 100 yen)│",
         "│New open 1st       to       │",
         "│New open 2nd       to       │",
         "│New open 3rd       to       │",
         "│Weekday            to       │",
         "│Sun/holiday        to       │",
         "└──────────────┘",
     }},
    {11, 23,
     {
         "┌────────────────┐",
         "│Play mode              [      ] │",
         "│Machine states         [      ] │",
         "│Auto diagnosis reports [      ] │",
         "└────────────────┘",
     }},
    {},  // musicChoice: the Japanese frame holds no text
};
static_assert(std::size(kEnglishFrames) == static_cast<size_t>(ManagementFrame::count), "one frame per key");

}  // namespace

const char* englishText(ManagementText id) { return kEnglish[static_cast<size_t>(id)]; }

const Frame* englishFrame(ManagementFrame id) {
    const Frame& f = kEnglishFrames[static_cast<size_t>(id)];
    return f.lines.empty() ? nullptr : &f;
}
