// SPDX-License-Identifier: MIT
#include "platform/web/table_charset.h"

#include <algorithm>
#include <cstdint>

#include "platform/web/cp932_table.h"

namespace {

// What the desktop's converter writes at most for one call.
constexpr size_t kMostOutput = 16;

// Three bytes are the longest form needed, since the values come from 16-bit table entries: U+3042
// becomes E3 81 82.
void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Refuses the whole input at the first bad byte; characters converted before it may already be in
// out, so the caller passes a scratch string.
bool sjisToUtf8(std::string_view in, std::string& out) {
    for (size_t i = 0; i < in.size();) {
        const auto lead = static_cast<uint8_t>(in[i]);
        uint16_t c = kCp932Single[lead];
        if (c == kCp932Lead) {
            if (i + 1 >= in.size()) return false;
            const auto trail = static_cast<uint8_t>(in[i + 1]);
            if (trail < kCp932FirstTrail || trail > kCp932LastTrail) return false;
            // The range check above keeps the column within the row: trail 0x40 is column 0 and
            // 0xFC is column 188.
            c = kCp932Pairs[kCp932LeadRow[lead]][trail - kCp932FirstTrail];
            i += 2;
        } else {
            ++i;
        }
        // One test covers both a refused single byte and a pair without a character.
        if (c == kCp932Refused) return false;
        appendUtf8(out, c);
    }
    return out.size() <= kMostOutput;
}

// The next code point of strict UTF-8 (shortest form, no surrogates, at
// most U+10FFFF); false for anything else.
bool nextCodePoint(std::string_view in, size_t& i, uint32_t& c) {
    // The caller guarantees i < in.size(). C0 and C1 could only begin overlong forms, and F5
    // upwards would pass U+10FFFF, so neither range is accepted as a first byte.
    const auto b = static_cast<uint8_t>(in[i]);
    size_t length = 0;
    if (b < 0x80)
        length = 1, c = b;
    else if (b >= 0xC2 && b < 0xE0)
        length = 2, c = b & 0x1Fu;
    else if (b >= 0xE0 && b < 0xF0)
        length = 3, c = b & 0x0Fu;
    else if (b >= 0xF0 && b < 0xF5)
        length = 4, c = b & 0x07u;
    else
        return false;
    // Checked before any continuation byte is read, so a sequence cut off at the end is refused.
    if (in.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
        const auto t = static_cast<uint8_t>(in[i + k]);
        if ((t & 0xC0) != 0x80) return false;
        c = (c << 6) | (t & 0x3Fu);
    }
    // Smallest code point by sequence length: E0 80 80 decodes to 0, below 0x800, and is refused
    // as overlong.
    static const uint32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += length;
    return true;
}

bool utf8ToSjis(std::string_view in, std::string& out) {
    const uint32_t* const begin = kCp932CodePoints;
    const uint32_t* const end = kCp932CodePoints + kCp932CodePointCount;
    for (size_t i = 0; i < in.size();) {
        uint32_t c = 0;
        if (!nextCodePoint(in, i, c)) return false;
        const uint32_t* found = std::lower_bound(begin, end, c);
        // lower_bound gives the first entry not less than c, so a character absent from the table
        // lands on a larger one or on end.
        if (found == end || *found != c) return false;
        const uint16_t bytes = kCp932Bytes[found - begin];
        // Must come before the split below, which would write this marker as the bytes FF FF.
        if (bytes == kCp932Nothing) continue;
        if (bytes >= 0x100) out += static_cast<char>(bytes >> 8);
        out += static_cast<char>(bytes & 0xFF);
    }
    return out.size() <= kMostOutput;
}

}  // namespace

bool tableConvertCharacter(CharacterCodec codec, std::string_view in, std::string& out) {
    std::string converted;
    // Converting into a local string leaves out untouched on failure and makes the length limit
    // count this call's output alone.
    if (!(codec == CharacterCodec::sjisToUtf8 ? sjisToUtf8(in, converted) : utf8ToSjis(in, converted))) return false;
    out += converted;
    return true;
}

#if defined(__EMSCRIPTEN__)
bool convertCharacter(CharacterCodec codec, std::string_view in, std::string& out) {
    return tableConvertCharacter(codec, in, out);
}
#endif
