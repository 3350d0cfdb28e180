// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "../support/machines_fixture.h"
#include "machine/sound.h"
#include "rules/game_state.h"
#include "rules/purchase_rules.h"
#include "screens/altered_rom.h"

using namespace machines_test;

namespace {

// Buys an altered ROM for slot 33 through the buyRom window and checks the screen, the funds and
// the slot's odds afterwards. Both tests go through the same four combinations of rule set and
// offer. A purchase overwrites the slot's flag and its first row of odds, so the loops call
// prepareSlot again before each case. The result of run is -1 when the window was left and 3 when
// it was still waiting for a key.
class AlteredRom : public MachinesTest {
protected:
    void SetUp() override {
        MachinesTest::SetUp();
        prepareSlot();
    }
    void prepareSlot() {
        game.currentSlot = 33;
        game.slotRomFlag[33] = 0;
        // Row 0 is the one a purchase shortens; rows 1 and 2 are given distinct values so that a
        // change to them would show.
        game.slotJackpotOdds[33][0] = {315, 320, 400};
        game.slotJackpotOdds[33][1] = {63, 64, 65};
        game.slotJackpotOdds[33][2] = {31, 32, 33};
        game.slotOddsSetting[33] = 2;
    }
    int run(const std::string& keys) { return runKeys(keys, buyRom); }
};

struct RomCase {
    RuleSet rules;
    int offer;
    const char* version;
    int32_t price;
    std::array<int16_t, 3> odds;
};

// The new odds drop the fraction and do not round: 400 / 1.4 = 285.7 gives 285, and 320 / 1.1 =
// 290.9 gives 290.
const RomCase kRomCases[] = {
    {RuleSet::original, 1, "関東バージョン", 100000, {225, 228, 285}},  // 315 / 1.4 = 225
    {RuleSet::original, 2, "関西バージョン", 150000, {131, 133, 166}},  // 315 / 2.4 = 131.25
    {RuleSet::revised, 1, "関東バージョン", 25000, {286, 290, 363}},    // 315 / 1.1 = 286.4
    {RuleSet::revised, 2, "関西バージョン", 50000, {262, 266, 333}},    // 315 / 1.2 = 262.5
};

}  // namespace

TEST_F(AlteredRom, BuyingShortensTheNormalPlayOdds) {
    for (const RomCase& c : kRomCases) {
        SCOPED_TRACE("rules " + std::to_string(static_cast<int>(c.rules)) + ", offer " + std::to_string(c.offer));
        prepareSlot();
        game.ruleSet = c.rules;
        game.romOffer = static_cast<int16_t>(c.offer);
        // One yen above the price is enough, while funds equal to the price are refused, as the
        // next test shows.
        game.funds = c.price + 1.0;
        EXPECT_EQ(run("<Return>"), -1);
        expectFrameJoins(9, 25, 17, 32);
        EXPECT_EQ(textAt(10, 40, 14), utf8(c.version));
        // The price is right-aligned in six columns: 25000 gets one leading space, 100000 none.
        EXPECT_EQ(textAt(12, 40, 14), utf8(std::string(6 - std::to_string(c.price).size(), ' ') +
                                           std::to_string(c.price) + "円 / 1個"));
        EXPECT_EQ(textAt(14, 40, 14), utf8("1/315 → 1/" + std::to_string(c.odds[0])));
        EXPECT_EQ(textAt(16, 40, 14), utf8("1/400 → 1/" + std::to_string(c.odds[2])));
        EXPECT_DOUBLE_EQ(game.funds, 1.0);
        EXPECT_EQ(game.slotRomFlag[33], c.offer);
        EXPECT_EQ(game.slotJackpotOdds[33][0], c.odds);
        // The 確変 odds and the setting stay.
        EXPECT_EQ(game.slotJackpotOdds[33][1], (std::array<int16_t, 3>{63, 64, 65}));
        EXPECT_EQ(game.slotJackpotOdds[33][2], (std::array<int16_t, 3>{31, 32, 33}));
        EXPECT_EQ(game.slotOddsSetting[33], 2);
    }
}

TEST_F(AlteredRom, FundsEqualToThePriceAreRefused) {
    for (const RomCase& c : kRomCases) {
        SCOPED_TRACE("rules " + std::to_string(static_cast<int>(c.rules)) + ", offer " + std::to_string(c.offer));
        prepareSlot();
        game.ruleSet = c.rules;
        game.romOffer = static_cast<int16_t>(c.offer);
        game.funds = c.price;
        // Silencing the sound first means that the check after the key press can only see sound
        // made by the refusal.
        resetSound();
        EXPECT_EQ(run("<Return>x"), 3);  // the window stays open
        EXPECT_FALSE(soundIdle());
        EXPECT_DOUBLE_EQ(game.funds, c.price);
        EXPECT_EQ(game.slotRomFlag[33], 0);
        EXPECT_EQ(game.slotJackpotOdds[33][0][0], 315);

        EXPECT_EQ(run("<Esc>"), -1);
        EXPECT_EQ(game.slotRomFlag[33], 0);
        EXPECT_EQ(game.slotJackpotOdds[33][0][0], 315);
    }
}
