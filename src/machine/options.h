// SPDX-License-Identifier: MIT
// The command line: nebo [OPTIONS] [FOLDER]
#pragma once

#include <string>
#include <vector>

#include "machine/pace.h"

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    // The files of the options are host paths (UTF-8), as the player typed them.
    std::string keysFile;        // UTF-8 path
    std::string dumpPrefix;      // UTF-8 path prefix
    bool seedGiven = false;
    unsigned long seed = 0;      // 0 ... 4294967295
    int stepMs = -1;             // -1: the mode's default
    int days = -1;               // -1: no limit
    int scale = 0;               // 0: largest that fits
    bool aspect = false;
    bool fullscreen = false;
    bool mute = false;
    bool integerScale = false;   // --integer-scale
    bool noGuide = false;        // --no-guide
    int volume = -1;             // -1: not given, else 0 ... 100
    std::string audioOut;        // UTF-8 path of a WAV file (headless)
    std::string csvFile;         // UTF-8 path
    bool revisedRules = false;   // --rules=revised: a new store plays under the revised rules
    // --lang: the language of the texts; unset, the settings file's in a
    // window and Japanese headless.
    enum class Language { unset, japanese, english } language = Language::unset;
    std::string folder;          // Shift-JIS, ends in a separator when given
};

// Real milliseconds per 10-minute step of a business day when --step-ms is
// not given: a pace pleasant to watch in the window, as fast as possible
// headless.
constexpr int kWindowStepMs = 120;

// Parses argv; false with a message (UTF-8) on a bad command line.
bool parseOptions(int argc, const char* const* argv, Options& result, std::string& error);
std::string usageText();  // UTF-8
// --version: the program, its version, the copyright and the licence.
std::string versionText();
// --step-ms, or the default of the mode.
int effectiveStepMs(const Options& o);

// What the player chose in the window, kept between windowed runs in the
// settings file (never read or written headless). The command line
// overrides it for one run.
struct WindowPreferences {
    bool integerScale = false;
    bool fullscreen = false;
    bool mute = false;
    int volume = 100;  // 0 ... 100
    bool guideBar = true;
    int pace = kNormalPace;  // the business day's speed (machine/pace.h)
    bool autosave = false;   // the store saved at the end of each business day
    bool english = false;    // the texts in English (lang=en), else Japanese
    bool aspect = false;     // the 4:3 stretch
    // The window's size as the player left it (neither full screen nor
    // maximized); 0 x 0: the largest that fits the screen.
    int windowWidth = 0, windowHeight = 0;
};

// The largest window side the settings file takes.
constexpr int kLargestWindowSide = 32767;

// The settings file: ${XDG_CONFIG_HOME:-$HOME/.config}/nebo/nebo.ini (a host
// path, UTF-8); empty when neither variable names a folder.
std::string preferencesPath();
// Reads the settings file's text. A line that cannot be read adds a
// message naming the file (path) and the line, and leaves that setting as it
// was in the defaults.
WindowPreferences parsePreferences(const std::string& text, const std::string& path,
                                   std::vector<std::string>& messages);
std::string preferencesText(const WindowPreferences& preferences);
// The preferences with the options the command line gave put over them
// (--scale: the window's size of this run comes from it).
WindowPreferences preferencesForRun(const WindowPreferences& saved, const Options& o);
