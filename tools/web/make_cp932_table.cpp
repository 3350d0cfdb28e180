// SPDX-License-Identifier: MIT
// Writes the C++ source of the CP932 tables (src/platform/web/cp932_table.h)
// from the desktop's character conversion (glibc's iconv): every single
// byte, every pair of bytes, every code point as UTF-8. Fails when a result
// does not fit the tables' form.
//
// Usage: nebo_make_cp932_table OUTPUT.cpp
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/web/cp932_table.h"

namespace {

// Ends the run with status 1. Being noreturn, it lets callers use it as a last branch without
// returning a value.
[[noreturn]] void fail(const std::string& what) {
    std::cerr << "nebo_make_cp932_table: " << what << "\n";
    std::exit(1);
}

std::string hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// The one code point UTF-8 text holds, or -1.
long codePointOf(const std::string& utf8) {
    // The first byte gives the length, and the text must be exactly that long, so empty text and a
    // second character both give -1. The bytes E3 81 82 give 3, then 0xC1, then 0x3042.
    // Continuation bytes are masked but not checked, so the input has to be well-formed UTF-8.
    if (utf8.empty()) return -1;
    const auto b = static_cast<unsigned char>(utf8[0]);
    const size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (utf8.size() != length) return -1;
    long c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
    return c;
}

// The reverse of codePointOf: 0x3042 becomes E3 81 82. Surrogates are not refused here, so the
// caller has to skip them.
std::string utf8Of(unsigned long c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The code point CP932 bytes convert to, or kCp932Refused.
uint16_t sjisCodePoint(const std::string& sjis) {
    std::string utf8;
    if (!convertCharacter(CharacterCodec::sjisToUtf8, sjis, utf8)) return kCp932Refused;
    const long c = codePointOf(utf8);
    // Values from kCp932Lead up are kept out of the results, because the single-byte table uses
    // that value as a marker. A conversion that succeeds but gives no character also stops the run
    // here.
    if (c < 0 || c >= kCp932Lead)
        fail("bytes " + hex(static_cast<unsigned char>(sjis[0])) + " give more than one BMP character");
    return static_cast<uint16_t>(c);
}

void writeRow(std::ostream& out, const uint16_t* values, int count) {
    // Starts a new line every 12 values. The comma after the last one is allowed in a C++
    // initializer.
    for (int i = 0; i < count; ++i) out << (i % 12 == 0 ? "\n    " : " ") << hex(values[i]) << ",";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) fail("usage: nebo_make_cp932_table OUTPUT.cpp");
    uint16_t single[256];
    for (int b = 0; b < 256; ++b) {
        std::string utf8;
        const std::string in(1, static_cast<char>(b));
        single[b] = sjisCodePoint(in);
        // A refused byte is either a lead byte or not valid at all, and only trying it with second
        // bytes tells which. The search stops at the first pair that converts.
        if (single[b] != kCp932Refused) continue;
        // A lead byte: some pair that starts with it converts.
        for (int t = 0; t < 256 && single[b] == kCp932Refused; ++t)
            if (convertCharacter(CharacterCodec::sjisToUtf8, in + static_cast<char>(t), utf8)) single[b] = kCp932Lead;
    }
    uint8_t leadRow[256];
    std::vector<std::vector<uint16_t>> pairs;
    for (int lead = 0; lead < 256; ++lead) {
        leadRow[lead] = 0xFF;
        if (single[lead] == kCp932Lead) {
            // 0xFF in leadRow means the byte is not a lead, so row numbers can only run from 0 to
            // 254.
            if (pairs.size() == 0xFF) fail("more than 255 lead bytes");
            leadRow[lead] = static_cast<uint8_t>(pairs.size());
            // Rows are added in order of lead byte, and leadRow holds the position of each. The
            // output must keep this order or the row numbers would point at the wrong pairs.
            pairs.emplace_back(kCp932Trails, kCp932Refused);
        }
        for (int trail = 0; trail < 256; ++trail) {
            if (single[lead] != kCp932Lead) continue;
            const uint16_t c = sjisCodePoint(std::string{static_cast<char>(lead), static_cast<char>(trail)});
            // Only trails from kCp932FirstTrail to kCp932LastTrail have a place in a row. A pair
            // outside that range may be refused, but one that converts would be lost, so it stops
            // the run.
            if (trail >= kCp932FirstTrail && trail <= kCp932LastTrail)
                pairs.back()[trail - kCp932FirstTrail] = c;
            else if (c != kCp932Refused)
                fail("pair " + hex(lead << 8 | trail) + " outside the table converts");
        }
    }

    // The two lists run in parallel: bytes[i] is the result for codePoints[i]. Counting upwards
    // leaves the code points in ascending order, and those that do not convert are left out.
    std::vector<uint32_t> codePoints;
    std::vector<uint16_t> bytes;
    for (unsigned long c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates have no UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string sjis;
        if (!convertCharacter(CharacterCodec::utf8ToSjis, utf8Of(c), sjis)) continue;
        codePoints.push_back(static_cast<uint32_t>(c));
        const auto first = static_cast<unsigned char>(sjis.empty() ? 0 : sjis[0]);
        if (sjis.empty())
            bytes.push_back(kCp932Nothing);
        else if (sjis.size() == 1)
            bytes.push_back(first);
        else if (sjis.size() == 2 && first >= 0x80)
            bytes.push_back(static_cast<uint16_t>(first << 8 | static_cast<unsigned char>(sjis[1])));
        else
            fail("code point " + hex(static_cast<unsigned>(c)) + " gives more than one CP932 character");
        // A real pair equal to the marker would later read as an empty result.
        if (bytes.back() == kCp932Nothing && !sjis.empty())
            fail("code point " + hex(static_cast<unsigned>(c)) + " gives 0xFFFF");
    }

    // The file is opened only after every check has passed, so a failed check leaves an existing
    // table untouched. Binary mode keeps the line ends the same on every platform.
    std::ofstream out(argv[1], std::ios::binary);
    out << "// SPDX-License-Identifier: MIT\n// Generated by nebo_make_cp932_table from glibc's iconv.\n"
           "#include \"platform/web/cp932_table.h\"\n\nconst uint16_t kCp932Single[256] = {";
    writeRow(out, single, 256);
    out << "\n};\n\nconst uint8_t kCp932LeadRow[256] = {";
    for (int b = 0; b < 256; ++b) out << (b % 12 == 0 ? "\n    " : " ") << hex(leadRow[b]) << ",";
    out << "\n};\n\nconst uint16_t kCp932Pairs[][kCp932Trails] = {";
    for (auto& row : pairs) {
        out << "\n  {";
        writeRow(out, row.data(), kCp932Trails);
        out << "\n  },";
    }
    out << "\n};\n\nconst uint32_t kCp932CodePoints[] = {";
    // Code points can need more than 16 bits, so writeRow cannot take them.
    for (size_t i = 0; i < codePoints.size(); ++i) out << (i % 12 == 0 ? "\n    " : " ") << hex(codePoints[i]) << ",";
    out << "\n};\n\nconst uint16_t kCp932Bytes[] = {";
    writeRow(out, bytes.data(), static_cast<int>(bytes.size()));
    out << "\n};\n\nconst int kCp932CodePointCount = " << codePoints.size() << ";\n";
    // Closing flushes what is still buffered. The stream remembers earlier errors too, so the one
    // test after it covers a failed open, write or close.
    out.close();
    if (!out) fail(std::string("cannot write ") + argv[1]);
    return 0;
}
