// SPDX-License-Identifier: MIT
// A checksum of bytes, for a file that must tell whether it was changed.
#pragma once

#include <cstdint>
#include <string_view>

// The CRC-32 (zlib's) of bytes that follow bytes whose CRC-32 is sum; 0 is
// the sum of no bytes.
uint32_t extendChecksum(uint32_t sum, std::string_view bytes);
