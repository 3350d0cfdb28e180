// SPDX-License-Identifier: MIT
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
// The last line as the bar shows it beside the pace: cut at a whole
// character so that one blank column is left before the pace.
std::string lastLineBesidePace();

void resetGuide();

// What the screen at hand puts on the bar: its number (0: none; the
// screens' own numbers, texts/guide_texts.h), its keys on line 0 and its
// default line 1 (hint); a message up on line 1 stays there until the next key.
void setGuideScreen(int guideScreen, const std::string& keys, const std::string& hint);
int shownGuide();
// A short message on line 1 until the next key.
void showGuideMessage(const std::string& sjis);
// The beep of a refused action, with its reason on line 1.
void refuseWithReason(const std::string& reason);
// Every key handed to a screen: a message goes, line 1 shows the default.
void guideKeyTaken();

// Where the window put a screenshot (a host path, UTF-8), after the head of
// the notice (MachineTexts::screenshotSaved).
void showScreenshotSaved(const std::string& utf8Path);

// What the bar holds, for a window that comes over any screen and goes again.
struct GuideState {
    int screen = 0;  // none
    std::string hint;
    std::string lines[kGuideLines];
    bool messageUp = false;
};
GuideState guideState();
void restoreGuideState(const GuideState& state);

// The two lines as UTF-8 text, one per line, to a host path; false with
// errno set on failure.
bool writeGuideText(const std::string& utf8Path);
