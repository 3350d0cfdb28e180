// SPDX-License-Identifier: MIT
// The two graphics pages as the screens use them: the page shown is
// game.displayPage, which only showPage writes, and the screen model's shown
// page follows it. A window is drawn on the hidden page over a copy of the
// shown picture, so that showing the other page again removes it.
#pragma once

#include "rules/game_state.h"

inline int otherPage(int page) { return page == 0 ? 1 : 0; }
// The page not shown, where the next picture is drawn.
inline int hiddenPage() { return otherPage(game.displayPage); }
// Shows the page: the one flip of the program.
void showPage(int page);

// Copies the shown page to the other page, draws the window box there (fill
// colour, colour-8 outline) and shows it.
void openWindow(int fillColour, int top, int left, int bottom, int right);
// Shows and draws the other page again, which removes the window opened
// last, and copies it over the window's page: both pages hold the picture
// that was under the window.
void flipPage();
