// SPDX-License-Identifier: MIT
// The report texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/report_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    nullptr,  // reportNotWritten
    nullptr,  // percentUnit
    nullptr,  // ballsUnit
    nullptr,  // thousandYenUnit
    nullptr,  // tenThousandYenUnit
    nullptr,  // reputation
    nullptr,  // popularity
    nullptr,  // attendance
    nullptr,  // ballsPaidOut
    nullptr,  // ballsLent
    nullptr,  // islandSales
    nullptr,  // islandExpenses
    nullptr,  // totalSales
    nullptr,  // totalExpenses
};
static_assert(std::size(kEnglish) == static_cast<size_t>(ReportText::count), "one text per key");

// A frame with no lines is still the Japanese one.
const Frame kEnglishFrames[] = {
    {},  // dayResultQuestion
    {},  // dayResultAutomatic
};
static_assert(std::size(kEnglishFrames) == static_cast<size_t>(ReportFrame::count), "one frame per key");

}  // namespace

const char* englishText(ReportText id) { return kEnglish[static_cast<size_t>(id)]; }

const Frame* englishFrame(ReportFrame id) {
    const Frame& f = kEnglishFrames[static_cast<size_t>(id)];
    return f.lines.empty() ? nullptr : &f;
}
