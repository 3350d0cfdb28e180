// Shared by the fuzz targets: each process works in a private folder of its
// own, made once and removed at exit, and writes every input there as a file
// for the reader under test. The game's files are reached relative to the
// current folder, so the targets work in it.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_state.h"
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

inline void writeFuzzFile(const char* name, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::perror(name);
        std::abort();
    }
}

inline void writeFuzzFile(const char* name, const std::string& text) {
    writeFuzzFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Runs a reader; the end of the program on bad input is the expected outcome.
template <typename Action>
void runExpectingEnd(Action action) {
    try {
        action();
    } catch (const ProgramEnd&) {
    }
}
