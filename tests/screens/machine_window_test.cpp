// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <map>

#include "../support/machines_fixture.h"
#include "machine/clock.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "screens/machine_window.h"
#include "screens/pages.h"

using namespace machines_test;

namespace {

// Machines are numbered straight through the islands, so with 15 machines to an island this cursor
// is at slot 2 * 15 + 4 = 34, which the status row counts from one and calls 35番台.
constexpr int kIsland = 2;
constexpr int kCursorSlot = kIsland * kSlotsPerIsland + 4;

class MachineWindow : public MachinesTest {
protected:
    // The base set-up must run first, since the lines after it override its state. At nail level
    // 20 nailDeviation() gives 0, so the spins a test reads back equal the ones it asked for.
    // Tests about the error or the experience lower the level themselves.
    void SetUp() override {
        MachinesTest::SetUp();
        game.currentSlot = kCursorSlot;
        game.hallPage = 0;
        game.cursorRow = kIsland;
        game.cursorColumn = 4;
        game.managerCharacter = 2;
        game.nailLevel = 20;
        game.nailExperience = 9999;
    }
    // As the management phase calls it: the backdrop first.
    int run(const std::string& keys, int islandMode = 0) {
        // The result is 3 when the keys run out while the window still waits for one, and -1 when
        // adjustMachines() has returned by itself. An islandMode of 0 adjusts the machine under
        // the cursor, 1 its whole island.
        return runKeys(keys, [islandMode] {
            int island = islandMode, funds = 0;
            openWindow(9, 6, 13, 20, 68);
            adjustMachines(island, funds);
        });
    }
    static int shownPixel(int x, int y) { return readPoint(screen.shownPage, x, y); }
};

std::string repeat(const char* key, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += key;
    return out;
}

// One run of the window on a single machine: the values it starts from, the keys, and the state
// expected once they are applied.
struct EditCase {
    const char* what;
    int type;
    int startNormal, startKakuhen;
    // Tab opens the highlighted item, and Tab, Return or Esc in it goes back to the list with the
    // new value kept. Return in the list applies everything and closes the window, hence the two
    // Returns at the end of many cases.
    std::string keys;  // from the item list's first item, ending with the apply
    // The limit is a running sum and not the percentage the player edits: lucky 30 with exchange
    // 40 is stored as 70. In the type 1 case lucky goes up to 32 and exchange down to 39, so the
    // limit becomes 71.
    int setting, lucky, limit;
    int targetNormal, targetKakuhen;
    // Normal spins first, then two 確変 values. Types 6 and 7 get the normal spins in all three
    // places when they are adjusted. If the targets did not change, the old numbers stay, as in
    // the type 7 cases that expect 28, 90, 90.
    std::array<int16_t, 3> spins;  // effective, at level 20 without error
};

// Two longer traces. Type 7 raises exchange from 40 to 71, and 30 + 71 = 101 blocks both Return
// and Esc, until Tab and Down bring lucky to 29 and the sum to 100. Type 3 goes down 41 times from
// 40: 40 steps reach 0, the next wraps to 90, and Up wraps back to 0, leaving a limit of 30 + 0.
const EditCase kEditCases[] = {
    {"type 4 chooses the setting", 4, 28, 90, "<Tab><Down><Down><Tab><Return>", 2, 30, 70, 28, 90, {28, 90, 90}},
    {"setting wraps upwards", 4, 28, 90, "<Tab><Up><Esc><Return>", 2, 30, 70, 28, 90, {28, 90, 90}},
    {"other types keep the setting", 5, 28, 90, "<Tab><Down><Return><Return>", 0, 30, 70, 28, 90, {28, 90, 90}},
    {"types 2-5 edit the exchange percent only", 2, 28, 90, "<Down><Tab><Up><Tab><Tab><Up><Return><Return>", 0, 30, 72, 28, 90, {28, 90, 90}},
    {"types 1, 6-8 edit both percentages", 1, 28, 90, "<Down><Tab><Up><Up><Tab><Down><Tab><Return>", 0, 32, 71, 28, 90, {28, 90, 90}},
    {"no leaving above 100 percent", 7, 28, 90,
     "<Down><Tab><Tab>" + repeat("<Up>", 31) + "<Return><Esc><Tab><Down><Return><Return>", 0, 29, 100, 28, 90, {28, 90, 90}},
    {"percentages wrap at 0 and 90", 3, 28, 90, "<Down><Tab>" + repeat("<Down>", 41) + "<Up><Return><Return>", 0, 30, 30, 28, 90, {28, 90, 90}},
    {"type 6 uses the normal spins in 確変", 6, 28, 90, "<Down><Down><Tab><Up><Up><Return><Return>", 0, 30, 70, 30, 90, {30, 30, 30}},
    {"type 1 keeps its 確変 spins", 1, 28, 90, "<Up><Up><Tab><Down><Tab><Return>", 0, 30, 70, 27, 90, {27, 90, 90}},
    {"normal spins wrap from 1 to 250", 1, 1, 90, "<Down><Down><Tab><Down><Return><Return>", 0, 30, 70, 250, 90, {250, 90, 90}},
    {"normal spins wrap from 250 to 1", 7, 250, 90, "<Down><Down><Tab><Up><Return><Return>", 0, 30, 70, 1, 90, {1, 1, 1}},
    {"type 8 確変 spins go down to 1", 8, 28, 2, "<Up><Tab><Down><Down><Return><Return>", 0, 30, 70, 28, 250, {28, 250, 250}},
    {"types 2-5 確変 spins stop at 50", 2, 28, 50, "<Up><Tab><Down><Tab><Return>", 0, 30, 70, 28, 250, {28, 250, 250}},
    {"確変 spins wrap from 250 to the limit", 5, 28, 250, "<Up><Tab><Up><Return><Return>", 0, 30, 70, 28, 50, {28, 50, 50}},
    {"type 7 has no 確変 spins item", 7, 28, 90, "<Up><Tab><Up><Return>", 0, 30, 70, 28, 90, {28, 90, 90}},
};

}  // namespace

// The frame text is Shift-JIS, where a line character takes two bytes and two columns, so 56 bytes
// are 56 columns. Printed from row 6, frame[n] lands on screen row 6 + n, which is where the names
// row12, row16 and row14End come from.
TEST_F(MachineWindow, FrameLinesJoin) {
    const std::vector<std::string>& frame = machineWindowFrame();
    ASSERT_EQ(frame.size(), 15u);
    for (const std::string& line : frame) EXPECT_EQ(line.size(), 56u) << utf8(line);
    // The five characters outside Shift-JIS come through as themselves.
    const std::string row12 = reinterpret_cast<const char*>(u8"├─────┲━━━━┷━━━╅");
    const std::string row16 = reinterpret_cast<const char*>(u8"┺━━━━━━━━━━━┱");
    const std::string row14End = reinterpret_cast<const char*>(u8"┪");
    EXPECT_EQ(utf8(frame[6]).find(row12), 0u);
    EXPECT_NE(utf8(frame[10]).find(row16), std::string::npos);
    // A box-drawing character is three bytes long in UTF-8, so the last three bytes are the last
    // character of the line.
    EXPECT_EQ(utf8(frame[8]).substr(utf8(frame[8]).size() - 3), row14End);
    printFrame(frame, 6, 13);
    expectFrameJoins(6, 13, 20, 56);

    // The check itself sees a frame line that lost a column.
    std::vector<std::string> broken = frame;
    // Cuts one two-byte character out of the line on screen row 6 + 12 = 18. What stood to its
    // right moves two columns left and no longer meets row 17, hence the "rows 17/18" expected
    // below.
    broken[12].erase(4, 2);
    printFrame(broken, 6, 13);
    testing::TestPartResultArray failures;
    {
        // While the reporter lives, failed expectations go into the array and do not fail this
        // test. The inner block ends its life before the assertions that follow, which have to
        // count as real ones.
        testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        expectFrameJoins(6, 13, 20, 56);
    }
    ASSERT_GT(failures.size(), 0);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("rows 17/18"), std::string::npos);
}

TEST_F(MachineWindow, ShowsTheMachine) {
    equipIsland(kIsland, 2);
    // Shown as a whole percentage, 47. The experience of 4.4 below likewise appears without its
    // fraction, as 4.
    game.islandPopularity[kIsland][0] = 0.47f;
    game.nailLevel = 3;
    game.nailExperience = 4.4f;
    game.slotOddsSetting[kCursorSlot] = 1;
    EXPECT_EQ(run(""), 3);  // waiting in the item list
    expectFrameJoins(6, 13, 20, 56);
    EXPECT_EQ(textAt(7, 24, 10), utf8("ふつう    "));
    EXPECT_EQ(textAt(9, 24, 3), " 47");
    EXPECT_EQ(textAt(9, 50, 2), " 3");
    EXPECT_EQ(textAt(9, 62, 4), "   4");
    EXPECT_EQ(textAt(13, 59, 4), "2300");
    EXPECT_EQ(textAt(11, 38, 4), utf8("有り"));
    EXPECT_EQ(textAt(11, 60, 3), " 30");
    EXPECT_EQ(textAt(13, 28, 14), utf8("1/316 → 1/158"));
    EXPECT_EQ(textAt(15, 42, 3), " 30");
    // The exchange share alone: the stored limit of 70 less the 30 for lucky.
    EXPECT_EQ(textAt(15, 60, 3), " 40");
    EXPECT_EQ(textAt(17, 53, 3), " 28");
    EXPECT_EQ(textAt(19, 53, 3), " 90");
    EXPECT_EQ(cellColour(13, 15), 4);  // the first item is highlighted
    EXPECT_EQ(cellColour(15, 15), 0);

    // Type 6 shows dashes in two fields of row 11 and for the 確変 spins, which it takes from the
    // normal ones.
    equipIsland(kIsland, 6);
    EXPECT_EQ(run("<Down>"), 3);
    EXPECT_EQ(textAt(11, 38, 4), "----");
    EXPECT_EQ(textAt(11, 60, 3), "---");
    EXPECT_EQ(textAt(19, 53, 3), "---");
    EXPECT_EQ(cellColour(13, 15), 0);
    EXPECT_EQ(cellColour(15, 15), 4);
}

TEST_F(MachineWindow, ItemEditsFollowTheMachineType) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.what);
        // Also puts the percentages back to 30 and 70. Each case counts from those, whatever the
        // case before it left behind.
        equipIsland(kIsland, c.type);
        game.slotSpinsTarget[kCursorSlot] = {static_cast<int16_t>(c.startNormal), static_cast<int16_t>(c.startKakuhen)};
        game.slotSpinsPer1000[kCursorSlot] = {static_cast<int16_t>(c.startNormal), 90, 90};
        game.slotOddsSetting[kCursorSlot] = 0;
        // -1 also proves where the last Return landed. In the last type 7 case, Tab must not open
        // the 確変 item: inside an item the single Return would only lead back to the list and the
        // run would give 3.
        ASSERT_EQ(run(c.keys), -1);
        EXPECT_EQ(game.slotOddsSetting[kCursorSlot], c.setting);
        EXPECT_EQ(game.islandLuckyPercent[kIsland], c.lucky);
        EXPECT_EQ(game.islandLuckyExchangeLimit[kIsland], c.limit);
        EXPECT_EQ(game.slotSpinsTarget[kCursorSlot][0], c.targetNormal);
        EXPECT_EQ(game.slotSpinsTarget[kCursorSlot][1], c.targetKakuhen);
        EXPECT_EQ(game.slotSpinsPer1000[kCursorSlot], c.spins);
        EXPECT_EQ(game.nailLevel, 20);
        EXPECT_FLOAT_EQ(game.nailExperience, 9999);
        // The other machines of the island are not touched in single mode.
        EXPECT_EQ(game.slotSpinsTarget[kCursorSlot + 1], (std::array<int16_t, 2>{28, 90}));
    }
}

TEST_F(MachineWindow, IslandModeAdjustsEveryMachineThatDiffers) {
    equipIsland(kIsland, 3);
    const int first = kIsland * kSlotsPerIsland;
    // Marker values that no adjustment produces here, so a machine that was left alone can be told
    // from one that was set again.
    for (int s = first; s < first + kSlotsPerIsland; ++s) game.slotSpinsPer1000[s] = {11, 12, 13};
    // These two differ from the cursor's machine, one in the normal and one in the 確変 target.
    // Either difference is enough for an adjustment.
    game.slotSpinsTarget[first + 1] = {40, 90};
    game.slotSpinsTarget[first + 2] = {28, 91};
    game.slotOddsSetting[kCursorSlot] = 2;
    resetSound();
    ASSERT_EQ(run("<Return>", 1), -1);
    for (int s = first; s < first + kSlotsPerIsland; ++s) {
        SCOPED_TRACE(s);
        const bool adjusted = s == first + 1 || s == first + 2;
        // The setting goes to the whole island, including machines whose nails need no work.
        EXPECT_EQ(game.slotOddsSetting[s], 2);
        EXPECT_EQ(game.slotSpinsTarget[s], (std::array<int16_t, 2>{28, 90}));
        EXPECT_EQ(game.slotSpinsPer1000[s], adjusted ? (std::array<int16_t, 3>{28, 90, 90}) : (std::array<int16_t, 3>{11, 12, 13}));
        // The manager has left the machine: the empty machine is drawn again.
        if (adjusted) {
            EXPECT_EQ(shownPixel(game.slotX[s] + 20, game.slotY[s] + 30), kEmptyColour);
        }
    }
    EXPECT_TRUE(tonesSounding());
    EXPECT_FLOAT_EQ(game.nailExperience, 9999);  // level 20 earns nothing more
}

TEST_F(MachineWindow, ExperienceGrowsPerAdjustedMachine) {
    equipIsland(kIsland, 2);
    game.nailLevel = 0;
    game.nailExperience = 0;
    // A fixed seed makes the errors, and so the spread counted at the end, the same on each run.
    setSeedBase(true, 7);
    // Every machine of the island to 250 normal and 50 確変 spins.
    ASSERT_EQ(run("<Down><Down><Tab>" + repeat("<Down>", 28) + "<Tab><Down><Tab>" + repeat("<Down>", 40) + "<Return><Return>", 1), -1);
    // 0.2 per machine: level 1 at 1.58489 (8 machines), 2 at 2.5119 (13).
    EXPECT_EQ(game.nailLevel, 2);
    // 15 machines at 0.2 each. The tolerance allows for rounding in the repeated float additions.
    EXPECT_NEAR(game.nailExperience, 3.0f, 1e-5);
    const int first = kIsland * kSlotsPerIsland;
    std::map<int, int> errors;
    for (int s = first; s < first + kSlotsPerIsland; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(game.slotSpinsTarget[s], (std::array<int16_t, 2>{250, 50}));
        // The error moves the nails by at most two, and never above 250.
        EXPECT_GE(game.slotSpinsPer1000[s][0], 248);
        EXPECT_LE(game.slotSpinsPer1000[s][0], 250);
        EXPECT_GE(game.slotSpinsPer1000[s][1], 48);
        EXPECT_LE(game.slotSpinsPer1000[s][1], 52);
        EXPECT_EQ(game.slotSpinsPer1000[s][2], game.slotSpinsPer1000[s][1]);
        // Counted on the 確変 spins because 50 leaves room both ways. At 250 the upper limit would
        // hide the positive errors.
        ++errors[game.slotSpinsPer1000[s][1] - 50];
    }
    EXPECT_GT(errors.size(), 1u) << "every machine draws its own error";
}

TEST_F(MachineWindow, SpinsStayWithinOneAnd250AfterTheError) {
    equipIsland(kIsland, 8);
    game.nailLevel = 0;
    game.nailExperience = 0;
    setSeedBase(true, 11);
    int highest = 0, lowest = 250;
    // Many rounds of an island to 250 / 1 spins, every machine with an error.
    for (int round = 0; round < 6; ++round) {
        // Each target is one off the request of 250 and 1, so the machines all count as changed in
        // every round. The cursor's own machine holds the request itself and is therefore skipped
        // below.
        for (int s = kIsland * kSlotsPerIsland; s < (kIsland + 1) * kSlotsPerIsland; ++s) game.slotSpinsTarget[s] = {249, 2};
        game.slotSpinsTarget[kCursorSlot] = {250, 1};
        // Adjusting raises the level, so each round starts again from 0.
        game.nailLevel = 0;
        ASSERT_EQ(run("<Return>", 1), -1);
        for (int s = kIsland * kSlotsPerIsland; s < (kIsland + 1) * kSlotsPerIsland; ++s) {
            if (s == kCursorSlot) continue;
            highest = std::max<int>(highest, game.slotSpinsPer1000[s][0]);
            lowest = std::min<int>(lowest, game.slotSpinsPer1000[s][1]);
            EXPECT_GE(game.slotSpinsPer1000[s][0], 248);
            EXPECT_LE(game.slotSpinsPer1000[s][1], 3);
        }
    }
    // Both limits have to be reached as well as kept; a range that stopped short of 250 or 1 would
    // fail here.
    EXPECT_EQ(highest, 250);
    EXPECT_EQ(lowest, 1);
}

TEST_F(MachineWindow, UnchangedRequestAdjustsNothing) {
    equipIsland(kIsland, 4);
    game.nailLevel = 5;
    game.nailExperience = 12;
    resetSound();
    // Single machine: a new setting and exchange percent, the spins untouched.
    ASSERT_EQ(run("<Tab><Down><Tab><Down><Tab><Down><Return><Return>"), -1);
    EXPECT_EQ(game.slotOddsSetting[kCursorSlot], 1);
    // Exchange went from 40 to 39, and 30 + 39 = 69.
    EXPECT_EQ(game.islandLuckyExchangeLimit[kIsland], 69);
    EXPECT_EQ(game.slotSpinsPer1000[kCursorSlot], (std::array<int16_t, 3>{28, 90, 90}));
    EXPECT_EQ(game.nailLevel, 5);
    EXPECT_FLOAT_EQ(game.nailExperience, 12);
    EXPECT_FALSE(tonesSounding());

    // Esc applies nothing at all.
    ASSERT_EQ(run("<Tab><Down><Tab><Down><Down><Tab><Up><Esc><Esc>"), -1);
    // The run had moved the setting on to 2 and the normal spins to 29. The first Esc only left
    // the item; the second, in the list, dropped both.
    EXPECT_EQ(game.slotOddsSetting[kCursorSlot], 1);
    EXPECT_EQ(game.slotSpinsTarget[kCursorSlot][0], 28);
    for (int row = 6; row <= 20; ++row) EXPECT_EQ(readRow(row), std::string(80, ' ')) << row;
}

TEST_F(MachineWindow, GraphsOnSpaceAndTheHallAfterwards) {
    equipIsland(kIsland, 2);
    ASSERT_EQ(run("<Space><Esc>"), 3);
    expectFrameJoins(6, 13, 20, 56);  // the window is drawn again
    EXPECT_EQ(textAt(17, 53, 3), " 28");
    ASSERT_EQ(run("<Space><Esc><Return>"), -1);
    // The hall is redrawn and the status rows show the cursor's machine.
    EXPECT_EQ(textAt(2, 31, 6), utf8("35番台"));
    for (int row = 6; row <= 20; ++row) EXPECT_EQ(readRow(row), std::string(80, ' ')) << row;
}

TEST(NailDeviation, ShrinksWithTheLevel) {
    std::map<int, int> seen;
    for (int k = 0; k < 3000; ++k) ++seen[nailDeviation(0)];
    // The map is sorted by key, so its first and last entries are the smallest and largest error
    // drawn. With five different keys between -2 and 2, each value has turned up.
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 2);
    EXPECT_EQ(seen.size(), 5u);
    // At level 0 about one draw in 41 is exactly right before the second step;
    // zero comes out of the second step too.
    EXPECT_GT(seen[0], 3000 / 41);
    // Level 20 is exact on every draw, while at 19 an error of up to two is still allowed. The
    // other tests of the window rely on the exact case.
    for (int k = 0; k < 200; ++k) EXPECT_EQ(nailDeviation(20), 0);
    for (int k = 0; k < 200; ++k) {
        const int e = nailDeviation(19);
        EXPECT_GE(e, -2);
        EXPECT_LE(e, 2);
    }
}
