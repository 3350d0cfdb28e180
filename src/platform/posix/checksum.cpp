// SPDX-License-Identifier: MIT
// The CRC-32 of zlib, PNG and Ethernet (reflected polynomial 0xEDB88320),
// a byte at a time through a table: the same sums as zlib's crc32 without
// the library, so the browser build needs none.
#include "platform/checksum.h"

#include <array>

namespace {

constexpr std::array<uint32_t, 256> makeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = makeTable();

}  // namespace

uint32_t extendChecksum(uint32_t sum, std::string_view bytes) {
    uint32_t crc = ~sum;
    for (const char byte : bytes) crc = kTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}
