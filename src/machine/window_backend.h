// SPDX-License-Identifier: MIT
// The window backend's side in the game: what it does with the window's events.
#pragma once

#include "platform/host.h"

// Keys and characters go to the keyboard (Shift-JIS, one key per
// character), a close or an end becomes the keyboard's request, a changed
// window gets a whole new frame, F12 writes a screenshot.
void handleWindowEvent(const WindowEvent& event);

// The settings file's autosave setting of this run.
bool windowAutosave();
// The language the window run shows (lang= of the settings file, or --lang),
// and the player's choice of it, kept in the settings file.
bool windowEnglish();
void setWindowEnglish(bool english);
