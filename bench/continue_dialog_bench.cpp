// SPDX-License-Identifier: MIT
// Opening the continue dialog over a store folder of many files: every file
// named *.dat is found by the search and opened by the name it was found
// under; the one save, last in order, is shown, and the dialog waits for a
// key (the key script is used up, which ends the run there).
// Lower-case names, the case that needs the names on disk matched without
// regard to case.
//
//   build/nebo_bench --benchmark_filter=ContinueDialog
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "game/program_reset.h"
#include "screens/continue_store.h"
#include "storage/store_file.h"
#include "machine/key_script.h"
#include "machine/program_end.h"

namespace {

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void BM_ContinueDialog(benchmark::State& state) {
    const int fileCount = static_cast<int>(state.range(0));
    char name[] = "/tmp/nebo_continue_XXXXXX";
    if (mkdtemp(name) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string folder = std::string(name) + "/";
    resetProgram();
    game.storeName = "Bench Hall";
    const std::string save = storeFileText();
    for (int k = 0; k + 1 < fileCount; ++k) {
        char file[32];
        std::snprintf(file, sizeof file, "s%05d.dat", k);
        writeFile(folder + file, "not a save\r\n");
    }
    writeFile(folder + "zzzzzz.dat", save);
    bool shown = true;
    for (auto _ : state) {
        resetProgram();
        game.storeDataPath = folder;
        useKeyScript({});
        try {
            continueSavedStore();
            shown = false;  // returned without waiting: no save was found
        } catch (const ProgramEnd&) {
        }
        clearKeyScript();
    }
    std::filesystem::remove_all(folder);
    if (!shown) state.SkipWithError("the dialog did not show the save");
    state.counters["files"] = fileCount;
}
BENCHMARK(BM_ContinueDialog)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
