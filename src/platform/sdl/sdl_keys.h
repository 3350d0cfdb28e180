// SPDX-License-Identifier: MIT
// SDL key events to key codes: special keys and, while text input is off,
// printable keys from key presses; while it is on, characters from the input
// method's text. textInput: whether a text field takes the input now.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/host.h"

// The window's own keys, which no screen reads: function keys and Pause,
// so they work in text fields too.
enum class SdlKeyAction {
    none,
    toggleFullscreen,  // F11, Alt+Return
    screenshot,        // F12
    toggleGuide,       // F10
    toggleScaleMode,   // F6: sharp or whole-number scaling
    toggleAspect,      // F4: the 4:3 stretch
    volumeDown,        // F7
    volumeUp,          // F8
    toggleMute,        // F9
    pause,             // Pause
};

// Adds the key's event to events, or returns what the window must do instead.
SdlKeyAction handleSdlKeyDown(const SDL_Keysym& key, long long nowMs, bool textInput, std::vector<WindowEvent>& events);
void handleSdlTextInput(const char* utf8, long long nowMs, bool textInput, std::vector<WindowEvent>& events);
// start, length: the part of the composition being worked on (converted),
// in characters; the cursor stands at its end.
void handleSdlTextEditing(const char* utf8, int start, int length, long long nowMs);
// What the input method is composing now (UTF-8; empty: nothing) and its
// cursor, in characters from its start.
const std::string& sdlComposition();
int sdlCompositionCursor();
// Forgets any composition in progress.
void resetSdlKeys();
