// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/rule_set_names.h"
#include "../support/setup_fixture.h"
#include "game/program_reset.h"
#include "rules/calendar.h"
#include "rules/game_state.h"
#include "rules/run_settings.h"
#include "screens/title_menu.h"

using namespace setup_test;

namespace {

// The menu's entries top to bottom, under the names the key scripts use.
const struct {
    TitleEntry entry;
    const char* text;
} kEntries[6] = {
    {TitleEntry::newStore, "新規開店物語"},
    {TitleEntry::rebuildStore, "パチンコ店再建物語"},
    {TitleEntry::crStore, "ＣＲ機導入物語"},
    {TitleEntry::continueStore, "経営の続きをする"},
    {TitleEntry::pathSettings, "パス／ファイル名の設定"},
    {TitleEntry::quit, "やめる"},
};

// The entry shown in red; -1 unless exactly one is, all others black.
int highlightedEntry() {
    int found = -1;
    for (int i = 0; i < 6; ++i) {
        const int colour = cellColour(12 + i, 30);
        if (colour == 4) {
            if (found >= 0) return -1;
            found = i;
        } else if (colour != 0) {
            return -1;
        }
    }
    return found;
}

using TitleMenu = SetupTest;

}  // namespace

TEST_F(TitleMenu, ShowsThePanelWithItsFramesOverTheWindow) {
    EXPECT_EQ(runKeys("", runOpening), 3);  // waiting in the menu when the keys ran out
    expectFrame(6, 18, 20, 46);
    expectFrame(11, 28, 18, 26);
    EXPECT_TEXT_AT(7, 18, "│             NEBO Version 3.1             │");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(static_cast<int>(kEntries[i].entry), i);
        EXPECT_EQ(textAt(12 + i, 30, int(std::string(kEntries[i].text).size())), utf8(kEntries[i].text));
    }
    for (int column = 18; column <= 63; ++column) EXPECT_EQ(cellColour(7, column), 0) << column;
    // The window backdrop behind the text: colour 9 inside a colour-8 outline.
    EXPECT_EQ(readPoint(screen.shownPage, 8 * 18 - 10, 100), 8);
    EXPECT_EQ(readPoint(screen.shownPage, 300, 200), 9);
    EXPECT_EQ(readPoint(screen.shownPage, 100, 200), 0);
    EXPECT_EQ(screen.palette[9], 0xFED);
    EXPECT_EQ(screen.palette[0], 0x97A);
    EXPECT_EQ(game.weekdayName[4], "金");
}

TEST_F(TitleMenu, CursorKeysMoveTheHighlightRoundAndOtherKeysDoNothing) {
    struct Case {
        const char* keys;
        int entry;
    } cases[] = {
        {"", 0},
        {"<Up>", 5},
        {"<Up><Down>", 0},
        {"<Down><Down><Down><Down><Down>", 5},
        {"<Down><Down><Down><Down><Down><Down>", 0},
        {"<Esc>", 0},
        {"<Down><Esc><Left><Right><Tab><Space>a<Home>", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        resetScreen();
        EXPECT_EQ(runKeys(c.keys, runOpening), 3);
        EXPECT_EQ(highlightedEntry(), c.entry);
        expectFrame(6, 18, 20, 46);
    }
}

TEST_F(TitleMenu, HighlightStaysOnTheEntryAfterTheSubScreens) {
    // Path settings left with Esc, the continue dialog without saves (a beep).
    EXPECT_EQ(runKeys(titleKeys(TitleEntry::pathSettings) + "<Esc>", runOpening), 3);
    EXPECT_EQ(highlightedEntry(), 4);
    expectFrame(11, 28, 18, 26);  // the panel is back over the dialog
    EXPECT_TEXT_AT(16, 30, "パス／ファイル名の設定");

    resetSound();
    EXPECT_EQ(runKeys(titleKeys(TitleEntry::continueStore), runOpening), 3);
    EXPECT_EQ(highlightedEntry(), 3);
    EXPECT_FALSE(soundIdle());

    // An abandoned new store goes back to its own scenario's entry.
    EXPECT_EQ(runKeys(titleKeys(TitleEntry::crStore) + "<Esc>", runOpening), 3);
    EXPECT_EQ(highlightedEntry(), 2);
}

// A data file whose header another program has changed in size: Return in
// the path settings shows why it is not rewritten, and a key leads back to
// the title menu, the file untouched.
TEST_F(TitleMenu, ARefusedPathRewriteReturnsToTheTitleMenu) {
    std::string data = readHostFile(dataFile());
    const size_t secondLine = data.find("\r\n") + 2;
    const size_t padding = data.find(" \r\n", secondLine);
    data.erase(padding, data.find("\r\n", secondLine) - padding);  // line 2 one blank short
    writeHostFile(dataFile(), data);
    const std::string pathSettingsReturn = titleKeys(TitleEntry::pathSettings) + "<Return>";

    testing::internal::CaptureStderr();
    EXPECT_EQ(runKeys(pathSettingsReturn, runOpening), 3);  // the window waits for its key
    EXPECT_EQ(test_support::messageWindowText(),
              utf8(upperCaseAscii(folder) + "NEBO31.INT の 2 行目: 長さが決まりどおりでないのでパス設定を書き込めません"));
    resetScreen();
    EXPECT_EQ(runKeys(pathSettingsReturn + "<Return>", runOpening), 3);  // the title menu waits
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(test_support::messageWindowText(), "");
    EXPECT_EQ(highlightedEntry(), 4);
    expectFrame(6, 18, 20, 46);
    expectFrame(11, 28, 18, 26);
    EXPECT_TRUE(readHostFile(dataFile()) == data);
}

TEST_F(TitleMenu, QuitClearsTheScreenAndEndsNormally) {
    EXPECT_EQ(runKeys(titleKeys(TitleEntry::quit, Press::up), runOpening), 0);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(readRow(row), std::string(80, ' ')) << row;
}

TEST_F(TitleMenu, MissingDataFileEndsWithItsMessage) {
    std::filesystem::remove(dataFile());
    testing::internal::CaptureStderr();
    EXPECT_EQ(runKeys("<Return>", runOpening), 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(utf8("NEBO31.INTが見つかりません")), std::string::npos) << message;
}

TEST_F(TitleMenu, EachScenarioStartsWithItsFundsColourAndHall) {
    struct Case {
        TitleEntry entry;
        int scenario;
        double funds;
        int colour;
        bool hall;
    } cases[] = {
        {TitleEntry::newStore, 0, 50000000.0, 0x254, false},
        {TitleEntry::rebuildStore, 1, 1000000.0, 0x783, true},
        {TitleEntry::crStore, 2, 5000000.0, 0x864, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        resetProgram();
        EXPECT_EQ(runKeys(titleKeys(c.entry) + "<Return><Return><Return><Return>", runOpening), -1);
        EXPECT_EQ(game.scenario, c.scenario);
        EXPECT_EQ(game.funds, c.funds);
        EXPECT_EQ(game.backgroundColour, c.colour);
        EXPECT_EQ(game.exchangeRate, kFixtureExchangeRate);  // business settings in every scenario
        EXPECT_EQ(game.closingMinutes[openDayIndex(DayType::weekday)], 1320);
        for (int i = 0; i < kIslandCount; ++i) {
            EXPECT_EQ(game.islandMachineType[i], c.hall ? 1 : 0) << i;
            EXPECT_EQ(game.islandModelName[i].rfind(kFixtureModel, 0) == 0, c.hall) << i;
        }
        EXPECT_EQ(game.storeName, "大都会ホール");
        EXPECT_EQ(game.managerCharacter, 2);
        EXPECT_EQ(game.dayType, DayType::closed);
        EXPECT_EQ(game.newOpeningCounter, 3);
    }
}

// The rules of the command line: the revised ones are named under the
// version (the original panel stays as it was), and every new store takes
// them, whatever store was in the game state before.
TEST_F(TitleMenu, NewStoresTakeTheRulesOfTheCommandLineWhichThePanelNames) {
    const struct {
        RuleSet rules;
        const char* line;
    } cases[] = {
        {RuleSet::original, "│                                          │"},
        {RuleSet::revised, "│                改訂ルール                │"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        resetProgram();
        runSettings.ruleSet = c.rules;
        EXPECT_EQ(runKeys("", runOpening), 3);
        EXPECT_TEXT_AT(7, 18, "│             NEBO Version 3.1             │");
        EXPECT_TEXT_AT(8, 18, c.line);
        for (TitleEntry entry : {TitleEntry::newStore, TitleEntry::rebuildStore, TitleEntry::crStore}) {
            SCOPED_TRACE(static_cast<int>(entry));
            resetProgram();
            game.ruleSet = c.rules == RuleSet::revised ? RuleSet::original : RuleSet::revised;
            EXPECT_EQ(runKeys(titleKeys(entry) + "<Return><Return><Return><Return>", runOpening), -1);
            EXPECT_EQ(game.ruleSet, c.rules);
        }
    }
}

// The starting hall of a revised store has every machine's nails 2 spins
// below the values of the data file (the fixture's 25); an original store
// and the new store's empty hall keep what the file says.
TEST_F(TitleMenu, RevisedStartingHallHasItsNailsTwoSpinsTighter) {
    const struct {
        TitleEntry entry;
        RuleSet rules;
        int16_t spins;  // 0: no machine
    } cases[] = {
        {TitleEntry::newStore, RuleSet::original, 0},     {TitleEntry::newStore, RuleSet::revised, 0},
        {TitleEntry::rebuildStore, RuleSet::original, 25}, {TitleEntry::rebuildStore, RuleSet::revised, 23},
        {TitleEntry::crStore, RuleSet::original, 25},      {TitleEntry::crStore, RuleSet::revised, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.entry)) + ", rules " + std::to_string(static_cast<int>(c.rules)));
        resetProgram();
        runSettings.ruleSet = c.rules;
        EXPECT_EQ(runKeys(titleKeys(c.entry) + "<Return><Return><Return><Return>", runOpening), -1);
        for (int s : {0, 77, kSlotCount - 1}) {
            for (int k = 0; k < 3; ++k) EXPECT_EQ(game.slotSpinsPer1000[s][k], c.spins) << s << " " << k;
            for (int k = 0; k < 2; ++k) EXPECT_EQ(game.slotSpinsTarget[s][k], c.spins) << s << " " << k;
        }
    }
}

TEST_F(TitleMenu, StartDateIsTheRegularHolidayOfTheWeekOfTenthApril1995) {
    struct Case {
        const char* holidayKeys;
        int holiday;
    } cases[] = {
        {"", 0}, {"<Up>", 1}, {"<Up><Up>", 2}, {"<Up><Up><Up>", 3}, {"<Down>", 4}, {"<Up><Up><Up><Up><Up>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holidayKeys);
        resetGameState();
        EXPECT_EQ(runKeys(std::string("<Return><Return><Return>") + c.holidayKeys + "<Return><Return>", runOpening), -1);
        EXPECT_EQ(game.regularHoliday, c.holiday);
        EXPECT_EQ(game.year, 1995);
        EXPECT_EQ(game.month, 4);
        EXPECT_EQ(game.day, 10 + c.holiday);
        EXPECT_EQ(game.weekday, c.holiday);
        // The calendar agrees: day 1 of the serial count is a Monday.
        EXPECT_EQ((serialDay(game.year, game.month, game.day) - 1) % 7, game.weekday);
    }
    EXPECT_EQ(game.day, 10);
}

TEST_F(TitleMenu, FridayHolidayStartsOnFourteenthApril) {
    EXPECT_EQ(runKeys("<Return><Return><Return><Down><Return><Return>", runOpening), -1);
    EXPECT_EQ(game.day, 14);
    EXPECT_EQ(game.weekday, 4);
    EXPECT_EQ(game.weekdayName[game.weekday], "金");
}

TEST_F(TitleMenu, ReputationSamplesAreTenthsInTheLocationsRange) {
    struct Case {
        const char* locationKeys;
        int location;
        int lowestTenth;
    } cases[] = {{"", 0, 5}, {"<Up>", 1, 4}, {"<Down>", 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        resetGameState();
        EXPECT_EQ(runKeys(std::string("<Return>") + c.locationKeys + "<Return><Return><Return><Return>", runOpening), -1);
        EXPECT_EQ(game.locationType, c.location);
        for (float sample : game.reputationSamples) {
            const float tenths = sample * 10.0f;
            EXPECT_NEAR(tenths, static_cast<float>(static_cast<int>(tenths + 0.5f)), 1e-4f) << sample;
            EXPECT_GE(tenths, c.lowestTenth - 1e-4f) << sample;
            EXPECT_LE(tenths, 10.0f + 1e-4f) << sample;
        }
    }
}
