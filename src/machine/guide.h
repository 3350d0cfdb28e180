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

void resetGuide();

// The screens, each with its own keys (line 0) and default line 1.
enum GuideScreen {
    kGuideNone,
    kGuideTitleMenu,
    kGuidePathSettings,
    kGuideLocation,
    kGuideStoreName,
    kGuideStoreFiles,  // the question whether to start over files of the same name
    kGuideHoliday,
    kGuideManager,
    kGuideContinue,
    kGuideLoading,
    kGuideHall,        // the management phase's hall, machine by machine
    kGuideHallIslands, // the same, island by island
    kGuideDay,         // a business day
    kGuideMenu,
    kGuideBusinessFormat,
    kGuideRateEdit,
    kGuideHoursEdit,
    kGuideReports,
    kGuideMusic,
    kGuideNewMachine,
    kGuideModelName,   // the name of a purchase, red, open for renaming
    kGuideAlteredRom,
    kGuideMachine,
    kGuideMachineValue,
    kGuideSymbols,
    kGuidePlaySettings,
    kGuideDayResult,      // asks whether to write a diagnosis report
    kGuideDayResultAuto,  // reports are written automatically: any of Y and N
    kGuideGraphs,
    kGuideQuitQuestion,
    kGuideDayQuitQuestion,
    kGuideMessage,
    kGuideScreenCount
};

// Why the game refused what the player asked for.
enum GuideRefusal {
    kNoRefusal = -1,
    kRefuseNotEquipped,    // continuing business with an island without machines
    kRefuseBankrupt,       // continuing business with funds below zero
    kRefuseFundsShort,     // a purchase the funds do not cover
    kRefuseCrOnly,         // a non-CR model while only CR models may come in
    kRefuseNoModels,       // no model in the new-machine data
    kRefuseRomFitted,      // an altered ROM for a machine that has one
    kRefuseEmptyIsland,    // the machine window of an island without machines
    kRefuseNoSaves,        // continuing a store with no save file
    kRefuseNoReports,      // viewing reports the store has none of
    kRefusePathCharacter,  // a comma or control character in a path setting
    kRefuseFixedItem,      // TAB on a machine item its type does not let change
    kRefuseHoursOrder,     // leaving the hours with opening not before closing
    kRefuseSymbolsOver,    // leaving the symbols with more than 100 % together
    kRefuseMenuInIslands,  // Esc for the menu while the hall goes by islands
    kRefusalCount
};

// Messages that tell what was done, each followed by what it concerns.
enum GuideNotice {
    kNoticeSaved,        // the store's save file written: its name
    kNoticeScreenshot,   // a screenshot written: where
    kNoticeNoModelFile,  // the new-machine data file not found: its name
    kNoticeCount
};

// The texts (Shift-JIS) of the table.
const char* guideKeys(int guideScreen);
const char* guideHint(int guideScreen);
const char* refusalText(int refusal);
const char* noticeText(int notice);

// Line 1 of the hall: the page on screen and, during a business day, what
// the lamps mean, or between days the islands still without machines and,
// with the spin targets over the hall, what their colours mean; with funds
// below zero between days, what that means.
std::string hallHint(bool businessDay, bool spinTargets = false);
std::string bankruptHint();

// Line 0 gets the screen's keys, line 1 its default (hint when given, else
// the table's); a message up on line 1 stays there until the next key.
void showGuide(int guideScreen);
void showGuide(int guideScreen, const std::string& hint);
int shownGuide();
// A short message on line 1 until the next key.
void showGuideMessage(const std::string& sjis);
// The beep of a refused action, with its reason on line 1.
void refuse(int refusal);
// The reason alone, for a key that is ignored without a sound.
void explainRefusal(int refusal);
// The notice with what it concerns (Shift-JIS) on line 1, until the next key.
void showGuideNotice(int notice, const std::string& sjis);
// Every key handed to a screen: a message goes, line 1 shows the default.
void guideKeyTaken();

// Where the window put a screenshot (a host path, UTF-8).
void showScreenshotSaved(const std::string& utf8Path);

// What the bar holds, for a window that comes over any screen and goes again.
struct GuideState {
    int screen = kGuideNone;
    std::string hint;
    std::string lines[kGuideLines];
    bool messageUp = false;
};
GuideState guideState();
void restoreGuideState(const GuideState& state);

// The two lines as UTF-8 text, one per line, to a host path; false with
// errno set on failure.
bool writeGuideText(const std::string& utf8Path);
