// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "../support/machines_fixture.h"
#include "machine/colours.h"
#include "machine/guide.h"
#include "texts/guide_texts.h"
#include "rules/game_state.h"
#include "screens/closing_window.h"
#include "screens/management_menu.h"
#include "screens/quit_question.h"
#include "texts/closing_texts.h"
#include "texts/language.h"

using namespace machines_test;

namespace {

constexpr int kTitleRow = 6;  // the window's first line
constexpr int kFirstChoiceRow = 18;
constexpr int kChoiceColumn = 9;

// A store that ran 45 business days from its opening on 10 April 1995, was
// best on 1 May with 1,234,567 yen and closed on 2 June at -48,200 yen; its
// last two business days (the rest of the histories empty) lost money on
// payouts: 900,000 yen of sales, 1,000,000 paid out and 240,000 fixed.
void setDeadStore() {
    game.year = 1995;
    game.month = 6;
    game.day = 2;
    game.funds = -48200;
    game.lifeSinceYear = 1995;
    game.lifeSinceMonth = 4;
    game.lifeSinceDay = 10;
    game.lifeSinceOpening = true;
    game.lifeBusinessDays = 45;
    game.lifeHighestFunds = 1234567;
    game.lifeHighestYear = 1995;
    game.lifeHighestMonth = 5;
    game.lifeHighestDay = 1;
    for (int d = 0; d < 2; ++d) {
        game.dailySales[d] = 450000;
        game.dailyExpenses[d] = 620000;  // 500,000 paid out, 120,000 fixed
        for (int i = 0; i < kIslandCount; ++i) {
            game.islandExpenses[i][d] = i == 0 ? 500000 : 0;
            game.islandDailyBallsIn[i][d] = i == 0 ? 100000 : 0;
            game.islandDailyBallsOut[i][d] = i == 0 ? 150000 : 0;
            game.islandAttendance[i][d] = d == 0 ? 0.25f : 0.5f;
        }
    }
    game.reputationLevel[1] = 0.9f;
    game.reputationLevel[0] = 0.75f;
    game.storeUnsaved = false;
}

// The window's rows as UTF-8, joined by line ends.
std::string windowText() {
    std::string all;
    for (int row = kTitleRow; row < kFirstChoiceRow + 4; ++row) all += textAt(row, 1, 80) + "\n";
    return all;
}

class ClosingWindow : public MachinesTest {
protected:
    void SetUp() override {
        MachinesTest::SetUp();
        for (int i = 0; i < kIslandCount; ++i) equipIsland(i, 2);
        setDeadStore();
    }
    // Runs the window on the keys; the status of runKeys, and the choice it returned.
    int run(const std::string& keys, ClosingChoice& choice) {
        return runKeys(keys, [&choice] { choice = closingWindow(); });
    }
};

}  // namespace

TEST_F(ClosingWindow, ShowsTheStoresLifeAndWhatDroveTheLoss) {
    ClosingChoice choice{};
    EXPECT_EQ(run("", choice), 3);
    const std::string shown = windowText();
    for (const char* expected : {"開店  1995年4月10日    閉店  1995年6月2日", "営業日数  45日",
                                 "最高資金  1,234,567円（1995年5月1日）", "最終資金  -48,200円",
                                 "最近2営業日：売上 900,000円  経費 1,240,000円  赤字 2日",
                                 "経費の内訳：払い出し 1,000,000円  固定費 240,000円",
                                 "出玉率 150.0％  客付度 50％→25％  店の評判 0.90→0.75",
                                 "原因：払い出しが売上を超えました"}) {
        EXPECT_NE(shown.find(utf8(std::string(expected))), std::string::npos) << utf8(std::string(expected)) << "\n" << shown;
    }
    // The title, the last funds and the cause in red; the first choice highlighted.
    EXPECT_EQ(cellColour(kTitleRow, 10), 4);
    EXPECT_EQ(cellColour(kTitleRow + 5, 10), 4);
    EXPECT_EQ(cellColour(kTitleRow + 3, 10), 0);
    EXPECT_EQ(cellColour(kFirstChoiceRow, kChoiceColumn), 4);
    EXPECT_EQ(cellColour(kFirstChoiceRow + 1, kChoiceColumn), 0);
    EXPECT_EQ(shownGuide(), kGuideClosing);
    expectFrameJoins(5, 3, 22, 76);
}

// The cause follows the recent days' money; a store loaded from a save
// that held no life counts from the day it was loaded.
TEST_F(ClosingWindow, TheCauseAndTheCountFollowTheStore) {
    struct Case {
        const char* what;
        int32_t payouts, fixed, sales;  // each day's
        bool opening;
        ClosingText cause, since;
    } cases[] = {
        {"payouts over the sales", 500000, 120000, 450000, true, ClosingText::causePayouts, ClosingText::sinceOpening},
        {"payouts under the sales, not the fixed cost", 400000, 120000, 450000, true, ClosingText::causeFixedCosts,
         ClosingText::sinceOpening},
        {"days that earned", 100000, 120000, 450000, false, ClosingText::causeLastDays, ClosingText::sinceLoading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.lifeSinceOpening = c.opening;
        for (int d = 0; d < 2; ++d) {
            game.islandExpenses[0][d] = c.payouts;
            game.dailyExpenses[d] = c.payouts + c.fixed;
            game.dailySales[d] = c.sales;
        }
        const std::vector<std::string> lines = closingWindowLines();
        EXPECT_EQ(lines[10], text(c.cause));
        EXPECT_EQ(lines[2].substr(0, 4), std::string(text(c.since)).substr(0, 4));
    }
    game.dailySales.fill(0);
    game.dailyExpenses.fill(0);
    EXPECT_EQ(closingWindowLines()[7], text(ClosingText::noRecentDays));
}

// Every line stays inside the window, in both languages, with the widest
// figures a store can reach.
TEST_F(ClosingWindow, EveryLineFitsTheWindow) {
    game.funds = -1234567890123.0;
    game.lifeHighestFunds = 98765432109876.0;
    game.lifeBusinessDays = 2147483647;
    game.lifeSinceYear = game.lifeHighestYear = game.year = 32767;
    game.lifeSinceMonth = game.lifeHighestMonth = game.month = 12;
    game.lifeSinceDay = game.lifeHighestDay = game.day = 28;
    for (int d = 0; d < kHistoryDays; ++d) {
        game.dailySales[d] = 2147483647;
        game.dailyExpenses[d] = 2147483647;
        for (int i = 0; i < kIslandCount; ++i) {
            game.islandExpenses[i][d] = 178956970;  // twelve of them fill a day's expenses
            game.islandDailyBallsOut[i][d] = 2147483647;
            game.islandDailyBallsIn[i][d] = 1;
            game.islandAttendance[i][d] = 1.0f;
        }
        game.reputationLevel[d] = 1.2f;
    }
    for (const Language language : {Language::japanese, Language::english}) {
        setTextLanguage(language);
        for (const std::string& line : closingWindowLines()) EXPECT_LE(line.size(), 70u) << utf8(line);
        // Funds that no play reaches (a save edited by hand) too.
        game.funds = -std::numeric_limits<double>::max();
        game.lifeHighestFunds = std::numeric_limits<double>::max();
        const std::vector<std::string> huge = closingWindowLines();
        for (const std::string& line : huge) EXPECT_LE(line.size(), 70u) << utf8(line);
        EXPECT_NE(huge[5].find("-1.79769e+308"), std::string::npos) << utf8(huge[5]);
        game.funds = -1234567890123.0;
        game.lifeHighestFunds = 98765432109876.0;
        for (const ClosingText hint : {ClosingText::windowHint, ClosingText::continueRefusedHint})
            EXPECT_LE(std::string(text(hint)).size(), 80u) << utf8(text(hint));
    }
    setTextLanguage(Language::japanese);
}

// Each choice does what it says: saving keeps the window, ending ends the
// program, a new store and the hall leave the window with that choice.
TEST_F(ClosingWindow, EachChoiceDoesWhatItSays) {
    struct Case {
        const char* what;
        std::string keys;
        int status;  // of runKeys: -1 the window returned, 3 it waits for a key
        ClosingChoice choice;
        bool saved;
    } cases[] = {
        {"save", "<Return>", 3, {}, true},
        {"end", "<Down><Return>", 0, {}, false},
        {"new store", "<Down><Down><Return>", -1, ClosingChoice::newStore, false},
        {"hall", "<Up><Return>", -1, ClosingChoice::hall, false},
        {"Esc", "<Esc>", -1, ClosingChoice::hall, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(game.storeFileName);
        ClosingChoice choice = c.choice == ClosingChoice::hall ? ClosingChoice::newStore : ClosingChoice::hall;
        EXPECT_EQ(run(c.keys, choice), c.status);
        if (c.status == -1) {
            EXPECT_EQ(choice, c.choice);
        }
        EXPECT_EQ(std::filesystem::exists(game.storeFileName), c.saved);
        if (c.saved) {
            EXPECT_EQ(textAt(kTitleRow, 6, 20), utf8("資金がマイナスになり"));  // the window stays
        }
    }
}

// With days unsaved, a new store asks first, as ending does: going back
// keeps the window, saving first writes the store.
TEST_F(ClosingWindow, ANewStoreAsksFirstWhenDaysAreUnsaved) {
    const std::string newStore = "<Down><Down><Return>";
    struct Case {
        const char* what;
        std::string answer;
        int status;
        bool saved;
    } cases[] = {
        {"the question", "", 3, false},
        {"go back", "<Up><Return>", 3, false},
        {"without saving", "<Down><Return>", -1, false},
        {"save first", "<Return>", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(game.storeFileName);
        game.storeUnsaved = true;
        ClosingChoice choice = ClosingChoice::hall;
        EXPECT_EQ(run(newStore + c.answer, choice), c.status);
        EXPECT_EQ(std::filesystem::exists(game.storeFileName), c.saved);
        if (c.status == -1) {
            EXPECT_EQ(choice, ClosingChoice::newStore);
        } else if (c.answer.empty()) {
            EXPECT_NE(windowText().find(utf8("保存せずに新しい店へ")), std::string::npos) << windowText();
        } else {
            EXPECT_EQ(windowText().find(utf8("保存せずに新しい店へ")), std::string::npos) << windowText();
            EXPECT_EQ(cellColour(kFirstChoiceRow + 2, kChoiceColumn), 4);  // back on the window's choice
        }
    }
}

// In the menu of a store below zero, 営業を続ける stands out as unavailable
// and says why; 営業終了 leads to the closing window and from it to a new store.
TEST_F(ClosingWindow, TheMenuOfAStoreBelowZero) {
    game.playMode = PlayMode::manual;
    game.dayType = DayType::closed;
    const int continueRow = 10 + static_cast<int>(MenuEntry::continueBusiness);
    for (const double funds : {-1.0, 0.0}) {
        SCOPED_TRACE(funds);
        game.funds = funds;
        EXPECT_EQ(runKeys("<Esc>", runManagement), 3);
        EXPECT_EQ(cellColour(continueRow, 33), funds < 0 ? kTextCyan : kTextBlack);
        EXPECT_EQ(runKeys("<Esc>" + moveKeys(MenuEntry::businessFormat, MenuEntry::continueBusiness), runManagement), 3);
        EXPECT_EQ(cellColour(continueRow, 33), 4);  // highlighted as any entry
        EXPECT_EQ(utf8(guideLine(1)) == utf8(text(ClosingText::continueRefusedHint)), funds < 0) << utf8(guideLine(1));
    }
    game.funds = -1;
    // Refused with a beep, and the entry goes back to its own colour when the cursor leaves.
    resetSound();
    EXPECT_EQ(runKeys(menuKeys(MenuEntry::continueBusiness) + "<Down>", runManagement), 3);
    EXPECT_FALSE(soundIdle());
    EXPECT_EQ(cellColour(continueRow, 33), kTextCyan);

    EXPECT_EQ(runKeys(menuKeys(MenuEntry::endBusiness), runManagement), 3);
    EXPECT_EQ(textAt(kTitleRow, 6, 20), utf8("資金がマイナスになり"));
    // Esc goes back to the menu, which still waits.
    EXPECT_EQ(runKeys(menuKeys(MenuEntry::endBusiness) + "<Esc>", runManagement), 3);
    EXPECT_TEXT_AT(10, 33, "営業形態の設定");
    EXPECT_EQ(cellColour(continueRow, 33), kTextCyan);
    ManagementEnd end = ManagementEnd::nextDay;
    EXPECT_EQ(runKeys(menuKeys(MenuEntry::endBusiness) + "<Down><Down><Return>", [&end] { end = runManagement(); }), -1);
    EXPECT_EQ(end, ManagementEnd::newStore);
}
