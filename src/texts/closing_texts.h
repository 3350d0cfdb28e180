// SPDX-License-Identifier: MIT
// The texts of a store's end: the closing window that tells its life when
// the funds have gone below zero, its choices and their questions, and the
// menu's reason why business cannot go on.
#pragma once

enum class ClosingText {
    title,              // the window's first line, red
    date,               // {1} year, {2} month, {3} day, {4} the month's English name
    sinceOpening,       // {1} the opening date, {2} today
    sinceLoading,       // {1} the day an older save was loaded, {2} today
    businessDays,       // {1} business days
    highestFunds,       // {1} yen, {2} its date
    lastFunds,          // {1} yen
    recentSales,        // {1} days, {2} sales, {3} expenses, {4} days at a loss
    recentCosts,        // {1} payouts, {2} fixed costs
    recentTrend,        // {1} ball ratio in %, {2} first attendance %, {3} last, {4} first reputation, {5} last
    noRecentDays,       // no business day in the histories
    causePayouts,       // the payouts cost more than the sales
    causeFixedCosts,    // the sales less the payouts left the fixed costs uncovered
    causeLastDays,      // the recent days together did not lose: the last ones did
    // The choices, top to bottom.
    choiceSave,
    choiceEnd,
    choiceNewStore,
    choiceHall,
    // The question before a new store with days unsaved.
    newStorePrompt,
    saveAndNewStore,
    newStoreUnsaved,
    goBack,
    // Line 1 of the guide bar: on the window, and on the menu's 営業を続ける
    // with funds below zero.
    windowHint,
    continueRefusedHint,
    count
};

const char* text(ClosingText id);

// The tables of the languages (closing_texts_ja.cpp, closing_texts_en.cpp); the
// English one gives nullptr for a text it lacks.
const char* japaneseText(ClosingText id);
const char* englishText(ClosingText id);
