// SPDX-License-Identifier: MIT
// nebo: start-up, the run, and its end with the dumps and the exit status.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "game/csv_log.h"
#include "game/main_flow.h"
#include "game/program_reset.h"
#include "machine/clock.h"
#include "machine/guide.h"
#include "machine/key_script.h"
#include "machine/machine.h"
#include "machine/options.h"
#include "machine/player_files.h"
#include "machine/render.h"
#include "machine/run_limits.h"
#include "rules/random.h"
#include "rules/run_settings.h"

namespace {

// Reads and installs the key script; false (with a message) on a bad one.
bool loadKeyScript(const std::string& path) {
    std::string text;
    const int readError = readPlayerInput(path, kKeyScriptMaxBytes, text);
    if (readError == EFBIG) {
        std::fprintf(stderr, "nebo: %s: the key script is longer than %zu MiB\n", path.c_str(), kKeyScriptMaxBytes >> 20);
        return false;
    }
    if (readError == ETIMEDOUT) {
        std::fprintf(stderr, "nebo: %s: cannot read the key script (nothing came for five seconds)\n", path.c_str());
        return false;
    }
    if (readError != 0) {
        std::fprintf(stderr, "nebo: %s: cannot read the key script (%s)\n", path.c_str(), std::strerror(readError));
        return false;
    }
    KeyScriptError error;
    if (!useKeyScriptText(text, error)) {
        std::fprintf(stderr, "nebo: %s:%d:%d: %s\n", path.c_str(), error.line, error.column, error.message.c_str());
        return false;
    }
    return true;
}

// Whether a file written at exit can be written at path; false with a message.
bool checkTarget(const std::string& path, const char* what) {
    const int error = checkPlayerOutputTarget(path);
    if (error != 0)
        std::fprintf(stderr, "nebo: %s: cannot write the %s there (%s)\n", path.c_str(), what, playerOutputError(error).c_str());
    return error == 0;
}

// The files the player named on the command line, before the game starts:
// the CSV log is opened, the folders of the files written at exit checked.
bool prepareTargets(const Options& o) {
    bool ok = true;
    if (!o.dumpPrefix.empty()) {
        ok = checkTarget(o.dumpPrefix + ".txt", "screen dump") && ok;
        ok = checkTarget(o.dumpPrefix + ".png", "screen dump") && ok;
        ok = checkTarget(o.dumpPrefix + "-guide.txt", "screen dump") && ok;
    }
    if (!o.audioOut.empty()) ok = checkTarget(o.audioOut, "WAV file") && ok;
    if (ok && !o.csvFile.empty()) {
        const std::string error = openCsvLog(o.csvFile);
        if (!error.empty()) std::fprintf(stderr, "nebo: %s\n", error.c_str());
        ok = error.empty();
    }
    return ok;
}

// False with a message naming the file when written is false.
bool reportDump(bool written, const std::string& path) {
    const int error = errno;
    if (!written)
        std::fprintf(stderr, "nebo: %s: cannot write the screen dump (%s)\n", path.c_str(), playerOutputError(error).c_str());
    return written;
}

bool writeDumps(const std::string& prefix) {
    const bool text = reportDump(writeScreenText(prefix + ".txt"), prefix + ".txt");
    const bool picture = reportDump(writeScreenPng(prefix + ".png", true), prefix + ".png");
    // The guide bar lies outside the screen: beside its rows, never in them.
    const bool guide = reportDump(writeGuideText(prefix + "-guide.txt"), prefix + "-guide.txt");
    return text && picture && guide;
}

}  // namespace

// Until main sets them, the run settings pace a business day as the window does.
// (clang with the libstdc++ of Debian 12 builds no std::string at compile time.)
#if !defined(__clang__)
static_assert(RunSettings{}.stepMs == kWindowStepMs);
#endif

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "nebo: %s\nTry 'nebo --help' for more information.\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(versionText().c_str(), stdout);
        return 0;
    }
    preparePlayerWrites();
    resetProgram();
    if (!options.keysFile.empty() && !loadKeyScript(options.keysFile)) return 2;
    setSeedBase(options.seedGiven, static_cast<uint32_t>(options.seed));
    setDayLimit(options.days);
    runSettings.dataFolder = options.folder;
    runSettings.stepMs = effectiveStepMs(options);
    runSettings.ruleSet = options.revisedRules ? RuleSet::revised : RuleSet::original;
    if (!prepareTargets(options)) return 1;

    error = startPlatform(options);
    if (!error.empty()) {
        reportStartFailure(options, error);
        stopPlatform();
        closeCsvLog();
        return 1;
    }

    // The texts' language: --lang, else in a window the settings file's;
    // headless runs are Japanese unless --lang says otherwise.
    startInLanguage(options.language == Options::Language::english ||
                    (options.language == Options::Language::unset && windowShowsEnglish()));

    int status = 0;
    try {
        runGame();
    } catch (const ProgramEnd& end) {
        status = end.status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nebo: %s\n", e.what());
        status = 1;
    }
    // A file that could not be written is an error, however the game ended.
    bool written = options.dumpPrefix.empty() || writeDumps(options.dumpPrefix);
    written = stopPlatform() && written;
    written = closeCsvLog() && written;
    return written ? status : 1;
}
