// SPDX-License-Identifier: MIT
#include "screens/advice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "../support/machines_fixture.h"
#include "../support/menu_keys.h"
#include "machine/guide.h"
#include "machine/windows.h"
#include "rules/daily_accounts.h"
#include "rules/game_state.h"
#include "screens/altered_rom.h"
#include "screens/day_result.h"
#include "screens/guide.h"
#include "screens/machine_window.h"
#include "screens/management_menu.h"
#include "screens/pages.h"
#include "texts/guide_texts.h"
#include "texts/language.h"

using namespace machines_test;

namespace {

std::string line(int index) { return utf8(guideLine(index)); }

// A store of twelve established islands, open 10:00 to 22:00, at 2.5 yen a
// ball with a fixed cost of 300,000 yen, in manual play.
class Advice : public MachinesTest {
protected:
    void SetUp() override {
        MachinesTest::SetUp();
        for (int i = 0; i < kIslandCount; ++i) {
            equipIsland(i, 1);
            game.islandModelAge[i] = 3;
        }
        game.dayType = DayType::weekday;
        game.openingMinutes.fill(600);
        game.closingMinutes.fill(1320);
        game.exchangeRate = 25;
        game.dailyFixedCost = 300000;
        game.popularityDivisor = 5000;
        game.playMode = PlayMode::manual;
        game.autoReportMode = kNoAutoReport;
        resetGuide();
    }
    void TearDown() override {
        setTextLanguage(Language::japanese);
        MachinesTest::TearDown();
    }
};

// A business day as the accounts settle it: every slot lent balls and paid
// back ratio times as many; steps seat-steps on each island (1080 fill the
// fifteen seats of the 12-hour day).
struct Day {
    int lentPerSlot;
    double ratio;
    int steps;
};

void settle(const Day& day) {
    for (int s = 0; s < kSlotCount; ++s) {
        game.slotDailyBallsIn[s][0] = day.lentPerSlot;
        game.slotDailyBallsOut[s][0] = static_cast<int32_t>(std::lround(day.lentPerSlot * day.ratio));
    }
    for (int i = 0; i < kIslandCount; ++i) game.islandCustomerSteps[i] = static_cast<int16_t>(day.steps);
    game.dayBallsLent = 0;
    game.dayBallsPaidOut = 0;
    closeDailyAccounts();
}

}  // namespace

// The bar under the day result: the keys and the verdict, then the warning
// and the figures, each shown whole while it fits. At 2.5 yen the balls
// break even at a ratio of 155.6 %: paid back 1.2 times, each island's
// 15,000 lent balls leave 13,740 yen; 1.7 times, each island loses 16,605.
TEST_F(Advice, TheDayResultTellsWhyTheDayWonOrLost) {
    struct Case {
        const char* what;
        double funds;
        std::optional<Day> before;
        Day today;
        const char* verdict;
        const char* details;
    };
    const Case cases[] = {
        {"a busy day at a fair ratio", 50000000, std::nullopt, {3000, 1.2, 800},
         "黒字 玉の粗利494,640円≧固定費300,000円", "出玉率120.0%(分岐155.6% 換金2.5円)  客付74%"},
        {"few customers", 50000000, std::nullopt, {1000, 1.2, 400},
         "赤字 玉の粗利164,880円＜固定費300,000円", "出玉率120.0%(分岐155.6% 換金2.5円)  客付37%"},
        {"half the customers of the day before", 50000000, Day{3000, 1.2, 800}, {1000, 1.2, 400},
         "赤字 客付37%(前日74%)で粗利不足", "出玉率120.0%(分岐155.6% 換金2.5円)  固定費300,000円"},
        {"nobody came", 50000000, std::nullopt, {0, 0.0, 0},
         "赤字 客が来ず固定費300,000円だけ", "出玉率0.0%(分岐155.6% 換金2.5円)  客付0%"},
        // Every island lost alike: the first is named, a second has no room.
        {"paying back too much", 50000000, std::nullopt, {3000, 1.7, 800},
         "赤字 出玉率が損益分岐を超えました",
         "出玉率170.0%(分岐155.6% 換金2.5円)  損の大きいシマ 1～15番台 -16,605円  客付74%"},
        // 500,740 yen left after a loss of 499,260: one more such day.
        {"paying back too much with little money", 1000000, std::nullopt, {3000, 1.7, 800},
         "赤字 出玉率が損益分岐を超えました",
         "資金切れまで約1営業日(1日平均-499,260円)  出玉率170.0%(分岐155.6% 換金2.5円)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        game.funds = c.funds;
        if (c.before) settle(*c.before);
        settle(c.today);
        EXPECT_EQ(runKeys("N", dayResultWindow), -1);
        EXPECT_EQ(shownGuide(), kGuideDayResult);
        EXPECT_EQ(line(0), utf8(std::string(guideKeys(kGuideDayResult)) + "  " + c.verdict));
        EXPECT_EQ(line(1), utf8(c.details));
    }
}

// With automatic reports, in English, and with the funds below zero (the
// bar's message says what that means, the verdict stays on line 0).
TEST_F(Advice, TheDayResultsOtherForms) {
    game.funds = 1000000;
    game.autoReportMode = kDailyAutoReport;
    setTextLanguage(Language::english);
    settle({3000, 1.7, 800});
    EXPECT_EQ(runKeys("N", dayResultWindow), -1);
    EXPECT_EQ(line(0), std::string(guideKeys(kGuideDayResultAuto)) + "  Loss: the ball ratio is over break-even");
    EXPECT_EQ(line(1), "Open days left ~1 at -499,260/day  Ratio 170.0%, break-even 155.6% at 2.5");

    SetUp();
    game.funds = 100000;
    settle({1000, 1.2, 400});
    ASSERT_LT(game.funds, 0);
    game.autoReportMode = kNoAutoReport;
    EXPECT_EQ(runKeys("", dayResultWindow), 3);
    EXPECT_EQ(line(0), std::string(guideKeys(kGuideDayResult)) + "  Loss: margin 164,880 < fixed 300,000");
    EXPECT_EQ(line(1), bankruptHint());
    EXPECT_EQ(runKeys("x", dayResultWindow), 3);
    EXPECT_EQ(line(1).rfind("Open days left ~0 at -135,120/day", 0), 0u) << line(1);
}

// After new machines the menu stays open on its entry over the hall that
// shows them, and the bar tells what was bought, what it cost, the funds left and the keys to the next
// island without machines; following those keys equips that island.
TEST_F(Advice, ABuyTellsItsCostAndTheWayToTheNextEmptyIsland) {
    struct Case {
        const char* what;
        std::set<int> empty;  // the islands without machines
        int island;           // the cursor's
        const char* after;    // the notice after its figures
        int next;             // the island the keys lead to; -1 for none
        const char* moves;
    };
    const Case cases[] = {
        {"the empty hall", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, "  次:Esc ↓ Esc→16～30番台", 1, "<Down>"},
        {"an island further down", {2, 6, 7}, 2, "  次:Esc ↓×4 Esc→91～105番台", 6, "<Down><Down><Down><Down>"},
        {"the empty islands above", {1, 3, 11}, 11, "  次:Esc ↑×10 Esc→16～30番台", 1,
         "<Up><Up><Up><Up><Up><Up><Up><Up><Up><Up>"},
        {"the last empty island", {7}, 7, "  全シマに台が入りました", -1, ""},
    };
    writeModels({model("機種1", 1, 1000000)});
    const std::string buy = menuKeys(MenuEntry::replacement) + "<Return><Return>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        writeModels({model("機種1", 1, 1000000)});
        game.dayType = DayType::closed;
        for (int i : c.empty) game.islandMachineType[i] = 0;
        game.hallPage = static_cast<int16_t>(c.island / 4);
        game.cursorRow = static_cast<int16_t>(c.island % 4);
        game.cursorColumn = 3;
        EXPECT_EQ(runKeys(buy, runManagement), 3);
        EXPECT_NE(game.islandMachineType[c.island], 0) << "bought";
        EXPECT_EQ(cellColour(10 + 4, 33), 4) << "the menu stays on new machines";
        EXPECT_EQ(line(1), utf8(std::string("購入:機種1 1,000,000円 残り49,000,000円") + c.after));
        // The hall behind the menu shows the island's machines whole at once.
        const int slot = c.island * kSlotsPerIsland;
        for (int dx : {20, 21})
            EXPECT_EQ(readPoint(screen.shownPage, game.slotX[slot] + dx, game.slotY[slot] + 30), kEmptyColour) << dx;
        if (c.next < 0) continue;
        SetUp();
        writeModels({model("機種1", 1, 1000000)});
        game.dayType = DayType::closed;
        for (int i : c.empty) game.islandMachineType[i] = 0;
        game.hallPage = static_cast<int16_t>(c.island / 4);
        game.cursorRow = static_cast<int16_t>(c.island % 4);
        EXPECT_EQ(runKeys(buy + "<Esc>" + c.moves + buy, runManagement), 3);
        EXPECT_NE(game.islandMachineType[c.next], 0) << "the keys of the notice lead to the island it names";
    }
}

// A long name gives way: the figures and the way on stay whole, in both
// languages.
TEST_F(Advice, ALongModelNameGivesWayToTheFigures) {
    const std::string name(30, 'M');
    for (Language language : {Language::japanese, Language::english}) {
        setTextLanguage(language);
        for (int i = 0; i < kIslandCount; ++i) game.islandMachineType[i] = i == 0 ? 2 : 0;
        game.funds = 1234567890;
        const std::string notice = purchaseNotice(0, name, 987654321);
        EXPECT_LE(notice.size(), static_cast<size_t>(kGuideColumns)) << notice;
        EXPECT_NE(notice.find("987,654,321"), std::string::npos) << notice;
        EXPECT_NE(notice.find("1,234,567,890"), std::string::npos) << notice;
        EXPECT_NE(notice.find("Esc"), std::string::npos) << notice;
        const std::string way = language == Language::japanese ? "Esc→16～30番台" : "Esc > Nos.16-30";
        EXPECT_EQ(notice.substr(notice.size() - std::min(notice.size(), way.size())), way) << notice;
        EXPECT_NE(notice.find("MMMM"), std::string::npos) << "the name's head stays: " << notice;
    }
}

// An altered ROM and a nail change tell the same: what, the cost, the funds
// left, and the keys to the next machines.
TEST_F(Advice, ARomAndANailChangeTellWhatTheyDid) {
    game.currentSlot = 33;
    game.romOffer = kKantoRom;
    game.funds = 1000000;
    EXPECT_EQ(runKeys("<Return>", buyRom), -1);
    EXPECT_EQ(line(1), utf8("34番台に裏ロム(関東バージョン) 100,000円 残り900,000円  次の台:Esc → Esc"));

    struct Case {
        const char* what;
        int islandMode;
        const char* keys;
        const char* notice;  // nullptr: none, line 1 keeps the window's default
    };
    const Case cases[] = {
        {"the island's nails", 1, "<Down><Down><Tab><Up><Return><Return>",
         "31～45番台の釘を調整(15台) 費用なし 資金50,000,000円  次:↓ Return"},
        {"one machine's nails", 0, "<Down><Down><Tab><Up><Return><Return>",
         "35番台の釘を調整(1台) 費用なし 資金50,000,000円  次:→ Return"},
        {"the odds setting alone", 0, "<Tab><Down><Return><Return>", nullptr},
        {"nothing changed", 1, "<Return>", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        equipIsland(2, 4);
        game.funds = 50000000;
        game.nailLevel = 20;
        game.currentSlot = 34;
        game.cursorRow = 2;
        game.cursorColumn = 4;
        EXPECT_EQ(runKeys(c.keys, [&] {
                      int island = c.islandMode, funds = 0;
                      openWindow(9, 6, 13, 20, 68);
                      adjustMachines(island, funds);
                  }),
                  -1);
        EXPECT_EQ(line(1), c.notice ? utf8(c.notice) : utf8(guideHint(kGuideMachine)));
    }
}

// The verdict stands whole beside the keys and the warning whole at the head
// of line 1, in both languages, with the widest figures a day gives.
TEST_F(Advice, TheVerdictAndTheWarningFitTheBar) {
    DayExplanation wide;
    wide.profit = -9999999;
    wide.ballMargin = 9999999;
    wide.fixedCost = 999999;
    wide.ballRatio = 9.999;
    wide.breakEvenRatio = 1.999;
    wide.exchangeRate = 40;
    wide.attendance = 1.0f;
    wide.attendanceBefore = 1.0f;
    wide.hasDayBefore = true;
    wide.worstIslandCount = 2;
    wide.worstIslands[0] = 10, wide.worstIslands[1] = 11;
    wide.worstIslandLoss[0] = wide.worstIslandLoss[1] = 9999999;
    wide.trendDays = 7;
    wide.trendPerDay = -9999999;
    wide.daysLeft = 11;
    wide.fundsWarning = true;
    for (Language language : {Language::japanese, Language::english}) {
        setTextLanguage(language);
        for (DayOutcome outcome : {DayOutcome::won, DayOutcome::ballRatio, DayOutcome::attendance, DayOutcome::fixedCost}) {
            for (double ratio : {wide.ballRatio, 0.0}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(language)) + " outcome " +
                             std::to_string(static_cast<int>(outcome)) + " ratio " + std::to_string(ratio));
                DayExplanation day = wide;
                day.outcome = outcome;
                day.ballRatio = ratio;
                const std::string verdict = dayVerdict(day);
                for (int keys : {kGuideDayResult, kGuideDayResultAuto})
                    EXPECT_LE(std::string(guideKeys(keys)).size() + 2 + verdict.size(), size_t{kGuideColumns})
                        << utf8(verdict);
                const std::string details = dayDetails(day);
                EXPECT_LE(details.size(), size_t{kGuideColumns});
                const std::string head = details.substr(0, details.find("  "));
                EXPECT_NE(head.find("11"), std::string::npos) << utf8(details);
                EXPECT_NE(head.find("-9,999,999"), std::string::npos) << utf8(details);
                EXPECT_NE(details.find(ratio == 0 ? "0.0%" : "999.9%"), std::string::npos)
                    << "the ratio follows: " << utf8(details);
            }
        }
    }
}
