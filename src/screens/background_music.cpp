// SPDX-License-Identifier: MIT
// Background music: choosing the ".MCS" file, and the one-second timer that
// hands the loaded lines to the music player in turn during a business day.
#include "screens/background_music.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/clock.h"
#include "machine/colours.h"
#include "machine/files.h"
#include "machine/format.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "storage/bgm_lines.h"
#include "texts/management_texts.h"

namespace {

constexpr int kTop = 9;
constexpr int kGuideColumn = 27;
constexpr int kCandidateRow = 14;
constexpr int kCandidateColumn = 35;

// The window's own directory search, kept between TAB presses.
struct FileSearch {
    std::array<uint8_t, searchBufferSize> buffer{};
    int counter = 0;
};

// One search step; folders that happen to match are passed over.
std::string nextFile(FileSearch& search, const std::string& pattern) {
    for (;;) {
        int attribute = 0;
        std::string name = findFile(pattern, attribute, search.buffer.data(), search.counter);
        if (name.empty() || (attribute & attributeFolder) == 0) return name;
    }
}

}  // namespace

void chooseBgm() {
    setTextColour(kWindowText);
    const Frame& f = frame(ManagementFrame::musicChoice);
    printFrame(f.lines, f.row, f.column);
    printAt(kTop + 1, kGuideColumn, kPromptText, text(ManagementText::musicTabHint));
    printAt(kTop + 2, kGuideColumn, kPromptText, text(ManagementText::musicReturnHint));

    // The current choice first: an exact-name search, continued by the first
    // TAB (which then finds nothing more and offers no music).
    FileSearch search;
    std::string candidate;
    if (!game.bgmFileName.empty()) candidate = nextFile(search, game.bgmPath + game.bgmFileName);

    showGuide(kGuideMusic);
    for (;;) {
        const std::string shown =
            candidate.empty() ? std::string(text(ManagementText::noMusic)) : formatUsing("&          &", {candidate});
        printAt(kCandidateRow, kCandidateColumn, kWindowText, shown);
        const KeyCode key = waitKey();
        if (key == kKeyTab) {
            candidate = nextFile(search, game.bgmPath + "*.MCS");
        } else if (key == kKeyReturn) {
            game.musicLineCount = 0;
            game.bgmFileName.clear();
            if (!candidate.empty()) {
                game.bgmFileName = candidate;
                if (!loadBgmLines()) game.bgmFileName.clear();
            }
            return;
        } else if (key == kKeyEsc) {
            return;
        }
    }
}

void startMusic() {
    if (game.musicLineIndex != 0 || game.musicLineCount <= 0) return;
    setSecondTimerHandler(musicTick);
    startSecondTimer();
    queueMusic("MB");
    musicTick();
}

void musicTick() {
    if (game.musicLineCount <= 0) return;  // nothing loaded: nothing to hand on
    if (game.musicLineCount > game.musicLineIndex)
        ++game.musicLineIndex;
    else
        game.musicLineIndex = 1;
    queueMusic(game.musicLines[game.musicLineIndex]);
}

void stopMusic() {
    game.musicLineIndex = 0;
    stopSecondTimer();
}
