// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "machine/charset.h"
#include "machine/format.h"

namespace {

// Both sides of a comparison pass through this, so a mismatch prints as UTF-8 instead of raw
// Shift_JIS bytes. The literals are taken as Shift_JIS, where a kanji or full-width kana is two
// bytes and fills two columns.
std::string show(const std::string& sjis) { return sjisToUtf8(sjis); }

}  // namespace

// A numeric field is as wide as its "#" signs and its point together. The value is rounded to the
// field's decimals first and then set to the right: 87.06 in "###.#" becomes 87.1, four characters
// in five positions, so one blank leads.
TEST(FormatUsing, NumericFields) {
    struct Case {
        const char* templateText;
        double value;
        const char* text;
    };
    // A "%" in front of the number marks overflow, while one after the field is template text:
    // 999.9 just fits "###.#", so "[###.#%]" shows only the template's own "%".
    const Case cases[] = {
        {"#######", 1234567, "1234567"},
        {"#######", 12, "     12"},
        {"########", -4500, "   -4500"},
        {"##", 0, " 0"},
        {"##", -0.4, " 0"},            // rounds to zero: no sign
        {"###", 1234, "%1234"},        // too wide: printed whole after "%"
        {"###", -12, "-12"},           // the sign takes a position
        {"###", -123, "%-123"},
        {"####", 12.5, "  13"},        // halfway goes away from zero
        {"####", -12.5, " -13"},
        {"####", 12.49, "  12"},
        {"#####.#", 95.25, "   95.3"},
        {"#####.#", 0.25, "    0.3"},
        {"#####.#", 7, "    7.0"},
        {"##########", 50000000, "  50000000"},
        {"##########", -1e12, "%-1000000000000"},
        {"#.# 円", 0.44, "0.4 円"},
        {"#.# 円", -0.5, "-.5 円"},    // the zero before the point gives way to the sign
        {"#.# 円", 12.3, "%12.3 円"},
        {"######円 / 1個", 1500, "  1500円 / 1個"},
        {"資金 [##########]", 50000000, "資金 [  50000000]"},
        {"大当り回数 [###]", 7, "大当り回数 [  7]"},
        {"  出玉／貸玉 [###.#%]         ", 999.9, "  出玉／貸玉 [999.9%]         "},
        {"  出玉／貸玉 [###.#%]         ", 87.06, "  出玉／貸玉 [ 87.1%]         "},
        {"  貸玉 [######]", 250, "  貸玉 [   250]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.templateText) + " with " + std::to_string(c.value));
        EXPECT_EQ(show(formatUsing(c.templateText, {c.value})), show(c.text));
    }
}

TEST(FormatUsing, SeveralFieldsTakeTheValuesInOrder) {
    // Clock times: hours and (minutes mod 60) / 10.
    const std::pair<int, const char*> clocks[] = {{630, "10:30"}, {1200, "20:00"}, {545, " 9:00"}, {0, " 0:00"}};
    for (auto [minutes, text] : clocks) {
        SCOPED_TRACE(minutes);
        // Only the "#" signs belong to the fields; the last 0 of the template is copied. 545
        // minutes give 9 and 5 / 10 = 0, hence " 9:00": integer division drops the odd minutes.
        EXPECT_EQ(formatUsing("##:#0", {minutes / 60, minutes % 60 / 10}), text);
    }
    EXPECT_EQ(show(formatUsing("1/### → 1/###", {315.0, 99.0})), show("1/315 → 1/ 99"));
}

// Text is set to the left, filled up with blanks or cut at the field's width. In the last case A
// and five kana take 11 columns, a sixth would need 13, so a blank fills the twelfth.
TEST(FormatUsing, StringFields) {
    struct Case {
        const char* text;
        const char* result;
    };
    // "&", ten blanks, "&": twelve columns.
    const Case cases[] = {
        {"ABC", "ABC         "},
        {"", "            "},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
        {"あいうえおかきく", "あいうえおか"},
        {"Aあいうえおか", "Aあいうえお "},  // a double-byte character is never cut in half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text));
        EXPECT_EQ(show(formatUsing("&          &", {c.text})), show(c.result));
    }
    // Both "&" signs count towards the width, so with nothing between them the field is two
    // columns.
    EXPECT_EQ(formatUsing("[&&]", {std::string("XYZ")}), "[XY]");
    // A lone "&" is copied.
    EXPECT_EQ(formatUsing("& ##", {5.0}), "&  5");
}

TEST(FormatDecimal, RoundsInSingleAndWritesTheNumberForm) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // A number that isn't negative keeps a blank where the sign would stand. The decimals are a
    // limit, not a fixed count: 12 with two decimals gives " 12.0". The zero before the point is
    // dropped in " .4" but stays in " 0.0".
    const Case cases[] = {
        {95.25f, 1, " 95.3"},
        {100.0f, 1, " 100.0"},
        {0.44f, 1, " .4"},
        {123.5f, 0, " 124"},
        {100.0f, 0, " 100"},
        {12.0f, 2, " 12.0"},
        {0.04f, 1, " 0.0"},
        {3.14159f, 2, " 3.14"},
        {-1.25f, 1, "-1.2"},  // floor(x + 0.5): halves go up
        {-7.0f, 1, "-7.0"},
        {99.96f, 1, " 100.0"},
        {12345678.0f, 0, " 1.234568E+07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " / " + std::to_string(c.decimals));
        EXPECT_EQ(formatDecimal(c.value, c.decimals), c.text);
    }
}

// The text is narrowed before it is measured, so ホール costs three columns, not six. Nothing is
// padded, so a short text stays short.
TEST(FitToColumns, HalfWidthFormOfTheLongestRunOfWholeCharacters) {
    struct Case {
        int width;
        const char* text;
        const char* result;
    };
    // The cut comes at the first character that doesn't fit, even if a later one would: PACHI会
    // takes 7 of 8 columns, 館 needs two, and the space behind it is not pulled forward.
    const Case cases[] = {
        {8, "大都会ホール", "大都会ﾎｰ"},
        {8, "AB", "AB"},
        {8, "AB                      ", "AB      "},
        {8, "ＡＢＣＤＥＦＧＨＩＪＫＬ", "ABCDEFGH"},  // 24 columns of full-width letters
        {8, "ＰＡＣＨＩ会館　新宿店", "PACHI会"},
        {8, "大都会新宿本店", "大都会新"},            // kanji only: at most 4
        {7, "大都会新宿本店", "大都会"},
        {8, "ABCDEFGあ", "ABCDEFG"},                 // あ does not fit whole
        {8, "ABCDEFGガ", "ABCDEFG"},                 // ガ becomes two bytes ｶﾞ
        {9, "ABCDEFGガ", "ABCDEFGｶﾞ"},
        {1, "大", ""},
        {14, "ｼﾏ 1 ＣＲ機", "ｼﾏ 1 CR機"},
        {14, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(show(fitToColumns(c.width, c.text)), show(c.result));
    }
}

TEST(Format, GroupedNumbersHaveACommaEveryThreeDigits) {
    // Values are rounded to whole numbers, and a result of zero carries no minus sign. Grouping
    // ends below 1e15; from there the exponent form is used.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {999, "999"},           {1000, "1,000"},
        {-1234567, "-1,234,567"}, {1e9, "1,000,000,000"}, {-0.4, "0"},
        {123456.7, "123,457"},  {-0.5, "0"},  {999999999999999, "999,999,999,999,999"},
        {1e15, "1e+15"},   {-1.7976931348623157e308, "-1.79769e+308"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(groupedNumber(value), expected) << value;
}
