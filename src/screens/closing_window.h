// SPDX-License-Identifier: MIT
// The closing window of a store whose funds have gone below zero: the
// store's life, what drove its last days, and what is left to do.
#pragma once

#include <string>
#include <vector>

// How the window was left (saving keeps it open, ending the program
// does not return).
enum class ClosingChoice {
    hall,      // back to the management phase (graphs, reports, saving)
    newStore,  // a new store from the title
};

ClosingChoice closingWindow();

// The window's text lines between its sides (Shift-JIS, each within the
// window), top to bottom, the choices last.
std::vector<std::string> closingWindowLines();
