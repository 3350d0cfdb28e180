// SPDX-License-Identifier: MIT
// The texts of a store's end in English, in the order of their keys; nullptr
// where a text is still the Japanese one.
#include "texts/closing_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    "The funds are below zero: this store cannot go on",  // title
    "{3} {4} {1}",  // date
    "Opened  {1}    closed  {2}",  // sinceOpening
    "Counted from {1} (loaded) to {2}",  // sinceLoading
    "Business days  {1}",  // businessDays
    "Highest funds  {1} yen ({2})",  // highestFunds
    "Last funds     {1} yen",  // lastFunds
    "Last {1} days: sales {2}  expenses {3}  losses {4}",  // recentSales
    "  expenses: payouts {1}  fixed costs {2}",  // recentCosts
    "  ball ratio {1}%  attendance {2}->{3}%  reputation {4}->{5}",  // recentTrend
    "No business day on record",  // noRecentDays
    "Why: payouts above the sales (exchange rate high or nails loose)",  // causePayouts
    "Why: sales less payouts missed the fixed costs (few customers)",  // causeFixedCosts
    "Why: the loss of the last business day used up the funds",  // causeLastDays
    "Save data",  // choiceSave
    "Quit the game",  // choiceEnd
    "Start a new store (title)",  // choiceNewStore
    "Back to the hall (graphs, reports)",  // choiceHall
    "There are unsaved days",  // newStorePrompt
    "Save, then a new store",  // saveAndNewStore
    "A new store without saving",  // newStoreUnsaved
    "Go back",  // goBack
    "Store closed: save, quit, or start a new store from the title",  // windowHint
    "Funds below zero: business cannot go on; Quit the game opens the closing window",  // continueRefusedHint
};
static_assert(std::size(kEnglish) == static_cast<size_t>(ClosingText::count), "one text per key");

}  // namespace

const char* englishText(ClosingText id) { return kEnglish[static_cast<size_t>(id)]; }
