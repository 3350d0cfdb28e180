// SPDX-License-Identifier: MIT
// Key scripts: UTF-8 text in which every character is one keystroke and
// <Name> names a special key; line ends are skipped and "<<" is a literal "<".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "machine/keyboard.h"

// The longest key script read: far beyond any script of play, short of an
// endless input.
constexpr size_t kKeyScriptMaxBytes = size_t{16} << 20;

struct KeyScriptError {
    int line = 0;
    int column = 0;
    std::string message;  // UTF-8
};

// Parses a script into keys; false with the error's place on a bad script.
// Lines and columns count from 1; columns count characters, not bytes.
bool parseKeyScript(const std::string& utf8Text, std::vector<KeyCode>& keys, KeyScriptError& error);

// Parses a script and installs its keys as the program's input, as
// parseKeyScript and useKeyScript do, in a compact form (a few bytes a key);
// false with the error's place on a bad script, nothing installed.
bool useKeyScriptText(const std::string& utf8Text, KeyScriptError& error);

// Installs the keys as the program's input: keys are typed one at a time as
// the program asks for them. When the script is used up and the program waits
// for a key, the program ends with status 3.
void useKeyScript(const std::vector<KeyCode>& keys);
bool keyScriptActive();

// The keyboard's side of the script.
bool keyScriptHasNext();
const KeyCode& peekScriptKey();  // only when keyScriptHasNext()
KeyCode takeScriptKey();         // empty when used up
// Removes the script (program start state).
void clearKeyScript();
