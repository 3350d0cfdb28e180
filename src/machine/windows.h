// SPDX-License-Identifier: MIT
// Window boxes, snapshots of the whole screen, and the message window.
#pragma once

#include <memory>
#include <string>

#include "machine/guide.h"
#include "machine/screen.h"

// Draws a window box on the page drawn on: the fill colour with a colour-8
// outline, from 2 pixels left of column left and 1 above row top to the
// right edge of column right and 1 below row bottom.
void drawWindowBox(int fillColour, int top, int left, int bottom, int right);
// Copies the shown page onto the other one, draws the window box (the
// window backdrop) there and shows it, so that the window comes whole in one
// flip and the page under it stays as it was. The caller restores the screen
// from its snapshot when the window closes.
void raiseWindowBox(int top, int left, int bottom, int right);

// The whole screen model with the keyboard modes and the guide bar that go
// with it, so that a
// window can come over any screen, even over another window, and leave it
// exactly as it was.
struct ScreenSnapshot {
    std::unique_ptr<ScreenModel> model;
    bool dayKeyEvents;
    bool textInput;
    GuideState guide;
};
// Copies the screen and switches the day key events and text input off.
ScreenSnapshot takeScreenSnapshot();
// Puts the screen, the keyboard modes and the guide back, to be presented again.
void restoreScreenSnapshot(const ScreenSnapshot& saved);

// Shows a message (Shift-JIS; "\n" starts a new line, long lines are wrapped)
// in a window in the middle of the screen, beeps and waits for a key. The
// screen is then as it was before, text, pictures and print position alike,
// so that any screen may call it over its own windows. The message also goes
// to stderr.
void showMessageWindow(const std::string& message);
