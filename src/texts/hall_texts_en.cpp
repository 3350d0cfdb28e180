// SPDX-License-Identifier: MIT
// The hall texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/hall_texts.h"

#include <cstddef>
#include <iterator>

namespace {

// The status rows print only what changed since the last step: each text
// keeps the width in columns of its Japanese one, so that no character of
// another state's text is left standing after it.
constexpr const char* kEnglish[] = {
    "Funds below zero: no more business (settings, saving and closing still work)",
    "Page {1}/3 (No.{2}-{3})",
    "{1}/3 {2}-{3}",
    "  red:jackpot orange:kakuhen box:won balls",
    "  Islands without machines: {1} (drawn faded)",
    "  Spin targets red:standard machine blue:altered ROM",
    "{4} {3} {2} {1}    ",
    "Shut ",
    "Nos. {1}-{2}  {3}",
    "No. {1}  {2}     ",
    "Funds[##########]",
    "  Jackpots [###]",
    "  Payout [###.#%]             ",
    "  Lent [######]",
    "  Paid [######] ",
    "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun",
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
};
static_assert(std::size(kEnglish) == static_cast<size_t>(HallText::count), "one text per key");

}  // namespace

const char* englishText(HallText id) { return kEnglish[static_cast<size_t>(id)]; }
