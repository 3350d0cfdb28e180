// SPDX-License-Identifier: MIT
// The colours of the screen by name.
#pragma once

// Text colour codes of the text screen: the colours 0 ... 7, plus
// kTextReversed for reversed and kTextBlinking for blinking text.
constexpr int kTextBlack = 0;
constexpr int kTextBlue = 1;
constexpr int kTextGreen = 2;
constexpr int kTextCyan = 3;
constexpr int kTextRed = 4;
constexpr int kTextMagenta = 5;
constexpr int kTextYellow = 6;
constexpr int kTextWhite = 7;
constexpr int kTextReversed = 8;
constexpr int kTextBlinking = 16;

// What the screens use them for: text on a window's backdrop is black;
// prompts, highlights, the value being changed and negative amounts red.
constexpr int kWindowText = kTextBlack;
constexpr int kPromptText = kTextRed;

// The palette entries of a window box: its backdrop and its outline (the
// entries of the hall's and the opening's palettes alike).
constexpr int kWindowBackdrop = 9;
constexpr int kWindowOutline = 8;
