// SPDX-License-Identifier: MIT
// The advice of the guide bar in English, in the order of its keys.
#include "texts/advice_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    "Won: margin {1} >= fixed {2}",
    "Loss: the ball ratio is over break-even",
    "Loss: attendance {1}% (was {2}%)",
    "Loss: nobody played, fixed cost {1}",
    "Loss: margin {1} < fixed {2}",
    "Open days left ~{1} at {3}/day",
    "Ratio {1}%, break-even {2}% at {3}",
    "Attendance {1}% (day before {2}%)",
    "Attendance {1}%",
    "Fixed cost {1}",
    "Lost most: {1}",
    "{1} {2}",
    ", ",
    "  ",
    "Bought {2} {3} yen, funds {4}",
    "  Next: Esc {1} Esc > {2}",
    "  Every island has machines",
    "{1}: ROM ({2}) {3} yen, funds {4}  Next: Esc {5} Esc",
    "Nails of {1} ({2} machines), free, funds {3}  Next: {4} Return",
    "Nos.{1}-{2}",
    "No.{1}",
    "Down",
    "Up",
    "Right",
    " x{1}",
};
static_assert(std::size(kEnglish) == static_cast<size_t>(AdviceText::count), "one text per key");

}  // namespace

const char* englishText(AdviceText id) { return kEnglish[static_cast<size_t>(id)]; }
