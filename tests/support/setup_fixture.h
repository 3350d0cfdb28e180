// SPDX-License-Identifier: MIT
// Shared pieces of the opening tests: a temporary game folder with a small
// program data file, scripted keys, and reading the text grid back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "game/program_reset.h"
#include "storage/item_writer.h"
#include "storage/store_file.h"
#include "machine/charset.h"
#include "machine/key_script.h"
#include "machine/keyboard.h"
#include "rules/run_settings.h"
#include "machine/machine.h"
#include "machine/run_limits.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "menu_keys.h"
#include "screen_test_support.h"

namespace setup_test {

// The shared test helpers, by their plain names.
using namespace test_support;

// Checks a frame drawn with its top-left corner at (top, left), width columns
// wide: corners and sides where a frame of that width puts them, so that a
// frame or side line of another byte length shows.
inline void expectFrame(int top, int left, int bottom, int width, bool heavy = false) {
    const std::string tl = heavy ? "┏" : "┌", tr = heavy ? "┓" : "┐";
    const std::string bl = heavy ? "┗" : "└", br = heavy ? "┛" : "┘";
    const std::string side = heavy ? "┃" : "│";
    auto at = [](int row, int column) { return bytesAt(row, column, 2); };
    const int right = left + width - 2;
    EXPECT_EQ(at(top, left), tl) << "row " << top << ": " << textAt(top, 1, 80);
    EXPECT_EQ(at(top, right), tr) << "row " << top << ": " << textAt(top, 1, 80);
    EXPECT_EQ(at(bottom, left), bl) << "row " << bottom << ": " << textAt(bottom, 1, 80);
    EXPECT_EQ(at(bottom, right), br) << "row " << bottom << ": " << textAt(bottom, 1, 80);
    for (int row = top + 1; row < bottom; ++row) {
        EXPECT_EQ(at(row, left), side) << "row " << row << ": " << textAt(row, 1, 80);
        EXPECT_EQ(at(row, right), side) << "row " << row << ": " << textAt(row, 1, 80);
    }
}

// Colour of the manager characters' pictures in the fixture: character c is
// machineImage c + 1, filled with colour kCharacterColour + c.
constexpr int kCharacterColour = 10;
constexpr int kEmptyMachineColour = 1;  // machineImage 0
// The fixture's starting store: island 0 holds this model, all islands one.
constexpr char kFixtureModel[] = "テスト台";
constexpr int kFixtureExchangeRate = 25;

inline void putBlock(std::string& out, int words, int width, int height, int colour) {
    std::vector<int16_t> block = makeImageBlock(width, height, std::vector<uint8_t>(size_t(width * height), uint8_t(colour)));
    block.resize(static_cast<size_t>(words), 0);
    for (int16_t w : block) writeIntegerItem(out, w);
}

// The program data file of the fixture, in the layout loadDataFile reads.
inline std::string fixtureDataFile(const std::string& folder) {
    std::string out;
    writeTextItem(out, kGuardLine);
    writeTextItem(out, padToBytes(folder + "new.dat", 25));
    writeTextItem(out, padToBytes(folder + "bgm/", 25));
    writeTextItem(out, padToBytes(folder + "save/", 25));
    writeTextItem(out, padToBytes(folder + "report/", 25));
    writeLongItem(out, 200000);  // crUnitCost
    writeLongItem(out, 300000);  // dailyFixedCost
    writeIntegerItem(out, 10);   // popularityDivisor
    for (int t = 0; t < 5; ++t) writeSingleItem(out, 1.0f);
    putBlock(out, kStateMarkImageWords, 8, 5, 6);
    putBlock(out, kCursorImageWords, 40, 6, 9);
    putBlock(out, kCursorImageWords, 40, 6, 4);
    putBlock(out, kIslandImageWords, 16, 59, 14);
    for (int m = 0; m < 5; ++m) putBlock(out, kMachineImageWords, 40, 74, m == 0 ? kEmptyMachineColour : kCharacterColour + m - 1);
    for (int k = 0; k < kSlotCount; ++k) writeTextItem(out, std::to_string(k + 1));

    // The starting store, written from a game state set up for it.
    resetGameState();
    game.exchangeRate = kFixtureExchangeRate;
    game.nailLevel = 1;
    game.playMode = PlayMode::automatic;
    for (int t = 0; t < 5; ++t) {
        game.openingMinutes[t] = 600;
        game.closingMinutes[t] = 1320;
    }
    for (int i = 0; i < kIslandCount; ++i) {
        game.islandModelName[i] = kFixtureModel;
        game.islandModelFeature[i] = "ふつう";
        game.islandMachineType[i] = 1;
        game.islandPopularityBase[i] = 1.0f;
        game.islandJackpotPayout[i] = 2300;
        game.islandKakuhenCount[i] = 1;
        for (int d = 0; d < kHistoryDays; ++d) game.islandPopularity[i][d] = 1.0f;
        for (int c = 0; c < 3; ++c) game.islandSpinSeconds[i][c] = 8;
        game.islandJackpotSeconds[i] = 900;
        game.islandLuckyPercent[i] = 10;
        game.islandLuckyExchangeLimit[i] = 50;
    }
    for (int n = 0; n < kSlotCount; ++n) {
        for (int c = 0; c < 3; ++c) game.slotSpinsPer1000[n][c] = 25;
        game.slotSpinsTarget[n] = {25, 25};
        for (int count = 0; count < 3; ++count)
            for (int setting = 0; setting < 3; ++setting) game.slotJackpotOdds[n][count][setting] = 300;
    }
    writeStoreSettings(out);
    writeHall(out);
    resetGameState();
    return out;
}

class SetupTest : public testing::Test {
protected:
    std::string folder;  // host path = game path, ends in "/"

    void SetUp() override {
        test_support::resetForScreenTest();
        // Short enough for the 25-byte path settings below it.
        folder = test_support::makeTempFolder();
        ASSERT_FALSE(folder.empty());
        for (const char* sub : {"save", "report", "bgm"}) std::filesystem::create_directory(folder + sub);
        writeHostFile(dataFile(), fixtureDataFile(folder));
        runSettings = RunSettings{};
        runSettings.dataFolder = folder;
    }
    void TearDown() override {
        runSettings = RunSettings{};
        std::filesystem::remove_all(folder);
        resetProgram();
    }
    std::string dataFile() const { return folder + "NEBO31.INT"; }

    // A save file in the folder save/ for a store of that name and funds;
    // the game state is put back afterwards.
    void writeSave(const std::string& fileName, const std::string& sjisStoreName, double funds) {
        const auto kept = std::make_unique<GameState>(game);
        resetGameState();
        game.storeName = sjisStoreName;
        game.funds = funds;
        game.year = 1995;
        game.month = 5;
        game.day = 1;
        game.exchangeRate = 25;
        writeHostFile(folder + "save/" + fileName, storeFileText());
        game = *kept;
    }
};

}  // namespace setup_test
