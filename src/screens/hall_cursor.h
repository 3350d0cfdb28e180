// SPDX-License-Identifier: MIT
// The business day's key events: the four cursor keys and Help.
#pragma once

#include "machine/keyboard.h"

// Runs the handler of one event key between two simulation steps.
void handleDayKey(const KeyCode& key);

// Where a cursor key moves the hall cursor: through the slots in index order
// with Left and Right, through island rows with Up and Down, crossing hall
// pages at the edges. False (nothing changed) at slot 0 or 179, at the top
// or bottom row of the first or last page, and for other keys.
bool nextCursorPosition(const KeyCode& key, int& page, int& row, int& column);
