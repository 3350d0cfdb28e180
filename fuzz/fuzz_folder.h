// Shared by the fuzz targets: each process works in a private folder of its
// own, made once and removed at exit. The game's files are reached relative
// to the current folder, so the targets work in it. An input reaches the
// reader under test as a file held in memory (ui/host/memory_files.h): no
// system call a read, so a target runs thousands of inputs a second.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "ui/host/memory_files.h"
#include "ui/platform.h"
#include "ui/screen.h"

inline std::string& fuzzFolder() {
    static std::string folder;
    return folder;
}

inline void removeFuzzFolder() {
    std::error_code ignored;
    if (!fuzzFolder().empty()) std::filesystem::remove_all(fuzzFolder(), ignored);
}

// Makes the private folder and enters it (first call only).
inline void enterFuzzFolder() {
    if (!fuzzFolder().empty()) return;
    char name[] = "/tmp/nebo-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr || chdir(name) != 0) {
        std::perror("nebo fuzz: private folder");
        std::abort();
    }
    fuzzFolder() = name;
    std::atexit(removeFuzzFolder);
    resetScreen();
}

inline void writeFuzzFile(const char* name, const std::string& text) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
        std::perror(name);
        std::abort();
    }
}

// Makes the file of this host path read these bytes from memory. An empty
// file of that name on disk (made at the first call) lets the name resolve.
inline void setFuzzFile(const char* name, const uint8_t* data, size_t size) {
    static std::set<std::string> onDisk;
    if (onDisk.insert(name).second) writeFuzzFile(name, std::string());
    setMemoryFile(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

inline void setFuzzFile(const char* name, const std::string& text) {
    setFuzzFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Empties the game state after an input, so that the next one starts from
// the state the program starts with and each input frees what it allocated:
// libFuzzer checks for a leak (a slow second run) only after an input that
// allocated more than it freed.
inline void endFuzzInput() { resetGameState(); }

// Runs a reader; the end of the program on bad input is the expected outcome.
template <typename Action>
void runExpectingEnd(Action action) {
    try {
        action();
    } catch (const ProgramEnd&) {
    }
}
