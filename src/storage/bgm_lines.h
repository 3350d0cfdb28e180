// SPDX-License-Identifier: MIT
// The lines of a background-music file: one music-macro-language string per line.
#pragma once

// Reads the file bgmPath + bgmFileName into musicLines, each line whole
// (commas included), appended after the musicLineCount lines already held,
// until the table's 99 lines are full. False when the file cannot be opened.
bool loadBgmLines();
