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

// How the menu was left.
enum class MenuEnd {
    hall,      // Esc: back to the hall
    nextDay,   // 営業を続ける
    newStore,  // a store below zero was closed for a new one
};

// The menu opened with Esc from the hall; ends the program on 営業終了.
MenuEnd runManagementMenu(ManagementView& view);
