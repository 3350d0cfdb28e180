// SDL key events to key codes: special keys and, while text input is off,
// printable keys from key presses; while it is on, characters from the input
// method's text. textInput: whether a text field takes the input now.
#pragma once

#include <SDL.h>

#include <vector>

#include "ui/host/host.h"

enum class SdlKeyAction { none, toggleFullscreen, screenshot };

// Adds the key's event to events, or returns what the window must do instead.
SdlKeyAction handleSdlKeyDown(const SDL_Keysym& key, long long nowMs, bool textInput, std::vector<WindowEvent>& events);
void handleSdlTextInput(const char* utf8, long long nowMs, bool textInput, std::vector<WindowEvent>& events);
void handleSdlTextEditing(const char* utf8, long long nowMs);
// Forgets any composition in progress.
void resetSdlKeys();
