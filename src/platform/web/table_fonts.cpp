// SPDX-License-Identifier: MIT
#include "platform/web/table_fonts.h"

#include <array>
#include <cstring>

namespace {

constexpr size_t kMagicSize = sizeof kFontTableMagic - 1;
constexpr size_t kSinglesAt = kMagicSize;
// With the 8-byte magic, the sections start at 8, 4104 (box), 4136 (presence bits) and 8232
// (glyphs).
constexpr size_t kBoxAt = kSinglesAt + 256 * 16;
constexpr size_t kPresenceAt = kBoxAt + 32;
constexpr size_t kGlyphsAt = kPresenceAt + 128 * 256 / 8;
constexpr int kDoubleCodes = 128 * 256;

// Null until loadFontTable has accepted a table; lookups then draw hollow boxes.
const uint8_t* table = nullptr;
// The place of each double-byte code's glyph in the table, 0 for none.
std::array<uint32_t, kDoubleCodes> glyphAt{};
// Glyphs are filled in at their first lookup. The arrays never move, so returned references stay
// valid, though a reload makes the next lookup rewrite them.
std::array<Glyph, 256> singleGlyphs{};
std::array<Glyph, kDoubleCodes> doubleGlyphs{};

// A hollow box when there is no table.
void emptyBox(int width, Glyph& glyph) {
    const uint16_t full = width == 16 ? 0x7FFE : 0x7E00;
    const uint16_t sides = width == 16 ? 0x4002 : 0x4200;
    for (int y = 0; y < 16; ++y) glyph.rows[y] = (y == 1 || y == 14) ? full : (y > 1 && y < 14) ? sides : 0;
}

void wideGlyph(const uint8_t* rows, Glyph& glyph) {
    for (int y = 0; y < 16; ++y) glyph.rows[y] = static_cast<uint16_t>(rows[2 * y] << 8 | rows[2 * y + 1]);
}

}  // namespace

// The old table and the ready flags are dropped first, so a failed load shows boxes rather than
// stale glyphs.
std::string loadFontTable(const uint8_t* data, size_t size) {
    table = nullptr;
    for (auto& glyph : singleGlyphs) glyph.ready = false;
    for (auto& glyph : doubleGlyphs) glyph.ready = false;
    // The size test comes first: it keeps the comparison and the presence bits read below inside
    // data.
    if (size < kGlyphsAt || std::memcmp(data, kFontTableMagic, kMagicSize) != 0) return "the font table is damaged";
    size_t at = kGlyphsAt;
    for (int code = 0; code < kDoubleCodes; ++code) {
        const bool present = data[kPresenceAt + code / 8] & (0x80 >> (code % 8));
        // Only present glyphs take up space, so a place depends on how many precede it. Zero can
        // mean none because real places start at 8232.
        glyphAt[code] = present ? static_cast<uint32_t>(at) : 0;
        if (present) at += 32;
    }
    // An exact match proves that each recorded place has its 32 bytes inside the data.
    if (at != size) return "the font table is damaged";
    table = data;
    return "";
}

const Glyph& tableSingleGlyph(uint8_t byte) {
    Glyph& glyph = singleGlyphs[byte];
    if (!glyph.ready) {
        if (table == nullptr) {
            emptyBox(8, glyph);
        } else {
            // An 8-pixel row goes into the upper byte, so row byte 0x18 becomes 0x1800.
            for (int y = 0; y < 16; ++y) glyph.rows[y] = static_cast<uint16_t>(table[kSinglesAt + byte * 16 + y] << 8);
        }
        glyph.ready = true;
    }
    return glyph;
}

const Glyph& tableDoubleGlyph(uint8_t lead, uint8_t trail) {
    // A byte below 0x80 leads no pair: it shows as lead 0x80 does, a box.
    const int code = lead < 0x80 ? trail : (lead - 0x80) * 256 + trail;
    // Lead 0x88 with trail 0x9F is code 8 * 256 + 159 = 2207; FF FF gives 32767, the last entry.
    Glyph& glyph = doubleGlyphs[code];
    if (!glyph.ready) {
        if (table == nullptr)
            emptyBox(16, glyph);
        else
            wideGlyph(table + (glyphAt[code] != 0 ? glyphAt[code] : kBoxAt), glyph);
        glyph.ready = true;
    }
    return glyph;
}

#if defined(__EMSCRIPTEN__)
namespace {
bool triedFonts = false;
}

std::string loadFonts() {
    // Set before loading, so fontsTried also answers true after a failed load.
    triedFonts = true;
    return loadFontTable(kFontTable, kFontTableSize);
}

bool fontsTried() { return triedFonts; }

const Glyph& singleGlyph(uint8_t byte) { return tableSingleGlyph(byte); }

const Glyph& doubleGlyph(uint8_t lead, uint8_t trail) { return tableDoubleGlyph(lead, trail); }
#endif
