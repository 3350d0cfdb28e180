// SPDX-License-Identifier: MIT
// The texts of the guide bar, keyed: the keys and default line of every
// screen, the reason of every refusal and the head of every notice.
#pragma once

// The screens, each with its own keys (line 0) and default line 1.
enum GuideScreen {
    kGuideNone,
    kGuideTitleMenu,
    kGuidePathSettings,
    kGuideLocation,
    kGuideStoreName,
    kGuideStoreFiles,  // the question whether to start over files of the same name
    kGuideHoliday,
    kGuideManager,
    kGuideContinue,
    kGuideLoading,
    kGuideHall,        // the management phase's hall, machine by machine
    kGuideHallIslands, // the same, island by island
    kGuideDay,         // a business day
    kGuideMenu,
    kGuideBusinessFormat,
    kGuideRateEdit,
    kGuideHoursEdit,
    kGuideReports,
    kGuideMusic,
    kGuideNewMachine,
    kGuideModelName,   // the name of a purchase, red, open for renaming
    kGuideAlteredRom,
    kGuideMachine,
    kGuideMachineValue,
    kGuideSymbols,
    kGuidePlaySettings,
    kGuideDayResult,      // asks whether to write a diagnosis report
    kGuideDayResultAuto,  // reports are written automatically: any of Y and N
    kGuideGraphs,
    kGuideQuitQuestion,
    kGuideDayQuitQuestion,
    kGuideMessage,
    kGuideChangedSave,  // whether to load a save changed outside the game
    kGuideClosing,      // the closing window of a store whose funds went below zero
    kGuideScreenCount
};

// Why the game refused what the player asked for.
enum GuideRefusal {
    kNoRefusal = -1,
    kRefuseNotEquipped,    // continuing business with an island without machines
    kRefuseBankrupt,       // continuing business with funds below zero
    kRefuseFundsShort,     // a purchase the funds do not cover
    kRefuseCrOnly,         // a non-CR model while only CR models may come in
    kRefuseNoModels,       // no model in the new-machine data
    kRefuseRomFitted,      // an altered ROM for a machine that has one
    kRefuseEmptyIsland,    // the machine window of an island without machines
    kRefuseNoSaves,        // continuing a store with no save file
    kRefuseNoReports,      // viewing reports the store has none of
    kRefusePathCharacter,  // a comma or control character in a path setting
    kRefuseFixedItem,      // TAB on a machine item its type does not let change
    kRefuseHoursOrder,     // leaving the hours with opening not before closing
    kRefuseSymbolsOver,    // leaving the symbols with more than 100 % together
    kRefuseMenuInIslands,  // Esc for the menu while the hall goes by islands
    kRefuseNoRecovery,     // R in the continue dialog for a store without a recovery file
    kRefuseNoBackup,       // B in the continue dialog for a store without a backup
    kRefusalCount
};

// Messages that tell what was done, each followed by what it concerns.
enum GuideNotice {
    kNoticeSaved,        // the store's save file written: its name
    kNoticeScreenshot,   // a screenshot written: where
    kNoticeNoModelFile,  // the new-machine data file not found: its name
    kNoticeCount
};

// The texts (Shift-JIS) of the table.
const char* guideKeys(int guideScreen);
const char* guideHint(int guideScreen);
const char* refusalText(int refusal);
const char* noticeText(int notice);

// The tables of the languages (guide_texts_ja.cpp, guide_texts_en.cpp); the
// English ones give nullptr for a text they lack.
const char* japaneseGuideKeys(int guideScreen);
const char* japaneseGuideHint(int guideScreen);
const char* japaneseRefusalText(int refusal);
const char* japaneseNoticeText(int notice);
const char* englishGuideKeys(int guideScreen);
const char* englishGuideHint(int guideScreen);
const char* englishRefusalText(int refusal);
const char* englishNoticeText(int notice);
