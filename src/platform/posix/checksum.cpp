// SPDX-License-Identifier: MIT
#include "platform/checksum.h"

#include <zlib.h>

uint32_t extendChecksum(uint32_t sum, std::string_view bytes) {
    // zlib takes the length as uInt: long inputs go in parts.
    constexpr size_t kPart = 1u << 30;
    uLong crc = sum;
    for (size_t done = 0; done < bytes.size(); done += kPart) {
        const size_t length = bytes.size() - done < kPart ? bytes.size() - done : kPart;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), static_cast<uInt>(length));
    }
    return static_cast<uint32_t>(crc);
}
