// SPDX-License-Identifier: MIT
// The one-line text field at the print position.
#pragma once

#include <string>

#include "machine/keyboard.h"

struct EditResult {
    std::string text;  // trailing blanks removed
    KeyCode lastKey;   // the key that ended editing
};

// widthMode, which characters the field takes: kHalfWidthOnly (any negative
// value; full-width forms are turned into half-width ones), kAnyWidth,
// kFullWidthOnly (half-width forms are turned into full-width ones), or
// kPathCharacters.
constexpr int kHalfWidthOnly = -1;
constexpr int kAnyWidth = 0;
constexpr int kFullWidthOnly = 1;
// Any character but a half-width comma and the control characters (TAB,
// DEL, ...), which are refused with a beep: a field for a file or folder name
// that is stored in a fixed-width line.
constexpr int kPathCharacters = 2;
// Whether a kPathCharacters field could hold the text: whole Shift-JIS
// characters, none of them a control character or a half-width comma.
bool isPathText(const std::string& sjis);

EditResult editLine(int foreground, int background, const std::string& initial, int width, int widthMode);

// The field being edited now, for the window to draw what an input method
// composes over it: row, first column and width in text cells, and its text
// colour code; width 0 while no field is open.
struct TextFieldPlace {
    int row = 0, column = 0, width = 0, colour = 7;
};
const TextFieldPlace& textFieldPlace();
