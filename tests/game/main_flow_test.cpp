// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "../support/setup_fixture.h"
#include "rules/draw_hooks.h"
#include "rules/game_state.h"
#include "rules/machine_play.h"
#include "game/main_flow.h"
#include "machine/guide.h"
#include "texts/guide_texts.h"
#include "screens/title_menu.h"
#include "storage/data_file.h"

using namespace setup_test;

namespace {

// Keys of the opening that start a パチンコ店再建物語 store with all defaults:
// 大都会ホール, closed on Mondays, starting on Monday 10 April 1995.
const std::string kStartRebuild = titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>";

class MainFlow : public SetupTest {
protected:
    // A started store as the opening leaves it, without the main loop.
    void startStore(const std::string& keys) {
        ASSERT_EQ(runKeys(keys, runOpening), -1);
        clearKeyScript();
        prepareStore();
    }
};

}  // namespace

TEST_F(MainFlow, StartUpPadsTheNameAndBuildsTheFileNames) {
    startStore(kStartRebuild);
    EXPECT_EQ(game.storeName, std::string("大都会ホール") + std::string(12, ' '));
    // The base is the half-width name cut to 8 bytes of whole characters.
    EXPECT_EQ(utf8(game.storeFileName), utf8(game.storeDataPath + "大都会ﾎｰ.DAT"));
    EXPECT_EQ(utf8(game.reportFileName), utf8(game.reportPath + "大都会ﾎｰ.KLT"));
    EXPECT_EQ(game.storeDataPath, upperCaseAscii(folder) + "SAVE/");
    EXPECT_EQ(screen.palette[0], 0x783);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(readRow(row), std::string(80, ' ')) << row;
}

TEST_F(MainFlow, ClosedDayEndsTheCycleAfterTheDateAdvance) {
    startStore(titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Up><Return><Return>");  // closed on Tuesdays
    game.day = 10;
    game.weekday = 0;
    game.romOffer = kKansaiRom;
    game.clockMinutes = 123;
    game.funds = 777;
    game.currentSlot = 20;  // island 1, the second row of page 0
    game.slotOccupant[5] = 3;
    game.slotLamp[7] = 1;
    game.slotKakuhenCount[9] = 1;
    game.dailyExpenses[0] = 55;
    locate(10, 5);
    printText("left over");

    runDayCycle();
    EXPECT_EQ(game.day, 11);
    EXPECT_EQ(game.dayType, DayType::closed);
    EXPECT_EQ(game.romOffer, 0);
    // Nothing of a business day happened.
    EXPECT_EQ(game.clockMinutes, 123);
    EXPECT_EQ(game.funds, 777);
    EXPECT_EQ(game.dailyExpenses[0], 55);
    EXPECT_EQ(game.slotOccupant[5], 0);
    EXPECT_EQ(game.slotLamp[7], 0);
    EXPECT_EQ(game.slotKakuhenCount[9], 0);
    EXPECT_EQ(readRow(10), std::string(80, ' '));
    // The hall is shown with the cursor mark above the current slot.
    EXPECT_EQ(readPoint(screen.shownPage, 232, 144), 4);
    EXPECT_EQ(readPoint(screen.shownPage, 271, 149), 4);
    EXPECT_EQ(readPoint(screen.shownPage, 232, 150), kEmptyMachineColour);
}

TEST_F(MainFlow, BusinessDayStartsFromClearedDayCounters) {
    startStore(kStartRebuild);
    game.playMode = PlayMode::automatic;
    game.romOffer = kNoRom;
    game.crBoughtFlag = 1;
    game.dayBallsLent = 99;
    game.dayBallsPaidOut = 99;
    const double funds = game.funds;

    runDayCycle();
    EXPECT_EQ(game.day, 11);
    EXPECT_EQ(game.dayType, DayType::weekday);
    EXPECT_TRUE(game.romOffer == kKantoRom || game.romOffer == kKansaiRom) << game.romOffer;
    EXPECT_EQ(game.crBoughtFlag, 0);
    EXPECT_GE(game.clockMinutes, game.closingMinutes[openDayIndex(DayType::weekday)]);
    // The day was settled: at least the fixed cost went out.
    EXPECT_GE(game.dailyExpenses[0], 300000);
    EXPECT_NE(game.funds, funds);
}

TEST_F(MainFlow, RomOfferIsOneOrTwoAndBothCome) {
    startStore(kStartRebuild);
    game.playMode = PlayMode::automatic;
    bool seen[3] = {};
    for (int day = 0; day < 12; ++day) {
        runDayCycle();
        if (game.dayType == DayType::closed) {
            EXPECT_EQ(game.romOffer, 0);
        } else {
            ASSERT_TRUE(game.romOffer == kKantoRom || game.romOffer == kKansaiRom) << game.romOffer;
            seen[game.romOffer] = true;
        }
    }
    EXPECT_TRUE(seen[1] && seen[2]);
}

// The offer INT(RND * 2 + 1) at the edges of its draw: the largest value
// the source returns offers ROM 2, never an undefined 3.
TEST_F(MainFlow, RomOfferAtTheEdgesOfItsDraw) {
    startStore(kStartRebuild);
    game.playMode = PlayMode::automatic;
    struct Case {
        float draw;
        int offer;
    };
    const Case cases[] = {{0.0f, 1}, {0.49999997f, 1}, {0.5f, 2}, {kLargestRnd, 2}};
    for (const Case& c : cases) {
        do {
            forceDraws({c.draw});  // the first draw of a business day
            runDayCycle();
        } while (game.dayType == DayType::closed);
        EXPECT_EQ(game.romOffer, c.offer) << c.draw;
    }
    forceDraws({});
}

TEST_F(MainFlow, DayLimitEndsTheRunBeforeTheNextDateAdvance) {
    setDayLimit(3);
    // 10 April (closed) -> 11, 12, 13 April, then the run ends.
    EXPECT_EQ(runKeys(kStartRebuild, runGame), 0);
    EXPECT_EQ(game.year, 1995);
    EXPECT_EQ(game.month, 4);
    EXPECT_EQ(game.day, 13);
    EXPECT_EQ(game.dayType, DayType::weekday);
    // Three business days were settled and the histories moved on.
    for (int d = 0; d < 3; ++d) EXPECT_GE(game.dailyExpenses[d], 300000) << d;
    EXPECT_EQ(game.dailyExpenses[3], 0);
}

TEST_F(MainFlow, DaysAreUnsavedFromADateAdvanceUntilTheStoreIsSavedOrLoaded) {
    game.storeUnsaved = true;  // as an earlier store would leave it
    startStore(kStartRebuild);
    EXPECT_FALSE(game.storeUnsaved) << "set up";
    game.playMode = PlayMode::automatic;  // no management phase

    runDayCycle();
    EXPECT_TRUE(game.storeUnsaved) << "advanced";
    EXPECT_TRUE(saveStore());
    EXPECT_FALSE(game.storeUnsaved) << "saved";

    runDayCycle();
    EXPECT_TRUE(game.storeUnsaved) << "advanced again";
    loadStore(game.storeFileName);
    EXPECT_FALSE(game.storeUnsaved) << "loaded";
    EXPECT_EQ(game.day, 11);  // the saved day
}

// A new store counts its life from its opening: every business day, and the
// highest funds with their date.
TEST_F(MainFlow, AStoreCountsItsLifeFromItsOpening) {
    game.lifeSinceYear = 1990;  // left by an earlier store
    startStore(kStartRebuild);
    EXPECT_EQ(game.lifeSinceYear, 1995);
    EXPECT_EQ(game.lifeSinceDay, 10);
    EXPECT_TRUE(game.lifeSinceOpening);
    EXPECT_EQ(game.lifeHighestFunds, game.funds);
    game.playMode = PlayMode::automatic;
    double highest = game.funds;
    int businessDays = 0;
    for (int cycle = 0; cycle < 8; ++cycle) {
        runDayCycle();
        if (game.dayType == DayType::closed) continue;
        ++businessDays;
        if (game.funds > highest) {
            highest = game.funds;
            EXPECT_EQ(game.lifeHighestDay, game.day);
        }
    }
    EXPECT_EQ(game.lifeBusinessDays, businessDays);
    EXPECT_EQ(game.lifeHighestFunds, highest);
    EXPECT_EQ(game.lifeSinceDay, 10);
}

// A store saved with its funds below zero opens to its closing window
// again, not to a business day: 営業を続ける stays refused and the date
// stays where the store died.
TEST_F(MainFlow, ASavedStoreBelowZeroReopensToItsClosingWindow) {
    startStore(kStartRebuild);
    game.funds = -48200;
    game.day = 13;
    game.weekday = 3;
    game.dayType = DayType::weekday;
    game.lifeBusinessDays = 3;
    ASSERT_TRUE(saveStore());
    resetProgram();
    const std::string loadKeys = titleKeys(TitleEntry::continueStore) + "<Return>";
    EXPECT_EQ(runKeys(loadKeys, runGame), 3);
    EXPECT_EQ(trimmedTextAt(6, 6, 70), utf8("資金がマイナスになりました：この店は営業を続けられません"));
    EXPECT_EQ(trimmedTextAt(9, 6, 70), utf8("営業日数  3日"));

    resetProgram();
    EXPECT_EQ(runKeys(loadKeys + "<Esc>" + menuKeys(MenuEntry::continueBusiness) + "<Return><Return>", runGame), 3);
    EXPECT_EQ(game.day, 13);
    EXPECT_EQ(game.funds, -48200);
}

// Leaving a closed store for a new one goes back to the title from the
// program's start state, with the rest of the key script, and the new store
// is whole: its funds, date and life.
TEST_F(MainFlow, ANewStoreFromTheClosingWindowStartsAtTheTitle) {
    startStore(kStartRebuild);
    game.funds = -48200;
    game.day = 13;
    game.lifeBusinessDays = 3;
    game.exchangeRate = 40;
    ASSERT_TRUE(saveStore());
    resetProgram();
    const std::string newStore = "<Down><Down><Return>";
    EXPECT_EQ(runKeys(titleKeys(TitleEntry::continueStore) + "<Return>" + newStore, runGame), 3);
    EXPECT_EQ(shownGuide(), kGuideTitleMenu);

    resetProgram();
    // The --days limit belongs to the run and stays: the new store (in
    // automatic play) ends the run at its first date advance, as it stands
    // after its opening. The name is the closed store's: Y lets the new store
    // take its files.
    setDayLimit(0);
    EXPECT_EQ(runKeys(titleKeys(TitleEntry::continueStore) + "<Return>" + newStore + titleKeys(TitleEntry::newStore) +
                          "<Return><Return>Y<Return><Return>",
                      runGame),
              0);
    EXPECT_EQ(game.scenario, kNewStoreScenario);
    EXPECT_EQ(game.funds, 50000000);
    EXPECT_EQ(game.day, 10);
    EXPECT_EQ(game.exchangeRate, kFixtureExchangeRate);
    EXPECT_EQ(game.lifeBusinessDays, 0);
    EXPECT_TRUE(game.lifeSinceOpening);
    EXPECT_FALSE(game.storeUnsaved);
}
