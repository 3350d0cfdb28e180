// SPDX-License-Identifier: MIT
// Shared by the fuzz targets: each process works in a private folder of its
// own, made once and removed at exit. The game's files are reached relative
// to the current folder, so the targets work in it. An input reaches the
// reader under test as a file held in memory (platform/posix/memory_files.h): no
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
#include <vector>

#include "rules/game_state.h"
#include "platform/posix/memory_files.h"
#include "machine/machine.h"
#include "machine/screen.h"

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

// The file targets work in their private folder, so libFuzzer is given
// every path of its command line (corpus folders, inputs to run again and
// the path options) as an absolute path before it reads any.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    static const char* const pathOptions[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                              "-features_dir=", "-merge_control_file="};
    const auto absolute = [](const std::string& path) {
        std::error_code ignored;
        const std::filesystem::path made = std::filesystem::absolute(path, ignored);
        return made.empty() ? path : made.string();
    };
    for (int k = 0; k < *argc; ++k) {
        std::string argument = (*argv)[k];
        if (k > 0 && !argument.empty() && argument[0] != '-') argument = absolute(argument);
        for (const char* option : pathOptions) {
            const std::string_view name(option);
            if (argument.size() > name.size() && argument.compare(0, name.size(), name) == 0)
                argument = std::string(name) + absolute(argument.substr(name.size()));
        }
        arguments.push_back(argument);
    }
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argv = pointers.data();
    return 0;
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
