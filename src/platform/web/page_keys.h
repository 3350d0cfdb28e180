// SPDX-License-Identifier: MIT
// The page's key presses to key codes: the browser's KeyboardEvent.key
// names and its modifier keys in, the game's keys or the window's own
// functions out, as the window maps its keys. A browser keeps a few keys for
// itself (F1 help, F3 find, F5 reload, F11, F12, Ctrl+W): what the window
// does with them is given to other keys here and to the page's buttons.
#pragma once

#include <string_view>
#include <vector>

#include "platform/host.h"

// KeyboardEvent's modifier keys, as bits.
enum PageKeyModifier : unsigned {
    pageShift = 1,
    pageCtrl = 2,
    pageAlt = 4,
    pageMeta = 8,
};

// What a key press does besides (or instead of) a key for the game.
enum class PageKeyAction {
    none,        // nothing, or a key added to events
    fullscreen,  // Alt+Return, F11 where the browser leaves it to the page
    screenshot,  // F4 (F12 opens the browser's developer tools): the frame as a download
    ignored,     // a key the page leaves to the browser (reload, devtools, ...)
};

// Adds the key's event to events, or tells what the page does instead.
// textInput: a text field takes the characters (they come as text, from the
// input method, not from key presses).
PageKeyAction handlePageKey(std::string_view key, unsigned modifiers, bool textInput, std::vector<WindowEvent>& events);
