// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/program_reset.h"
#include "machine/charset.h"
#include "machine/edit_line.h"
#include "machine/key_script.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/sound.h"

namespace {

// Drives editLine with scripted keys and checks what it leaves behind: the returned text, the
// ending key, the printed field, the cursor and the state of the input method. The keys are queued
// before the call because editLine returns only once it has read an ending key. Two tables hold
// most cases, and each of their rows starts from a fresh resetProgram so that rows don't depend on
// their order. Expected texts are Shift-JIS, where one byte fills one screen column, so a string's
// size is also its width.
constexpr int kRow = 10;
// Rows and columns count from 1, so column 5 is index 4 in the string from readRow and in
// screen.cells. The widest field placed here, 10 columns, ends at column 14.
constexpr int kColumn = 5;

struct EditCase {
    const char* name;
    std::string initial;
    int width;
    int widthMode;
    // Fed in order. The last one must end the editing, since KeyTable adds none itself.
    std::vector<KeyCode> keys;
    std::string text;    // returned text
    KeyCode lastKey;
    // Counted in columns, not characters: "あxう" with the cursor after the x gives 3, two for あ and
    // one for x.
    int cursor;          // final cursor offset from the field's first column
};

// Both sides of a comparison pass through this so that failures print readable text. Half of a
// double-byte character turns into U+FFFD, so it still differs from the blank expected in its
// place.
std::string show(const std::string& sjis) { return sjisToUtf8(sjis); }

const KeyCode kTypedTab = kKeyTab;

// Two rules explain the less obvious rows. A character typed while the cursor is on the last
// column is dropped: in a width of 3, "a" and "b" move the cursor to offset 2, so "c" and "d" are
// lost. An insert shifts the rest right and cuts it at the width: い put at offset 2 of "ABあC"
// gives seven bytes, the fifth is the first half of あ and becomes a blank, and trimming leaves
// "ABい".
const EditCase kCases[] = {
    // Ending keys: the text comes back without trailing blanks.
    {"Return at once", "ABC", 5, 0, {kKeyReturn}, "ABC", kKeyReturn, 0},
    {"Esc", "ABC", 5, 0, {kKeyEsc}, "ABC", kKeyEsc, 0},
    {"Up", "AB", 5, 0, {kKeyUp}, "AB", kKeyUp, 0},
    {"Down", "AB", 5, 0, {kKeyDown}, "AB", kKeyDown, 0},
    {"Page Up", "AB", 5, 0, {kKeyPageUp}, "AB", kKeyPageUp, 0},
    {"Page Down", "AB", 5, 0, {kKeyPageDown}, "AB", kKeyPageDown, 0},
    {"inner blanks stay", "A B  ", 6, 0, {kKeyReturn}, "A B", kKeyReturn, 0},
    {"initial text cut to the width", "ABCDEFG", 4, 0, {kKeyReturn}, "ABCD", kKeyReturn, 0},
    // Typing: insert mode inserts before the cursor, overwrite replaces.
    {"typing into an empty field", "", 8, 0, {"X", "Y", kKeyReturn}, "XY", kKeyReturn, 2},
    {"insert in the middle", "ABC", 8, 0, {kKeyRight, "x", kKeyReturn}, "AxBC", kKeyReturn, 2},
    {"overwrite", "ABC", 8, 0, {kKeyInsert, kKeyRight, "x", kKeyReturn}, "AxC", kKeyReturn, 2},
    {"Insert twice is insert again", "ABC", 8, 0, {kKeyInsert, kKeyInsert, "x", kKeyReturn}, "xABC", kKeyReturn, 1},
    {"overwrite one byte by two", "ABC", 8, 0, {kKeyInsert, "あ", kKeyReturn}, "あBC", kKeyReturn, 2},
    {"overwrite two bytes by one", "あいう", 8, 0, {kKeyInsert, kKeyRight, "x", kKeyReturn}, "あxう", kKeyReturn, 3},
    {"overwrite past the text appends", "AB", 8, 0, {kKeyInsert, kKeyEnd, "C", kKeyReturn}, "ABC", kKeyReturn, 3},
    {"any character in mode 0", "", 8, 0, {"A", "あ", "ｶ", kKeyReturn}, "Aあｶ", kKeyReturn, 4},
    // Cursor keys over single- and double-byte characters.
    {"Left stops at 0", "AB", 5, 0, {kKeyLeft, kKeyReturn}, "AB", kKeyReturn, 0},
    {"Left skips a right half", "あいう", 8, 0, {kKeyEnd, kKeyLeft, kKeyReturn}, "あいう", kKeyReturn, 4},
    {"Right over double bytes", "あいう", 8, 0, {kKeyRight, kKeyRight, kKeyReturn}, "あいう", kKeyReturn, 4},
    {"Right stops at the last character", "ABCDE", 5, 0, {kKeyRight, kKeyRight, kKeyRight, kKeyRight, kKeyRight,
                                                        kKeyRight, kKeyReturn}, "ABCDE", kKeyReturn, 4},
    {"End before a last double byte", "ABCあ", 5, 0, {kKeyEnd, kKeyReturn}, "ABCあ", kKeyReturn, 3},
    {"End", "ABC", 8, 0, {kKeyEnd, kKeyReturn}, "ABC", kKeyReturn, 3},
    {"Home", "ABC", 8, 0, {kKeyEnd, kKeyHome, kKeyReturn}, "ABC", kKeyReturn, 0},
    // Delete and Backspace.
    {"Delete under the cursor", "ABC", 8, 0, {kKeyDelete, kKeyReturn}, "BC", kKeyReturn, 0},
    {"Delete a double byte", "あいう", 8, 0, {kKeyRight, kKeyDelete, kKeyReturn}, "あう", kKeyReturn, 2},
    {"Backspace", "ABC", 8, 0, {kKeyRight, kKeyRight, kKeyBackspace, kKeyReturn}, "AC", kKeyReturn, 1},
    {"Backspace over a double byte", "あいう", 8, 0, {kKeyRight, kKeyRight, kKeyBackspace, kKeyReturn}, "あう",
     kKeyReturn, 2},
    {"Backspace on the first character removes it", "ABC", 5, 0, {kKeyBackspace, kKeyReturn}, "BC", kKeyReturn, 0},
    // A full field: the cursor stays on the last character.
    {"full: typed character dropped", "ABCDE", 5, 0, {kKeyEnd, "X", kKeyReturn}, "ABCDE", kKeyReturn, 4},
    {"full: overwrite dropped too", "ABCDE", 5, 0, {kKeyInsert, kKeyEnd, "X", kKeyReturn}, "ABCDE", kKeyReturn, 4},
    {"full: Delete has no effect", "ABCDE", 5, 0, {kKeyEnd, kKeyDelete, kKeyReturn}, "ABCDE", kKeyReturn, 4},
    {"full: Backspace removes the last", "ABCDE", 5, 0, {kKeyEnd, kKeyBackspace, kKeyReturn}, "ABCD", kKeyReturn, 3},
    {"typing fills all but the last column", "", 3, 0, {"a", "b", "c", "d", kKeyReturn}, "ab", kKeyReturn, 2},
    {"insert pushes the end out", "ABCD", 5, 0, {kKeyRight, "x", kKeyReturn}, "AxBCD", kKeyReturn, 2},
    // A double-byte character cut in half by the field end becomes a blank.
    {"cut double byte in the initial text", "ABCDあ", 5, 0, {kKeyReturn}, "ABCD", kKeyReturn, 0},
    {"cut double byte after an insert", "ABあC", 5, 0, {kKeyRight, kKeyRight, "い", kKeyReturn}, "ABい",
     kKeyReturn, 4},
    // widthMode < 0: half-width only.
    {"half: Ａ becomes A", "", 8, -1, {"Ａ", kKeyReturn}, "A", kKeyReturn, 1},
    {"half: full katakana becomes half", "", 8, -1, {"ホ", "ー", kKeyReturn}, "ﾎｰ", kKeyReturn, 2},
    {"half: kanji refused", "", 8, -1, {"漢", "1", kKeyReturn}, "1", kKeyReturn, 1},
    {"half: voiced kana needs two bytes, refused", "", 8, -1, {"ガ", kKeyReturn}, "", kKeyReturn, 0},
    // widthMode > 0: full-width only.
    {"full: A becomes Ａ", "", 8, 1, {"A", kKeyReturn}, "Ａ", kKeyReturn, 2},
    {"full: half katakana becomes full", "", 8, 1, {"ｶ", "1", kKeyReturn}, "カ１", kKeyReturn, 4},
    {"full: kanji accepted", "", 8, 1, {"漢", kKeyReturn}, "漢", kKeyReturn, 2},
    // Keys below a blank are ignored.
    {"TAB, Help and control characters ignored", "AB", 5, 0,
     {kTypedTab, kKeyHelp, std::string(1, '\x01'), std::string("\0\x3D", 2), kKeyReturn}, "AB", kKeyReturn, 0},
};

class EditLine : public ::testing::Test {
protected:
    void SetUp() override { resetProgram(); }
    // Keys left unread by a failed check must not reach the next test in the same process.
    void TearDown() override { resetKeyboard(); }
};

}  // namespace

TEST_F(EditLine, KeyTable) {
    for (const EditCase& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + ": \"" + show(c.initial) + "\"");
        // SetUp runs once for the whole table, so every row needs its own reset, or the previous
        // row's state would carry over.
        resetProgram();
        for (const KeyCode& key : c.keys) pushKey(key);
        // editLine takes no position; the field starts where the cursor stands.
        locate(kRow, kColumn);
        EditResult result = editLine(0, 0, c.initial, c.width, c.widthMode);
        EXPECT_EQ(show(result.text), show(c.text));
        EXPECT_EQ(result.lastKey, c.lastKey);
        // The field on the screen shows the text padded to the width.
        std::string shown = readRow(kRow).substr(kColumn - 1, c.width);
        // The subtraction is unsigned, so a row's text must never be longer than its width; a
        // negative difference would wrap to a huge count.
        std::string padded = c.text + std::string(c.width - c.text.size(), ' ');
        EXPECT_EQ(show(shown), show(padded));
        EXPECT_EQ(screen.cursorColumn - kColumn, c.cursor);
        EXPECT_EQ(screen.cursorRow, kRow);
        // Cursor hidden, shape back to the full block, input method off.
        EXPECT_FALSE(screen.cursorVisible);
        EXPECT_EQ(screen.cursorFirstLine, 0);
        EXPECT_EQ(screen.cursorLastLine, 15);
        EXPECT_FALSE(textInputOn());
        // Every key was taken, none beyond the ending one.
        EXPECT_EQ(readKey(), "");
    }
}

TEST_F(EditLine, PrintsInTheForegroundColour) {
    pushKey(kKeyReturn);
    locate(kRow, kColumn);
    editLine(4, 0, "AB", 4, kAnyWidth);
    // The text fills two of the four cells, so this also checks that the padding blanks carry the
    // colour.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(screen.cells[kRow - 1][kColumn - 1 + i].colour, 4);
}

// The last column is start + width - 1: 77 with width 4 ends at 80 and is accepted, width 5 would
// end at 81 and ends the program with status 1.
TEST_F(EditLine, AFieldBeyondColumn80IsRefused) {
    pushKey(kKeyReturn);
    locate(kRow, 77);
    EXPECT_EQ(editLine(0, 0, "", 4, kAnyWidth).lastKey, kKeyReturn);  // columns 77..80
    locate(kRow, 77);
    try {
        // The only queued Return went to the first call, so the refusal has to come without
        // reading a key.
        editLine(0, 0, "", 5, kAnyWidth);
        // Unlike FAIL, this doesn't leave the test, so the input method is still checked below.
        ADD_FAILURE() << "no error";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, 1);
    }
    // The error path must not leave the input method switched on.
    EXPECT_FALSE(textInputOn());
}

// The field of a path setting refuses a half-width comma and control
// characters with a beep; the same keys in a field of any characters.
TEST_F(EditLine, PathFieldRefusesCommaAndControlCharactersWithABeep) {
    struct Case {
        const char* name;
        int widthMode;
        std::string initial;
        std::vector<KeyCode> keys;
        std::string text;
        // Covers the whole row: true if at least one of its keys is refused with a beep.
        bool beeps;
    };
    // In the overwrite row the comma is refused before it replaces anything, so the X under the
    // cursor stays. Codes that begin with a zero byte are built with an explicit length, as a
    // plain literal would end at that byte.
    const Case cases[] = {
        {"comma", kPathCharacters, "", {"A", ",", "B"}, "AB", true},
        {"comma in overwrite mode", kPathCharacters, "XYZ", {kKeyInsert, ","}, "XYZ", true},
        {"TAB", kPathCharacters, "", {"A", kKeyTab, "B"}, "AB", true},
        {"control character", kPathCharacters, "", {std::string(1, '\x01'), "A"}, "A", true},
        {"DEL character", kPathCharacters, "", {std::string(1, '\x7F'), "A"}, "A", true},
        {"quote, blank and full-width comma", kPathCharacters, "", {"\"", " ", "，", "\\"}, "\" ，\\", false},
        {"double bytes and half-width katakana", kPathCharacters, "", {"経", "ｶ", "､"}, "経ｶ､", false},
        {"special keys stay silent", kPathCharacters, "", {kKeyHelp, std::string("\0\x3D", 2), "A"}, "A", false},
        {"any character: comma taken", 0, "", {"A", ",", "B"}, "A,B", false},
        {"any character: TAB ignored", 0, "", {"A", kKeyTab, "B"}, "AB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgram();
        for (const KeyCode& key : c.keys) pushKey(key);
        // Ends each row here, so the key lists above hold only the keys under test.
        pushKey(kKeyReturn);
        locate(kRow, kColumn);
        EditResult result = editLine(0, 0, c.initial, 10, c.widthMode);
        EXPECT_EQ(show(result.text), show(c.text));
        // Compares just the columns of the expected text; KeyTable checks the padding.
        EXPECT_EQ(show(readRow(kRow).substr(kColumn - 1, c.text.size())), show(c.text));
        EXPECT_EQ(result.lastKey, kKeyReturn);
        // A beep is seen as sound still pending after editLine returns. Silent rows follow beeping
        // ones, so this relies on the reset at the top of the loop.
        EXPECT_EQ(!soundIdle(), c.beeps);
    }
}
