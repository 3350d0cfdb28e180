// Window backdrops: the window is drawn on the hidden page over a copy of the
// shown picture, so that showing the other page again removes it.
#include "ui/windows.h"

#include "core/game_state.h"
#include "ui/screen.h"

void openWindow(int fillColour, int top, int left, int bottom, int right) {
    int oldPage = game.displayPage;
    int newPage = oldPage == 0 ? 1 : 0;
    setDrawPage(newPage);
    copyPage(oldPage, newPage);
    // From 2 pixels left of the left column and 1 above the top row to the
    // right edge of the right column and 1 below the bottom row.
    int x0 = 8 * left - 10, y0 = 16 * top - 17;
    int x1 = 8 * right - 1, y1 = 16 * bottom;
    fillBox(x0, y0, x1, y1, fillColour);
    drawBox(x0, y0, x1, y1, 8);
    setShownPage(newPage);
    game.displayPage = static_cast<int16_t>(newPage);
}

void flipPage() {
    int page = game.displayPage == 0 ? 1 : 0;
    game.displayPage = static_cast<int16_t>(page);
    setDrawPage(page);
    setShownPage(page);
}
