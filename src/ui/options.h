// The command line: nebo [OPTIONS] [FOLDER]
#pragma once

#include <string>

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
    std::string audioOut;        // UTF-8 path of a WAV file (headless)
    std::string csvFile;         // UTF-8 path
    bool revisedRules = false;   // --rules=revised: a new store plays under the revised rules
    std::string folder;          // Shift-JIS, ends in a separator when given
};

// Real milliseconds per 10-minute step of a business day when --step-ms is
// not given: a pace pleasant to watch in the window, as fast as possible
// headless.
constexpr int kWindowStepMs = 120;

// Parses argv; false with a message (UTF-8) on a bad command line.
bool parseOptions(int argc, const char* const* argv, Options& result, std::string& error);
std::string usageText();  // UTF-8
// --step-ms, or the default of the mode.
int effectiveStepMs(const Options& o);
