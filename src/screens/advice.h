// SPDX-License-Identifier: MIT
// The guide bar's advice: why the day won or lost under the day result, and
// a notice of what a purchase, an altered ROM or a nail change did.
#pragma once

#include <cstdint>
#include <string>

#include "rules/day_explanation.h"

// The day result's keys (of guideScreen) with the day's verdict on line 0,
// and on line 1 the warning that the funds run out and the day's figures.
void showDayAdvice(int guideScreen);
// The two parts, for the day explained.
std::string dayVerdict(const DayExplanation& day);
std::string dayDetails(const DayExplanation& day);

// The notices, each for line 1 of the bar: new machines of modelName (as
// stored) on an island at a cost; an altered ROM of a version on a slot at
// a price; the nails of machines first ... last, of which adjusted changed.
// Each tells the funds left and the keys that lead on.
std::string purchaseNotice(int island, const std::string& modelName, double cost);
std::string romNotice(int slot, int version, int32_t price);
std::string nailNotice(int first, int last, int adjusted);

