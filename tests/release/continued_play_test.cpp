// SPDX-License-Identifier: MIT
// A store saved and continued plays on exactly as the store that never
// stopped: the save holds everything the following days depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/program_run.h"
#include "../support/saved_store.h"
#include "../support/screen_test_support.h"
#include "game/csv_log.h"
#include "game/main_flow.h"
#include "machine/clock.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "rules/run_settings.h"
#include "storage/data_file.h"
#include "storage/store_file.h"

namespace {

namespace fs = std::filesystem;
using release_test::MenuEntry;
using release_test::menuKeys;
using release_test::menuKeysFrom;
using release_test::Press;
using release_test::TitleEntry;
using release_test::titleKeys;

const fs::path kGameFolder = fs::path(NEBO_BINARY_DIR) / "game";

// The figures of the next business days (a closed day gives no line), with
// every reseed from a fixed sequence.
std::vector<std::string> playDays(int days) {
    setSeedBase(true, 900);
    std::vector<std::string> lines;
    while (static_cast<int>(lines.size()) < days) {
        runDayCycle();
        if (game.dayType != DayType::closed) lines.push_back(csvDayLine());
    }
    return lines;
}

class ContinuedPlay : public testing::Test {
protected:
    void SetUp() override {
        folder = test_support::makeTempFolder();
        ASSERT_FALSE(folder.empty());
        savedSettings = runSettings;
    }
    void TearDown() override {
        runSettings = savedSettings;
        setSeedBase(false, 0);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // The shipped rebuild store after cycles day cycles in automatic play,
    // saved; returns the save's name.
    std::string playAndSave(int cycles) {
        setSeedBase(true, 77);  // the starting reputation too
        release_test::startStore(kGameFolder, folder);
        game.reportPath = folder;
        game.playMode = PlayMode::automatic;  // no management phase while the funds last,
        game.funds = 50000000;  // and they last
        game.autoReportMode = kNoAutoReport;
        // As new machines bought in this run would leave them: the islands
        // play on after a jackpot (the starting hall itself plays with 0).
        for (int i = 0; i < kIslandCount; ++i) game.islandSpinsAfterJackpot[i] = static_cast<int16_t>(4 + i % 9);
        for (int cycle = 0; cycle < cycles; ++cycle) runDayCycle();
        saveStore();
        return game.storeFileName;
    }
    // The save loaded into a fresh game state, as the opening does it.
    void continueSaved(const std::string& fileName) {
        resetGameState();
        resetScreen();
        runSettings.dataFolder = kGameFolder.string() + "/";
        loadDataFile();
        runSettings = savedSettings;
        game.storeDataPath = folder;
        game.reportPath = folder;
        loadStore(fileName);
        buildStoreFileNames();
    }
    std::string folder;
    RunSettings savedSettings;
};

}  // namespace

TEST_F(ContinuedPlay, SavedAndContinuedStorePlaysTheSameDays) {
    // Saved in the first management phase, before any business day.
    for (int cycles : {0}) {
        SCOPED_TRACE("saved after " + std::to_string(cycles) + " day cycles");
        const std::string fileName = playAndSave(cycles);
        const std::vector<std::string> neverStopped = playDays(7);
        continueSaved(fileName);
        EXPECT_EQ(playDays(7), neverStopped);
    }
}

// The keys of a new store equipped with twelve islands of the first model,
// saved in its first management phase and left in automatic play.
std::string equipSaveAndGoOnKeys() {
    std::string equip;
    for (int island = 0; island < kIslandCount; ++island) {
        if (island > 0) equip += "<Esc><Down>";                       // the next island
        equip += menuKeys(MenuEntry::replacement) + "<Return><Return>";  // its first model
    }
    const std::string saveAndGoOn = menuKeysFrom(MenuEntry::replacement, MenuEntry::save, Press::up) +
                                    menuKeysFrom(MenuEntry::save, MenuEntry::continueBusiness);
    return "<Return><Return><Return><Return><Return>" + equip + saveAndGoOn + "<Help><Return><Return><Esc>";
}

// Continues the save of the game folder in automatic play.
const std::string kContinueKeys = titleKeys(TitleEntry::continueStore) + "<Return>" +
                                  menuKeys(MenuEntry::continueBusiness) + "<Help><Return><Return><Esc>";

// The real program: a new store equipped with twelve islands and saved in
// its first management phase plays on; a second run continues the save.
// With --seed=N for the first run and N + 1 for the second, the second
// run's first reseed (its first business day) is the first run's second,
// so both play the same days.
TEST(ContinuedPlayAcrossRuns, ContinuedStorePlaysTheDaysOfTheStoreThatWentOn) {
    release_test::GameFolder gameFolder("continued");
    const release_test::RunEnd first = gameFolder.run(equipSaveAndGoOnKeys(),
                                                {"--seed=40", "--step-ms=0", "--days=8", "--csv=first.csv"}, 60000);
    ASSERT_TRUE(first.exited && (first.status == 0 || first.status == 3)) << first.describe();
    const release_test::RunEnd second =
        gameFolder.run(kContinueKeys, {"--seed=41", "--step-ms=0", "--days=8", "--csv=second.csv"}, 60000);
    ASSERT_TRUE(second.exited && (second.status == 0 || second.status == 3)) << second.describe();
    const std::string played = release_test::readAll(gameFolder.dir / "first.csv");
    EXPECT_GE(std::count(played.begin(), played.end(), '\n'), 6) << played;  // a header and business days
    EXPECT_EQ(release_test::readAll(gameFolder.dir / "second.csv"), played);
}

// A store started under the revised rules and continued by a run without
// the switch plays the days of the revised store that went on, not those of
// an original one; a run under the switch continues an original store as
// original.
TEST(ContinuedPlayAcrossRuns, ContinuedStorePlaysUnderItsOwnRulesWhateverTheCommandLine) {
    struct Case {
        const char* started;    // --rules of the first run
        const char* continued;  // of the second, "" for none
    };
    const Case cases[] = {
        {"--rules=revised", ""},
        {"--rules=original", "--rules=revised"},
    };
    std::string figures[2];
    for (int k = 0; k < 2; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.started);
        release_test::GameFolder gameFolder(std::string("rules-") + std::to_string(k));
        const release_test::RunEnd first = gameFolder.run(
            equipSaveAndGoOnKeys(), {c.started, "--seed=40", "--step-ms=0", "--days=8", "--csv=first.csv"}, 60000);
        ASSERT_TRUE(first.exited && (first.status == 0 || first.status == 3)) << first.describe();
        std::vector<std::string> again = {"--seed=41", "--step-ms=0", "--days=8", "--csv=second.csv"};
        if (*c.continued) again.push_back(c.continued);
        const release_test::RunEnd second = gameFolder.run(kContinueKeys, again, 60000);
        ASSERT_TRUE(second.exited && (second.status == 0 || second.status == 3)) << second.describe();
        figures[k] = release_test::readAll(gameFolder.dir / "first.csv");
        EXPECT_GE(std::count(figures[k].begin(), figures[k].end(), '\n'), 6) << figures[k];
        EXPECT_EQ(release_test::readAll(gameFolder.dir / "second.csv"), figures[k]);
    }
    // The two rule sets play different days from the same seeds.
    EXPECT_NE(figures[0], figures[1]);
}
