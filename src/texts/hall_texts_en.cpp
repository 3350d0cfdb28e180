// SPDX-License-Identifier: MIT
// The hall texts in English, in the order of their keys; nullptr where a
// text is still the Japanese one.
#include "texts/hall_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kEnglish[] = {
    nullptr,  // bankrupt
    nullptr,  // pageOfHall
    nullptr,  // lampLegend
    nullptr,  // emptyIslands
    nullptr,  // spinTargetLegend
    nullptr,  // statusDate
    nullptr,  // closedDay
    nullptr,  // islandCursor
    nullptr,  // machineCursor
    nullptr,  // fundsField
    nullptr,  // jackpotsField
    nullptr,  // ratioField
    nullptr,  // ballsLentField
    nullptr,  // ballsPaidOutField
};
static_assert(std::size(kEnglish) == static_cast<size_t>(HallText::count), "one text per key");

}  // namespace

const char* englishText(HallText id) { return kEnglish[static_cast<size_t>(id)]; }
