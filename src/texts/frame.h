// SPDX-License-Identifier: MIT
// A window's frame: the lines of its box and fixed labels (Shift-JIS), as
// printFrame prints them, and where it stands when that is fixed.
#pragma once

#include <string>
#include <vector>

struct Frame {
    int row = 0;     // its top row, 1-based; 0: placed by the screen
    int column = 0;  // its left column, 1-based; 0: placed by the screen
    std::vector<std::string> lines;
};

// A frame by name, for the check that every line fits its box and the screen.
struct NamedFrame {
    const char* name;
    const Frame* frame;
};

// Every frame of every table of texts.
std::vector<NamedFrame> allFrames();
