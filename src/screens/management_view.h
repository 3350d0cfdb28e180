// SPDX-License-Identifier: MIT
// The state of one run of the management phase, shared by the hall loop and
// the menu.
#pragma once

struct ManagementView {
    int islandMode = 0;    // 1: the cursor is on the whole island row
    int fundsMode = 0;     // 1: the status line shows the funds
    int overlayState = 0;  // spin targets over the machines: 0 off, 1 to print, 2 printed
    int browseIndex = 1;   // the model the replacement screen shows first
};

// The menu opened with Esc from the hall. True when the player continues
// business; ends the program on 営業終了.
bool runManagementMenu(ManagementView& view);
