// SPDX-License-Identifier: MIT
// The CP932 <-> Unicode table of glibc's iconv, generated at build time
// (tools/web/make_cp932_table.cpp) for a host without that converter.
#pragma once

#include <cstdint>

// A single byte: its code point, or one of these.
constexpr uint16_t kCp932Refused = 0xFFFF;  // the converter refuses the byte
constexpr uint16_t kCp932Lead = 0xFFFE;     // the first byte of a pair
extern const uint16_t kCp932Single[256];

// The pairs: a row of trail bytes 0x40-0xFC for each lead byte (its row
// number in kCp932LeadRow), the code point or kCp932Refused.
constexpr int kCp932FirstTrail = 0x40, kCp932LastTrail = 0xFC;
constexpr int kCp932Trails = kCp932LastTrail - kCp932FirstTrail + 1;
extern const uint8_t kCp932LeadRow[256];
extern const uint16_t kCp932Pairs[][kCp932Trails];

// Every code point the converter takes, in ascending order, and its bytes:
// one byte (below 0x100), a pair (lead << 8 | trail), or kCp932Nothing when
// the converter takes the character and writes nothing.
constexpr uint16_t kCp932Nothing = 0xFFFF;
extern const uint32_t kCp932CodePoints[];
extern const uint16_t kCp932Bytes[];
extern const int kCp932CodePointCount;
