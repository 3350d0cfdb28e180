// SPDX-License-Identifier: MIT
// The guide bar's texts in English; nullptr where a text is still the
// Japanese one.
#include "texts/guide_table.h"

namespace {

// In the order of GuideScreen.
constexpr GuideText kTexts[kGuideScreenCount] = {
    {kGuideNone, "", ""},
    {kGuideTitleMenu, "↑↓ choose  Return OK  L Japanese", "Choose a story to start a new store, or go on with a saved one"},
    {kGuidePathSettings, "↑↓ item  Return write and go back  Esc go back without writing", "Commas and control characters cannot be used"},
    {kGuideLocation, "↑↓ choose the location  Return OK  Esc back to the title", "Each location draws its customers in its own way"},
    {kGuideStoreName, "Type the name  ↑ half-width  ↓ full-width  Return OK  Esc title", "The first 8 half-width characters of the name make its file name"},
    {kGuideStoreFiles, "Y overwrite and start  N/Esc back to the name", "The old files are replaced at the new store's first save"},
    {kGuideHoliday, "↑↓ choose the day  Return OK  Esc back to the title", "The store does not open on its closing day"},
    {kGuideManager, "↑↓ choose the manager  Return OK  Esc back to the title", ""},
    {kGuideContinue, "TAB next  Return continue  R interrupted day  B previous save  Esc back", "TAB shows the saved stores one by one"},
    {kGuideLoading, "", "Reading the data"},
    {kGuideHall, "Esc menu  Return info  TAB graphs  Home islands  End spins  Space funds", ""},
    {kGuideHallIslands, "Return island info  TAB graphs  Home by machine  End spins  Space funds", ""},
    {kGuideDay, "↑↓←→ look at the machines  F1 play settings", ""},
    {kGuideMenu, "↑↓ choose  Return OK  Esc back to the hall", ""},
    {kGuideBusinessFormat, "↑↓ item  TAB change  Return/Esc back to the menu", "The exchange rate, and the opening and closing times of each kind of day"},
    {kGuideRateEdit, "↑↓ change the exchange rate  TAB/Return/Esc OK", ""},
    {kGuideHoursEdit, "↑↓ change the time  TAB opening/closing  Return/Esc OK", "The opening time comes before the closing time"},
    {kGuideReports, "↑ previous day  ↓ next day  Esc back to the menu", ""},
    {kGuideMusic, "TAB next music file  Return OK  Esc back", "The music plays during business"},
    {kGuideNewMachine, "↑↓ model  PageUp next 5  PageDown previous 5  Return buy  Esc back", "A purchase replaces the 15 machines of the island under the cursor"},
    {kGuideModelName, "Return buy it  Esc back to the models", "The red model name can be edited (Return buys it as it is)"},
    {kGuideAlteredRom, "Return buy it  Esc back", "The altered ROM goes into the machine under the cursor"},
    {kGuideMachine, "↑↓ item  TAB change  Space graph  Return OK  Esc cancel", "TAB changes the red items (a machine's type fixes some of them)"},
    {kGuideMachineValue, "↑↓ change the value  TAB/Return/Esc OK", ""},
    {kGuideSymbols, "↑↓ change the value  TAB lucky/exchange  Return/Esc OK", "The shares of lucky and exchange symbols among the jackpots"},
    {kGuidePlaySettings, "↑↓ item  TAB/Return switch  Esc back", ""},
    {kGuideDayResult, "Y diagnosis report  N none", ""},
    {kGuideDayResultAuto, "Y/N close", "The diagnosis reports are written automatically"},
    {kGuideGraphs, "↑/TAB next graph  ↓ previous graph  Esc back", ""},
    {kGuideQuitQuestion, "↑↓ choose  Return OK  Esc back", ""},
    {kGuideDayQuitQuestion, "↑↓ choose  Return OK  Esc go on with business", ""},
    {kGuideMessage, "Press any key to close", ""},
    {kGuideChangedSave, "Y load it  N/Esc back to the title", "Y loads edited data too (the next save puts it right)"},
    {kGuideClosing, "↑↓ choose  Return OK  Esc back to the hall", ""},
};

static_assert(inScreenOrder(kTexts), "one guide text per screen, in the order of GuideScreen");

const char* const kRefusals[kRefusalCount] = {
    "Business cannot start until every island has machines",  // kRefuseNotEquipped
    "The funds are below zero: business cannot go on",  // kRefuseBankrupt
    "Not enough funds",  // kRefuseFundsShort
    "Only CR machines for now (others on a day CR ones came in, or with 4 CR islands)",  // kRefuseCrOnly
    "The new-machine data holds no models (check the paths and file names)",  // kRefuseNoModels
    "This machine has an altered ROM already",  // kRefuseRomFitted
    "This island has no machines (the menu's new machines put them in)",  // kRefuseEmptyIsland
    "No store to continue (check the folder of the saves)",  // kRefuseNoSaves
    "This store has no diagnosis reports yet",  // kRefuseNoReports
    "Commas and control characters cannot be used",  // kRefusePathCharacter
    "This machine's type does not let it change",  // kRefuseFixedItem
    "Make the opening time earlier than the closing time",  // kRefuseHoursOrder
    "Lucky and exchange symbols together are 100 % at most",  // kRefuseSymbolsOver
    "No menu while the hall goes by islands (Home goes back to machines)",  // kRefuseMenuInIslands
    "This store has no record of an interrupted day",  // kRefuseNoRecovery
    "This store has no previous save (the second save makes one)",  // kRefuseNoBackup
};

const char* const kNotices[kNoticeCount] = {
    "Saved: ",  // kNoticeSaved
    "Screen saved: ",  // kNoticeScreenshot
    "No new-machine data file: ",  // kNoticeNoModelFile
};

}  // namespace

const char* englishGuideKeys(int guideScreen) { return inTable(guideScreen, kGuideScreenCount) ? kTexts[guideScreen].keys : ""; }
const char* englishGuideHint(int guideScreen) { return inTable(guideScreen, kGuideScreenCount) ? kTexts[guideScreen].hint : ""; }
const char* englishRefusalText(int refusal) { return inTable(refusal, kRefusalCount) ? kRefusals[refusal] : ""; }
const char* englishNoticeText(int notice) { return inTable(notice, kNoticeCount) ? kNotices[notice] : ""; }
