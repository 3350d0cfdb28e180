// SPDX-License-Identifier: MIT
// The guide bar's advice: why the business day won or lost, where the funds
// go, and what a purchase, an altered ROM or a nail change did.
#pragma once

enum class AdviceText {
    // The day result's keys line: its verdict after the keys.
    dayWon,             // the balls' margin, the fixed cost
    dayLostBallRatio,   // the ball ratio above its break-even (the figures follow on line 1)
    dayLostAttendance,  // attendance %, the day before's %
    dayLostNobody,      // nobody played: the fixed cost alone
    dayLostFixedCost,   // the balls' margin, the fixed cost
    // The day result's second line: a warning, then the figures, each
    // shown whole while it fits.
    fundsWarning,       // business days left, business days of the pace, mean loss a day
    ratioItem,          // ball ratio %, break-even %, exchange rate in yen
    attendanceItem,     // attendance %, the day before's %
    attendanceFirstItem,  // attendance % of a day with none before
    fixedCostItem,      // the fixed cost
    worstIslandsItem,   // the islands (islandLoss, joined by islandJoin)
    islandLoss,         // the machines (machineRange), the loss
    islandJoin,
    itemGap,            // between two items of the line
    // After a purchase, an altered ROM or a nail change.
    machinesBought,     // the machines, model name, cost, funds left (each pattern takes what it needs)
    nextEmptyIsland,    // the keys (moves), the machines of the next island without machines
    hallEquipped,       // every island has machines
    romBought,          // the machine, version, cost, funds left, the key to the next machine
    nailsChanged,       // the machines, how many were adjusted, funds, the key to the next ones
    machineRange,       // first and last machine number of a run of machines
    oneMachine,         // a machine number
    moveDown,           // the cursor keys, as the notices name them
    moveUp,
    moveRight,
    moveTimes,          // after a cursor key: pressed this many times
    count
};

const char* text(AdviceText id);

// The tables of the languages (advice_texts_ja.cpp, advice_texts_en.cpp);
// the English one gives nullptr for a text it lacks.
const char* japaneseText(AdviceText id);
const char* englishText(AdviceText id);
