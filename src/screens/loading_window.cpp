// SPDX-License-Identifier: MIT
#include "screens/loading_window.h"

#include "machine/colours.h"
#include "machine/screen.h"
#include "machine/windows.h"
#include "screens/guide.h"
#include "screens/pages.h"
#include "texts/setup_texts.h"

// Loads the opening screens' colours and draws the loading notice. The notice is built from back
// to front: the backdrop over rows 12 to 14 and columns 31 to 50, then the frame, then the
// blinking text inside it at row 13.
void setTitlePalette() {
    static const int codes[16] = {0x97A, 0x610, 0xF0F, 0x18E, 0x231, 0xA9F, 0x02E, 0xF40,
                                  0x000, 0xFED, 0x7BC, 0xFF0, 0xFA5, 0xB00, 0x777, 0xF00};
    for (int entry = 0; entry < 16; ++entry) setPalette(entry, codes[entry]);
}

void showLoadingWindow() {
    clearTextScreen();
    openWindow(kWindowBackdrop, 12, 31, 14, 50);
    setTextColour(kWindowText);
    const Frame& window = frame(SetupFrame::loadingWindow);
    printFrame(window.lines, window.row, window.column);
    locate(13, 33);
    setTextColour(kTextRed + kTextBlinking);
    printText(text(SetupText::loadingData));
    showGuide(kGuideLoading);
}
