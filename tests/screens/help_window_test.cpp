// SPDX-License-Identifier: MIT
// The help window: F2 on every screen opens the help of that screen, and
// closing it gives the screen, the guide bar and the keyboard modes back
// byte for byte, with the screen's key loop going on as before.
#include "screens/help_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/machines_fixture.h"
#include "../support/setup_fixture.h"
#include "game/day_loop.h"
#include "game/main_flow.h"
#include "machine/colours.h"
#include "machine/files.h"
#include "machine/screen.h"
#include "machine/windows.h"
#include "rules/daily_accounts.h"
#include "rules/random.h"
#include "screens/closing_window.h"
#include "screens/continue_store.h"
#include "screens/day_result.h"
#include "screens/diagnosis_report.h"
#include "screens/guide.h"
#include "screens/hall_cursor.h"
#include "screens/management_menu.h"
#include "screens/quit_question.h"
#include "screens/title_menu.h"
#include "storage/store_file.h"
#include "texts/language.h"

using namespace setup_test;

namespace {

constexpr int kOpening = -1;  // no store yet: the opening from the title menu
constexpr int kTitleRow = 3, kTextColumn = 5;

// The first difference of two screen models, or "" when they are the same
// byte for byte (but for the count of changes, which only tells the
// backend to present the picture again).
std::string screenDifference(const ScreenModel& a, const ScreenModel& b) {
    for (int r = 0; r < kTextRows; ++r)
        for (int c = 0; c < kTextColumns; ++c)
            if (a.cells[r][c].byte != b.cells[r][c].byte || a.cells[r][c].colour != b.cells[r][c].colour)
                return "text cell " + std::to_string(r + 1) + "," + std::to_string(c + 1);
    if (std::memcmp(a.pages, b.pages, sizeof a.pages) != 0) return "pixels";
    if (std::memcmp(a.palette, b.palette, sizeof a.palette) != 0) return "palette";
    const int left[] = {a.printRow,        a.printColumn,    a.textColour, a.windowTop,
                        a.windowBottom,    a.cursorVisible,  a.cursorRow,  a.cursorColumn,
                        a.cursorFirstLine, a.cursorLastLine, a.drawPage,   a.shownPage};
    const int right[] = {b.printRow,        b.printColumn,    b.textColour, b.windowTop,
                         b.windowBottom,    b.cursorVisible,  b.cursorRow,  b.cursorColumn,
                         b.cursorFirstLine, b.cursorLastLine, b.drawPage,   b.shownPage};
    for (size_t k = 0; k < std::size(left); ++k)
        if (left[k] != right[k]) return "screen field " + std::to_string(k);
    return "";
}

bool sameGuide(const GuideState& a, const GuideState& b) {
    return a.screen == b.screen && a.hint == b.hint && a.lines[0] == b.lines[0] && a.lines[1] == b.lines[1] &&
           a.messageUp == b.messageUp;
}

// What one F2 found and left: the screen it came over and whether the
// screen, the bar and the keyboard modes were given back whole.
struct HelpCall {
    int guide = 0;
    std::string difference;
    bool guideKept = false;
    bool modesKept = false;
};
std::vector<HelpCall> helpCalls;

void recordingHelp() {
    HelpCall call;
    call.guide = shownGuide();
    const auto before = std::make_unique<ScreenModel>(screen);
    const GuideState guide = guideState();
    const bool events = dayKeyEventsOn(), textInput = textInputOn();
    showHelpWindow();
    call.difference = screenDifference(*before, screen);
    call.guideKept = sameGuide(guide, guideState());
    call.modesKept = events == dayKeyEventsOn() && textInput == textInputOn();
    helpCalls.push_back(call);
}

class HelpWindow : public SetupTest {
protected:
    void writeModels() {
        writeHostFile(folder + "new.dat",
                      machines_test::modelFileText(
                          {machines_test::model("安い台", 2, 100000), machines_test::model("高いＣＲ機", 4, 3000000)}));
    }
    void start(int scenario) {
        resetProgram();
        runSettings.dataFolder = folder;
        helpCalls.clear();
        if (scenario == kOpening) return;
        const std::string title = moveKeys(TitleEntry::newStore, static_cast<TitleEntry>(scenario)) + "<Return>";
        ASSERT_EQ(runKeys(title + "<Return><Return><Return><Return>", runOpening), -1);
        prepareStore();
        game.playMode = PlayMode::manual;
    }
    void forgetStores() {
        for (const char* sub : {"save", "report"}) {
            std::filesystem::remove_all(folder + sub);
            std::filesystem::create_directory(folder + sub);
        }
    }
    int play(int scenario, const std::string& keys) {
        return runKeys(keys, scenario == kOpening ? std::function<void()>(runOpening) : runManagement);
    }
};

std::string line0() { return utf8(guideLine(0)); }

// The help's title on the screen, as UTF-8.
std::string shownTitle() { return trimmedTextAt(kTitleRow, kTextColumn, kHelpColumns); }
std::string titleOf(HelpTopic topic) { return utf8(helpPage(topic).title); }

struct ScreenCase {
    const char* what;
    int scenario;
    std::function<void()> prepare;
    std::string keys;  // from the start to the screen
    int screen;        // the guide bar's screen there
};

}  // namespace

// Every screen between the days and in the opening, reached as a player
// reaches it: F2 opens the help with the screen's own page first; paging
// and closing it leave the screen waiting in its loop exactly as before.
TEST_F(HelpWindow, F2OnEveryScreenOpensItsHelpAndClosingGivesTheScreenBack) {
    writeModels();
    const auto none = [] {};
    const auto unsaved = [] { game.storeUnsaved = true; };
    const auto romOffered = [] { game.romOffer = kKantoRom; };
    const auto reported = [] {
        game.reportStartsAfresh = false;
        diagnosisReport(kWriteReport);
    };
    const auto message = [] { showGuideMessage("message"); };
    const std::string sameName = storeFileBase("大都会ホール") + ".DAT";
    const auto sameNameSaved = [&] { writeSave(utf8(sameName), "大都会ホール", 1000.0); };
    const auto otherSaved = [&] { writeSave("OTHER.DAT", "別の店", 1000.0); };
    const int rebuild = kRebuildScenario, newStore = kNewStoreScenario;
    const ScreenCase cases[] = {
        {"title menu", kOpening, none, "", kGuideTitleMenu},
        {"path settings", kOpening, none, titleKeys(TitleEntry::pathSettings), kGuidePathSettings},
        {"location", kOpening, none, "<Return>", kGuideLocation},
        {"store name, half typed", kOpening, none, "<Return><Return>AB", kGuideStoreName},
        {"same-name question", kOpening, sameNameSaved, "<Return><Return><Return>", kGuideStoreFiles},
        {"holiday", kOpening, none, "<Return><Return><Return>", kGuideHoliday},
        {"manager", kOpening, none, "<Return><Return><Return><Return>", kGuideManager},
        {"continue dialog", kOpening, otherSaved, titleKeys(TitleEntry::continueStore), kGuideContinue},
        {"hall", rebuild, none, "<Right><Down>", kGuideHall},
        {"hall with a message on the bar", rebuild, message, "", kGuideHall},
        {"hall by islands", rebuild, none, "<Home>", kGuideHallIslands},
        {"hall with spin targets", rebuild, none, "<End>", kGuideHall},
        {"graphs over the hall", rebuild, none, "<Tab><Tab>", kGuideGraphs},
        {"machine window", rebuild, none, "<Return><Down>", kGuideMachine},
        {"symbols", rebuild, none, "<Return><Down><Tab>", kGuideSymbols},
        {"normal spins", rebuild, none, "<Return><Down><Down><Tab><Up>", kGuideMachineValue},
        {"graphs of a machine", rebuild, none, "<Return><Space>", kGuideGraphs},
        {"menu", rebuild, none, "<Esc><Down>", kGuideMenu},
        {"business format", rebuild, none, menuKeys(MenuEntry::businessFormat), kGuideBusinessFormat},
        {"exchange rate", rebuild, none, menuKeys(MenuEntry::businessFormat) + "<Tab><Up>", kGuideRateEdit},
        {"opening hours", rebuild, none, menuKeys(MenuEntry::businessFormat) + "<Down><Tab>", kGuideHoursEdit},
        {"report viewer", rebuild, reported, menuKeys(MenuEntry::diagnosis), kGuideReports},
        {"music", rebuild, none, menuKeys(MenuEntry::music), kGuideMusic},
        {"new machines", rebuild, none, menuKeys(MenuEntry::replacement) + "<Down>", kGuideNewMachine},
        {"name of a purchase", rebuild, none, menuKeys(MenuEntry::replacement) + "<Return>", kGuideModelName},
        {"menu after a purchase", newStore, none, menuKeys(MenuEntry::replacement) + "<Return><Return>", kGuideMenu},
        {"altered ROM", rebuild, romOffered, menuKeys(MenuEntry::replacement), kGuideAlteredRom},
        {"quit question", rebuild, unsaved, menuKeys(MenuEntry::endBusiness), kGuideQuitQuestion},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.scenario);
        c.prepare();
        EXPECT_EQ(play(c.scenario, c.keys + "<F2>"), 3);
        EXPECT_EQ(shownGuide(), kGuideHelp);
        EXPECT_EQ(line0(), utf8(text(HelpText::guideKeys)));
        EXPECT_EQ(shownTitle(), titleOf(helpTopics(c.screen).front()));
        // The box lies under the whole frame, whose sides are full width
        // (columns 3-4 and 79-80), from its top row to its bottom row.
        for (int x : {8 * 2 + 4, 8 * 79 + 4})
            for (int y : {16 * 1 + 8, 16 * 12, 16 * 22 + 8})
                EXPECT_EQ(readPoint(screen.shownPage, x, y), kWindowBackdrop) << x << "," << y;
        forgetStores();

        start(c.scenario);
        setHelpHandler(recordingHelp);
        c.prepare();
        EXPECT_EQ(play(c.scenario, c.keys + "<F2><PgDn><Right><Left><Esc>"), 3);
        ASSERT_EQ(helpCalls.size(), 1u);
        EXPECT_EQ(helpCalls[0].guide, c.screen);
        EXPECT_EQ(helpCalls[0].difference, "");
        EXPECT_TRUE(helpCalls[0].guideKept);
        EXPECT_TRUE(helpCalls[0].modesKept);
        EXPECT_EQ(shownGuide(), c.screen);
        forgetStores();
    }
}

// The screens of a business day and its end, and the windows over any
// screen: the same, F2 in the day's own key events too.
TEST_F(HelpWindow, F2OnTheDaysScreensOpensItsHelpAndClosingGivesTheScreenBack) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string keys;
        std::function<void()> screen;
        int guide;
    };
    const auto none = [] {};
    const auto day = [] {
        runDayStart();
        handleDayKey(waitKey());
    };
    const auto dayPolled = [] {
        runDayStart();
        // The day's polls between its slots; once they find nothing the
        // run waits, so that it stops on the hall.
        for (;;) {
            KeyCode key = pollDayKey();
            handleDayKey(key.empty() ? waitKey() : key);
        }
    };
    const auto message = [] {
        showGuide(kGuideMenu);
        showMessageWindow("テスト");
    };
    const Case cases[] = {
        {"business day", none, "<Left>", dayPolled, kGuideDay},
        {"play settings", none, "<Help><Down>", day, kGuidePlaySettings},
        {"day result", none, "", dayResultWindow, kGuideDayResult},
        {"day result with automatic reports", [] { game.autoReportMode = kDailyAutoReport; }, "", dayResultWindow,
         kGuideDayResultAuto},
        {"question on closing during a day", [] { game.dayInProgress = true; }, "", answerCloseRequest,
         kGuideDayQuitQuestion},
        {"message window", none, "", message, kGuideMessage},
        {"question on a changed save", none, "",
         [] {
             askToLoadChangedSave("SAVE\\X.DAT", SaveCheck{false, 10, "fault"});
         },
         kGuideChangedSave},
        {"closing window of a store below zero", [] { game.funds = -1000; }, "", [] { closingWindow(); },
         kGuideClosing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(kRebuildScenario);
        c.prepare();
        EXPECT_EQ(runKeys(c.keys + "<F2>", c.screen), 3);
        EXPECT_EQ(shownGuide(), kGuideHelp);
        EXPECT_EQ(shownTitle(), titleOf(helpTopics(c.guide).front()));

        start(kRebuildScenario);
        setHelpHandler(recordingHelp);
        c.prepare();
        EXPECT_EQ(runKeys(c.keys + "<F2><Right><Esc>", c.screen), 3);
        ASSERT_EQ(helpCalls.size(), 1u);
        EXPECT_EQ(helpCalls[0].guide, c.guide);
        EXPECT_EQ(helpCalls[0].difference, "");
        EXPECT_TRUE(helpCalls[0].guideKept);
        EXPECT_TRUE(helpCalls[0].modesKept);
        EXPECT_EQ(shownGuide(), c.guide);
    }
}

// A whole business day with the help opened and paged in it ends as the
// same day without: the day waits while the help is open and goes on with
// the same draws, and the keys after it reach the hall cursor.
TEST_F(HelpWindow, ABusinessDayWithTheHelpInItEndsAsWithout) {
    struct Run {
        double funds;
        int32_t lent;
        int slot;
    };
    const auto playDay = [this](const std::string& keys) {
        start(kRebuildScenario);
        game.reputationSamples.fill(0.6f);  // drawn from the clock as the store opened
        setSeedBase(true, 41);
        reseedRandom(0);
        runKeys(keys, [] {
            runDayStart();
            runBusinessDay();
            closeDailyAccounts();
        });
        return Run{game.funds, game.dayBallsLent, game.currentSlot};
    };
    const Run plain = playDay("<Right><Right><Down>");
    const Run again = playDay("<Right><Right><Down>");
    EXPECT_DOUBLE_EQ(again.funds, plain.funds);
    const Run helped = playDay("<Right><F2><PgDn><PgDn><Left><Esc><Right><F2><Return><Down>");
    EXPECT_DOUBLE_EQ(helped.funds, plain.funds);
    EXPECT_EQ(helped.lent, plain.lent);
    EXPECT_EQ(helped.slot, plain.slot);
    EXPECT_GT(plain.lent, 0);
}

// After the help the screen takes the next keys as if F2 had never come:
// a rate changed, a name typed on, the cursor moved.
TEST_F(HelpWindow, TheScreensKeysGoOnAfterTheHelp) {
    struct Case {
        const char* what;
        int scenario;
        std::string before, after;  // the keys around the help
        std::function<std::string()> result;
    };
    const Case cases[] = {
        {"exchange rate", kRebuildScenario, menuKeys(MenuEntry::businessFormat) + "<Tab><Up>", "<Up><Esc>",
         [] { return std::to_string(game.exchangeRate); }},
        {"store name", kOpening, "<Return><Return>AB", "C<Return>", [] { return utf8(game.storeName); }},
        {"hall cursor", kRebuildScenario, "<Right>", "<Down><Right>", [] { return std::to_string(game.currentSlot); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.scenario);
        play(c.scenario, c.before + c.after);
        const std::string plain = c.result();
        start(c.scenario);
        play(c.scenario, c.before + "<F2><Right><Esc>" + c.after);
        EXPECT_EQ(c.result(), plain);
        forgetStores();
    }
}

// The pages go round both ways: the screen's own first, then the shared
// ones, the last before the first.
TEST_F(HelpWindow, PagesGoRoundBothWays) {
    const std::vector<HelpTopic> topics = helpTopics(kGuideMachine);
    ASSERT_EQ(topics.size(), 8u);  // the machine window's two and the six shared
    EXPECT_EQ(topics[1], HelpTopic::nails);
    EXPECT_EQ(topics[2], HelpTopic::money);
    struct Case {
        std::string keys;
        size_t page;
    };
    const Case cases[] = {
        {"", 0},       {"<Right>", 1},    {"<PgDn><Down>", 2},
        {"<Left>", 7}, {"<PgUp><Up>", 6}, {"<Right><Right><Right><Right><Right><Right><Right><Right>", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(kRebuildScenario);
        EXPECT_EQ(play(kRebuildScenario, "<Return><F2>" + c.keys), 3);
        EXPECT_EQ(shownTitle(), titleOf(topics[c.page]));
        const std::string number = std::to_string(c.page + 1) + "/8";
        EXPECT_NE(textAt(kTitleRow + kHelpLines + 3, 1, 80).find(number), std::string::npos);
    }
}

// The money page shows the break-even ratio at the store's current rate,
// as the rules give it, and the week page when new machines come.
TEST_F(HelpWindow, TheMoneyPageFollowsTheRateAndTheWeekPageTheMenu) {
    const auto pageText = [](HelpTopic topic) {
        std::string all;
        for (const std::string& line : helpPageLines(topic)) all += line + "\n";
        return all;
    };
    start(kRebuildScenario);
    for (int rate : {20, 25, 37}) {
        game.exchangeRate = static_cast<int16_t>(rate);
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%.1f％", 100 * breakEvenBallRatio(game.exchangeRate));
        const std::string page = pageText(HelpTopic::money);
        EXPECT_NE(page.find(ratio), std::string::npos) << utf8(page);
        EXPECT_NE(page.find(std::to_string(rate / 10) + "." + std::to_string(rate % 10) + "円"), std::string::npos);
    }
    game.romOffer = kNoRom;
    EXPECT_NE(pageText(HelpTopic::week).find(text(HelpText::machinesNow)), std::string::npos);
    game.romOffer = kKansaiRom;
    EXPECT_EQ(pageText(HelpTopic::week).find(text(HelpText::machinesNow)), std::string::npos);
}

// Every page of every screen, with the widest figures a store can hold,
// fits the window in both languages.
TEST_F(HelpWindow, EveryPageFitsTheWindow) {
    start(kRebuildScenario);
    game.exchangeRate = 20;
    game.ruleSet = RuleSet::revised;
    game.romOffer = kKantoRom;
    for (int i = 0; i < kIslandCount; ++i) game.islandDayLabel[i][0] = "12/31";
    // The last day's balls pay the fixed cost, or do not.
    for (int32_t lent : {2000000000, 1}) {
        for (int i = 0; i < kIslandCount; ++i) game.islandDailyBallsIn[i][0] = lent / kIslandCount + 1;
        for (Language language : {Language::japanese, Language::english}) {
            setTextLanguage(language);
            for (int t = 0; t < static_cast<int>(HelpTopic::count); ++t) {
                const auto topic = static_cast<HelpTopic>(t);
                SCOPED_TRACE(testing::Message() << languageCode(language) << " page " << t);
                EXPECT_LE(std::string(helpPage(topic).title).size(), static_cast<size_t>(kHelpColumns));
                const std::vector<std::string> lines = helpPageLines(topic);
                EXPECT_LE(lines.size(), static_cast<size_t>(kHelpLines));
                for (const std::string& line : lines)
                    EXPECT_LE(line.size(), static_cast<size_t>(kHelpColumns)) << utf8(line);
            }
        }
    }
    setTextLanguage(Language::japanese);
}
