// SPDX-License-Identifier: MIT
// Composes the shown page and the text layer into true-colour pixels, the
// same picture for the window and for the PNG dump.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Loads the Shinonome 16-dot fonts (the host's, platform/host.h); on failure
// returns a message (UTF-8) that names the file and the package to install,
// else the empty text. Without the fonts every character shows as a hollow
// replacement box.
std::string loadFonts();
// Draws what an input method composes (Shift-JIS) over a text field of the
// frame: from row, column over columns cells, in the text colour code
// colour on the field's backdrop, underlined, with a bar cursor before
// character cursor, then the field's text that followed there (after, not
// underlined); what does not fit the field is cut off.
void drawComposition(std::vector<uint32_t>& rgb, int row, int column, int columns, const std::string& sjis, int cursor,
                     int colour, const std::string& after = {});

// 640 x 400 pixels 0xRRGGBB. blinkOn: whether blinking text is shown in
// this frame. showCursor: draw the text cursor (scan lines that invert
// what they cover, so it shows on any backdrop).
// Text: only the glyph pixels are drawn, in the text colour; everything else
// shows the graphics beneath. Reversed text fills its cells with the colour
// and lets the graphics show through the glyph pixels.
void composeFrame(std::vector<uint32_t>& rgb, bool blinkOn, bool showCursor);

// Writes a 640 x 400 PNG of the composed screen to a host path (platform/host_files.h
// openHostOutput); false with errno set on failure.
bool writeScreenPng(const std::string& utf8Path, bool blinkOn = true);

// Writes the 25 text rows as UTF-8, trailing blanks trimmed, to a host path;
// false with errno set on failure.
bool writeScreenText(const std::string& utf8Path);
