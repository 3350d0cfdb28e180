// SPDX-License-Identifier: MIT
// The key codes: key texts as the game reads them. Ordinary keys are their
// character (Return 13, Esc 27, Backspace 8, TAB 9), a full-width character
// from the input method is its two Shift-JIS bytes, and special keys are NUL
// followed by a scan code. Below both the keyboard and the backends.
#pragma once

#include <string>

using KeyCode = std::string;

inline const KeyCode kKeyUp = std::string("\0\x48", 2);
inline const KeyCode kKeyDown = std::string("\0\x50", 2);
inline const KeyCode kKeyLeft = std::string("\0\x4B", 2);
inline const KeyCode kKeyRight = std::string("\0\x4D", 2);
inline const KeyCode kKeyPageUp = std::string("\0\x49", 2);    // ROLL DOWN on the old keyboard
inline const KeyCode kKeyPageDown = std::string("\0\x51", 2);
inline const KeyCode kKeyHome = std::string("\0\x47", 2);
inline const KeyCode kKeyEnd = std::string("\0\x4F", 2);
inline const KeyCode kKeyInsert = std::string("\0\x52", 2);
inline const KeyCode kKeyDelete = std::string("\0\x53", 2);
inline const KeyCode kKeyHelp = std::string("\0\x3B", 2);      // F1 or the Help key
inline const KeyCode kKeyF2 = std::string("\0\x3C", 2);        // the help window of the screen at hand
inline const KeyCode kKeyReturn = "\r";
inline const KeyCode kKeyEsc = "\x1B";
inline const KeyCode kKeyBackspace = "\b";
inline const KeyCode kKeyTab = "\t";
