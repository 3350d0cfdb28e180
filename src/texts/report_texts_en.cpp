// SPDX-License-Identifier: MIT
// The report texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/report_texts.h"

#include <cstddef>
#include <iterator>

namespace {

// The graphs' legend gives the first two series' names 9 columns before the
// next series' colour box; the unit over the value axis ends before the
// first box (9 columns for the first two graphs, 10 for the others).
constexpr const char* kEnglish[] = {
    "Could not write the diagnosis report\n{1}",
    "(%)",
    "(balls)",
    "(1000 yen)",
    "(10k yen)",
    "Reputat.",
    "Popular.",
    "Attendance",
    "Paid out",
    "Lent",
    "Isl.sales",
    "Isl.costs",
    "All sales",
    "All costs",
    "{1}  {5} {4} {3} {2}  {6}0-{7}0   Funds {8}",
    "  Model        Paid out     Lent  Payout Attend.     Sales     Costs    Profit",
    "    Total costs incl. fixed   ",
};
static_assert(std::size(kEnglish) == static_cast<size_t>(ReportText::count), "one text per key");

// The figures are printed into the blanks after each label.
const Frame kEnglishFrames[] = {
    {10, 22,
     {
         "┌─────────────────┐",
         "│Balls out           Sales         │",
         "│Balls lent          Costs         │",
         "│Payout (%)          Profit        │",
         "│----------------------------------│",
         "│Write a diagnosis report? [Y / N] │",
         "└─────────────────┘",
     }},
    {10, 22,
     {
         "┌─────────────────┐",
         "│Balls out           Sales         │",
         "│Balls lent          Costs         │",
         "│Payout (%)          Profit        │",
         "│----------------------------------│",
         "│Press [Y] or [N] to go on         │",
         "└─────────────────┘",
     }},
};
static_assert(std::size(kEnglishFrames) == static_cast<size_t>(ReportFrame::count), "one frame per key");

}  // namespace

const char* englishText(ReportText id) { return kEnglish[static_cast<size_t>(id)]; }

const Frame* englishFrame(ReportFrame id) {
    const Frame& f = kEnglishFrames[static_cast<size_t>(id)];
    return f.lines.empty() ? nullptr : &f;
}
