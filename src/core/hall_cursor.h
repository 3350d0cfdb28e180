// The business day's key events: the four cursor keys and Help.
#pragma once

#include "ui/keyboard.h"

// Runs the handler of one event key between two simulation steps.
void handleDayKey(const KeyCode& key);
