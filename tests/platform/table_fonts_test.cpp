// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/host.h"
#include "platform/web/table_fonts.h"

namespace {

::testing::AssertionResult sameRows(const Glyph& got, const Glyph& expected) {
    if (std::memcmp(got.rows, expected.rows, sizeof got.rows) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the rows differ";
}

}  // namespace

// The compiled-in table holds every glyph of the desktop's fonts, and a box
// where the desktop shows one, for every single-byte and double-byte code.
TEST(TableFonts, EveryGlyphIsTheDesktopFontsGlyph) {
    ASSERT_EQ(loadFonts(), "");
    ASSERT_EQ(loadFontTable(kFontTable, kFontTableSize), "");
    for (int byte = 0; byte < 256; ++byte)
        ASSERT_TRUE(sameRows(tableSingleGlyph(static_cast<uint8_t>(byte)), singleGlyph(static_cast<uint8_t>(byte))))
            << byte;
    int drawn = 0;
    for (int lead = 0x80; lead < 0x100; ++lead)
        for (int trail = 0; trail < 0x100; ++trail) {
            const Glyph& expected = doubleGlyph(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
            ASSERT_TRUE(sameRows(tableDoubleGlyph(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)), expected))
                << std::hex << lead << " " << trail;
            drawn += !sameRows(expected, doubleGlyph(0x80, 0x40));
        }
    EXPECT_GT(drawn, 6800) << "the kanji font's glyphs";
    EXPECT_TRUE(sameRows(tableDoubleGlyph(0x41, 0x42), doubleGlyph(0x80, 0x40))) << "no lead byte: a box";
}

// A damaged table is refused with a message and every character shows as a
// box, as without the fonts; a sound table loaded after it shows the glyphs
// again.
TEST(TableFonts, ADamagedTableIsRefused) {
    ASSERT_EQ(loadFonts(), "");
    std::vector<uint8_t> table(kFontTable, kFontTable + kFontTableSize);
    std::vector<uint8_t> wrongMagic = table;
    wrongMagic[0] ^= 1;
    std::vector<uint8_t> longer = table;
    longer.push_back(0);
    std::vector<uint8_t> extraBit = table;
    extraBit[8 + 256 * 16 + 32] |= 0x80;  // a glyph for 0x8000 without its rows
    const std::vector<std::vector<uint8_t>> damaged = {{},
                                                       std::vector<uint8_t>(table.begin(), table.begin() + 100),
                                                       std::vector<uint8_t>(table.begin(), table.end() - 1),
                                                       wrongMagic,
                                                       longer,
                                                       extraBit};
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        EXPECT_NE(loadFontTable(bytes.data(), bytes.size()), "");
        EXPECT_TRUE(sameRows(tableSingleGlyph('A'), singleGlyph(0x80))) << "a box where the font has none";
        EXPECT_TRUE(sameRows(tableDoubleGlyph(0x88, 0x9F), doubleGlyph(0x80, 0x40)));
    }
    ASSERT_EQ(loadFontTable(table.data(), table.size()), "");
    EXPECT_TRUE(sameRows(tableSingleGlyph('A'), singleGlyph('A')));
    EXPECT_TRUE(sameRows(tableDoubleGlyph(0x88, 0x9F), doubleGlyph(0x88, 0x9F)));
    EXPECT_FALSE(sameRows(tableSingleGlyph('A'), singleGlyph(0x80)));
}
