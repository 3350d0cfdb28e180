// SDL key events to key codes: special keys and, while text input is off,
// printable keys from key presses; while it is on, characters from the input
// method's text (UTF-8 to Shift-JIS, one key per character).
#pragma once

#include <SDL.h>

enum class SdlKeyAction { none, toggleFullscreen, screenshot };

// Hands the key to pushKey, or returns what the window must do instead.
SdlKeyAction handleSdlKeyDown(const SDL_Keysym& key, long long nowMs);
void handleSdlTextInput(const char* utf8, long long nowMs);
void handleSdlTextEditing(const char* utf8, long long nowMs);
// Forgets any composition in progress.
void resetSdlKeys();
