// SPDX-License-Identifier: MIT
// Helpers shared by the screen tests: host files, the text grid (screen_text.h),
// and running a screen on the keys of a script.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <cstdlib>

#include "rules/game_state.h"
#include "game/program_reset.h"
#include "machine/charset.h"
#include "machine/keyboard.h"
#include "machine/sound.h"
#include "machine/key_script.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "screen_text.h"

namespace test_support {

// The program-start state of everything a screen touches.
inline void resetForScreenTest() { resetProgram(); }

// A new empty folder under /tmp, with a trailing separator; empty on failure.
// The name is short, so that game paths in it fit the 25-column settings.
inline std::string makeTempFolder() {
    char name[] = "/tmp/nbXXXXXX";
    return mkdtemp(name) ? std::string(name) + "/" : std::string();
}

inline std::string readHostFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeHostFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Installs the key script (written as a program literal, so Shift-JIS) and
// runs the action. Returns the status the program ended with (3: it waited
// for a key after the script was used up, so the screen shows the state it
// waited in), or -1 when the action returned.
inline int runKeys(const std::string& script, const std::function<void()>& action) {
    std::vector<KeyCode> keys;
    KeyScriptError error;
    if (!parseKeyScript(sjisToUtf8(script), keys, error)) {
        ADD_FAILURE() << "bad key script: " << error.message;
        return -2;
    }
    useKeyScript(keys);
    int status = -1;
    try {
        action();
    } catch (const ProgramEnd& end) {
        status = end.status;
    }
    clearKeyScript();
    return status;
}

// The text of the message window on the screen (machine/windows.h), its lines
// joined by blanks, as UTF-8; empty when no message window is shown.
inline std::string messageWindowText() {
    const std::string prompt = "何かキーを押して下さい", side = "│";
    for (int row = 2; row <= kTextRows; ++row) {
        const std::string promptRow = readRow(row);
        const size_t at = promptRow.find(prompt);
        if (at == std::string::npos || at < 2 || promptRow.compare(at - 2, 2, side) != 0) continue;
        const size_t left = at - 2, right = promptRow.find(side, at + prompt.size());
        if (right == std::string::npos) return {};
        std::string text;
        for (int r = row - 1; r >= 1 && readRow(r).compare(left, 2, side) == 0; --r) {
            std::string line = readRow(r).substr(left + 2, right - left - 2);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            text = utf8(line) + (text.empty() ? "" : " ") + text;
        }
        return text;
    }
    return {};
}

}  // namespace test_support
