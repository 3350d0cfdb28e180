// SPDX-License-Identifier: MIT
// The small "データ読み込み中" window shown while a file is read, and the
// palette of the opening screens.
#pragma once

// Sets the 16 palette entries of the opening screens.
void setTitlePalette();
// Clears the text screen and shows the blinking loading notice in a window.
void showLoadingWindow();
