// SPDX-License-Identifier: MIT
// The setup texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/setup_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    "Opening a New Hall",  // menuNewStore
    "Rebuilding a Hall",  // menuRebuild
    "CR Machines Arrive",  // menuCr
    "Continue a Store",  // menuContinue
    "Paths and File Names",  // menuPathSettings
    "Quit",  // menuQuit
    "An empty hall and 50 million yen: fill every island with machines, open, thrive",  // newStoreAim
    "A failing hall with 1 million yen: win the customers back without going broke",  // rebuildAim
    "A hall with 5 million yen: give 4 islands or more CR machines and draw a crowd",  // crAim
    "Every island has machines: the menu's Open for the day opens the store, thrive",  // newStoreEquippedAim
    "Loading data... ",  // loadingData
    "Choose the store to continue",  // continuePrompt
    "Set the paths and file names",  // pathSettingsPrompt
    "Choose the location with ↑↓",  // locationPrompt
    "City nightlife",  // cityLocation
    " Town station ",  // stationLocation
    "Suburb highway",  // roadsideLocation
    "Metropolis Hall",  // cityStoreName
    "Station Parlor",  // stationStoreName
    "Highway Palace",  // roadsideStoreName
    "Type the store's name ↑↓ half/full",  // storeNamePrompt
    "Files with this name already exist",  // storeFilesPrompt
    "Store  {1}",  // storeFilesStore
    "(no store data)",  // storeFilesNoSave
    "(unreadable)",  // storeFilesUnreadable
    "Files  {1}",  // storeFilesFiles
    "       {1}",  // storeFilesMoreFiles
    "Overwrite them and start? [Y / N]",  // storeFilesQuestion
    "Choose the closing day: ↑↓",  // holidayPrompt
    "{1}s",  // weeklyHoliday
    "Choose the character",  // managerPrompt
    "of the store's manager",  // managerPromptSecondLine
    "Data changed outside the game",  // changedSavePrompt
    "Line {1}:",  // changedSaveLine
    "Load it as it is? [Y / N]",  // changedSaveQuestion
    "R interrupted day ",  // recoveryBesideSave
    "Unsaved day only  ",  // recoveryOnly
    "B previous save ",  // backupBesideSave
    "A day was interrupted: R goes on from it (continuing from the save drops it)",  // recoveryHint
    "Interrupted before its first save: Return goes on from the interrupted day",  // unsavedRecoveryHint
    "Funds {1} yen",  // previewFunds
    "original rules",  // previewOriginalRules
    "revised rules",  // previewRevisedRules
    "This save cannot be read",  // previewUnreadable
};
static_assert(std::size(kEnglish) == static_cast<size_t>(SetupText::count), "one text per key");

// The title panel, whose line under the version names the rules.
Frame titlePanel(const char* rulesLine) {
    return {6,
            18,
            {
                "┌─────────────────────┐",
                "│             NEBO Version 3.1             │",
                rulesLine,
                "│                                          │",
                "│                                          │",
                "│ 　　　 ┌───────────┐     　 │",
                "│      　│Opening a New Hall    │      　│",
                "│      　│Rebuilding a Hall     │      　│",
                "│      　│CR Machines Arrive    │      　│",
                "│      　│Continue a Store      │      　│",
                "│      　│Paths and File Names  │      　│",
                "│      　│Quit                  │      　│",
                "│      　└───────────┘      　│",
                "│                                          │",
                "└─────────────────────┘",
            }};
}

// The frames with labels in English; a frame with no lines is the Japanese
// one (a box with nothing written in it).
const Frame kEnglishFrames[] = {
    titlePanel("│                                          │"),
    titlePanel("│              Revised Rules               │"),
    {},  // loadingWindow
    {},  // continueWindow
    {11,
     20,
     {
         "┌───────────────────┐",
         "│                                      │",
         "│                                      │",
         "│New models [                         ]│",
         "│Music      [                         ]│",
         "│Saves      [                         ]│",
         "│Reports    [                         ]│",
         "└───────────────────┘",
     }},
    {},  // locationWindow
    {},  // storeNameWindow
    {},  // fileQuestionWindow
    {},  // holidayWindow
    {},  // managerWindow
};
static_assert(std::size(kEnglishFrames) == static_cast<size_t>(SetupFrame::count), "one frame per key");

constexpr const char* kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

}  // namespace

const char* englishText(SetupText id) { return kEnglish[static_cast<size_t>(id)]; }

const Frame* englishFrame(SetupFrame id) {
    const Frame& f = kEnglishFrames[static_cast<size_t>(id)];
    return f.lines.empty() ? nullptr : &f;
}

const char* englishWeekdayName(int d) { return d >= 0 && d < static_cast<int>(std::size(kWeekdays)) ? kWeekdays[d] : ""; }
