// SPDX-License-Identifier: MIT
// The texts of the setup screens: the title panel and its menu, the stories'
// aims, the loading window, the choice of a saved store to go on with, the
// settings of the game's folders and files, and the dialogs that set up a
// new store (location, name, closing day, manager).
#pragma once

#include <vector>

#include "texts/frame.h"

enum class SetupText {
    // the title menu's entries, in the menu's order (the three stories first)
    menuNewStore,
    menuRebuild,
    menuCr,
    menuContinue,
    menuPathSettings,
    menuQuit,
    // what each story asks of the player, one guide line each
    newStoreAim,
    rebuildAim,
    crAim,
    newStoreEquippedAim,  // the new store's aim once every island has machines
    loadingData,     // in the loading window while the data file is read
    continuePrompt,  // over the saved store's name
    pathSettingsPrompt,
    locationPrompt,
    // the location types, each 14 columns wide, in the order of their codes
    cityLocation,
    stationLocation,
    roadsideLocation,
    // the default store name of each location type
    cityStoreName,
    stationStoreName,
    roadsideStoreName,
    storeNamePrompt,
    // the window when files of the new store's name are there already
    storeFilesPrompt,
    storeFilesStore,       // {1}: the store the save holds, or one of the next two
    storeFilesNoSave,      // only a report file is there
    storeFilesUnreadable,  // the save file there cannot be read as a save
    storeFilesFiles,       // {1}: the files' names, two at most
    storeFilesMoreFiles,   // {1}: the next two, under them
    storeFilesQuestion,
    holidayPrompt,
    weeklyHoliday,  // {1}: the weekday's name
    managerPrompt,  // on two lines
    managerPromptSecondLine,
    // the question before a save changed outside the game is loaded
    changedSavePrompt,
    changedSaveLine,  // {1}: the line of the fault
    changedSaveQuestion,
    // the files beside a save that the continue window offers
    recoveryBesideSave,
    recoveryOnly,
    backupBesideSave,
    recoveryHint,         // line 1 of the guide for a save with a recovery file
    unsavedRecoveryHint,  // for a store that was never saved, only its recovery file
    // the preview of the store under the continue window's cursor
    previewFunds,          // {1}: the funds in yen
    previewOriginalRules,  // after the story's name
    previewRevisedRules,
    previewUnreadable,  // the save is damaged or cannot be opened
    count
};

const char* text(SetupText id);

enum class SetupFrame {
    titlePanel,         // the version and the menu's box
    titlePanelRevised,  // the same, naming the revised rules under the version
    loadingWindow,
    continueWindow,      // a saved store's name in its box, one store at a time
    pathSettingsWindow,  // the four settings' labels and fields
    locationWindow,
    storeNameWindow,
    fileQuestionWindow,  // a question about a store's files: those of the name taken, a save changed outside the game
    holidayWindow,
    managerWindow,  // beside the manager's picture
    count
};

const Frame& frame(SetupFrame id);
std::vector<NamedFrame> setupFrames();

// The name of location type k and the default name of a store there (0 ...
// 2); empty for another k.
const char* locationName(int k);
const char* defaultStoreName(int k);

// The name of weekday d (0 Monday ... 6 Sunday) in the closing day's
// dialog: in Japanese the game state's name, given as stateName.
const char* closingDayName(int d, const char* stateName);

// The tables of the languages (setup_texts_ja.cpp, setup_texts_en.cpp); the
// English one gives nullptr for a text it lacks.
const char* japaneseText(SetupText id);
const char* englishText(SetupText id);
const Frame& japaneseFrame(SetupFrame id);
const Frame* englishFrame(SetupFrame id);
const char* englishWeekdayName(int d);  // "" for another d
