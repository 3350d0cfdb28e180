// SPDX-License-Identifier: MIT
// Closing the window: the game answers at its next key read, on the title
// menu, between days and in the middle of a business day.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "../support/setup_fixture.h"
#include "game/main_flow.h"
#include "machine/clock.h"
#include "machine/files.h"
#include "rules/game_state.h"
#include "rules/random.h"
#include "screens/quit_question.h"
#include "screens/title_menu.h"
#include "texts/language.h"
#include "texts/management_texts.h"

using namespace setup_test;

namespace {

// A パチンコ店再建物語 store with all defaults: its first day is a business day.
const std::string kStartRebuild = titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>";

class CloseRequest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        setSeedBase(true, 4242);
    }
    // A started store as the opening leaves it, with the game's answer to
    // closing the window in place (as runGame sets it).
    void startStore(int playMode) {
        test_support::resetForScreenTest();
        setSeedBase(true, 4242);
        ASSERT_EQ(runKeys(kStartRebuild, runOpening), -1);
        prepareStore();
        game.playMode = static_cast<PlayMode>(playMode);
        setCloseHandler(answerCloseRequest);
    }
    // Posts the close request, as the window does, and runs the action on
    // the keys; usedUp tells whether the keys were all taken.
    int closeAndRun(const std::string& keys, const std::function<void()>& action) {
        requestClose();
        return runKeys(keys, [&] {
            struct Check {
                bool& usedUp;
                ~Check() { usedUp = !keyScriptHasNext(); }
            } check{usedUp};
            action();
        });
    }
    bool usedUp = false;
    static bool saveExists() { return std::filesystem::exists(hostPath(game.storeFileName)); }
    int closingTime() const { return game.closingMinutes[openDayIndex(game.dayType)]; }
};

bool screenShows(const char* sjis) {
    for (int row = 1; row <= kTextRows; ++row)
        if (readRow(row).find(sjis) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(CloseRequest, BeforeAStoreExistsTheProgramEndsAtOnce) {
    setCloseHandler(answerCloseRequest);
    EXPECT_EQ(closeAndRun("<Down><Down>", runOpening), 0);
    EXPECT_FALSE(usedUp);  // ended at the first key read
    EXPECT_TRUE(screenShows("パチンコ店再建物語"));  // still the title, no question
    EXPECT_FALSE(screenShows("保存"));
}

TEST_F(CloseRequest, BetweenDaysWithNothingUnsavedTheProgramEndsAtOnce) {
    startStore(0);
    ASSERT_FALSE(game.storeUnsaved);
    EXPECT_EQ(closeAndRun("<Esc>", runDayCycle), 0);
    EXPECT_FALSE(usedUp);
    EXPECT_FALSE(saveExists());
}

TEST_F(CloseRequest, BetweenDaysWithUnsavedDaysItAsksFirst) {
    struct Case {
        const char* what;
        const char* keys;
        int status;
        bool saved;
    } cases[] = {
        {"save and quit", "<Return>", 0, true},
        {"quit without saving", "<Down><Return>", 0, false},
        {"go back to the hall", "<Esc>", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The save of the case before would make the new store ask about
        // taking over its file.
        if (!game.storeFileName.empty()) std::filesystem::remove(hostPath(game.storeFileName));
        startStore(1);
        runDayCycle();  // one day played, the management phase skipped
        ASSERT_TRUE(game.storeUnsaved);
        std::filesystem::remove(hostPath(game.storeFileName));
        game.playMode = PlayMode::manual;
        // The hall as the management phase shows it, waiting for a key.
        ASSERT_EQ(runKeys("", runDayCycle), 3);
        const auto hall = std::make_unique<ScreenModel>(screen);
        game.storeUnsaved = true;

        EXPECT_EQ(closeAndRun(c.keys, runDayCycle), c.status);
        EXPECT_TRUE(usedUp);
        EXPECT_EQ(saveExists(), c.saved);
        EXPECT_EQ(game.storeUnsaved, !c.saved);
        if (c.status == 3) {
            EXPECT_EQ(std::memcmp(screen.cells, hall->cells, sizeof screen.cells), 0);
            EXPECT_EQ(std::memcmp(screen.pages, hall->pages, sizeof screen.pages), 0);
        }
    }
    // The question waits over the hall.
    EXPECT_EQ(closeAndRun("", runDayCycle), 3);
    EXPECT_TRUE(screenShows("保存していない日があります"));
    EXPECT_TRUE(screenShows("保存せずに終了する"));
}

TEST_F(CloseRequest, DuringABusinessDayItAsksWhetherToQuit) {
    // The same day without a close request, for comparison.
    startStore(1);
    runDayCycle();
    const double funds = game.funds;
    const int32_t sales = game.dailySales[0];

    // Asked at the first poll of the day; the question waits there.
    startStore(1);
    EXPECT_EQ(closeAndRun("", runDayCycle), 3);
    EXPECT_TRUE(game.dayInProgress);
    EXPECT_TRUE(screenShows("営業中の一日は保存できません"));
    EXPECT_TRUE(screenShows("保存していない前の日も失われます"));  // not this day alone
    EXPECT_TRUE(screenShows("営業を続ける"));
    EXPECT_FALSE(screenShows("保存して終了する"));  // no saving half-way

    // Quit: the program ends in the middle of the day, nothing saved.
    startStore(1);
    EXPECT_EQ(closeAndRun("<Down><Return>", runDayCycle), 0);
    EXPECT_TRUE(usedUp);
    EXPECT_LT(game.clockMinutes, closingTime());
    EXPECT_FALSE(saveExists());

    // Go on: the day runs to its end as if nothing had been asked.
    for (const char* goOn : {"<Return>", "<Esc>", "<Down><Down><Return>"}) {
        SCOPED_TRACE(goOn);
        startStore(1);
        EXPECT_EQ(closeAndRun(goOn, runDayCycle), -1);
        EXPECT_TRUE(usedUp);
        EXPECT_FALSE(game.dayInProgress);
        EXPECT_GE(game.clockMinutes, closingTime());
        EXPECT_EQ(game.funds, funds);
        EXPECT_EQ(game.dailySales[0], sales);
        EXPECT_FALSE(dayKeyEventsOn());  // switched off at the end of the day as always
    }
}

// Each line of both questions fits the box's 34 inner columns, in both
// languages, and the day's question says that the unsaved days before it go
// too, on the screen as in the table.
TEST_F(CloseRequest, TheQuestionsFitTheirBoxInBothLanguages) {
    constexpr size_t kInnerColumns = 34;
    for (const Language language : {Language::japanese, Language::english}) {
        SCOPED_TRACE(languageCode(language));
        setTextLanguage(language);
        for (const ManagementText prompt : {ManagementText::unsavedPrompt, ManagementText::dayPrompt}) {
            std::string rest = text(prompt);
            for (size_t end; (end = rest.find('\n')) != std::string::npos; rest.erase(0, end + 1))
                EXPECT_LE(end, kInnerColumns) << rest;
            EXPECT_LE(rest.size(), kInnerColumns) << rest;
        }
        const std::string dayPrompt = text(ManagementText::dayPrompt);
        const std::string lossLine = dayPrompt.substr(dayPrompt.find('\n') + 1);
        ASSERT_NE(lossLine, dayPrompt);
        startStore(1);
        setTextLanguage(language);
        EXPECT_EQ(closeAndRun("", runDayCycle), 3);
        EXPECT_TRUE(screenShows(lossLine.c_str()));
        EXPECT_TRUE(screenShows(text(ManagementText::goOnWithDay)));
    }
    setTextLanguage(Language::japanese);
}
