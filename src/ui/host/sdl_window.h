// The SDL2 window backend behind platform.cpp: window, frames, keys, audio.
#pragma once

#include <cstdint>
#include <string>

#include "ui/options.h"

// Opens the window, the renderer and (unless muted) the audio device.
// Returns an error message (UTF-8) or the empty text.
std::string openSdlWindow(const Options& o);
void closeSdlWindow();
// Handles waiting events, waiting up to waitMs for the first (never past the
// moment the next frame is due), then presents a frame if one is due.
// Closing the window posts a close request (keyboard.h).
void pumpSdl(int waitMs);
// Key presses seen so far (any key), so a wait can end on any key.
uint64_t sdlKeyPresses();
// whole: redraw the whole window, not only the rows that changed.
void presentSdlFrame(bool whole = false);
void sdlTextInput(bool on);
// Milliseconds of the steady clock since the window opened.
long long sdlMillis();
