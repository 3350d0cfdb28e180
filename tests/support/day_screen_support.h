// SPDX-License-Identifier: MIT
// Shared pieces of the day-screen tests: a hall with recognisable pictures,
// scripted keys, and reading the text grid back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "machine/charset.h"
#include "machine/key_script.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "hall_layout.h"
#include "screen_test_support.h"

namespace day_screen_test {

// The shared test helpers, by their plain names.
using namespace test_support;

// Picture colours: machine k is filled with kMachineColour + k.
constexpr int kMachineColour = 1;
constexpr int kCursorColour = 14;
constexpr int kCursorOffColour = 13;
constexpr int kIslandColour = 10;

template <size_t N>
void setBlock(std::array<int16_t, N>& to, int width, int height, int colour) {
    std::vector<int16_t> block = makeImageBlock(width, height, std::vector<uint8_t>(size_t(width * height), uint8_t(colour)));
    ASSERT_EQ(block.size(), N);
    std::copy(block.begin(), block.end(), to.begin());
}

// A fresh game state, screen and keyboard with the hall geometry, the
// pictures and the slot labels set as at start-up.
inline void prepareHall() {
    test_support::resetForScreenTest();
    test_support::layOutStandardHall();
    test_support::numberSlots();
    for (int k = 0; k < 5; ++k) setBlock(game.machineImage[k], 40, 74, kMachineColour + k);
    setBlock(game.stateMarkImage, 8, 5, 12);
    setBlock(game.cursorImage, 40, 6, kCursorColour);
    setBlock(game.cursorOffImage, 40, 6, kCursorOffColour);
    setBlock(game.islandImage, 16, 59, kIslandColour);
    game.weekdayName = {"月", "火", "水", "木", "金", "土", "日"};
    // A hall with machines on every island, as on every business day (an
    // island without them is drawn faded).
    game.islandMachineType.fill(1);
}

inline int shownPixel(int x, int y) { return readPoint(screen.shownPage, x, y); }
// The colour of the bar above a slot on the shown page.
inline int barColour(int slot) { return shownPixel(game.slotX[slot] + 20, game.slotY[slot] - 3); }


// A temporary folder for a report file (host path = game path).
class ReportFolder {
public:
    ReportFolder() {
        folder_ = test_support::makeTempFolder();
    }
    ~ReportFolder() {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;
    std::string file() const { return folder_ + "TEST.KLT"; }
    std::string contents() const { return readHostFile(file()); }
    bool exists() const { return std::filesystem::exists(file()); }

private:
    std::string folder_;
};

}  // namespace day_screen_test
