// SPDX-License-Identifier: MIT
#include "game/program_reset.h"

#include <gtest/gtest.h>

#include <vector>

#include "machine/guide.h"
#include "machine/key_script.h"
#include "machine/pace.h"
#include "machine/program_end.h"
#include "machine/run_limits.h"
#include "machine/sound.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace {

// The run's inputs and the player's choices, set as a run would leave them:
// a key script with its first key taken, a --days limit of one with that
// advance counted, a fixed seed with its first seed drawn, and mute, the
// guide bar off and the fastest pace chosen in the window; and a store.
void setRunUnderWay() {
    useKeyScript({"a", "b"});
    takeScriptKey();
    setDayLimit(1);
    countDateAdvance();
    setSeedBase(true, 7);
    nextRandomSeed(0);
    setSoundMuted(true);
    setGuideBarShown(false);
    setPaceIndex(kNormalPace + 2);
    game.funds = 123;
    game.storeUnsaved = true;
}

uint32_t secondSeedOf7() {
    setSeedBase(true, 7);
    nextRandomSeed(0);
    return nextRandomSeed(0);
}

}  // namespace

// A new store from the title in the same run starts from the program's
// state but for what belongs to the run; the program's start resets those too.
TEST(ProgramReset, ANewStoreKeepsWhatBelongsToTheRun) {
    resetProgram();
    const uint32_t second = secondSeedOf7();

    resetProgram();
    setRunUnderWay();
    resetForNewStore();
    EXPECT_EQ(game.funds, 0);
    EXPECT_FALSE(game.storeUnsaved);
    EXPECT_EQ(takeScriptKey(), "b");
    EXPECT_EQ(nextRandomSeed(0), second);
    EXPECT_THROW(countDateAdvance(), ProgramEnd);
    EXPECT_TRUE(soundMuted());
    EXPECT_FALSE(guideBarShown());
    EXPECT_EQ(paceIndex(), kNormalPace + 2);

    setRunUnderWay();
    resetProgram();
    EXPECT_EQ(game.funds, 0);
    EXPECT_FALSE(keyScriptHasNext());
    EXPECT_NO_THROW(countDateAdvance());
    EXPECT_FALSE(soundMuted());
    EXPECT_TRUE(guideBarShown());
    EXPECT_EQ(paceIndex(), kNormalPace);
    resetProgram();
}
