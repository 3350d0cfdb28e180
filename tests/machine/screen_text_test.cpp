// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/program_reset.h"
#include "machine/screen.h"

namespace {

class ScreenText : public ::testing::Test {
protected:
    void SetUp() override { resetProgram(); }
};

// The first n bytes of a row.
std::string rowStart(int row, size_t n) { return readRow(row).substr(0, n); }

// Marks every row with its number so that scrolling can be followed.
void markRows() {
    for (int r = 1; r <= kTextRows; ++r) {
        locate(r, 1);
        printText("row" + std::to_string(r));
    }
}

TEST_F(ScreenText, PrintsAndAdvances) {
    setTextColour(4);
    locate(3, 10);
    printText("Aデータ");
    EXPECT_EQ(readRow(3).substr(9, 7), "Aデータ");
    EXPECT_EQ(screen.cells[2][10].colour, 4);
    EXPECT_EQ(screen.printRow, 3);
    EXPECT_EQ(screen.printColumn, 17);
    printText("B", true);
    EXPECT_EQ(screen.printRow, 4);
    EXPECT_EQ(screen.printColumn, 1);
}

TEST_F(ScreenText, WrapsAtColumn80) {
    // A double-byte character never starts on column 80.
    locate(1, 79);
    printText("Aあ");
    EXPECT_EQ(readCell(1, 79), 'A');
    EXPECT_EQ(readCell(1, 80), ' ');
    EXPECT_EQ(rowStart(2, 2), "あ");
    EXPECT_EQ(screen.printColumn, 3);

    // Single bytes fill column 80, the next one goes to the next row.
    locate(5, 78);
    printText("XYZW");
    EXPECT_EQ(readRow(5).substr(77), "XYZ");
    EXPECT_EQ(rowStart(6, 1), "W");
}

TEST_F(ScreenText, FillingTheLastCellDoesNotScroll) {
    markRows();
    locate(25, 79);
    printText("AB");
    EXPECT_EQ(rowStart(1, 4), "row1");
    EXPECT_EQ(readRow(25).substr(78), "AB");
    printText("C");  // only now the screen moves up
    EXPECT_EQ(rowStart(1, 4), "row2");
    EXPECT_EQ(rowStart(25, 1), "C");
    EXPECT_EQ(readRow(24).substr(78), "AB");
}

TEST_F(ScreenText, LineEndOnWindowBottomScrollsOnlyTheWindow) {
    markRows();
    setTextWindow(5, 10);
    locate(10, 1);
    printText("new--", true);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(rowStart(r, 4), "row" + std::to_string(r));
    for (int r = 5; r <= 8; ++r) EXPECT_EQ(rowStart(r, 4), "row" + std::to_string(r + 1));
    EXPECT_EQ(rowStart(9, 6), "new-- ");
    EXPECT_EQ(readRow(10), std::string(80, ' '));
    for (int r = 11; r <= 25; ++r) EXPECT_EQ(rowStart(r, 5), "row" + std::to_string(r));
    EXPECT_EQ(screen.printRow, 10);
    EXPECT_EQ(screen.printColumn, 1);
}

TEST_F(ScreenText, OverwritingHalfADoubleByteCharacterBlanksTheOtherHalf) {
    struct Case {
        int column;
        const char* text;
        const char* expected;  // first 6 bytes of the row after "あいう"
    };
    const Case cases[] = {
        {2, "X", " Xいう"},   // over the right half of あ
        {3, "X", "あX う"},   // over the left half of い
        {2, "え", " え う"},  // right half of あ and left half of い
        {3, "え", "あえう"},  // exactly over い
        {4, "XY", "あ XY "},  // right half of い and left half of う
    };
    for (const Case& c : cases) {
        resetScreen();
        printText("あいう");
        locate(1, c.column);
        printText(c.text);
        EXPECT_EQ(rowStart(1, std::string(c.expected).size()), c.expected) << c.column << " " << c.text;
    }
}

// メ is 0x83 0x81: its second byte is also a lead byte, so which cells pair
// is known only by reading the row from its start.
TEST_F(ScreenText, TrailBytesThatAreLeadBytesPairAsTheRowReads) {
    struct Case {
        int column;
        const char* text;
        const char* expected;  // the row's start after "メメメ"
    };
    const Case cases[] = {
        {1, "X", "X メメ"},     // over the left half of the first メ
        {2, "X", " Xメメ"},     // over a right half that looks like a left one
        {4, "X", "メ Xメ"},
        {2, "XY", " XY メ"},   // then over the left half of the second メ
        {2, "メ", " メ メ"},
        {3, "メ", "メメメ"},
        {5, "ABC", "メメABC"},  // one past the row's last pair
    };
    for (const Case& c : cases) {
        resetScreen();
        printText("メメメ");
        locate(1, c.column);
        printText(c.text);
        EXPECT_EQ(rowStart(1, std::string(c.expected).size()), c.expected) << c.column << " " << c.text;
    }
}

TEST_F(ScreenText, LoneLeadByteAtTextEndPrintsBlank) {
    printText("AB");
    locate(1, 1);
    printText("Z\x82");
    EXPECT_EQ(rowStart(1, 3), "Z  ");
}

TEST_F(ScreenText, ClearTextWindowBlanksOnlyItsRows) {
    markRows();
    setTextWindow(3, 4);
    locate(20, 20);
    clearTextWindow();
    EXPECT_EQ(rowStart(2, 4), "row2");
    EXPECT_EQ(readRow(3), std::string(80, ' '));
    EXPECT_EQ(readRow(4), std::string(80, ' '));
    EXPECT_EQ(rowStart(5, 4), "row5");
    EXPECT_EQ(screen.printRow, 3);
    EXPECT_EQ(screen.printColumn, 1);
}

TEST_F(ScreenText, PrintFrameAndCursor) {
    const uint64_t before = screen.changeCount;
    printFrame({"┌──┐", "│    │", "└──┘"}, 6, 13);
    EXPECT_GT(screen.changeCount, before);
    EXPECT_EQ(readRow(6).substr(12, 8), "┌──┐");
    EXPECT_EQ(readRow(7).substr(12, 8), "│    │");
    EXPECT_EQ(readRow(8).substr(12, 8), "└──┘");

    locate(7, 15);
    showCursor(13, 15);
    EXPECT_TRUE(screen.cursorVisible);
    EXPECT_EQ(screen.cursorRow, 7);
    EXPECT_EQ(screen.cursorColumn, 15);
    EXPECT_EQ(screen.cursorFirstLine, 13);
    hideCursor();
    EXPECT_FALSE(screen.cursorVisible);
}

}  // namespace
