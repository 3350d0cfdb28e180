// SPDX-License-Identifier: MIT
// Shift-JIS (CP932) <-> UTF-8 through the host's converter (glibc's iconv),
// one character at a time so that a bad byte costs one replacement character
// and never the rest.
#include "machine/charset.h"

#include "platform/host.h"
#include "platform/utf8.h"

namespace {

// The five user-defined box characters, in code order 0xF040...0xF044.
constexpr char32_t kBoxCodePoints[5] = {0x2532, 0x2545, 0x253A, 0x252A, 0x2531};

const char32_t kBadCodePoint = static_cast<char32_t>(-1);

// Decodes one UTF-8 sequence at text[i]; advances i. kBadCodePoint for a
// malformed sequence (i then skips one byte).
char32_t decodeUtf8(std::string_view text, size_t& i) {
    uint8_t b = static_cast<uint8_t>(text[i]);
    int length = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
    } else {
        ++i;
        return kBadCodePoint;
    }
    if (i + length > text.size()) {
        ++i;
        return kBadCodePoint;
    }
    for (int k = 1; k < length; ++k) {
        uint8_t t = static_cast<uint8_t>(text[i + k]);
        if ((t & 0xC0) != 0x80) {
            ++i;
            return kBadCodePoint;
        }
        c = (c << 6) | (t & 0x3F);
    }
    static const char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kBadCodePoint;
    }
    i += length;
    return c;
}

bool isTrailByte(uint8_t b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

}  // namespace

std::string sjisToUtf8(std::string_view sjis) {
    std::string out;
    out.reserve(sjis.size() * 3 / 2);
    size_t i = 0;
    while (i < sjis.size()) {
        uint8_t b = static_cast<uint8_t>(sjis[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int length = charLength(sjis, i);
        if (length == 2) {
            uint8_t t = static_cast<uint8_t>(sjis[i + 1]);
            if (b == 0xF0 && t >= 0x40 && t <= 0x44) {
                appendUtf8(out, kBoxCodePoints[t - 0x40]);
                i += 2;
                continue;
            }
            if (!isTrailByte(t)) {
                // A lead byte without a trail: only the lead byte is bad.
                appendUtf8(out, 0xFFFD);
                ++i;
                continue;
            }
        }
        if (!convertCharacter(CharacterCodec::sjisToUtf8, sjis.substr(i, length), out)) appendUtf8(out, 0xFFFD);
        i += length;
    }
    return out;
}

std::string utf8ToSjis(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        size_t start = i;
        char32_t c = decodeUtf8(utf8, i);
        if (c == kBadCodePoint) {
            out += '?';
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        int box = -1;
        for (int k = 0; k < 5; ++k)
            if (c == kBoxCodePoints[k] || c == 0xE000 + static_cast<char32_t>(k)) box = k;
        if (box >= 0) {
            out += static_cast<char>(0xF0);
            out += static_cast<char>(0x40 + box);
            continue;
        }
        // The converter drops some characters (tags, for one) without a
        // word: they have no Shift-JIS form either.
        const size_t before = out.size();
        if (!convertCharacter(CharacterCodec::utf8ToSjis, utf8.substr(start, i - start), out) || out.size() == before)
            out += '?';
    }
    return out;
}

std::string charactersWithin(std::string_view sjis, size_t bytes) {
    size_t end = 0;
    while (end < sjis.size()) {
        const size_t next = end + static_cast<size_t>(charLength(sjis, end));
        if (next > bytes) break;
        end = next;
    }
    return std::string(sjis.substr(0, end));
}

std::string upperCaseAscii(std::string_view sjis) {
    std::string out(sjis);
    size_t i = 0;
    while (i < out.size()) {
        int length = charLength(out, i);
        if (length == 1 && out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
        i += length;
    }
    return out;
}
