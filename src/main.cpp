// nebo: start-up, the run, and its end with the dumps and the exit status.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/main_flow.h"
#include "core/program_reset.h"
#include "core/run_settings.h"
#include "ui/clock.h"
#include "ui/key_script.h"
#include "ui/options.h"
#include "ui/platform.h"
#include "ui/render.h"
#include "ui/run_limits.h"

namespace {

// Reads and installs the key script; false (with a message) on a bad one.
bool loadKeyScript(const std::string& path) {
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "nebo: %s: cannot read the key script\n", path.c_str());
        return false;
    }
    std::string text;
    try {
        // Reading a folder or a failing disk throws from the stream buffer.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        std::fprintf(stderr, "nebo: %s: cannot read the key script (%s)\n", path.c_str(), std::strerror(errno));
        return false;
    }
    std::vector<KeyCode> keys;
    KeyScriptError error;
    if (!parseKeyScript(text, keys, error)) {
        std::fprintf(stderr, "nebo: %s:%d:%d: %s\n", path.c_str(), error.line, error.column, error.message.c_str());
        return false;
    }
    useKeyScript(keys);
    return true;
}

bool writeDumps(const std::string& prefix) {
    bool ok = true;
    if (!writeScreenText(prefix + ".txt")) {
        std::fprintf(stderr, "nebo: %s.txt: cannot write the screen dump\n", prefix.c_str());
        ok = false;
    }
    if (!writeScreenPng(prefix + ".png", true)) {
        std::fprintf(stderr, "nebo: %s.png: cannot write the screen dump\n", prefix.c_str());
        ok = false;
    }
    return ok;
}

}  // namespace

// Until main sets them, the run settings pace a business day as the window does.
static_assert(RunSettings{}.stepMs == kWindowStepMs);

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "nebo: %s\n\n%s", error.c_str(), usageText().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("nebo %s\n", NEBO_VERSION);
        return 0;
    }
    resetProgram();
    if (!options.keysFile.empty() && !loadKeyScript(options.keysFile)) return 2;
    setSeedBase(options.seedGiven, static_cast<uint32_t>(options.seed));
    setDayLimit(options.days);
    runSettings.dataFolder = options.folder;
    runSettings.csvFile = options.csvFile;
    runSettings.stepMs = effectiveStepMs(options);

    error = startPlatform(options);
    if (!error.empty()) {
        std::fprintf(stderr, "nebo: %s\n", error.c_str());
        stopPlatform();
        return 1;
    }

    int status = 0;
    try {
        runGame();
    } catch (const ProgramEnd& end) {
        status = end.status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nebo: %s\n", e.what());
        status = 1;
    }
    if (!options.dumpPrefix.empty() && !writeDumps(options.dumpPrefix) && status == 0) status = 1;
    if (!stopPlatform() && status == 0) status = 1;
    return status;
}
