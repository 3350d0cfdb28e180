// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/screen_test_support.h"
#include "rules/game_state.h"
#include "game/program_reset.h"
#include "screens/background_music.h"
#include "storage/store_file.h"
#include "machine/charset.h"
#include "machine/clock.h"
#include "machine/key_script.h"
#include "machine/keyboard.h"
#include "machine/mml_player.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/sound.h"

namespace {

using test_support::cellColour;
using test_support::textAt;
using test_support::utf8;

// Takes every sample of music still queued, as if it had sounded.
void emptyMusicQueue() {
    // The buffer takes its size from the queue's own count, so one pull drains it and a later
    // musicSamplesQueued() counts only what was added since.
    std::vector<float> sounded(static_cast<size_t>(musicSamplesQueued()));
    pullMusicSamples(sounded.data(), static_cast<int>(sounded.size()));
}

// Binary mode keeps the CR LF line ends as they are given, on any platform.
void writeHostFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The music folder: A.MCS (three lines of distinct lengths), B.MCS (one
// line), LONG.MCS (120 lines), a folder that matches the pattern and a file
// that does not.
const std::vector<std::string> kLinesA = {"T120L8C", "T120L4D", "T120L2E"};
const std::string kLineB = "T120L1G";

// Drives the music window and the one-second player over a temporary folder of small tunes. The
// window's choice lands in game.bgmFileName, game.musicLines and game.musicLineCount; startMusic
// and musicTick then render those lines into the sample queue. The tests tell which line was
// played by the number of samples queued, so the lines of a tune need distinct lengths. Table
// tests call SetUp and TearDown around each case, because the choice and the timer would otherwise
// carry over to the next one.
class BackgroundMusic : public testing::Test {
protected:
    std::string folder;

    void SetUp() override {
        test_support::resetForScreenTest();
        folder = test_support::makeTempFolder();
        ASSERT_FALSE(folder.empty());
        std::filesystem::create_directory(folder + "bgm");
        std::filesystem::create_directory(folder + "bgm/D.MCS");
        std::filesystem::create_directory(folder + "empty");
        writeHostFile(folder + "bgm/A.MCS", kLinesA[0] + "\r\n" + kLinesA[1] + "\r\n" + kLinesA[2] + "\r\n");
        writeHostFile(folder + "bgm/B.MCS", kLineB + "\r\n");
        std::string longTune;
        // The note length runs from 2 up to 64 and then starts at 1 again (k = 63 gives 64, k = 64
        // gives 1), so neighbouring lines always differ in length.
        for (int k = 1; k <= 120; ++k) longTune += "T120L" + std::to_string(k % 64 + 1) + "C\r\n";
        writeHostFile(folder + "bgm/LONG.MCS", longTune);
        writeHostFile(folder + "bgm/Z.TXT", "L4C\r\n");
        writeHostFile(folder + "empty/Z.TXT", "L4C\r\n");
        game.bgmPath = folder + "bgm/";
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        resetProgram();
    }

    // Runs the window on the keys typed ahead: -1 when it was left.
    int choose(const std::vector<KeyCode>& keys) {
        // The keys go in before the window opens because chooseBgm does not return until it is
        // left. When they run out while it still waits, ProgramEnd brings the status 3.
        for (const KeyCode& key : keys) pushKey(key);
        try {
            chooseBgm();
        } catch (const ProgramEnd& end) {
            return end.status;
        }
        return -1;
    }
    // Chooses a file with Return, whatever was chosen before.
    void chooseFile(const std::string& name) {
        // Setting the name first makes the window open on that file, so Return alone confirms it.
        // A failed ASSERT here ends only this helper, not the test that called it.
        game.bgmFileName = name;
        ASSERT_EQ(choose({kKeyReturn}), -1);
        ASSERT_EQ(game.bgmFileName, name);
    }
    // The name field is twelve columns wide and padded with spaces, so expected file names need
    // their trailing blanks.
    std::string candidate() { return textAt(14, 35, 12); }

    // Samples the player got from one tick (the queue is emptied first so
    // that it never fills up).
    long long tickSamples() {
        emptyMusicQueue();
        musicTick();
        return musicSamplesQueued();
    }
    static long long samplesOf(const std::string& line) {
        // Rendering starts from a fresh state, while the player may carry tempo and length over
        // from line to line. The counts still agree because the tunes' lines set both themselves
        // (T120L8 and so on).
        MmlState state;
        return static_cast<long long>(renderMml(state, line).size());
    }
};

TEST_F(BackgroundMusic, WindowShowsFrameGuideAndTheCurrentChoice) {
    game.bgmFileName = "B.MCS";
    EXPECT_EQ(choose({}), 3);
    const char* frame[] = {
        "┌──────────────┐",
        "│Ｔ Ａ Ｂ：次のＢＧＭファイル│",
        "│リターン：決定              │",
        "│                            │",
        "│      ┏━━━━━━┓      │",
        "│      ┃B.MCS       ┃      │",
        "│      ┗━━━━━━┛      │",
        "│                            │",
        "└──────────────┘",
    };
    for (int i = 0; i < 9; ++i) {
        // Sixteen full-width characters of two bytes each make 32, so here the byte count equals
        // the number of screen columns.
        EXPECT_EQ(std::string(frame[i]).size(), 32u) << i;
        EXPECT_EQ(textAt(9 + i, 25, 32), utf8(frame[i])) << "row " << 9 + i;
    }
    EXPECT_EQ(cellColour(9, 25), 0);
    EXPECT_EQ(cellColour(10, 27), 4);
    EXPECT_EQ(cellColour(11, 27), 4);
    EXPECT_EQ(cellColour(14, 35), 0);
}

TEST_F(BackgroundMusic, TabWalksTheFilesThenNoMusicThenTheFirstAgain) {
    struct Case {
        const char* start;  // the choice when the window opens
        int tabs;
        const char* shown;
        const char* chosen;
        int lines;
    };
    // TAB goes from no music to A, B, LONG and back to no music, so four TABs make a full round.
    // Of LONG.MCS's 120 lines only 99 are kept.
    const Case cases[] = {
        {"", 0, "演奏をしない", "", 0},
        {"", 1, "A.MCS       ", "A.MCS", 3},
        {"", 2, "B.MCS       ", "B.MCS", 1},
        {"", 3, "LONG.MCS    ", "LONG.MCS", 99},
        {"", 4, "演奏をしない", "", 0},  // the folder D.MCS and Z.TXT are no candidates
        {"", 5, "A.MCS       ", "A.MCS", 3},
        // Opening on a file: the first TAB ends its exact-name search.
        {"B.MCS", 0, "B.MCS       ", "B.MCS", 1},
        {"B.MCS", 1, "演奏をしない", "", 0},
        {"B.MCS", 2, "A.MCS       ", "A.MCS", 3},
        // A saved name whose file is gone: no music, then the first file.
        {"GONE.MCS", 0, "演奏をしない", "", 0},
        {"GONE.MCS", 1, "A.MCS       ", "A.MCS", 3},
    };
    for (const Case& c : cases) {
        SetUp();
        game.bgmFileName = c.start;
        game.musicLineCount = 7;  // lines of an earlier choice
        std::vector<KeyCode> keys(size_t(c.tabs), kKeyTab);
        keys.push_back(kKeyReturn);
        EXPECT_EQ(choose(keys), -1) << c.start << " " << c.tabs;
        EXPECT_EQ(candidate(), utf8(c.shown)) << c.start << " " << c.tabs;
        EXPECT_EQ(game.bgmFileName, c.chosen) << c.start << " " << c.tabs;
        EXPECT_EQ(game.musicLineCount, c.lines) << c.start << " " << c.tabs;
        TearDown();
    }
    SetUp();
    chooseFile("A.MCS");
    // Stored lines count from 1, while kLinesA counts from 0.
    EXPECT_EQ(game.musicLines[1], kLinesA[0]);
    EXPECT_EQ(game.musicLines[3], kLinesA[2]);
}

TEST_F(BackgroundMusic, OtherKeysAreIgnoredAndEscKeepsTheChoice) {
    chooseFile("A.MCS");
    // Altering a loaded line shows whether the file is read again: a reload of A.MCS would put its
    // third line back in place of this text.
    game.musicLines[3] = "kept";
    EXPECT_EQ(choose({kKeyTab, kKeyTab, "x", kKeyDown, kKeyEsc}), -1);
    EXPECT_EQ(candidate(), "A.MCS       ");  // the second TAB: first file again
    EXPECT_EQ(game.bgmFileName, "A.MCS");
    EXPECT_EQ(game.musicLineCount, 3);
    EXPECT_EQ(game.musicLines[3], "kept");

    // Keys other than TAB do not move the candidate.
    EXPECT_EQ(choose({kKeyTab, " ", kKeyUp, kKeyReturn}), -1);
    // The single TAB moved from A.MCS to no music; space and Up left it there, and Return then
    // stored the empty name.
    EXPECT_EQ(game.bgmFileName, "");
}

TEST_F(BackgroundMusic, FolderWithoutMusicFilesOffersOnlyNoMusic) {
    game.bgmPath = folder + "empty/";
    // The folder holds only Z.TXT, so three TABs in a row find no candidate and the window stays
    // on no music.
    EXPECT_EQ(choose({kKeyTab, kKeyTab, kKeyTab}), 3);
    EXPECT_EQ(candidate(), utf8("演奏をしない"));
    EXPECT_EQ(choose({kKeyTab, kKeyReturn}), -1);
    EXPECT_EQ(game.bgmFileName, "");
    EXPECT_EQ(game.musicLineCount, 0);
}

TEST_F(BackgroundMusic, TimerHandsTheLinesInTurnAndStartsOverAfterTheLast) {
    chooseFile("A.MCS");
    EXPECT_FALSE(secondTimerRunning());
    startMusic();
    EXPECT_TRUE(secondTimerRunning());
    EXPECT_EQ(game.musicLineIndex, 1);
    EXPECT_EQ(musicSamplesQueued(), samplesOf(kLinesA[0]));  // "MB" then line 1 at once
    const int expected[] = {2, 3, 1, 2, 3, 1};
    for (int line : expected) {
        EXPECT_EQ(tickSamples(), samplesOf(kLinesA[size_t(line - 1)])) << line;
        EXPECT_EQ(game.musicLineIndex, line);
    }
    // While it runs (automatic play across days) a new day does not restart it.
    startMusic();
    EXPECT_EQ(game.musicLineIndex, 1);

    stopMusic();
    EXPECT_FALSE(secondTimerRunning());
    // Index 0 means that no line is current; the lines themselves count from 1.
    EXPECT_EQ(game.musicLineIndex, 0);
    EXPECT_GT(musicSamplesQueued(), 0);  // what is queued plays out
    emptyMusicQueue();
    startMusic();
    EXPECT_EQ(game.musicLineIndex, 1);
    EXPECT_EQ(musicSamplesQueued(), samplesOf(kLinesA[0]));
}

TEST_F(BackgroundMusic, OneLineFilePlaysThatLineEverySecond) {
    chooseFile("B.MCS");
    startMusic();
    // With one line the step past the end comes at every tick, so the index stays 1 and the same
    // line is queued again.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(tickSamples(), samplesOf(kLineB));
        EXPECT_EQ(game.musicLineIndex, 1);
    }
}

TEST_F(BackgroundMusic, NoMusicStartsNoTimer) {
    chooseFile("A.MCS");
    EXPECT_EQ(choose({kKeyTab, kKeyReturn}), -1);  // 演奏をしない
    EXPECT_EQ(game.musicLineCount, 0);
    startMusic();
    EXPECT_FALSE(secondTimerRunning());
    EXPECT_EQ(game.musicLineIndex, 0);
    EXPECT_EQ(musicSamplesQueued(), 0);
}

TEST_F(BackgroundMusic, NewFileWhileTheTimerRunsContinuesWithItsLines) {
    struct Case {
        const char* before;
        int index;
        const char* after;
        int nextIndex;
        std::string nextLine;
    };
    const Case cases[] = {
        {"LONG.MCS", 5, "A.MCS", 1, kLinesA[0]},  // beyond the new count: line 1
        {"LONG.MCS", 2, "A.MCS", 3, kLinesA[2]},
        {"LONG.MCS", 3, "A.MCS", 1, kLinesA[0]},
        {"A.MCS", 1, "B.MCS", 1, kLineB},
        {"B.MCS", 1, "A.MCS", 2, kLinesA[1]},
    };
    for (const Case& c : cases) {
        SetUp();
        chooseFile(c.before);
        startMusic();
        while (game.musicLineIndex != c.index) musicTick();
        // The choice is made with the timer running: it neither stops the timer nor plays a line
        // by itself, so the next tick is the first to use the new lines.
        chooseFile(c.after);
        EXPECT_TRUE(secondTimerRunning());
        EXPECT_EQ(tickSamples(), samplesOf(c.nextLine)) << c.before << " " << c.index;
        EXPECT_EQ(game.musicLineIndex, c.nextIndex) << c.before << " " << c.index;
        TearDown();
    }
}

TEST_F(BackgroundMusic, SavedStoreFindsItsMusicAgain) {
    game.storeName = "音楽ホール";
    game.bgmFileName = "B.MCS";
    game.year = 1995;
    game.month = 4;
    game.day = 1;
    game.exchangeRate = 25;
    writeHostFile(folder + "M.DAT", storeFileText());
    resetGameState();
    // The path is set again between the reset and the load, since the line count is checked right
    // after loadStore, before the window has been opened.
    game.bgmPath = folder + "bgm/";
    loadStore(folder + "M.DAT");
    EXPECT_EQ(game.bgmFileName, "B.MCS");
    EXPECT_EQ(game.musicLineCount, 1);
    startMusic();
    EXPECT_EQ(musicSamplesQueued(), samplesOf(kLineB));
    EXPECT_EQ(choose({}), 3);
    EXPECT_EQ(candidate(), "B.MCS       ");
}

}  // namespace
