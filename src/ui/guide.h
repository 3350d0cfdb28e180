// The guide bar: one or two lines the window shows below the 640 x 400
// picture, outside the emulated screen, with the keys of the screen at hand
// and short messages. The screens say what it holds; the window draws it; a
// headless dump writes it beside the screen's rows, never into them.
#pragma once

#include <string>

constexpr int kGuideLines = 2;
// Columns of a guide line, as on the screen.
constexpr int kGuideColumns = 80;

// What the bar shows now (Shift-JIS, at most kGuideColumns columns), line 0
// or 1.
const std::string& guideLine(int index);
// Sets one line; longer text is cut at a whole character.
void setGuideLine(int index, const std::string& sjis);
// Changes whenever a line does, so the window redraws the bar only then.
unsigned guideGeneration();

// Whether the window shows the bar (on by default; F10 and --no-guide).
bool guideBarShown();
void setGuideBarShown(bool shown);

// The pace of a business day (Shift-JIS, short; empty between days), shown
// at the right end of the bar's last line.
const std::string& guidePace();
void setGuidePace(const std::string& sjis);

void resetGuide();
