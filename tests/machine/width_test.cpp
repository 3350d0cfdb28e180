// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "machine/charset.h"
#include "machine/width.h"

namespace {

// Tests the conversion between half-width and full-width text in Shift-JIS. Pairs that map onto
// each other are converted in both directions, each single-byte character is checked for a
// full-width form of its own, and text without a counterpart must come through unchanged. Results
// pass through show, so that failures print as readable UTF-8.
struct WidthPair {
    std::string half;
    std::string full;
};

// Pairs that convert both ways.
const WidthPair kPairs[] = {
    {" ", "　"},   {"A", "Ａ"},   {"z", "ｚ"},   {"0", "０"},   {"9", "９"},   {"!", "！"},
    {"#", "＃"},   {"&", "＆"},   {"-", "－"},   {".", "．"},   {"/", "／"},   {"~", "￣"},
    {"\\", "￥"},  {"\"", "”"},   {"'", "’"},    {"`", "｀"},   {"ｱ", "ア"},   {"ｶ", "カ"},
    {"ｶﾞ", "ガ"},  {"ﾄﾞ", "ド"},  {"ﾁﾞ", "ヂ"},  {"ﾂﾞ", "ヅ"},  {"ﾊﾞ", "バ"},  {"ﾊﾟ", "パ"},
    {"ﾎﾞ", "ボ"},  {"ﾎﾟ", "ポ"},  {"ｳﾞ", "ヴ"},  {"ｯ", "ッ"},   {"ﾂ", "ツ"},   {"ｧ", "ァ"},
    {"ｦ", "ヲ"},   {"ﾝ", "ン"},   {"ｰ", "ー"},   {"｡", "。"},   {"｢", "「"},   {"｣", "」"},
    {"､", "、"},   {"･", "・"},   {"ﾞ", "゛"},   {"ﾟ", "゜"},
    {"ﾊﾟﾁﾝｺ No.1", "パチンコ　Ｎｏ．１"},
};

std::string show(const std::string& sjis) { return sjisToUtf8(sjis); }

}  // namespace

TEST(Width, PairsConvertBothWays) {
    // A kana with a voicing mark is two half-width bytes but one full-width character: ｶﾞ must
    // join into ガ, and ガ must split again.
    for (const WidthPair& pair : kPairs) {
        SCOPED_TRACE(show(pair.half) + " <-> " + show(pair.full));
        EXPECT_EQ(show(toFullWidth(pair.half)), show(pair.full));
        EXPECT_EQ(show(toHalfWidth(pair.full)), show(pair.half));
    }
}

TEST(Width, EverySingleByteCharacterHasOneDistinctFullWidthForm) {
    std::set<std::string> seen;
    for (int b = 0x20; b <= 0xDF; ++b) {
        // 0x7F to 0xA0 holds no printable single-byte character; what remains is ASCII and the
        // half-width katakana block.
        if (b > 0x7E && b < 0xA1) continue;
        std::string half(1, static_cast<char>(b));
        std::string full = toFullWidth(half);
        SCOPED_TRACE(b);
        // ASSERT, because the next check reads the first byte.
        ASSERT_EQ(full.size(), 2u);
        EXPECT_TRUE(isLeadByte(static_cast<uint8_t>(full[0])));
        // A real character of the code page, not an unassigned code.
        EXPECT_EQ(sjisToUtf8(full).find("\xEF\xBF\xBD"), std::string::npos);
        // The insert fails on a form already seen; two characters sharing one could not both
        // convert back.
        EXPECT_TRUE(seen.insert(full).second) << "two characters share " << show(full);
        EXPECT_EQ(toHalfWidth(full), half);
    }
}

TEST(Width, CharactersWithoutCounterpartStay) {
    struct Case {
        std::string text, full, half;
    };
    const Case cases[] = {
        {"漢字", "漢字", "漢字"},
        {"あいう", "あいう", "あいう"},
        {"ヵヶヰヱ", "ヵヶヰヱ", "ヵヶヰヱ"},
        {"┌─┐", "┌─┐", "┌─┐"},
        // ｶ has no semi-voiced form: the mark stays a character of its own.
        {"ｶﾟ", "カ゜", "ｶﾟ"},
        {"Ａ漢ｂ", "Ａ漢ｂ", "A漢b"},
        // Other full-width forms of ASCII characters.
        {"＼～", "＼～", "\\~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text));
        // Both conversions start from the same text, not from each other's result.
        EXPECT_EQ(show(toFullWidth(c.text)), show(c.full));
        EXPECT_EQ(show(toHalfWidth(c.text)), show(c.half));
    }
}
