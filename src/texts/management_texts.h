// SPDX-License-Identifier: MIT
// The texts of the management phase: the menu and its windows (business
// format, play settings, music) and the quit question.
#pragma once

#include <vector>

#include "texts/frame.h"

enum class ManagementText {
    unsavedPrompt,       // the quit question with unsaved days
    saveAndQuit,
    quitUnsaved,
    goBack,
    dayPrompt,           // the quit question during a business day
    goOnWithDay,
    // The menu's entries, each padded to the menu's width.
    menuBusinessFormat,
    menuReports,
    menuMusic,
    menuSave,
    menuNewMachines,
    menuAlteredRom,      // in place of menuNewMachines while a ROM is offered
    menuContinueBusiness,
    menuEndProgram,
    // line 1 of the guide with the cursor on the altered ROM: why, and the
    // closing day from which new machines come again ({1} month, {2} day,
    // {3} weekday)
    romOfferReason,
    // The business format's row names, highlighted over the frame's.
    exchangeRateLabel,
    firstNewDayLabel,    // the first day after new machines came in
    secondNewDayLabel,
    thirdNewDayLabel,
    weekdayLabel,
    holidayLabel,        // Sundays and public holidays
    exchangeRateValue,   // a format pattern: the rate in yen, one decimal
    // The play settings' row names and their values.
    playModeLabel,
    manualPlay,
    automaticPlay,
    semiAutomaticPlay,
    machineStatesLabel,  // whether the hall shows each machine's state
    machineStatesHidden,
    machineStatesShown,
    autoReportsLabel,    // whether diagnosis reports are written unasked
    autoReportsNever,
    autoReportsDaily,
    autoReportsWeekly,
    // The music window.
    musicTabHint,
    musicReturnHint,
    noMusic,             // the choice of no file
    count
};

const char* text(ManagementText id);

enum class ManagementFrame {
    businessFormat,
    playSettings,
    musicChoice,
    count
};

const Frame& frame(ManagementFrame id);
std::vector<NamedFrame> managementFrames();

// The tables of the languages (management_texts_ja.cpp, management_texts_en.cpp); the
// English one gives nullptr for a text it lacks.
const char* japaneseText(ManagementText id);
const char* englishText(ManagementText id);
const Frame& japaneseFrame(ManagementFrame id);
const Frame* englishFrame(ManagementFrame id);
