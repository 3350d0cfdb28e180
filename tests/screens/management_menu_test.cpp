// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "../support/machines_fixture.h"
#include "rules/game_state.h"
#include "screens/management_menu.h"
#include "machine/files.h"

#include <cstring>
#include <memory>

using namespace machines_test;

namespace {

const char kOpenMenu[] = "<Esc>";
const std::string kContinue = menuKeys(MenuEntry::continueBusiness);

// Starts from a hall where continuing is possible, with machines on each island, and in manual
// play, which does not skip the phase. Tests then spoil the one condition they are about.
class Management : public MachinesTest {
protected:
    void SetUp() override {
        MachinesTest::SetUp();
        game.playMode = PlayMode::manual;
        game.dayType = DayType::closed;
        for (int i = 0; i < kIslandCount; ++i) equipIsland(i, 2);
    }
    // Gives 3 when the keys run out and the phase waits for another, -1 when runManagement()
    // returns and business goes on, and 0 when the program was ended.
    int run(const std::string& keys) { return runKeys(keys, runManagement); }
    // Reads the colour of the first cell of each entry, on rows 10 to 16. No highlight gives -1
    // and more than one gives 99, so a highlight left behind by a move cannot pass for a valid
    // entry.
    static int highlightedEntry() {
        int found = -1;
        for (int i = 0; i < 7; ++i)
            if (cellColour(10 + i, 33) == 4) found = found < 0 ? i : 99;
        return found;
    }
};

struct MenuKeysCase {
    const char* keys;
    int entry;
};

// Seven entries make seven Downs a full circle back to 0. The last case shows that a letter and
// Right do not move the highlight.
const MenuKeysCase kMenuKeysCases[] = {
    {"", 0},
    {"<Up>", 6},
    {"<Up><Down>", 0},
    {"<Down><Down><Down><Down><Down><Down><Down>", 0},
    {"<Down><Down><Up><Up><Up>", 6},
    {"<Down><Down>x<Right>", 2},
};

}  // namespace

TEST_F(Management, MenuWrapsAroundAtBothEnds) {
    for (const MenuKeysCase& c : kMenuKeysCases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(run(std::string(kOpenMenu) + c.keys), 3);  // the menu waits for a key
        EXPECT_EQ(highlightedEntry(), c.entry);
    }
    expectFrameJoins(9, 31, 17, 20);
}

// The entries top to bottom, under the names the key scripts use.
TEST_F(Management, MenuShowsItsEntriesInOrder) {
    const struct {
        MenuEntry entry;
        const char* text;
    } entries[] = {
        {MenuEntry::businessFormat, "営業形態の設定"},
        {MenuEntry::diagnosis, "経営診断書を見る"},
        {MenuEntry::music, "ＢＧＭの設定"},
        {MenuEntry::save, "データの保存"},
        {MenuEntry::replacement, "新台の入れ替え"},
        {MenuEntry::continueBusiness, "営業を続ける"},
        {MenuEntry::endBusiness, "営業終了"},
    };
    EXPECT_EQ(run(kOpenMenu), 3);
    for (int i = 0; i < 7; ++i) {
        // The enumerator has to equal the position on screen, since the other tests compare
        // highlightedEntry() with plain numbers, such as 3 for saving and 5 for continuing.
        EXPECT_EQ(static_cast<int>(entries[i].entry), i);
        EXPECT_TEXT_AT(10 + i, 33, entries[i].text);
    }
}

TEST_F(Management, FifthEntryFollowsTheRomOffer) {
    game.romOffer = kNoRom;
    EXPECT_EQ(run(kOpenMenu), 3);
    // Sixteen columns are compared, so the padding counts too: seven wide characters need two
    // spaces and the six of the ROM entry need four.
    EXPECT_EQ(textAt(14, 33, 16), utf8("新台の入れ替え  "));
    game.romOffer = kKansaiRom;
    EXPECT_EQ(run(kOpenMenu), 3);
    EXPECT_EQ(textAt(14, 33, 16), utf8("裏ロムの購入    "));
}

struct ContinueCase {
    const char* what;
    double funds;
    int emptyIsland;  // -1: every island has machines
    bool continues;
};

// The limit for funds lies just below zero: 0 may continue, -1 may not. One empty island is enough
// for a refusal even with plenty of money, whether it is the first or the last.
const ContinueCase kContinueCases[] = {
    {"positive funds, a full hall", 1000, -1, true},
    {"funds of exactly 0", 0, -1, true},
    {"negative funds", -1, -1, false},
    {"an island without machines", 1000000, 11, false},
    {"the first island without machines", 1000000, 0, false},
};

TEST_F(Management, ContinuingNeedsFundsAndAFullHall) {
    for (const ContinueCase& c : kContinueCases) {
        SCOPED_TRACE(c.what);
        // Fills the hall again for each case, so an island emptied by one case does not carry over
        // into the next.
        for (int i = 0; i < kIslandCount; ++i) game.islandMachineType[i] = static_cast<int16_t>(i == c.emptyIsland ? 0 : 2);
        game.funds = c.funds;
        resetSound();
        EXPECT_EQ(run(kContinue), c.continues ? -1 : 3);
        EXPECT_EQ(soundIdle(), c.continues);  // a refusal beeps
        if (!c.continues) {
            EXPECT_EQ(highlightedEntry(), 5);  // the menu stays
        }
    }
}

TEST_F(Management, AutomaticPlaySkipsThePhaseWhileFundsArePositive) {
    // Mode 0 shows the phase even with money in hand. Mode 1 skips it on both day types while
    // funds are above 0, and mode 2 only on day type 3. Funds of exactly 0 show it, although the
    // menu would let the player continue with 0.
    struct Case {
        int playMode, dayType;
        double funds;
        bool shown;
    } cases[] = {
        {1, 3, 1, false}, {1, 5, 1, false}, {1, 3, 0, true}, {2, 3, 5, false},
        {2, 5, 5, true},  {2, 3, -5, true}, {0, 3, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.playMode) + " " + std::to_string(c.dayType) + " " + std::to_string(c.funds));
        game.playMode = static_cast<PlayMode>(c.playMode);
        game.dayType = static_cast<DayType>(c.dayType);
        game.funds = c.funds;
        EXPECT_EQ(run(""), c.shown ? 3 : -1);
    }
}

TEST_F(Management, SavingKeepsTheMenuOpen) {
    EXPECT_EQ(run(menuKeys(MenuEntry::save)), 3);
    EXPECT_TRUE(std::filesystem::exists(game.storeFileName));
    EXPECT_EQ(highlightedEntry(), 3);
    EXPECT_NE(setup_test::readHostFile(game.storeFileName).find("---  NEVER CHANGE"), std::string::npos);
}

// A save the folder cannot take: the error in a window with a beep, then the
// menu as it was, データの保存 highlighted, and nothing on disk changed. Once
// the file is out of the way, the same keys make the folder and save.
TEST_F(Management, AFailedSaveShowsTheErrorAndTheMenuGoesOn) {
    // An ordinary file takes the name of the save folder, so a path below it can be neither
    // created nor opened.
    const std::string blocked = folder + "SAVE";
    setup_test::writeHostFile(blocked, "a file where the folder should be");
    game.storeFileName = blocked + "/TEST.DAT";
    const std::string save = menuKeys(MenuEntry::save);
    // Joins all rows into one UTF-8 text, so that a leftover piece of the message is found
    // wherever it stands.
    auto screenText = [] {
        std::string text;
        for (int row = 1; row <= kTextRows; ++row) text += utf8(readRow(row)) + "\n";
        return text;
    };

    // Takes in whatever the two failing runs write to the error stream. It has to be ended by the
    // matching call after the second run, and the text is dropped there.
    testing::internal::CaptureStderr();
    resetSound();
    // The script stops right after the save entry, so the 3 comes from the message window and not
    // from the menu.
    EXPECT_EQ(run(save), 3);  // the window waits for its key
    EXPECT_FALSE(soundIdle()) << "a beep";
    const std::string message = test_support::messageWindowText();
    EXPECT_EQ(message, utf8("データを保存できませんでした ファイルに書き込めません: ") + blocked + "/TEST.DAT: Not a directory");

    // A new run that fails in the same way; this time Return closes the message.
    EXPECT_EQ(run(save + "<Return>"), 3);  // the menu waits
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(highlightedEntry(), 3);
    expectFrameJoins(9, 31, 17, 20);
    const std::string shown = screenText();
    EXPECT_EQ(shown.find(utf8("保存できません")), std::string::npos) << shown;
    EXPECT_EQ(setup_test::readHostFile(blocked), "a file where the folder should be");

    std::filesystem::remove(blocked);
    EXPECT_EQ(run(save), 3);
    EXPECT_EQ(highlightedEntry(), 3);
    EXPECT_NE(setup_test::readHostFile(game.storeFileName).find("---  NEVER CHANGE"), std::string::npos);
}

TEST_F(Management, EndingTheProgramSavesNothing) {
    // Up from the first entry wraps straight to the last one. With no unsaved days the program
    // ends without a question.
    EXPECT_EQ(run(menuKeys(MenuEntry::endBusiness, Press::up)), 0);
    EXPECT_FALSE(std::filesystem::exists(game.storeFileName));
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(readRow(row), std::string(80, ' '));
}

// Everything a player sees of the screen model.
void expectSameScreen(const ScreenModel& a, const ScreenModel& b) {
    for (int row = 1; row <= kTextRows; ++row)
        for (int column = 1; column <= kTextColumns; ++column) {
            const TextCell& x = a.cells[row - 1][column - 1];
            const TextCell& y = b.cells[row - 1][column - 1];
            // A fatal assertion in a helper leaves only the helper. The first wrong cell ends the
            // comparison, where EXPECT would report every differing cell of the screen.
            ASSERT_TRUE(x.byte == y.byte && x.colour == y.colour) << "row " << row << " column " << column;
        }
    EXPECT_EQ(std::memcmp(a.pages, b.pages, sizeof a.pages), 0);
    EXPECT_EQ(std::memcmp(a.palette, b.palette, sizeof a.palette), 0);
    EXPECT_EQ(a.drawPage, b.drawPage);
    EXPECT_EQ(a.shownPage, b.shownPage);
    EXPECT_EQ(a.windowTop, b.windowTop);
    EXPECT_EQ(a.windowBottom, b.windowBottom);
    EXPECT_EQ(a.printRow, b.printRow);
    EXPECT_EQ(a.printColumn, b.printColumn);
    EXPECT_EQ(a.textColour, b.textColour);
    EXPECT_EQ(a.cursorVisible, b.cursorVisible);
}

const std::string kEndEntry = menuKeys(MenuEntry::endBusiness, Press::up);

// One way of leaving through the last entry. The answer keys go to the question, and to the error
// window when the save fails.
struct EndCase {
    const char* what;
    bool unsaved;
    const char* answer;  // keys for the question
    bool saveFails;
    int status;          // 0: the program ended; 3: waiting in the menu
    bool saved;
};

// The question has three choices in the order save, quit, go back. Two Downs therefore reach the
// same choice as one Up, which wraps. In the last case the first Return chooses to save and the
// second closes the error window.
const EndCase kEndCases[] = {
    {"nothing unsaved: ends at once", false, "", false, 0, false},
    {"unsaved, save and quit", true, "<Return>", false, 0, true},
    {"unsaved, quit without saving", true, "<Down><Return>", false, 0, false},
    {"unsaved, go back", true, "<Down><Down><Return>", false, 3, false},
    {"unsaved, Esc goes back", true, "<Esc>", false, 3, false},
    {"unsaved, Up wraps to go back", true, "<Up><Return>", false, 3, false},
    {"unsaved, the save fails: its window, then the menu", true, "<Return><Return>", true, 3, false},
};

TEST_F(Management, EndingAsksFirstWhenDaysAreUnsaved) {
    // Moves the highlight to the last entry without choosing it. This is the picture that going
    // back has to restore, so it must be taken before any question has been drawn.
    EXPECT_EQ(run(kOpenMenu + moveKeys(MenuEntry::businessFormat, MenuEntry::endBusiness, Press::up)), 3);
    // A copy is needed because the runs below draw on the same global screen.
    const auto menu = std::make_unique<ScreenModel>(screen);
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(c.what);
        // Clears either kind of leftover, a file from a successful save or the folder from a
        // failed one.
        std::filesystem::remove_all(game.storeFileName);
        if (c.saveFails) std::filesystem::create_directories(game.storeFileName);  // a folder in its place
        game.storeUnsaved = c.unsaved;
        const int status = run(kEndEntry + c.answer);
        EXPECT_EQ(status, c.status);
        if (c.saveFails)
            EXPECT_TRUE(std::filesystem::is_directory(game.storeFileName)) << "the folder in the way is kept";
        else
            EXPECT_EQ(std::filesystem::exists(game.storeFileName), c.saved);
        // Only a save that worked clears the mark. Quitting without saving, going back and a
        // failed save leave it as it was.
        EXPECT_EQ(game.storeUnsaved, c.unsaved && !c.saved);
        if (c.status == 3) {
            // Back in the menu, exactly as before the question.
            EXPECT_EQ(highlightedEntry(), 6);
            expectSameScreen(screen, *menu);
        }
        if (c.status == 0) {
            for (int row = 1; row <= 25; ++row) EXPECT_EQ(readRow(row), std::string(80, ' '));
        }
    }
    std::filesystem::remove_all(game.storeFileName);
}

TEST_F(Management, EndingQuestionOverTheMenu) {
    game.storeUnsaved = true;
    EXPECT_EQ(run(kEndEntry + "<Down>"), 3);
    // The question covers rows 10 to 16 and columns 22 to 59, wider than the menu beneath it.
    expectFrameJoins(10, 22, 16, 38);
    EXPECT_EQ(textAt(11, 24, 26), utf8("保存していない日があります"));
    EXPECT_EQ(cellColour(11, 24), 4);
    EXPECT_EQ(textAt(13, 28, 16), utf8("保存して終了する"));
    EXPECT_EQ(textAt(14, 28, 18), utf8("保存せずに終了する"));
    EXPECT_EQ(textAt(15, 28, 4), utf8("戻る"));
    EXPECT_EQ(cellColour(13, 28), 0);
    EXPECT_EQ(cellColour(14, 28), 4);  // the highlight moved down
    // The backdrop lies over the shown page.
    EXPECT_EQ(readPoint(screen.shownPage, 8 * 30, 16 * 12), 9);
    // With columns of 8 pixels counted from one, column 22 starts at x = 21 * 8 = 168. This point
    // at 166 is just left of the text frame, while the one before it lies well inside.
    EXPECT_EQ(readPoint(screen.shownPage, 8 * 22 - 10, 16 * 12), 8);
}

TEST_F(Management, RefusalsBeep) {
    struct Case {
        const char* what;
        std::string keys;
        int romOffer;
        bool romOnSlot;
        int emptyIsland;
    } cases[] = {
        {"machine window on an empty island", "<Return>", 0, false, 0},
        {"replacement without models", menuKeys(MenuEntry::replacement), 0, false, -1},
        {"a second ROM for the machine", menuKeys(MenuEntry::replacement), 1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set in both directions, because the first case empties the island and the others need
        // its machines back.
        game.islandMachineType[0] = static_cast<int16_t>(c.emptyIsland == 0 ? 0 : 2);
        game.romOffer = static_cast<int16_t>(c.romOffer);
        game.slotRomFlag[0] = c.romOnSlot ? 1 : 0;
        // No models in any of the cases, which is the reason for the second refusal. The third is
        // refused because the machine already carries a ROM.
        game.modelCount = 0;
        resetSound();
        EXPECT_EQ(run(c.keys), 3);
        EXPECT_FALSE(soundIdle());
        // Nothing opened over the hall but the menu.
        EXPECT_EQ(textAt(7, 13, 56), std::string(56, ' '));
    }
}

TEST_F(Management, RomPurchaseFromTheMenu) {
    game.romOffer = kKantoRom;
    game.funds = 1000000;
    game.currentSlot = 0;
    EXPECT_EQ(run(menuKeys(MenuEntry::replacement) + "<Return>"), 3);
    EXPECT_EQ(game.slotRomFlag[0], 1);
    // The ROM costs 100000, taken from the 1000000 set above.
    EXPECT_DOUBLE_EQ(game.funds, 900000);
    EXPECT_EQ(highlightedEntry(), 4);  // back in the menu
}

struct CursorCase {
    const char* what;
    int page, row, column;
    const char* keys;
    int slot;  // currentSlot afterwards
    int page2;
};

// A slot is page * 60 + row * 15 + column. Down from page 1, row 3, column 7 goes from 60 + 45 + 7
// = 112 to 127, the first row of page 2. Right and Left run on across rows and pages, but at the
// first and last slot the cursor stays put.
const CursorCase kCursorCases[] = {
    {"right on the last slot of page 2", 2, 3, 14, "<Right>", 179, 2},
    {"right at the end of a row", 0, 1, 14, "<Right>", 30, 0},
    {"right at the end of a page", 0, 3, 14, "<Right>", 60, 1},
    {"left at the start of a page", 1, 0, 0, "<Left>", 59, 0},
    {"left on the first slot", 0, 0, 0, "<Left>", 0, 0},
    {"up on the first row", 0, 0, 5, "<Up>", 5, 0},
    {"down onto the next page", 1, 3, 7, "<Down>", 127, 2},
    {"down on the last row of page 2", 2, 3, 7, "<Down>", 172, 2},
    {"island mode ignores left and right", 0, 2, 3, "<Home><Left><Right><Down><Home>", 48, 0},
};

TEST_F(Management, CursorMovesOverTheHall) {
    for (const CursorCase& c : kCursorCases) {
        SCOPED_TRACE(c.what);
        // Only page, row and column are set, not currentSlot. The slot has to be worked out from
        // them even if the key moves nothing, as with Up on the first row, where 5 is expected.
        game.hallPage = static_cast<int16_t>(c.page);
        game.cursorRow = static_cast<int16_t>(c.row);
        game.cursorColumn = static_cast<int16_t>(c.column);
        EXPECT_EQ(run(c.keys), 3);
        EXPECT_EQ(game.currentSlot, c.slot);
        EXPECT_EQ(game.hallPage, c.page2);
        // The status row names the machine under the cursor.
        EXPECT_EQ(textAt(2, 31, static_cast<int>(std::to_string(c.slot + 1).size()) + 4), utf8(std::to_string(c.slot + 1) + "番台"));
    }
}

TEST_F(Management, SpinTargetOverlay) {
    // Page 1 holds slots 60 to 119. Numbers stand five columns and five rows apart from row 7,
    // column 6, so slot 119 is at row 7 + 3 * 5 = 22, column 6 + 14 * 5 = 76.
    game.hallPage = 1;
    game.slotSpinsTarget[60][0] = 7;
    game.slotSpinsTarget[119][0] = 123;
    game.slotRomFlag[119] = 2;
    EXPECT_EQ(run("<End>"), 3);
    EXPECT_EQ(textAt(7, 6, 3), "  7");
    EXPECT_EQ(cellColour(7, 6), 4);
    EXPECT_EQ(textAt(22, 76, 3), "123");
    EXPECT_EQ(cellColour(22, 76), 1);  // a machine with a ROM is blue
    // The second machine of the second row, slot 60 + 15 + 1 = 76, still at its starting target.
    EXPECT_EQ(textAt(12, 11, 3), " 28");

    // Each run begins with the numbers off, so the second End switches off what the first switched
    // on.
    EXPECT_EQ(run("<End><End>"), 3);
    for (int row = 5; row <= 25; ++row) EXPECT_EQ(readRow(row), std::string(80, ' ')) << row;

    // The numbers come back after the menu, and follow the page.
    EXPECT_EQ(run("<End><Esc><Esc><Down><Down><Down><Down>"), 3);
    // A page has four rows, so four Downs reach page 2 from whichever row of page 1 the cursor
    // starts on.
    EXPECT_EQ(game.hallPage, 2);
    EXPECT_EQ(textAt(7, 6, 3), " 28");
}

TEST_F(Management, FundsAndIslandStatus) {
    game.funds = 1234567;
    EXPECT_EQ(run("<Space>"), 3);
    // The amount is right-aligned in ten places between the brackets.
    EXPECT_EQ(textAt(3, 31, 17), utf8("資金 [   1234567]"));
    EXPECT_EQ(run("<Space><Space><Home>"), 3);
    // In island mode the status row names the range of the whole island and not a single machine.
    EXPECT_EQ(textAt(2, 31, 10), utf8("1～15番台 "));
}

TEST_F(Management, MachineWindowAndGraphsFromTheHall) {
    game.currentSlot = 0;
    EXPECT_EQ(run("<Return>"), 3);
    expectFrameJoins(6, 13, 20, 56);
    // The window leaves the hall as it was; TAB shows the graphs and Esc
    // brings the hall back.
    EXPECT_EQ(run("<Return><Esc><Tab><Esc>"), 3);
    for (int row = 5; row <= 25; ++row) EXPECT_EQ(readRow(row), std::string(80, ' ')) << row;
    // After the graphs, drawing and display must be back on one page, and the game's own record
    // must agree with it; otherwise later output would land on a page that is not shown.
    EXPECT_EQ(screen.drawPage, screen.shownPage);
    EXPECT_EQ(screen.shownPage, game.displayPage);
}
