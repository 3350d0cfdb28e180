// SPDX-License-Identifier: MIT
// Reading the text grid back, and UTF-8 for readable failures: program text
// is Shift-JIS bytes, the test's own literals and the host's files UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "machine/charset.h"
#include "machine/screen.h"

namespace test_support {

// Program text (Shift-JIS) as UTF-8.
inline std::string utf8(const std::string& sjis) { return sjisToUtf8(sjis); }
// A u8 literal as the bytes of a std::string.
inline std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The Shift-JIS bytes of a row from a 1-based column on; a cell is a byte.
inline std::string bytesAt(int row, int column, int count) {
    return readRow(row).substr(static_cast<size_t>(column - 1), static_cast<size_t>(count));
}

// The same cells as UTF-8.
inline std::string textAt(int row, int column, int count) { return utf8(bytesAt(row, column, count)); }

// The same with the blanks at both ends removed.
inline std::string trimmedTextAt(int row, int column, int count) {
    const std::string text = textAt(row, column, count);
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

inline int cellColour(int row, int column) { return screen.cells[row - 1][column - 1].colour; }

}  // namespace test_support

// The program text sjis stands at (row, column).
#define EXPECT_TEXT_AT(row, column, sjis)                                                                          \
    EXPECT_EQ(test_support::textAt(row, column, static_cast<int>(std::string(sjis).size())), test_support::utf8(sjis)) \
        << "row " << (row)
