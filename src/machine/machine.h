// SPDX-License-Identifier: MIT
// The platform: starts and stops the backend in use, a window or headless
// (machine/backend.h). Everything else sees only the screen model, the keyboard
// routines and these calls.
#pragma once

#include <string>

#include "machine/options.h"
#include "machine/program_end.h"

// Opens the window and audio, or prepares headless mode, with the sound muted
// or not. Returns an error message (UTF-8) or the empty text. The program's
// state is reset before (resetProgram).
std::string startPlatform(const Options& options);
// A failure of startPlatform: on stderr and, for a window run, in a message
// box.
void reportStartFailure(const Options& o, const std::string& utf8Message);
// Closes the window and audio; headless with an audio file, writes the WAV
// (false when it could not be written, with a message on stderr).
bool stopPlatform();
// True headless, and before startPlatform (tests run on the headless model).
bool platformHeadless();
// Whether a recovery file may be written while a day runs: a window run,
// which a signal or a lost display can end; never headless or in a page.
bool recoveryPossible();
// Whether the store is saved at the end of each business day: the window
// settings file's autosave=on; never in a headless run.
bool autosaveOn();
// Whether a window run shows its texts in English (the settings file or
// --lang); never headless, where --lang alone decides.
bool windowShowsEnglish();
// The player's choice of language, kept in the settings file (window runs only).
void keepLanguageChoice(bool english);

// Takes waiting window events (keys, close, resize) and presents a frame
// when the screen changed, at most 60 a second.
void pumpEvents();
// Waits up to ms milliseconds for input (headless: advances the virtual clock).
void waitForInput(int ms);
// Pauses for ms milliseconds while the window stays alive (headless: the
// virtual clock advances without waiting).
void pauseMs(int ms);
// Milliseconds since start: real time in a window, virtual time headless.
long long platformMillis();

// Switches the window's text input (the input method) on or off; called by
// setTextInput.
void platformTextInput(bool on);
// Composes and presents the whole frame now, whatever changed (window only).
void presentFrameNow();
// Whether blinking text is shown at this moment (about 1.5 Hz, on three
// quarters of the time).
bool blinkPhaseOn();

// endProgram and fatalError: ui/program_end.h.
