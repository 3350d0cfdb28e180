// SPDX-License-Identifier: MIT
// The texts of the help window that F2 opens over any screen: a page or two
// on the figures and keys of each screen, and the pages every screen shares
// (where the money goes, the week, the stories, the figures' meanings).
#pragma once

// The pages, each a title and a body of lines ("\n" between them). A body
// may hold {1} ... {9}: the figures of the store, filled in by the window
// (their lists are named at each page).
enum class HelpTopic {
    title,
    pathSettings,
    location,
    storeName,
    holiday,
    manager,
    continueStore,
    hall,
    day,
    menu,
    businessFormat,  // {1} a weekday's fixed cost, {2} how the rule set sets it
    reports,
    music,
    newMachines,
    alteredRom,      // {1} {2} what the two versions divide the odds by, {3} {4} their prices
    machine,
    nails,
    playSettings,
    dayResult,
    graphs,
    quitQuestion,
    message,
    changedSave,
    closing,
    // Shared by every screen, in this order after the screen's own pages.
    money,         // {1} the rate, {2} yen a ball paid out costs, {3} the break-even ratio,
                   // {4} a weekday's fixed cost, {5} how the rule set sets it, {6} the last day's line
    week,          // {1} when new machines come next
    stories,
    figures,       // {1} the exchange margin in yen per 100 yen exchanged
    machineTerms,  // as alteredRom
    storeChoices,  // {1} the store's rule set
    count
};

// A line of a body is at most this many columns, and a body at most this
// many lines, so that a page fits its window.
constexpr int kHelpColumns = 72;
constexpr int kHelpLines = 16;

struct HelpPage {
    const char* title;
    const char* body;
};

// The window's own texts and the figures' words.
enum class HelpText {
    guideTag,       // after every screen's keys on the guide bar: the key of the help
    guideKeys,      // the bar's line 0 while the help is open
    guideHint,      // its line 1
    pageOf,         // the page number: {1} this page, {2} the pages
    windowKeys,     // the window's last line: its keys
    originalCost,   // how the fixed cost is set: under the original rules
    revisedCost,    // under the revised rules
    originalRules,  // the store's rule set
    revisedRules,
    lastDay,        // the break-even ratio with the fixed cost: {1} the balls lent, {2} the ratio, {3} its date
    lastDayShort,   // the last day's balls could not carry the fixed cost: {1} the balls, {2} its date
    noDayYet,       // no business day has been settled
    nextMachines,   // {1} the date of the closing day after which new machines come
    machinesNow,    // the menu offers new machines now
    count
};

HelpPage helpPage(HelpTopic topic);
const char* text(HelpText id);

// The tables of the languages (help_texts_ja.cpp, help_texts_en.cpp).
HelpPage japaneseHelpPage(HelpTopic topic);
HelpPage englishHelpPage(HelpTopic topic);
const char* japaneseText(HelpText id);
const char* englishText(HelpText id);
