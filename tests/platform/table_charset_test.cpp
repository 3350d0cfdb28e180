// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/utf8.h"
#include "platform/web/table_charset.h"

namespace {

std::string hexOf(const std::string& bytes) {
    std::string out;
    char text[4];
    for (unsigned char b : bytes) {
        std::snprintf(text, sizeof text, "%02X ", b);
        out += text;
    }
    return out;
}

// The table gives what the desktop's converter (glibc's iconv) gives: the
// same refusal, or the same bytes after what out held. Counts the inputs
// the converter took, so a sweep cannot pass by refusing everything.
void expectAsIconv(CharacterCodec codec, const std::string& in, int& taken) {
    std::string expected = "<", got = "<";
    const bool expectedOk = convertCharacter(codec, in, expected);
    const bool gotOk = tableConvertCharacter(codec, in, got);
    ASSERT_EQ(gotOk, expectedOk) << hexOf(in);
    ASSERT_EQ(got, expected) << hexOf(in);
    taken += expectedOk;
}

}  // namespace

// Every single byte and every pair of bytes, and sequences around the pairs:
// a lead byte at the end, a pair and a byte after it, a run longer than the
// converter's output.
TEST(TableCharset, ReadsEveryCp932CodeAsIconv) {
    int taken = 0;
    for (int b = 0; b < 256; ++b)
        ASSERT_NO_FATAL_FAILURE(expectAsIconv(CharacterCodec::sjisToUtf8, std::string(1, static_cast<char>(b)), taken));
    for (int lead = 0; lead < 256; ++lead)
        for (int trail = 0; trail < 256; ++trail)
            ASSERT_NO_FATAL_FAILURE(expectAsIconv(
                CharacterCodec::sjisToUtf8, std::string{static_cast<char>(lead), static_cast<char>(trail)}, taken));
    EXPECT_GT(taken, 7900 + 256 * 128);
    // clang-format off
    const std::vector<std::string> sequences = {
        "", "AB", "\x82\xA0\x41", "A\x82", "\x82\xA0\x82", "\x82\xA0\x82\xA2", "\xA6\x81\x40", "\x81\x7F\x41",
        "\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0", "\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0",
        std::string(16, 'x'), std::string(17, 'x'), "\xF0\x40\xF9\xFC", "\x87\x40\xED\x40\xFA\x40"};
    // clang-format on
    for (const std::string& in : sequences)
        ASSERT_NO_FATAL_FAILURE(expectAsIconv(CharacterCodec::sjisToUtf8, in, taken));
}

// Every code point as UTF-8 (surrogates written as three bytes too), and
// text that is no UTF-8: overlong and cut forms, stray trail bytes, bytes
// that start no character, forms past U+10FFFF.
TEST(TableCharset, WritesEveryCodePointAsIconv) {
    int taken = 0;
    for (unsigned long c = 0; c <= 0x10FFFF; ++c)
        ASSERT_NO_FATAL_FAILURE(expectAsIconv(CharacterCodec::utf8ToSjis, utf8Of(c), taken));
    EXPECT_GT(taken, 9000);
    // clang-format off
    const std::vector<std::string> texts = {
        "", "AB", "\xE3\x81\x82\xE3\x81\x84", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF",
        "\xF0\x80\x80\x80", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80",
        "\xFC\x84\x80\x80\x80\x80", "\xFE", "\xFF", "\x80", "\xBF", "\xC3", "\xE3\x81", "\xF0\x9F\x98",
        "\xE3\x81\x82\x80", "A\xE3\x81", "\xED\xA0\x80", "\xED\xBF\xBF", "\xEF\xBB\xBF", "\xEF\xBF\xBD",
        "\xF3\xA0\x80\x81", "\xF3\xA0\x81\x81\x41", std::string(16, 'x'), std::string(17, 'x'),
        std::string(8, 'x') + "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82",
        "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82",
        "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82"};
    // clang-format on
    for (const std::string& in : texts) ASSERT_NO_FATAL_FAILURE(expectAsIconv(CharacterCodec::utf8ToSjis, in, taken));
}
