// Window backdrops on the two graphics pages.
#pragma once

// Copies the shown page to the other page, draws the window box there (fill
// colour, colour-8 outline) and shows it; toggles game.displayPage.
void openWindow(int fillColour, int top, int left, int bottom, int right);
// Shows and draws the other page again, which removes the window opened last.
void flipPage();
