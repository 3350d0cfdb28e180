// Window backdrops on the two graphics pages, and the message window.
#pragma once

#include <string>

// Copies the shown page to the other page, draws the window box there (fill
// colour, colour-8 outline) and shows it; toggles game.displayPage.
void openWindow(int fillColour, int top, int left, int bottom, int right);
// Shows and draws the other page again, which removes the window opened last.
void flipPage();

// Shows a message (Shift-JIS; "\n" starts a new line, long lines are wrapped)
// in a window in the middle of the screen, beeps and waits for a key. The
// screen is then as it was before, text, pictures and print position alike,
// so that any screen may call it over its own windows. The message also goes
// to stderr.
void showMessageWindow(const std::string& message);
