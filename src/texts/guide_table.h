// SPDX-License-Identifier: MIT
// The form of the guide bar's tables, the same in every language: a row per
// screen (its keys and its default line 1), in the order of GuideScreen.
#pragma once

#include "texts/guide_texts.h"

struct GuideText {
    int screen;
    const char* keys;
    const char* hint;
};

// Whether the table has its rows in the order of GuideScreen.
constexpr bool inScreenOrder(const GuideText (&table)[kGuideScreenCount]) {
    for (int k = 0; k < kGuideScreenCount; ++k)
        if (table[k].screen != k) return false;
    return true;
}

// Whether index is an entry of a table of count entries.
constexpr bool inTable(int index, int count) { return index >= 0 && index < count; }
