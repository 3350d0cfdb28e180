// SPDX-License-Identifier: MIT
// The command line: the input is the arguments after the program name,
// separated by NUL bytes. A bad command line gives a message; a good one
// gives values within their ranges.
#include "fuzz_folder.h"
#include "machine/options.h"

static void check(bool condition) {
    if (!condition) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enterFuzzFolder();
    std::vector<std::string> words;
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size() && words.size() < 32) {
        size_t end = text.find('\0', start);
        if (end == std::string::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv{"nebo"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    argv.push_back(nullptr);
    Options result;
    std::string error;
    if (parseOptions(static_cast<int>(argv.size()) - 1, argv.data(), result, error)) {
        check(effectiveStepMs(result) >= 0);
        check(result.seed <= 4294967295UL);
    } else {
        check(!error.empty());
    }
    return 0;
}
