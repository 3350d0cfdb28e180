// SPDX-License-Identifier: MIT
// Writes frames as PNG files without a compression library: the picture's
// rows go into stored (uncompressed) deflate blocks, which every PNG reader
// takes.
#include <algorithm>
#include <string>

#include "platform/checksum.h"
#include "platform/host.h"
#include "platform/host_files.h"

namespace {

void putBe(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: its length, type and data, and the CRC-32 of type and data.
void putChunk(std::string& out, const char* type, const std::string& data) {
    putBe(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    putBe(out, extendChecksum(0, typed));
}

// The zlib stream of bytes in stored blocks of at most 65535 bytes.
std::string storedZlib(const std::string& bytes) {
    std::string out = "\x78\x01";
    constexpr size_t kBlock = 65535;
    size_t done = 0;
    do {
        const size_t length = std::min(kBlock, bytes.size() - done);
        const bool last = done + length == bytes.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(bytes, done, length);
        done += length;
    } while (done < bytes.size());
    // Adler-32 of the uncompressed bytes.
    uint32_t a = 1, b = 0;
    for (unsigned char c : bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putBe(out, (b << 16) | a);
    return out;
}

}  // namespace

bool writeFramePng(const std::string& utf8Path, const std::vector<uint32_t>& rgb) {
    std::string header;
    putBe(header, kFrameWidth);
    putBe(header, kFrameHeight);
    header += "\x08\x02";      // 8 bits a sample, RGB
    header += std::string(3, '\0');  // deflate, adaptive filters, no interlace
    std::string rows;
    rows.reserve(static_cast<size_t>(kFrameHeight) * (1 + 3 * kFrameWidth));
    for (int y = 0; y < kFrameHeight; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < kFrameWidth; ++x) {
            const uint32_t pixel = rgb[static_cast<size_t>(y) * kFrameWidth + x];
            rows += static_cast<char>(pixel >> 16);
            rows += static_cast<char>(pixel >> 8);
            rows += static_cast<char>(pixel);
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(rows));
    putChunk(png, "IEND", {});
    return writeHostOutputFile(utf8Path, png);
}
