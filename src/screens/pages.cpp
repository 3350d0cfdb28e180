// SPDX-License-Identifier: MIT
#include "screens/pages.h"

#include "machine/screen.h"
#include "machine/windows.h"

void showPage(int page) {
    game.displayPage = static_cast<int16_t>(page);
    setShownPage(page);
}

void openWindow(int fillColour, int top, int left, int bottom, int right) {
    const int oldPage = game.displayPage;
    const int newPage = otherPage(oldPage);
    setDrawPage(newPage);
    copyPage(oldPage, newPage);
    drawWindowBox(fillColour, top, left, bottom, right);
    showPage(newPage);
}

void flipPage() {
    const int page = hiddenPage();
    setDrawPage(page);
    showPage(page);
    // The page the window was drawn on takes the picture under it again, so
    // that a later picture drawn there in part (a cursor bar, a machine)
    // never shows the closed window around it.
    copyPage(page, otherPage(page));
}
