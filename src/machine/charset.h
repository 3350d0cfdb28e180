// SPDX-License-Identifier: MIT
// Shift-JIS (CP932) text inside the program, UTF-8 only at the edges.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Five box-drawing characters of mixed light and heavy lines that Shift-JIS
// lacks live in its user-defined area (0xF040 on): texts/box_characters.h
// names them.

// First byte of a double-byte character (0x80-0x9F or 0xE0-0xFF).
inline bool isLeadByte(uint8_t b) { return (b >= 0x80 && b <= 0x9F) || b >= 0xE0; }

// Byte length of the character starting at text[i] (1 or 2; 1 at the end).
// Inline: the status rows walk their texts by it every step of the day.
inline int charLength(std::string_view text, size_t i) {
    return i + 1 < text.size() && isLeadByte(static_cast<uint8_t>(text[i])) ? 2 : 1;
}

// CP932 -> UTF-8. The five user-defined box characters become their real
// box-drawing code points; bytes that do not convert become U+FFFD.
std::string sjisToUtf8(std::string_view sjis);

// UTF-8 -> CP932. The real code points of the five box characters map to
// their user-defined codes; a character without a Shift-JIS form becomes '?'.
std::string utf8ToSjis(std::string_view utf8);

// The longest head of the text within bytes bytes that ends between two
// characters (charLength's characters).
std::string charactersWithin(std::string_view sjis, size_t bytes);

// Upper-cases single-byte a-z only; second bytes of double-byte characters
// (many fall in a-z) are never touched.
std::string upperCaseAscii(std::string_view sjis);
