// SPDX-License-Identifier: MIT
// The real program with a shipped data file changed to a value beyond its
// range: it ends with the message naming the file, the line and the field,
// and status 1, at the point where it reads the value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/program_run.h"
#include "rules/game_state.h"

namespace {

using namespace release_test;

// The lines of the data file, fixed by its layout: the header of five lines,
// three parameters, five customer factors, the pictures and the slot labels,
// then the starting store's fifteen settings and its first island.
constexpr int kFirstPictureLine = 14;
constexpr int kMachinePictureLine =
    kFirstPictureLine + kStateMarkImageWords + 2 * kCursorImageWords + kIslandImageWords;
constexpr int kStartingStoreLine = kMachinePictureLine + 5 * kMachineImageWords + kSlotCount;
constexpr int kFirstIslandLine = kStartingStoreLine + 15;
// Each record of the model file: its "%" line, then one value a line behind
// a 28-byte label; the file's first line is its title.
constexpr int kFirstModelLine = 2;

// The file with its 1-based line replaced: the value after the first
// keep bytes (a label), the line end kept.
std::string withLine(const std::string& file, int line, size_t keep, const std::string& value) {
    size_t start = 0;
    for (int k = 1; k < line; ++k) start = file.find("\r\n", start) + 2;
    return file.substr(0, start + keep) + value + file.substr(file.find("\r\n", start));
}

TEST(DamagedData, ValuesBeyondTheirRangesEndTheProgramWithTheirMessage) {
    const std::string newStore = "<Return><Return><Return><Return><Return>";
    struct Case {
        const char* file;
        int line;
        size_t label;  // bytes kept before the value
        const char* value;
        std::string keys;      // the way to where the value is read
        std::string expected;  // UTF-8
    };
    const Case cases[] = {
        {"NEBO31.INT", 8, 0, "0", "", utf8(u8"popularityDivisor の数値が範囲外です（0）")},
        {"NEBO31.INT", kMachinePictureLine + 1, 0, "75", "", utf8(u8"machineImage[0][1] の数値が範囲外です（75）")},
        {"NEBO31.INT", kFirstIslandLine + 6, 0, "3",
         titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>",
         utf8(u8"islandKakuhenCount[0] の数値が範囲外です（3）")},
        {"SHINDAI.DAT", kFirstModelLine + 4, 28, "9", newStore + menuKeys(MenuEntry::replacement),
         utf8(u8"machineType の数値が範囲外です（9）")},
        {"SHINDAI.DAT", kFirstModelLine + 17, 28, "0", newStore + menuKeys(MenuEntry::replacement),
         utf8(u8"jackpotOdds[0] の数値が範囲外です（0）")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line));
        GameFolder folder("damaged");
        const fs::path path = folder.dir / c.file;
        writeAll(path, withLine(readAll(path), c.line, c.label, std::string(" ") + c.value + " "));
        const RunEnd end = folder.run(c.keys);
        EXPECT_TRUE(end.exited) << end.describe();
        EXPECT_EQ(end.status, 1) << end.describe();
        EXPECT_FALSE(hasSanitizerReport(end.err)) << end.err;
        const std::string message =
            std::string(c.file) + utf8(u8" の ") + std::to_string(c.line) + utf8(u8" 行目: ") + c.expected;
        EXPECT_NE(end.err.find(message), std::string::npos) << end.describe();
    }
}

}  // namespace
