// SPDX-License-Identifier: MIT
// The guide bar as the screens use it: each screen's keys and default line
// from the texts' table, refusals and notices by their keys, and the hall's
// own line 1.
#pragma once

#include <string>

#include "machine/guide.h"
#include "texts/guide_texts.h"

// Line 0 gets the screen's keys, line 1 its default (hint when given, else
// the table's); a message up on line 1 stays there until the next key.
void showGuide(int guideScreen);
void showGuide(int guideScreen, const std::string& hint);
// The beep of a refused action, with its reason on line 1.
void refuse(int refusal);
// The reason alone, for a key that is ignored without a sound.
void explainRefusal(int refusal);
// The notice with what it concerns (Shift-JIS) on line 1, until the next key.
void showGuideNotice(int notice, const std::string& sjis);

// Line 1 of the hall: the page on screen and, during a business day, what
// the lamps mean, or between days the islands still without machines and,
// with the spin targets over the hall, what their colours mean; with funds
// below zero between days, what that means.
std::string hallHint(bool businessDay, bool spinTargets = false);
std::string bankruptHint();
