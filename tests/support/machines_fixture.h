// SPDX-License-Identifier: MIT
// Shared pieces of the machine and management tests: a hall in the game
// state, a new-machine data file written by the test, scripted keys.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "hall_layout.h"
#include "rules_fixture.h"
#include "setup_fixture.h"
#include "rules/game_state.h"
#include "game/program_reset.h"
#include "storage/model_file.h"
#include "storage/item_writer.h"
#include "machine/screen.h"
#include "machine/sound.h"

namespace machines_test {

// The shared test helpers, by their plain names.
using namespace test_support;

// Colours of the machine pictures in the hall: the empty machine and the
// manager characters (character c is machineImage c + 1).
constexpr int kEmptyColour = 1;
// The four character pictures take colours 10 to 13: SetUp fills machineImage[m] with
// kCharacterColour + m - 1, so a pixel read back from the hall tells which picture was drawn.
constexpr int kCharacterColour = 10;

inline ModelRecord model(const std::string& name, int type, int32_t price) { return testModel(name, type, price); }

// One value line: a 28-byte label, then the value.
inline void valueLine(std::string& out, const std::string& label, const std::string& value) {
    // The value is not padded and runs up to the line end, so it must not contain a line break
    // itself.
    out += padToBytes(label, kModelLabelBytes) + value + "\r\n";
}

// Each model gives a "%" line and 25 value lines, 16 single values and the nine odds, in a fixed
// order. An empty list leaves only the title line.
inline std::string modelFileText(const std::vector<ModelRecord>& models) {
    std::string out = "新台データ\r\n";
    for (const ModelRecord& m : models) {
        out += "%\r\n";
        valueLine(out, "機種名", m.name);
        valueLine(out, "特徴", m.feature);
        valueLine(out, "台購入費用", std::to_string(m.price));
        valueLine(out, "タイプ", std::to_string(m.machineType));
        valueLine(out, "大当り後", std::to_string(m.spinsAfterJackpot));
        // std::to_string writes a float with six decimals, so 0.5f becomes "0.500000" and finer
        // digits are lost.
        valueLine(out, "人気基準", std::to_string(m.popularityBase));
        valueLine(out, "人気度", std::to_string(m.initialPopularity));
        valueLine(out, "大当り出玉", std::to_string(m.jackpotPayout));
        valueLine(out, "確変回数", std::to_string(m.kakuhenCount));
        valueLine(out, "大当り時間", std::to_string(m.jackpotSeconds));
        valueLine(out, "ラッキー絵柄", std::to_string(m.luckyPercent));
        valueLine(out, "交換絵柄", std::to_string(m.exchangePercent));
        valueLine(out, "通常回転秒", std::to_string(m.spinSeconds0));
        valueLine(out, "通常回転数", std::to_string(m.spinsPer1000Normal));
        valueLine(out, "確変回転秒", std::to_string(m.spinSeconds1));
        valueLine(out, "確変回転数", std::to_string(m.spinsPer1000Kakuhen));
        // The labels count from 1 and the array from 0: jackpotOdds[0], 315 in model(), stands
        // under 確率1.
        for (int v = 0; v < 9; ++v) valueLine(out, "確率" + std::to_string(v + 1), std::to_string(m.jackpotOdds[v]));
    }
    return out;
}

// Checks the frame on the screen with its top-left corner at (top, left),
// width columns wide: its corners stand where the width puts them, and every
// line that leaves a cell downwards meets one that comes in from above.
inline void expectFrameJoins(int top, int left, int bottom, int width) {
    // UTF-8: five of them have no Shift-JIS form.
    const std::string downs = reinterpret_cast<const char*>(u8"│┃├┤┼╂┨┪╅┌┐┬┲┱┏┓┳┣┫╋");
    // Characters in both sets carry a line straight through a row; those in one set only belong to
    // a top or a bottom edge.
    const std::string ups = reinterpret_cast<const char*>(u8"│┃├┤┼╂┨┪╅└┘┴┷┺┛┗┻┣┫╋");
    auto cell = [](int row, int column) { return textAt(row, column, 2); };
    // A frame character takes three bytes in UTF-8. The size test keeps out an empty string, which
    // find would report as present, and pairs of ASCII characters.
    auto has = [](const std::string& set, const std::string& c) { return c.size() == 3 && set.find(c) != std::string::npos; };
    // The right side is itself two columns wide, so left 1 and width 80 put its first column at
    // 79.
    const int right = left + width - 2;
    EXPECT_EQ(cell(top, left), utf8("┌"));
    EXPECT_EQ(cell(bottom, left), utf8("└"));
    // The right corners are tested by the directions they join, not by one character, so both ┐
    // and ┓ pass at the top.
    EXPECT_TRUE(has(downs, cell(top, right)) && !has(ups, cell(top, right))) << textAt(top, 1, 80);
    EXPECT_TRUE(has(ups, cell(bottom, right)) && !has(downs, cell(bottom, right))) << textAt(bottom, 1, 80);
    // Each pass compares a row with the one below it, so the loop stops before bottom.
    for (int row = top; row < bottom; ++row) {
        CellKind kinds[kTextColumns], below[kTextColumns];
        rowCellKinds(row, kinds);
        rowCellKinds(row + 1, below);
        for (int column = left; column <= right; ++column) {
            // Columns count from 1 and kinds from 0. The lead-cell test comes first because the
            // loop visits every column, and text taken from the second half of a wide character
            // could be mistaken for a frame piece.
            const bool down = kinds[column - 1] == cellLead && has(downs, cell(row, column));
            const bool up = below[column - 1] == cellLead && has(ups, cell(row + 1, column));
            // Equality catches both faults: a line that leaves downwards and meets nothing, and
            // one that comes in from above without a start.
            EXPECT_EQ(down, up) << "rows " << row << "/" << row + 1 << ", column " << column << "\n"
                                << textAt(row, 1, 80) << "\n" << textAt(row + 1, 1, 80);
        }
    }
}

// Gives each test its own temporary folder and a hall with slots, labels and pictures, but no
// models or equipped islands; tests add those with writeModels and equipIsland.
class MachinesTest : public testing::Test {
protected:
    std::string folder;

    void SetUp() override {
        // The reset has to come first, since it would undo the hall set up below.
        test_support::resetForScreenTest();
        folder = test_support::makeTempFolder();
        ASSERT_FALSE(folder.empty());
        test_support::layOutStandardHall();
        test_support::numberSlots();
        for (int m = 0; m < 5; ++m) putBlock(game.machineImage[m].data(), kMachineImageWords, 40, 74, m == 0 ? kEmptyColour : kCharacterColour + m - 1);
        putBlock(game.cursorImage.data(), kCursorImageWords, 40, 6, 9);
        putBlock(game.cursorOffImage.data(), kCursorImageWords, 40, 6, 4);
        game.storeName = padToBytes("テスト店", kStoreNameBytes);
        game.storeFileName = folder + "TEST.DAT";
        game.crUnitCost = 200000;
        game.funds = 50000000;
    }
    void TearDown() override {
        // The folder goes with all its files, and the reset keeps this test's game state from
        // reaching the next one.
        std::filesystem::remove_all(folder);
        resetProgram();
    }

    // Writes exactly count words, cutting the block or filling it with zeros to fit, so words must
    // have room for count.
    static void putBlock(int16_t* words, int count, int width, int height, int colour) {
        std::vector<int16_t> block = makeImageBlock(width, height, std::vector<uint8_t>(size_t(width * height), uint8_t(colour)));
        block.resize(static_cast<size_t>(count), 0);
        std::copy(block.begin(), block.end(), words);
    }

    void writeModels(const std::vector<ModelRecord>& models) {
        game.newMachineDataPath = folder + "NEW.DAT";
        setup_test::writeHostFile(game.newMachineDataPath, modelFileText(models));
        buildModelIndex();
        // A failed ASSERT leaves only this function; the calling test goes on unless it checks for
        // a fatal failure.
        ASSERT_EQ(game.modelCount, static_cast<int>(models.size()));
    }
};

}  // namespace machines_test
