// SPDX-License-Identifier: MIT
// The key-script parser: a good script gives only non-empty keys, a bad one
// a place (line and column from 1) and a message.
#include "fuzz_folder.h"
#include "machine/key_script.h"

static void check(bool condition) {
    if (!condition) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<KeyCode> keys;
    KeyScriptError error;
    if (parseKeyScript(text, keys, error)) {
        for (const KeyCode& key : keys) check(!key.empty());
    } else {
        check(error.line >= 1 && error.column >= 1 && !error.message.empty());
    }
    return 0;
}
