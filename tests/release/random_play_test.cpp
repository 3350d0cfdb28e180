// SPDX-License-Identifier: MIT
// Random play: the real program, headless, typing long random key scripts
// over every screen from a few starting points. A run fails on a crash, a
// sanitizer report, a hang or an exit status other than 0 (ended by itself)
// or 3 (script used up); status 1 only for a file the path settings pointed astray; and
// every save a run leaves must load again. The seeds are fixed, so a failure repeats; the
// failing script is kept in random-play-failures/ of the build folder.
//
// NEBO_RANDOM_PLAY_SCRIPTS (scripts per starting point, default 5) and
// NEBO_RANDOM_PLAY_SEED (first seed, default 1) make longer runs;
// tools/random_play sets them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/program_run.h"
#include "../support/saved_store.h"
#include "storage/item_writer.h"
#include "machine/charset.h"
#include "machine/program_end.h"

namespace {

using namespace release_test;

// A small generator of its own, so a seed gives the same script everywhere.
struct ScriptRandom {
    uint64_t state;
    explicit ScriptRandom(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 16);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

struct WeightedKey {
    const char* text;  // as written in a key script (UTF-8)
    int weight;
};

// The keys the screens use, the moving and choosing keys most.
const std::vector<WeightedKey> kKeys = {
    {"<Up>", 9},    {"<Down>", 11},  {"<Left>", 7},  {"<Right>", 7}, {"<Return>", 12}, {"<Esc>", 4},
    {"<Tab>", 4},   {"<Space>", 3},  {"<Home>", 2},  {"<End>", 2},   {"<PgUp>", 2},    {"<PgDn>", 2},
    {"<Help>", 3},  {"<BS>", 2},     {"<Ins>", 1},   {"<Del>", 1},   {"Y", 2},         {"N", 2},
    {"y", 1},       {"n", 1},        {"a", 1},       {"Z", 1},       {"7", 1},         {"0", 1},
    {"-", 1},       {".", 1},        {"<<", 1},      {" ", 1},       {reinterpret_cast<const char*>(u8"あ"), 1},
    {reinterpret_cast<const char*>(u8"ホ"), 1},      {reinterpret_cast<const char*>(u8"店"), 1},
    {reinterpret_cast<const char*>(u8"１"), 1},      {reinterpret_cast<const char*>(u8"　"), 1},
};

std::string randomKeys(ScriptRandom& random, int count) {
    int total = 0;
    for (const WeightedKey& key : kKeys) total += key.weight;
    std::string out;
    for (int k = 0; k < count; ++k) {
        int pick = random.below(total);
        for (const WeightedKey& key : kKeys) {
            if (pick < key.weight) {
                out += key.text;
                break;
            }
            pick -= key.weight;
        }
        if (k % 40 == 39) out += '\n';
    }
    return out;
}

// Where a script starts: a fixed way into one part of the game, then random keys.
struct StartingPoint {
    const char* name;
    std::string prefix;
    bool savedStore;  // the folder holds a saved store
};

const StartingPoint kStartingPoints[] = {
    {"Title", "", false},
    {"NewStoreDialogs", titleKeys(TitleEntry::newStore), false},
    {"NewStore", titleKeys(TitleEntry::newStore) + "<Return><Return><Return><Return>", false},
    {"RebuildStore", titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>", false},
    {"CrStore", titleKeys(TitleEntry::crStore) + "<Return><Return><Return><Return>", false},
    {"ContinueDialog", titleKeys(TitleEntry::continueStore), true},
    {"ContinuedStore", titleKeys(TitleEntry::continueStore) + "<Return>", true},
    {"ManagementMenu", titleKeys(TitleEntry::continueStore) + "<Return><Esc>", true},
    {"MachineWindow", titleKeys(TitleEntry::continueStore) + "<Return><Return>", true},
    {"Graphs", titleKeys(TitleEntry::continueStore) + "<Return><Tab>", true},
    {"PathSettings", titleKeys(TitleEntry::pathSettings), true},
};

constexpr int kGroups = sizeof kStartingPoints / sizeof kStartingPoints[0];

int environmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::atoi(text);
}

// The one error random keys may rightly cause: the path settings pointed the
// save or report file somewhere it cannot be written, and writing it ended the
// program with the file error (one line, naming the file).
bool isStoreFileError(const std::string& err) {
    if (err.empty() || err.find('\n') != err.size() - 1) return false;
    for (const char8_t* what : {u8"ファイルに書き込めません: ", u8"ファイルを開けません: "}) {
        const std::string head = "nebo: " + utf8(what);
        if (err.compare(0, head.size(), head) == 0) return true;
    }
    return false;
}

// The saves under dir (any .DAT file that begins with the guard line) that
// the game's own loader refuses; checked counts the saves found.
std::vector<std::string> savesThatDoNotLoad(const fs::path& dir, int& checked) {
    std::vector<std::string> refused;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::string extension = entry.path().extension().string();
        if (extension != ".DAT" && extension != ".dat") continue;
        if (readAll(entry.path()).rfind(kGuardLine, 0) != 0) continue;
        ++checked;
        resetGameState();
        resetScreen();
        try {
            loadStore(utf8ToSjis(entry.path().string()));
        } catch (const ProgramEnd&) {
            refused.push_back(entry.path().string());
        }
    }
    resetGameState();
    resetScreen();
    return refused;
}

void PrintTo(const StartingPoint& start, std::ostream* out) { *out << start.name; }

class RandomPlay : public testing::TestWithParam<StartingPoint> {};

TEST_P(RandomPlay, NoCrashHangOrUnexpectedEnd) {
    const StartingPoint& start = GetParam();
    const int scripts = environmentNumber("NEBO_RANDOM_PLAY_SCRIPTS", 5);
    const int firstSeed = environmentNumber("NEBO_RANDOM_PLAY_SEED", 1);
    int group = 0;
    while (std::string(kStartingPoints[group].name) != start.name) ++group;
    for (int n = 0; n < scripts; ++n) {
        const int seed = firstSeed + n * kGroups + group;
        ScriptRandom random(static_cast<uint64_t>(seed));
        const std::string keys = start.prefix + randomKeys(random, 300 + random.below(501));
        const int days = 2 + random.below(4);

        GameFolder folder("random-play");
        if (start.savedStore) writeSavedStore(folder.dir);
        RunEnd end = folder.run(keys, {"--seed=" + std::to_string(seed), "--days=" + std::to_string(days)});

        int checked = 0;
        const std::vector<std::string> refused = savesThatDoNotLoad(folder.dir, checked);
        EXPECT_GE(checked, start.savedStore ? 1 : 0) << start.name << " seed " << seed;
        for (const std::string& save : refused) ADD_FAILURE() << start.name << " seed " << seed << ": " << save << " does not load";
        const bool good = end.exited && !hasSanitizerReport(end.err) && refused.empty() &&
                          (end.status == 0 || end.status == 3 || (end.status == 1 && isStoreFileError(end.err)));
        if (!good) {
            const fs::path kept = fs::path(NEBO_BINARY_DIR) / "random-play-failures";
            fs::create_directories(kept);
            const fs::path script = kept / (std::string(start.name) + "-" + std::to_string(seed) + ".keys");
            writeAll(script, keys);
            ADD_FAILURE() << start.name << " seed " << seed << ": " << end.describe() << "\nrepeat with: nebo --headless"
                          << " --keys=" << script.string() << " --seed=" << seed << " --days=" << days
                          << (start.savedStore ? " (in a folder with a saved store)" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomPlay, testing::ValuesIn(kStartingPoints),
                         [](const testing::TestParamInfo<StartingPoint>& param) { return std::string(param.param.name); });

}  // namespace
