// The one-line text field at the print position.
#pragma once

#include <string>

#include "ui/keyboard.h"

struct EditResult {
    std::string text;  // trailing blanks removed
    KeyCode lastKey;   // the key that ended editing
};

// widthMode: negative = half-width only, 0 = any, positive = full-width only.
EditResult editLine(int foreground, int background, const std::string& initial, int width, int widthMode);
