// SPDX-License-Identifier: MIT
// The glyphs of the desktop's fonts as a table made at build time
// (tools/web/make_font_table.cpp), for a host without FreeType or the font
// files (the browser). The browser build's loadFonts, singleGlyph and
// doubleGlyph (platform/host.h) are these, over the table compiled in.
//
// The table, all numbers big-endian:
//   8 bytes   "NEBOFNT1"
//   256 x 16  the single-byte glyphs, one byte a row (the row's upper 8 bits)
//   32        the replacement box of a double-byte character without a glyph
//   4096      one bit for each double-byte code (lead - 0x80) * 256 + trail,
//             most significant bit first: whether it has a glyph of its own
//   n x 32    those glyphs in the codes' order, 16 rows of 2 bytes
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/host.h"

constexpr char kFontTableMagic[] = "NEBOFNT1";

// Takes the glyphs of a table (kept where it lies: data must outlive every
// glyph looked up); returns a message (UTF-8) when the table is damaged,
// else the empty text. Without a table every character is a hollow box.
std::string loadFontTable(const uint8_t* data, size_t size);
const Glyph& tableSingleGlyph(uint8_t byte);
const Glyph& tableDoubleGlyph(uint8_t lead, uint8_t trail);

// The table the browser build compiles in (generated with the tool).
extern const uint8_t kFontTable[];
extern const size_t kFontTableSize;
