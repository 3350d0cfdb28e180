// SPDX-License-Identifier: MIT
// A store from its opening through equipping, a business day, an altered ROM,
// an island's nails and a save that loads again.
#include <gtest/gtest.h>

#include <memory>

#include "../support/machines_fixture.h"
#include "../support/setup_fixture.h"
#include "rules/business_day.h"
#include "rules/game_state.h"
#include "game/main_flow.h"
#include "screens/management_menu.h"
#include "screens/title_menu.h"
#include "storage/store_file.h"

using namespace setup_test;

namespace {

class ManagementStory : public SetupTest {};

}  // namespace

TEST_F(ManagementStory, EquipPlayAdjustAndSave) {
    std::vector<ModelRecord> models = {machines_test::model("一般機", 2, 3000000), machines_test::model("ＣＲ機", 4, 3000000)};
    models[1].jackpotOdds[0] = 315;
    writeHostFile(folder + "new.dat", machines_test::modelFileText(models));

    // 新規開店物語 with the default answers of the dialogs.
    ASSERT_EQ(runKeys("<Return><Return><Return><Return><Return>", runOpening), -1);
    clearKeyScript();
    prepareStore();
    ASSERT_EQ(game.modelCount, 2);
    ASSERT_EQ(game.scenario, kNewStoreScenario);
    game.playMode = PlayMode::manual;  // the fixture's starting settings play automatically

    // Every island from the menu, the cursor going down one island row each
    // time. The replacement screen reopens on the model shown last, so one
    // Down there alternates the two models: even islands get the first,
    // odd ones the second.
    auto equipKeys = [](int islands) {
        std::string keys;
        for (int island = 0; island < islands; ++island) {
            if (island > 0) keys += "<Down>";
            keys += menuKeys(MenuEntry::replacement) + (island > 0 ? "<Down>" : "") + "<Return><Return><Esc>";
        }
        return keys;
    };
    const std::string continueKeys = menuKeys(MenuEntry::continueBusiness);
    // Continuing is refused before the last island has machines.
    EXPECT_EQ(runKeys(equipKeys(11) + continueKeys, runManagement), 3);
    EXPECT_EQ(game.islandMachineType[10], 2);
    EXPECT_EQ(game.islandMachineType[11], 0);

    resetGameState();
    ASSERT_EQ(runKeys("<Return><Return><Return><Return><Return>", runOpening), -1);
    clearKeyScript();
    prepareStore();
    game.playMode = PlayMode::manual;
    ASSERT_EQ(runKeys(equipKeys(12) + continueKeys, runManagement), -1);
    for (int i = 0; i < kIslandCount; ++i) EXPECT_EQ(game.islandMachineType[i], i % 2 ? 4 : 2) << i;
    EXPECT_EQ(game.crIslandCount, 6);
    EXPECT_DOUBLE_EQ(game.funds, 50000000.0 - 12 * 3000000.0 - 6 * 200000.0);
    EXPECT_EQ(game.newOpeningCounter, 0);
    EXPECT_EQ(game.currentSlot, 165);  // the last island's row on page 2

    // One business day, without the day-result window.
    game.playMode = PlayMode::automatic;
    runDayCycle();
    ASSERT_NE(game.dayType, DayType::closed);
    ASSERT_TRUE(game.romOffer == kKantoRom || game.romOffer == kKansaiRom);
    EXPECT_GE(game.clockMinutes, game.closingMinutes[openDayIndex(game.dayType)]);
    const int offer = game.romOffer;

    // A ROM for the machine under the cursor, then the island's normal spins
    // two up in island mode, then save and continue.
    game.playMode = PlayMode::manual;
    const double fundsBefore = game.funds;
    const int slot = game.currentSlot;
    const float experienceBefore = game.nailExperience;
    ASSERT_EQ(runKeys(menuKeys(MenuEntry::replacement) + "<Return><Esc>" + "<Home><Return><Down><Down><Tab><Up><Up><Return><Return>" +
                          "<Home>" + menuKeys(MenuEntry::save) + menuKeysFrom(MenuEntry::save, MenuEntry::continueBusiness),
                      runManagement),
              -1);
    EXPECT_EQ(game.slotRomFlag[slot], offer);
    EXPECT_DOUBLE_EQ(game.funds, fundsBefore - (offer * 50000 + 50000));
    EXPECT_EQ(game.slotJackpotOdds[slot][0][0], offer == 1 ? 225 : 131);
    for (int s = 165; s < 180; ++s) EXPECT_EQ(game.slotSpinsTarget[s][0], 30) << s;
    EXPECT_NEAR(game.nailExperience, experienceBefore + 3.0f, 1e-4);

    // The save written by the menu loads again with all of it.
    const auto kept = std::make_unique<GameState>(game);
    resetGameState();
    loadStore(kept->storeFileName);
    EXPECT_DOUBLE_EQ(game.funds, kept->funds);
    EXPECT_EQ(game.crIslandCount, 6);
    EXPECT_EQ(game.nailLevel, kept->nailLevel);
    EXPECT_FLOAT_EQ(game.nailExperience, kept->nailExperience);
    EXPECT_EQ(game.romOffer, offer);
    for (int i = 0; i < kIslandCount; ++i) {
        EXPECT_EQ(game.islandMachineType[i], kept->islandMachineType[i]) << i;
        EXPECT_EQ(game.islandModelName[i], kept->islandModelName[i]) << i;
        EXPECT_EQ(game.islandLuckyExchangeLimit[i], kept->islandLuckyExchangeLimit[i]) << i;
    }
    for (int s = 0; s < kSlotCount; ++s) {
        EXPECT_EQ(game.slotRomFlag[s], kept->slotRomFlag[s]) << s;
        EXPECT_EQ(game.slotJackpotOdds[s], kept->slotJackpotOdds[s]) << s;
        EXPECT_EQ(game.slotSpinsTarget[s], kept->slotSpinsTarget[s]) << s;
        EXPECT_EQ(game.slotSpinsPer1000[s], kept->slotSpinsPer1000[s]) << s;
    }
}
