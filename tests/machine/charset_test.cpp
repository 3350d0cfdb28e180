// SPDX-License-Identifier: MIT
#include "machine/charset.h"

#include <gtest/gtest.h>

#include "../support/screen_text.h"
#include "texts/box_characters.h"

namespace {

using test_support::utf8;

struct RoundTrip {
    const char* sjis;
    const char8_t* utf8;
};

// Pairs that must convert exactly, both ways.
const RoundTrip kRoundTrips[] = {
    {"ABC 123", u8"ABC 123"},
    {"ソ", u8"ソ"},          // trail byte 0x5C
    {"表示", u8"表示"},      // 0x955C
    {"\\", u8"\\"},
    {"ｶﾞｯﾂ", u8"ｶﾞｯﾂ"},   // half-width katakana, one byte each
    {"─│┌┐└┘├┤┬┴┼━┃┏┓┗┛┣┫┳┻╋┠┨┯┷┿╂", u8"─│┌┐└┘├┤┬┴┼━┃┏┓┗┛┣┫┳┻╋┠┨┯┷┿╂"},
    {"\xF0\x40", u8"┲"},
    {"\xF0\x41", u8"╅"},
    {"\xF0\x42", u8"┺"},
    {"\xF0\x43", u8"┪"},
    {"\xF0\x44", u8"┱"},
    {"├─────\xF0\x40━━━━┷━━━\xF0\x41─────┤", u8"├─────┲━━━━┷━━━╅─────┤"},
    {"営業終了　データ", u8"営業終了　データ"},
};

TEST(Charset, RoundTripTable) {
    for (const RoundTrip& c : kRoundTrips) {
        EXPECT_EQ(sjisToUtf8(c.sjis), utf8(c.utf8)) << utf8(c.utf8);
        EXPECT_EQ(utf8ToSjis(utf8(c.utf8)), c.sjis) << utf8(c.utf8);
    }
}

TEST(Charset, UserDefinedBoxCharacters) {
    // The literals written with the macros compile to the user-defined codes,
    // and the private-use code points they are written as convert to them too.
    EXPECT_EQ(std::string(BOX_LEFT_LIGHT_RIGHT_DOWN_HEAVY), "\xF0\x40");
    EXPECT_EQ(std::string(BOX_LEFT_DOWN_HEAVY_RIGHT_UP_LIGHT), "\xF0\x41");
    EXPECT_EQ(std::string(BOX_LEFT_LIGHT_RIGHT_UP_HEAVY), "\xF0\x42");
    EXPECT_EQ(std::string(BOX_UP_LIGHT_LEFT_DOWN_HEAVY), "\xF0\x43");
    EXPECT_EQ(std::string(BOX_RIGHT_LIGHT_LEFT_DOWN_HEAVY), "\xF0\x44");
    EXPECT_EQ(utf8ToSjis(utf8(u8"\uE000\uE001\uE002\uE003\uE004")), "\xF0\x40\xF0\x41\xF0\x42\xF0\x43\xF0\x44");
}

TEST(Charset, VariantsFromInputMethods) {
    // Input methods give these code points; they have one Shift-JIS form.
    EXPECT_EQ(utf8ToSjis(utf8(u8"\u301C")), "\x81\x60");  // wave dash
    EXPECT_EQ(utf8ToSjis(utf8(u8"\u2212")), "\x81\x7C");  // minus sign
}

TEST(Charset, BadBytesBecomeReplacements) {
    const std::string fffd = utf8(u8"\uFFFD");
    EXPECT_EQ(sjisToUtf8("A\x81"), "A" + fffd);           // lead byte at the end
    EXPECT_EQ(sjisToUtf8("\x81 A"), fffd + " A");         // lead byte without trail
    EXPECT_EQ(sjisToUtf8("\x85\x40Z"), fffd + "Z");       // unassigned code
    EXPECT_EQ(sjisToUtf8("\xA0\xFD"), fffd + fffd);
    EXPECT_EQ(utf8ToSjis("A\xC3"), "A?");                 // cut-off sequence
    EXPECT_EQ(utf8ToSjis("\xE3\x82\x41"), "??A");          // bad continuation
    EXPECT_EQ(utf8ToSjis("\xC0\xAF"), "??");              // overlong form
    EXPECT_EQ(utf8ToSjis(utf8(u8"x\u20AC\U0001F600y")), "x??y");       // no Shift-JIS form
    EXPECT_EQ(utf8ToSjis(utf8(u8"x\U000E0041y")), "x?y");  // a tag, which the converter drops
}

TEST(Charset, UpperCaseLeavesTrailBytesAlone) {
    // ツ is 0x83 0x63: its trail byte is 'c'.
    ASSERT_EQ(std::string("ツ")[1], 'c');
    EXPECT_EQ(upperCaseAscii("aツb"), "AツB");
    EXPECT_EQ(upperCaseAscii("nebo31.int"), "NEBO31.INT");
    EXPECT_EQ(upperCaseAscii("ｱｲｳabc"), "ｱｲｳABC");
    EXPECT_EQ(upperCaseAscii("z\x83"), "Z\x83");  // lone lead byte at the end stays
}

// A cut never splits a double-byte character; a lone lead byte at the end
// is one character of its own, as charLength counts it.
TEST(Charset, CharactersWithinCutBetweenCharacters) {
    const struct {
        const char* text;
        size_t bytes;
        const char* head;
    } cases[] = {
        {"abc", 2, "ab"},           {"abc", 9, "abc"},          {"a\x82\xa0z", 2, "a"},
        {"a\x82\xa0z", 3, "a\x82\xa0"}, {"", 4, ""},              {"ab\x83", 3, "ab\x83"},
        {"\x82\xa0", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(charactersWithin(c.text, c.bytes), c.head) << c.text << " " << c.bytes;
}

}  // namespace
