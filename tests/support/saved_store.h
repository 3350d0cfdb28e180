// SPDX-License-Identifier: MIT
// A store in the game state, started from a game folder's shipped data with
// the game's own code, and saved with the game's own writer.
#pragma once

#include <filesystem>
#include <string>

#include "rules/game_state.h"
#include "screens/title_menu.h"
#include "storage/data_file.h"
#include "storage/store_file.h"
#include "rules/run_settings.h"
#include "machine/screen.h"

namespace release_test {

// The rebuild scenario's starting store of the game folder gameDir, to be
// saved into saveDir (a host path ending in "/", ASCII).
inline void startStore(const std::filesystem::path& gameDir, const std::string& saveDir) {
    resetGameState();
    resetScreen();
    const RunSettings saved = runSettings;
    runSettings.dataFolder = gameDir.string() + "/";
    loadDataFile();
    runSettings = saved;
    game.scenario = kRebuildScenario;
    game.locationType = 1;
    game.regularHoliday = 2;
    game.managerCharacter = 1;
    game.storeName = "RANDOM";
    startNewStore();
    game.storeDataPath = saveDir;
    buildStoreFileNames();
}

// That store saved into the game folder's SAVE/.
inline void writeSavedStore(const std::filesystem::path& gameDir) {
    startStore(gameDir, gameDir.string() + "/SAVE/");
    saveStore();
    resetGameState();
    resetScreen();
}

}  // namespace release_test
