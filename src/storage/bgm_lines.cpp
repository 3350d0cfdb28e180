// SPDX-License-Identifier: MIT
#include "storage/bgm_lines.h"

#include "rules/game_state.h"
#include "machine/files.h"

bool loadBgmLines() {
    GameFile file;
    if (!openGameFile(file, game.bgmPath + game.bgmFileName, FileMode::Read)) return false;
    std::string line;
    while (game.musicLineCount < kMaxMusicLines && readLine(file, line)) {
        // Counting up before storing puts the first line of an empty table at index 1, so
        // musicLineCount is also the last filled index.
        ++game.musicLineCount;
        game.musicLines[game.musicLineCount] = line;
    }
    closeGameFile(file);
    return true;
}
