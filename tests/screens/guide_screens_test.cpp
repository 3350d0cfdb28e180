// SPDX-License-Identifier: MIT
// The guide bar on the screens of a played store: each screen reached by its
// keys shows its own keys, and each refusal says why until the next key.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../support/machines_fixture.h"
#include "../support/setup_fixture.h"
#include "game/day_loop.h"
#include "game/main_flow.h"
#include "machine/files.h"
#include "machine/windows.h"
#include "screens/day_result.h"
#include "screens/diagnosis_report.h"
#include "screens/guide.h"
#include "screens/hall_cursor.h"
#include "screens/loading_window.h"
#include "screens/management_menu.h"
#include "screens/quit_question.h"
#include "screens/title_menu.h"
#include "storage/store_file.h"
#include "texts/language.h"
#include "texts/setup_texts.h"
#include "texts/system_texts.h"

using namespace setup_test;

namespace {

// No store yet: the opening from the title menu.
constexpr int kOpening = -1;

class GuideScreens : public SetupTest {
protected:
    // A cheap ordinary model and a dear CR model in the new-machine file.
    void writeModels() {
        writeHostFile(folder + "new.dat", machines_test::modelFileText({machines_test::model("安い台", 2, 100000),
                                                                        machines_test::model("高いＣＲ機", 4, 3000000)}));
    }

    // A fresh program, then, unless kOpening, the story opened with the
    // dialogs' default answers, played by hand.
    void start(int scenario) {
        resetProgram();
        runSettings.dataFolder = folder;
        if (scenario == kOpening) return;
        const std::string title = moveKeys(TitleEntry::newStore, static_cast<TitleEntry>(scenario)) + "<Return>";
        ASSERT_EQ(runKeys(title + "<Return><Return><Return><Return>", runOpening), -1);
        prepareStore();
        game.playMode = PlayMode::manual;
    }

    // No save or report left: the next story starts under the default name
    // without the question.
    void forgetStores() {
        for (const char* sub : {"save", "report"}) {
            std::filesystem::remove_all(folder + sub);
            std::filesystem::create_directory(folder + sub);
        }
    }

    // The opening runs on the keys, a store's management phase on them.
    int play(int scenario, const std::string& keys) {
        return runKeys(keys, scenario == kOpening ? std::function<void()>(runOpening) : runManagement);
    }
};

// A line of the bar as UTF-8, for readable failures.
std::string line(int index) { return utf8(guideLine(index)); }

// Columns of a Shift-JIS text: a byte each.
size_t columns(const std::string& sjis) { return sjis.size(); }

// The screens, each reached the way a player reaches it. The run stops
// waiting for a key on the screen (status 3), whose keys line 0 must show.
TEST_F(GuideScreens, EveryScreenShowsItsKeys) {
    writeModels();
    struct Case {
        const char* what;
        int scenario;
        std::function<void()> prepare;  // after the start, before the keys
        std::string keys;
        int screen;
    };
    const auto none = [] {};
    const auto unsaved = [] { game.storeUnsaved = true; };
    const auto romOffered = [] { game.romOffer = kKantoRom; };
    const auto reported = [] {
        game.reportStartsAfresh = false;
        diagnosisReport(kWriteReport);
    };
    const std::string sameName = storeFileBase("大都会ホール") + ".DAT";
    const auto sameNameSaved = [&] { writeSave(utf8(sameName), "大都会ホール", 1000.0); };
    const auto otherSaved = [&] { writeSave("OTHER.DAT", "別の店", 1000.0); };
    const int rebuild = kRebuildScenario, newStore = kNewStoreScenario;
    const Case cases[] = {
        {"title menu", kOpening, none, "", kGuideTitleMenu},
        {"path settings", kOpening, none, titleKeys(TitleEntry::pathSettings), kGuidePathSettings},
        {"location", kOpening, none, "<Return>", kGuideLocation},
        {"store name", kOpening, none, "<Return><Return>", kGuideStoreName},
        {"same-name question", kOpening, sameNameSaved, "<Return><Return><Return>", kGuideStoreFiles},
        {"holiday", kOpening, none, "<Return><Return><Return>", kGuideHoliday},
        {"manager", kOpening, none, "<Return><Return><Return><Return>", kGuideManager},
        {"continue dialog", kOpening, otherSaved, titleKeys(TitleEntry::continueStore), kGuideContinue},
        {"hall", rebuild, none, "", kGuideHall},
        {"hall by islands", rebuild, none, "<Home>", kGuideHallIslands},
        {"hall back by machines", rebuild, none, "<Home><Home>", kGuideHall},
        {"graphs over the hall", rebuild, none, "<Tab>", kGuideGraphs},
        {"hall after the graphs", rebuild, none, "<Tab><Esc>", kGuideHall},
        {"machine window", rebuild, none, "<Return>", kGuideMachine},
        {"symbols", rebuild, none, "<Return><Down><Tab>", kGuideSymbols},
        {"normal spins", rebuild, none, "<Return><Down><Down><Tab>", kGuideMachineValue},
        {"machine window after an edit", rebuild, none, "<Return><Down><Down><Tab><Tab>", kGuideMachine},
        {"graphs of a machine", rebuild, none, "<Return><Space>", kGuideGraphs},
        {"menu", rebuild, none, "<Esc>", kGuideMenu},
        {"hall after the menu", rebuild, none, "<Esc><Esc>", kGuideHall},
        {"business format", rebuild, none, menuKeys(MenuEntry::businessFormat), kGuideBusinessFormat},
        {"exchange rate", rebuild, none, menuKeys(MenuEntry::businessFormat) + "<Tab>", kGuideRateEdit},
        {"opening hours", rebuild, none, menuKeys(MenuEntry::businessFormat) + "<Down><Tab>", kGuideHoursEdit},
        {"menu after the settings", rebuild, none, menuKeys(MenuEntry::businessFormat) + "<Esc>", kGuideMenu},
        {"report viewer", rebuild, reported, menuKeys(MenuEntry::diagnosis), kGuideReports},
        {"music", rebuild, none, menuKeys(MenuEntry::music), kGuideMusic},
        {"new machines", rebuild, none, menuKeys(MenuEntry::replacement), kGuideNewMachine},
        {"name of a purchase", rebuild, none, menuKeys(MenuEntry::replacement) + "<Return>", kGuideModelName},
        {"new machines after a name abandoned", rebuild, none, menuKeys(MenuEntry::replacement) + "<Return><Esc>",
         kGuideNewMachine},
        {"menu after a purchase", newStore, none, menuKeys(MenuEntry::replacement) + "<Return><Return>", kGuideMenu},
        {"altered ROM", rebuild, romOffered, menuKeys(MenuEntry::replacement), kGuideAlteredRom},
        {"quit question", rebuild, unsaved, menuKeys(MenuEntry::endBusiness), kGuideQuitQuestion},
        {"menu after the quit question", rebuild, unsaved, menuKeys(MenuEntry::endBusiness) + "<Esc>", kGuideMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.scenario);
        c.prepare();
        EXPECT_EQ(play(c.scenario, c.keys), 3);
        EXPECT_EQ(shownGuide(), c.screen);
        EXPECT_EQ(line(0), utf8(guideKeys(c.screen)));
        forgetStores();
    }
}

// The screens of a business day and its end, and the windows that come over
// any screen and give the bar back as it was.
TEST_F(GuideScreens, DayScreensAndWindowsShowTheirKeys) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string keys;
        std::function<void()> screen;
        int guide;
        std::string afterKeys = "";  // what line 0 holds after the keys
    };
    const auto none = [] {};
    const auto day = [] {
        runDayStart();
        handleDayKey(waitKey());
    };
    const auto message = [] {
        showGuide(kGuideMenu);
        showMessageWindow("テスト");
    };
    const Case cases[] = {
        {"business day", none, "", runDayStart, kGuideDay},
        {"play settings", none, "<Help>", day, kGuidePlaySettings},
        {"business day after the settings", none, "<Help><Esc>", day, kGuideDay},
        // The day result's keys are followed by the day's verdict: the
        // starting store's last day broke even.
        {"day result", none, "", dayResultWindow, kGuideDayResult, "  黒字 玉の粗利300,000円≧固定費300,000円"},
        {"day result with automatic reports", [] { game.autoReportMode = kDailyAutoReport; }, "", dayResultWindow,
         kGuideDayResultAuto, "  黒字 玉の粗利300,000円≧固定費300,000円"},
        {"question on closing during a day", [] { game.dayInProgress = true; }, "", answerCloseRequest, kGuideDayQuitQuestion},
        {"message window", none, "", message, kGuideMessage},
        {"screen after the message window", none, "<Return>", message, kGuideMenu},
        {"loading", none, "", showLoadingWindow, kGuideLoading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(kRebuildScenario);
        c.prepare();
        runKeys(c.keys, c.screen);
        EXPECT_EQ(shownGuide(), c.guide);
        EXPECT_EQ(line(0), utf8(guideKeys(c.guide) + c.afterKeys));
    }
}

// Each refused action, with the beep, puts its reason on line 1.
TEST_F(GuideScreens, EveryRefusalSaysWhy) {
    struct Case {
        const char* what;
        int scenario;
        bool models;  // a new-machine file with models
        std::function<void()> prepare;
        std::string keys;
        int refusal;
    };
    const auto none = [] {};
    const auto broke = [] { game.funds = -1; };
    const auto romFitted = [] {
        game.romOffer = kKantoRom;
        game.slotRomFlag[game.currentSlot] = kKantoRom;
    };
    const auto romTooDear = [] {
        game.romOffer = kKantoRom;
        game.funds = 50000;  // the ROM costs 100,000
    };
    const auto foreignSave = [&] { writeHostFile(folder + "save/NOTE.DAT", "not a store\r\n"); };
    const auto hoursReversed = [] { game.openingMinutes[0] = game.closingMinutes[0]; };
    std::string lucky90;  // the fixture's lucky symbols from 10 % down round to 90 %
    for (int k = 0; k < 11; ++k) lucky90 += "<Down>";
    const std::string cheapModel = menuKeys(MenuEntry::replacement) + "<Return>";
    const std::string dearModel = menuKeys(MenuEntry::replacement) + "<Down><Return>";
    const int rebuild = kRebuildScenario, cr = kCrScenario, newStore = kNewStoreScenario;
    const Case cases[] = {
        {"continuing with empty islands", newStore, true, none, menuKeys(MenuEntry::continueBusiness), kRefuseNotEquipped},
        {"continuing below zero", rebuild, true, broke, menuKeys(MenuEntry::continueBusiness), kRefuseBankrupt},
        {"a model dearer than the funds", rebuild, true, none, dearModel, kRefuseFundsShort},
        {"a non-CR model in the CR story", cr, true, none, cheapModel, kRefuseCrOnly},
        {"no models to buy", rebuild, false, none, menuKeys(MenuEntry::replacement), kRefuseNoModels},
        {"a second altered ROM", rebuild, true, romFitted, menuKeys(MenuEntry::replacement), kRefuseRomFitted},
        {"an altered ROM dearer than the funds", rebuild, true, romTooDear, cheapModel, kRefuseFundsShort},
        {"the machine window of an empty island", newStore, true, none, "<Return>", kRefuseEmptyIsland},
        {"no report to view", rebuild, true, none, menuKeys(MenuEntry::diagnosis), kRefuseNoReports},
        {"an item the machine type fixes", rebuild, true, none, "<Return><Tab>", kRefuseFixedItem},
        {"the menu while the hall goes by islands", rebuild, true, none, "<Home><Esc>", kRefuseMenuInIslands},
        {"symbols over 100 % together", rebuild, true, none, "<Return><Down><Tab>" + lucky90 + "<Return>", kRefuseSymbolsOver},
        {"hours with opening not before closing", rebuild, true, hoursReversed,
         menuKeys(MenuEntry::businessFormat) + "<Down><Tab><Return>", kRefuseHoursOrder},
        {"no store to continue", kOpening, true, none, titleKeys(TitleEntry::continueStore), kRefuseNoSaves},
        {"no save file that is one", kOpening, true, foreignSave, titleKeys(TitleEntry::continueStore), kRefuseNoSaves},
        {"a comma in a path", kOpening, true, none, titleKeys(TitleEntry::pathSettings) + ",", kRefusePathCharacter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder + "new.dat");
        if (c.models) writeModels();
        forgetStores();
        start(c.scenario);
        c.prepare();
        EXPECT_EQ(play(c.scenario, c.keys), 3);
        EXPECT_EQ(line(1), utf8(refusalText(c.refusal)));
    }
}

// A message stays until the next key, which brings the screen's own line 1
// back; windows over the screen keep it.
TEST_F(GuideScreens, AMessageLastsUntilTheNextKey) {
    start(kNewStoreScenario);
    // The story's aim greets the new store and is the menu's line 1.
    EXPECT_EQ(line(1), utf8(scenarioAim(kNewStoreScenario)));
    const std::string refused = menuKeys(MenuEntry::continueBusiness);
    EXPECT_EQ(play(kNewStoreScenario, refused), 3);
    EXPECT_EQ(line(1), utf8(refusalText(kRefuseNotEquipped)));
    start(kNewStoreScenario);
    EXPECT_EQ(play(kNewStoreScenario, refused + "<Down>"), 3);
    EXPECT_EQ(line(0), utf8(guideKeys(kGuideMenu)));
    EXPECT_EQ(line(1), utf8(scenarioAim(kNewStoreScenario)));

}

// Saving names the file it wrote; a new-machine file gone since the start
// names the file looked for.
TEST_F(GuideScreens, NoticesNameTheirFile) {
    start(kRebuildScenario);
    EXPECT_EQ(play(kRebuildScenario, menuKeys(MenuEntry::save)), 3);
    EXPECT_FALSE(game.storeUnsaved);
    EXPECT_EQ(line(1), utf8(noticeText(kNoticeSaved) + game.storeFileName));
    EXPECT_TRUE(std::filesystem::exists(hostPath(game.storeFileName)));

    writeModels();
    forgetStores();
    start(kRebuildScenario);
    ASSERT_GT(game.modelCount, 0);
    std::filesystem::remove(folder + "new.dat");
    EXPECT_EQ(play(kRebuildScenario, menuKeys(MenuEntry::replacement)), 3);
    EXPECT_EQ(line(0), utf8(guideKeys(kGuideMenu)));
    EXPECT_EQ(line(1), utf8(noticeText(kNoticeNoModelFile) + game.newMachineDataPath));
}

// The story's aim on line 1 as the story starts, one for each story.
TEST_F(GuideScreens, EachStoryStatesItsAim) {
    std::vector<std::string> aims;
    for (int scenario = 0; scenario < kScenarioCount; ++scenario) {
        SCOPED_TRACE(scenario);
        start(scenario);
        EXPECT_EQ(guideLine(1), scenarioAim(scenario));
        EXPECT_NE(guideLine(1), "");
        for (const std::string& other : aims) EXPECT_NE(guideLine(1), other);
        aims.push_back(guideLine(1));
    }
}

// The new store's aim is to equip the empty hall: once every island has
// machines the menu's line 1 says what comes next, in both languages, and
// fits the bar; the other stories keep their aims.
TEST_F(GuideScreens, TheNewStoreAimMovesOnOnceTheHallIsEquipped) {
    for (const Language language : {Language::japanese, Language::english}) {
        SCOPED_TRACE(languageCode(language));
        struct Case {
            int scenario;
            int emptyIslands;
            std::string aim;
        };
        setTextLanguage(language);
        const std::string equipped = text(SetupText::newStoreEquippedAim);
        EXPECT_LE(columns(equipped), kGuideColumns);
        const Case cases[] = {
            {kNewStoreScenario, kIslandCount, scenarioAim(kNewStoreScenario)},
            {kNewStoreScenario, 1, scenarioAim(kNewStoreScenario)},
            {kNewStoreScenario, 0, equipped},
            {kRebuildScenario, 0, scenarioAim(kRebuildScenario)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.emptyIslands);
            start(c.scenario);
            setTextLanguage(language);
            for (int i = 0; i < kIslandCount; ++i) game.islandMachineType[i] = i < c.emptyIslands ? 0 : 1;
            EXPECT_EQ(play(c.scenario, "<Esc>"), 3);
            EXPECT_EQ(line(1), utf8(c.aim));
        }
    }
    setTextLanguage(Language::japanese);
}

// After a business day the menu offers an altered ROM in place of new
// machines: with the cursor on it line 1 says why and on which closing day
// new machines come again; elsewhere, or on a closing day, the story's aim.
TEST_F(GuideScreens, TheAlteredRomOfferSaysWhenNewMachinesComeAgain) {
    struct Case {
        Language language;
        int romOffer;
        std::string keys;
        std::string shown;
    };
    const std::string onMachines = "<Esc><Down><Down><Down><Down>";
    const Case cases[] = {
        {Language::japanese, kKantoRom, onMachines,
         "営業した日の後は裏ロムだけ：新台は次の定休日 4月14日(金) から入れられます"},
        {Language::english, kKantoRom, onMachines,
         "After a business day only altered ROMs: new machines from closing day Fri 14 Apr"},
        {Language::japanese, kKantoRom, "<Esc><Down><Down><Down>", scenarioAim(kRebuildScenario)},
        {Language::japanese, kNoRom, onMachines, scenarioAim(kRebuildScenario)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.shown));
        start(kRebuildScenario);
        setTextLanguage(c.language);
        // Monday 10 April 1995, a business day over; the store closes on Fridays.
        game.year = 1995;
        game.month = 4;
        game.day = 10;
        game.weekday = 0;
        game.regularHoliday = 4;
        game.dayType = DayType::weekday;
        game.newOpeningCounter = kNewOpeningDays;
        game.holidayFlag = 0;
        game.romOffer = static_cast<int16_t>(c.romOffer);
        EXPECT_EQ(play(kRebuildScenario, c.keys), 3);
        EXPECT_EQ(line(1), utf8(c.shown));
        EXPECT_EQ(game.day, 10);  // the date itself does not move
    }
    setTextLanguage(Language::japanese);
}

// Funds below zero: the hall, the menu and the day result say what that
// means, and the lines go back once the funds are mended.
TEST_F(GuideScreens, FundsBelowZeroAreExplained) {
    const std::string bankrupt = utf8(bankruptHint());
    struct Case {
        const char* what;
        std::string keys;
        std::function<void()> screen;
    };
    // The first key takes the story's aim away.
    const Case cases[] = {
        {"hall", "<Down>", runManagement},
        {"menu", "<Esc>", runManagement},
        {"day result", "", dayResultWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const double funds : {-1000.0, 0.0}) {
            start(kRebuildScenario);
            game.funds = funds;
            EXPECT_EQ(runKeys(c.keys, c.screen), 3);
            EXPECT_EQ(line(1) == bankrupt, funds < 0) << funds << ": " << line(1);
        }
    }
}

// Line 1 of the hall names the page on screen, and between days the islands
// still without machines or what the spin targets' colours mean.
TEST_F(GuideScreens, HallLineFollowsThePageAndTheEmptyIslands) {
    writeModels();
    struct Case {
        int scenario;
        std::string keys;
        std::string has;
        std::string hasNot;
    };
    const std::string downPage = "<Down><Down><Down><Down>";
    const Case cases[] = {
        {kRebuildScenario, "<Down>", "1/3ページ（1～60番台）", "台のないシマ"},
        {kRebuildScenario, "<Down>" + downPage, "2/3ページ（61～120番台）", "台のないシマ"},
        {kRebuildScenario, "<Down>" + downPage + downPage, "3/3ページ（121～180番台）", "台のないシマ"},
        {kRebuildScenario, "<End>", "回転数の目標", "台のないシマ"},
        {kRebuildScenario, "<End><End>", "1/3ページ", "回転数の目標"},
        {kNewStoreScenario, "<Down>", "台のないシマ 12", ""},
        {kNewStoreScenario, menuKeys(MenuEntry::replacement) + "<Return><Return><Esc>", "台のないシマ 11", ""},
    };
    writeModels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.scenario);
        EXPECT_EQ(play(c.scenario, c.keys), 3);
        EXPECT_NE(guideLine(1).find(c.has), std::string::npos) << line(1);
        if (!c.hasNot.empty()) {
            EXPECT_EQ(guideLine(1).find(c.hasNot), std::string::npos) << line(1);
        }
    }
}

// During a business day the pace takes the end of line 1: the day's line,
// on every page, leaves room for the widest pace (paused, with its keys)
// and a blank column before it, in both languages.
TEST_F(GuideScreens, TheDayLineLeavesRoomForThePace) {
    start(kRebuildScenario);
    for (const Language language : {Language::japanese, Language::english}) {
        setTextLanguage(language);
        size_t widestPace = 0;
        for (int k = static_cast<int>(SystemText::paceQuarter); k <= static_cast<int>(SystemText::paceFastest); ++k)
            widestPace = std::max(widestPace, columns(std::string(text(SystemText::pausedPace)) +
                                                      text(static_cast<SystemText>(k)) + text(SystemText::paceKeys)));
        for (int page = 0; page < 3; ++page) {
            game.hallPage = page;
            const std::string hint = hallHint(true);
            SCOPED_TRACE(utf8(hint));
            EXPECT_LE(columns(hint) + 1 + widestPace, kGuideColumns);
            EXPECT_NE(hint.find(game.slotLabel[page * 60 + 59]), std::string::npos);
        }
    }
    setTextLanguage(Language::japanese);
}

// Every text of the table fits a line of the bar whole, and every screen
// where keys do something names them.
TEST(GuideTexts, FitTheBarAndNameKeys) {
    for (int screen = 0; screen < kGuideScreenCount; ++screen) {
        SCOPED_TRACE(screen);
        EXPECT_LE(columns(guideKeys(screen)), kGuideColumns);
        EXPECT_LE(columns(guideHint(screen)), kGuideColumns);
        if (screen != kGuideNone && screen != kGuideLoading) {
            EXPECT_NE(std::string(guideKeys(screen)), "");
        }
    }
    for (int refusal = 0; refusal < kRefusalCount; ++refusal) {
        SCOPED_TRACE(refusal);
        EXPECT_NE(std::string(refusalText(refusal)), "");
        EXPECT_LE(columns(refusalText(refusal)), kGuideColumns);
    }
    EXPECT_LE(columns(bankruptHint()), kGuideColumns);
    for (int notice = 0; notice < kNoticeCount; ++notice) EXPECT_NE(std::string(noticeText(notice)), "");
    for (int scenario = 0; scenario < kScenarioCount; ++scenario) EXPECT_LE(columns(scenarioAim(scenario)), kGuideColumns);
}

// A screenshot's place goes to line 1; a long path keeps its end, the file's
// own name.
TEST(GuideTexts, ScreenshotPathKeepsItsEnd) {
    resetGuide();
    showGuide(kGuideHall);
    showScreenshotSaved("/home/player/nebo/shot-0001.png");
    EXPECT_NE(guideLine(1).find("/home/player/nebo/shot-0001.png"), std::string::npos) << line(1);
    showScreenshotSaved("/home/" + std::string(90, 'd') + utf8(u8"/写真-0002.png"));
    EXPECT_NE(guideLine(1).find("/写真-0002.png"), std::string::npos) << line(1);
    EXPECT_LE(guideLine(1).size(), static_cast<size_t>(kGuideColumns));
    guideKeyTaken();
    EXPECT_EQ(guideLine(1), guideHint(kGuideHall));
}

}  // namespace
