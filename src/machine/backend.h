// SPDX-License-Identifier: MIT
// The seam between the emulated machine and what shows it: a window
// (window_backend.cpp, over the host's SDL2 window) or nothing at all
// (headless_backend.cpp, a virtual clock that moves only when the program
// waits). The keyboard, the clock and the platform calls reach the one in
// use through this table; neither backend knows of the other.
#pragma once

#include <string>

#include "machine/options.h"

struct Backend {
    bool headless;
    // Opens what it needs; returns an error message (UTF-8) or the empty text.
    std::string (*start)(const Options& options);
    // Closes it; false when something could not be finished (the WAV of a
    // headless run), with a message on stderr.
    bool (*stop)();
    // Takes waiting events (keys, close, resize) and presents a frame when the
    // screen changed, waiting up to waitMs for input first (headless: the
    // virtual clock advances by waitMs).
    void (*pump)(int waitMs);
    // Pauses for ms milliseconds while the window stays alive.
    void (*pause)(int ms);
    // Milliseconds since start: real time in a window, virtual time headless.
    long long (*millis)();
    // Switches the input method on or off at the print position.
    void (*textInput)(bool on);
    // Composes and presents the whole frame now, whatever changed.
    void (*presentNow)();
    // Keeps what the screen shows in sight until any key is pressed, a close
    // is requested or ms pass (headless: returns at once).
    void (*holdForKey)(int ms);
};

extern const Backend windowBackend;
extern const Backend headlessBackend;

// The backend in use: headless until the platform starts a window (tests run
// on the headless model).
const Backend& activeBackend();
void setActiveBackend(const Backend& backend);

inline long long backendMillis() { return activeBackend().millis(); }

// Blinking text shows about 1.5 times a second, three quarters of the time.
constexpr long long kBlinkPeriodMs = 667;
constexpr long long kBlinkOnMs = 500;
inline bool blinkPhaseAt(long long ms) { return ms % kBlinkPeriodMs < kBlinkOnMs; }
