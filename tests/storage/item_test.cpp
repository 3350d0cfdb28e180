// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "storage/item_reader.h"
#include "storage/item_writer.h"
#include "storage_fixture.h"

namespace {

using ItemTest = StorageTest;

// Compares the stored bytes instead of using ==, which would take -0 and 0 as equal and so miss a
// lost sign.
template <typename T>
bool sameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The sign takes the first byte, a blank when the number is not negative; a blank and CR LF follow
// the digits. A zero before the point is dropped, so 0.5 becomes " .5 ".
TEST_F(ItemTest, NumberItemsHaveTheirFormAndReadBack) {
    struct IntegerCase { int16_t value; const char* text; };
    struct LongCase { int32_t value; const char* text; };
    struct SingleCase { float value; const char* text; };
    struct DoubleCase { double value; const char* text; };
    const IntegerCase integers[] = {{0, " 0 \r\n"}, {-1, "-1 \r\n"}, {32767, " 32767 \r\n"}, {-32768, "-32768 \r\n"}};
    // The smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int,
    // and the minus sign is applied only after the literal is formed.
    const LongCase longs[] = {{2147483647, " 2147483647 \r\n"}, {-2147483647 - 1, "-2147483648 \r\n"}, {596, " 596 \r\n"}};
    // Seven digits is the limit for a plain single: 9999999 stays as it is, while 1e7 turns to the
    // exponent form. The smallest denormal shows that seven digits are enough there to find the
    // same bits again.
    const SingleCase singles[] = {
        {0.0f, " 0 \r\n"},          {0.5f, " .5 \r\n"},
        {-1.5f, "-1.5 \r\n"},       {1e7f, " 1E+07 \r\n"},
        {9999999.0f, " 9999999 \r\n"}, {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 \r\n"},
        {0.0001234f, " .0001234 \r\n"}, {-2.5e-8f, "-2.5E-08 \r\n"},
        {1.2f, " 1.2 \r\n"},        {3.4e38f, " 3.4E+38 \r\n"},
    };
    // Doubles mark the exponent with D where singles use E, and have room for more plain digits:
    // 50000000 keeps its digits although it has eight.
    const DoubleCase doubles[] = {
        {123456789.125, " 123456789.125 \r\n"}, {1e20, " 1D+20 \r\n"},   {-0.25, "-.25 \r\n"},
        {50000000.0, " 50000000 \r\n"},          {0.1, " .1 \r\n"},       {-1.5e-100, "-1.5D-100 \r\n"},
    };

    // Collects the output of all four groups, so that the reading below also crosses from one
    // number type to the next within one file.
    std::string file;
    for (const auto& c : integers) {
        std::string out;
        writeIntegerItem(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
        file += out;
    }
    for (const auto& c : longs) {
        std::string out;
        writeLongItem(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
        file += out;
    }
    for (const auto& c : singles) {
        std::string out;
        writeSingleItem(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
        file += out;
    }
    for (const auto& c : doubles) {
        std::string out;
        writeDoubleItem(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
        file += out;
    }
    writeHostFile(host("N.TXT"), file);

    ItemReader reader;
    ASSERT_TRUE(openItemReader(reader, folder + "N.TXT"));
    for (const auto& c : integers) EXPECT_EQ(readIntegerItem(reader, "integer"), c.value);
    for (const auto& c : longs) EXPECT_EQ(readLongItem(reader, "long"), c.value);
    for (const auto& c : singles) EXPECT_TRUE(sameBits(readSingleItem(reader, "single"), c.value)) << c.text;
    for (const auto& c : doubles) EXPECT_TRUE(sameBits(readDoubleItem(reader, "double"), c.value)) << c.text;
    // Holds only if each of the 23 reads took exactly one item; a read that left its line end
    // behind would show up here.
    EXPECT_TRUE(itemsAtEnd(reader));
    closeItemReader(reader);
}

TEST(NumberItems, AcceptedAndRefusedForms) {
    struct Case { const char* text; bool readable; double value; };
    // Too small and too large differ: 1E-400 is accepted as 0, but 1E+400 is refused. E and D are
    // accepted in either case, and an exponent letter without digits is not.
    const Case cases[] = {
        {"1E+07", true, 1e7}, {"1e7", true, 1e7},   {"1D+07", true, 1e7},   {"1d-2", true, 0.01},
        {"+5", true, 5},      {"5.", true, 5},      {"-.5", true, -0.5},    {"1.25E+2", true, 125},
        {"1E-400", true, 0},  {"", false, 0},       {"abc", false, 0},      {"1E", false, 0},
        {"1.2.3", false, 0},  {"--1", false, 0},    {"12 34", false, 0},    {".", false, 0},
        {"1E+400", false, 0}, {"0x10", false, 0},   {"inf", false, 0},      {"１２", false, 0},
    };
    for (const auto& c : cases) {
        double value = -99;
        EXPECT_EQ(parseDoubleText(c.text, value), c.readable) << c.text;
        // The value is checked only after a success, so these cases settle nothing about what a
        // refused text leaves in it.
        if (c.readable) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    int64_t whole = 0;
    EXPECT_TRUE(parseIntegerText("2.5", -32768, 32767, whole));
    EXPECT_EQ(whole, 2);  // halves to even
    EXPECT_TRUE(parseIntegerText("-32768", -32768, 32767, whole));
    EXPECT_FALSE(parseIntegerText("32768", -32768, 32767, whole));
    EXPECT_FALSE(parseIntegerText("-32769", -32768, 32767, whole));
    EXPECT_FALSE(parseIntegerText("2147483648", -2147483648LL, 2147483647, whole));

    // Plain digits read as the number form reads them, at every length.
    struct IntegerCase { const char* text; bool readable; int64_t value; };
    // 1.5 gives 2 here and 2.5 gave 2 above, which together rule out both cutting off the fraction
    // and rounding halves up. Blanks around the digits are refused, so an item has to be trimmed
    // before it gets here.
    const IntegerCase integers[] = {
        {"0", true, 0},     {"-0", true, 0},     {"007", true, 7},     {"-", false, 0},      {"", false, 0},
        {"12a", false, 0},  {" 1", false, 0},    {"1 ", false, 0},     {"+12", true, 12},    {"1.5", true, 2},
        {"999999999999999", true, 999999999999999},   {"-999999999999999", true, -999999999999999},
        {"1000000000000001", true, 1000000000000001}, {"99999999999999999999", false, 0},
    };
    for (const auto& c : integers) {
        int64_t value = -99;
        // Bounds of 2^60 let the 16-digit number through, so its exact value is tested; the
        // 20-digit one lies beyond them and is refused.
        EXPECT_EQ(parseIntegerText(c.text, -(1LL << 60), 1LL << 60, value), c.readable) << c.text;
        if (c.readable) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// Writing what was read gives the same text again, so a loaded store saves
// back to the same file even for singles that need more than 7 digits.
TEST(NumberItems, SingleTextIsStableThroughReading) {
    // Walks the bit patterns of the positive singles from the smallest denormal to just below
    // infinity (0x7F800000). The step is 1,000,003, which gives 2,140 values spread over all
    // sizes.
    for (uint32_t bits = 0x00000001; bits < 0x7F800000; bits += 0x000F4243) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        std::string first;
        writeSingleItem(first, value);
        float back = 0;
        // Drops the leading blank and the three bytes at the end (blank, CR, LF), four in all: "
        // .5 " with its line end has 6 bytes, and 2 are taken from index 1, leaving ".5".
        ASSERT_TRUE(parseSingleText(first.substr(1, first.size() - 4), back)) << first;
        std::string second;
        writeSingleItem(second, back);
        // The texts are compared, not the numbers: seven digits may read back as a neighbouring
        // single, but that one must be written the same way.
        ASSERT_EQ(first, second) << "bits " << bits;
    }
}

TEST_F(ItemTest, ItemsRunAcrossLinesAndCommasSplitThem) {
    writeHostFile(host("I.TXT"), "  AB , CD  \r\n 12 \r\n\"Q,R\"\r\nlast,\r\n");
    ItemReader reader;
    ASSERT_TRUE(openItemReader(reader, folder + "I.TXT"));
    EXPECT_EQ(readTextItem(reader, "a"), "AB");
    EXPECT_EQ(itemPosition(reader), 7);  // the blank after the comma
    EXPECT_EQ(readTextItem(reader, "b"), "CD");
    EXPECT_EQ(itemPosition(reader), 14);  // start of line 2
    EXPECT_EQ(readIntegerItem(reader, "c"), 12);
    EXPECT_EQ(readTextItem(reader, "d"), "\"Q");  // quotes are plain text here
    EXPECT_EQ(readTextItem(reader, "e"), "R\"");
    EXPECT_EQ(readTextItem(reader, "f"), "last");
    EXPECT_FALSE(itemsAtEnd(reader));  // the empty rest after the comma
    EXPECT_EQ(readTextItem(reader, "g"), "");
    EXPECT_TRUE(itemsAtEnd(reader));

    // Back to a remembered position, with the line numbers of the file.
    ASSERT_TRUE(seekItems(reader, 7));
    EXPECT_EQ(readTextItem(reader, "b"), "CD");
    ASSERT_TRUE(seekItems(reader, 14));
    EXPECT_EQ(readIntegerItem(reader, "c"), 12);
    EXPECT_EQ(itemLineNumber(reader), 2);
    closeItemReader(reader);

    reader.quotes = true;
    ASSERT_TRUE(openItemReader(reader, folder + "I.TXT"));
    ASSERT_TRUE(seekItems(reader, 20));
    EXPECT_EQ(readTextItem(reader, "q"), "Q,R");
    EXPECT_EQ(readTextItem(reader, "f"), "last");
    closeItemReader(reader);
}

// A move to any position that reading remembered gives the item read from
// there and its line number, whatever the line ends around it; a message
// after a move names the real line.
TEST_F(ItemTest, MovesReturnToEveryRememberedItemWithItsLine) {
    const char* const contents[] = {
        " 1 \r\n 2 , 3 \r\n\r\n4,\r\n 5",  // CR LF, an empty line, a comma at the end, no last line end
        "a\nb,c\rd\r\n\ne,\r",               // LF, CR, CR LF mixed; a CR at the very end
        "\r\n\r\nx,y\n",
    };
    for (const char* content : contents) {
        writeHostFile(host("M.TXT"), content);
        ItemReader reader;
        ASSERT_TRUE(openItemReader(reader, folder + "M.TXT"));
        struct Seen { long position; std::string text; int line; };
        std::vector<Seen> seen;
        while (!itemsAtEnd(reader)) {
            // The position has to be taken before the read and the line number after it, since the
            // line number belongs to the item just read.
            const long position = itemPosition(reader);
            std::string text = readTextItem(reader, "x");
            seen.push_back({position, text, itemLineNumber(reader)});
        }
        const long end = itemPosition(reader);
        // Keeps the loop below from passing on too few items. The third content gives exactly
        // four: two empty lines, x and y.
        ASSERT_GE(seen.size(), 4u) << content;
        for (size_t k = seen.size(); k-- > 0;) {  // backwards, so that each move goes back
            ASSERT_TRUE(seekItems(reader, seen[k].position)) << content << " at " << seen[k].position;
            EXPECT_EQ(readTextItem(reader, "x"), seen[k].text) << content << " at " << seen[k].position;
            EXPECT_EQ(itemLineNumber(reader), seen[k].line) << content << " at " << seen[k].position;
        }
        // The place after the last item is itself a valid target, but one byte further is not, nor
        // is 0, because positions start at 1.
        ASSERT_TRUE(seekItems(reader, end));
        EXPECT_TRUE(itemsAtEnd(reader)) << content;
        EXPECT_FALSE(seekItems(reader, end + 1)) << content;
        EXPECT_FALSE(seekItems(reader, 0)) << content;

        // The last item again, then one past the end: the message names the
        // line after the last one read.
        ASSERT_TRUE(seekItems(reader, seen.back().position));
        readTextItem(reader, "x");
        FatalEnd fatal = runToFatal([&] { readIntegerItem(reader, "past"); });
        EXPECT_TRUE(fatal.ended);
        const std::string where = " の " + std::to_string(seen.back().line + 1) + " 行目: ";
        EXPECT_NE(fatal.message.find(sjisToUtf8(where)), std::string::npos) << content << ": " << fatal.message;
    }
}

TEST_F(ItemTest, UnreadableOrMissingItemEndsWithFileLineAndItem) {
    struct Case { const char* content; const char* expected; };
    const Case cases[] = {
        {" 1 \r\n 2 \r\n", "ファイルが終わっていて third がありません"},
        {" 1 \r\n 2 \r\nabc\r\n", "third の数値が読めません"},
        {" 1 \r\n 2 \r\n 40000 \r\n", "third の数値が範囲外です"},
        {" 1 \r\n 2 \r\n\r\n", "third の数値が読めません"},
    };
    for (const auto& c : cases) {
        writeHostFile(host("BAD.DAT"), c.content);
        ItemReader reader;
        ASSERT_TRUE(openItemReader(reader, folder + "BAD.DAT"));
        readIntegerItem(reader, "first");
        readIntegerItem(reader, "second");
        FatalEnd end = runToFatal([&] { readIntegerItem(reader, "third"); });
        EXPECT_TRUE(end.ended);
        EXPECT_EQ(end.status, 1);
        EXPECT_NE(end.message.find(sjisToUtf8(folder + "BAD.DAT の 3 行目: " + c.expected)), std::string::npos)
            << end.message;
        EXPECT_EQ(reader.file.handle, nullptr);  // closed before the end
    }
}

// The message names an item by its field and indices, however they were given.
TEST_F(ItemTest, MessagesNameTheItemByFieldAndIndices) {
    struct Case {
        ItemName name;
        const char* expected;
    };
    // A bare string converts to a name without indices, and withIndex adds one behind those
    // already there. An index of -1 is printed like any other.
    const Case cases[] = {
        {"funds", "funds"},
        {ItemName("slotLabel", 0), "slotLabel[0]"},
        {ItemName("islandSales", 11, 6), "islandSales[11][6]"},
        {ItemName("slotJackpotOdds", 95, 2, 1), "slotJackpotOdds[95][2][1]"},
        {withIndex(ItemName("machineImage", 4), 130), "machineImage[4][130]"},
        {withIndex("islandImage", -1), "islandImage[-1]"},
    };
    writeHostFile(host("BAD.DAT"), "x\r\n");
    writeHostFile(host("EMPTY.DAT"), "");
    for (const Case& c : cases) {
        EXPECT_EQ(itemNameText(c.name), c.expected);
        ItemReader reader;
        ASSERT_TRUE(openItemReader(reader, folder + "BAD.DAT"));
        FatalEnd end = runToFatal([&] { readSingleItem(reader, c.name); });
        const std::string unreadable = std::string(c.expected) + " の数値が読めません（x）";
        EXPECT_NE(end.message.find(sjisToUtf8(folder + "BAD.DAT の 1 行目: " + unreadable)), std::string::npos)
            << end.message;
        // The reader can be opened again without closeItemReader, because the fatal end has
        // already closed its file.
        ASSERT_TRUE(openItemReader(reader, folder + "EMPTY.DAT"));
        // Any text would do for a text item, so only the end of the file can make this read fail.
        end = runToFatal([&] { readTextItem(reader, c.name); });
        const std::string missing = std::string("ファイルが終わっていて ") + c.expected + " がありません";
        EXPECT_NE(end.message.find(sjisToUtf8(folder + "EMPTY.DAT の 1 行目: " + missing)), std::string::npos)
            << end.message;
    }
}

TEST(ItemWriter, FixedTextsArePaddedAndCutAtWholeCharacters) {
    // Lengths count bytes, and デ takes two. "ABCデ" has 5, so a cut at 4 would fall inside it; the
    // whole character goes and a blank fills its byte.
    EXPECT_EQ(padToBytes("AB", 4), "AB  ");
    EXPECT_EQ(padToBytes("ABCデ", 4), "ABC ");  // the double-byte character is not split
    EXPECT_EQ(padToBytes("ABデ", 4), "ABデ");
    EXPECT_EQ(padToBytes("ABCDEF", 4), "ABCD");
}

// A text item never holds a comma or a control character, so it reads back as
// one item of one line; a fixed line (read by its place) keeps its commas.
// Both keep the byte length of the text.
TEST(ItemWriter, TextItemsAndFixedLinesStayOneLine) {
    struct Case {
        std::string text;
        // A comma becomes the single byte 0xA4 and each control character one blank, so CR LF
        // leaves two. The literals are split after \xA4 because a following B would be read as
        // another hex digit.
        std::string item;
        std::string fixedLine;
    } cases[] = {
        {"A,B,,", "A\xA4" "B\xA4\xA4", "A,B,,"},
        {"A\r\nB\rC\n", "A  B C ", "A  B C "},
        {"\tX\x7F\x01", " X  ", " X  "},
        {"ソ,表\"Q\"", "ソ\xA4表\"Q\"", "ソ,表\"Q\""},  // double bytes (trail byte 0x5C) stay whole
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sjisToUtf8(c.item));
        std::string item, line;
        writeTextItem(item, c.text);
        writeFixedLine(line, c.text);
        EXPECT_EQ(item, c.item + "\r\n");
        EXPECT_EQ(line, c.fixedLine + "\r\n");
        EXPECT_EQ(storableText(c.text), c.item);
    }
}

TEST(ItemWriter, ModelNamesKeepNoCommaForTheSaveFile) {
    EXPECT_EQ(storableText("A,B,,C"), "A\xA4" "B\xA4\xA4" "C");
    // Double-byte characters stay whole.
    EXPECT_EQ(storableText("機種,名"), "機種\xA4名");
}

}  // namespace
