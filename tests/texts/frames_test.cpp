// SPDX-License-Identifier: MIT
#include "texts/frame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// In Shift-JIS a character takes as many columns as it has bytes: a
// double-byte character two, a half-width one one.
int columns(const std::string& sjis) { return static_cast<int>(sjis.size()); }

TEST(Frames, EveryLineFitsItsBoxAndTheScreen) {
    constexpr int kScreenColumns = 80, kScreenRows = 25;
    for (const NamedFrame& named : allFrames()) {
        SCOPED_TRACE(named.name);
        const Frame& f = *named.frame;
        ASSERT_FALSE(f.lines.empty());
        const int width = columns(f.lines.front());
        const int left = f.column > 0 ? f.column : 1;
        EXPECT_LE(left - 1 + width, kScreenColumns);
        if (f.row > 0) {
            EXPECT_LE(f.row - 1 + static_cast<int>(f.lines.size()), kScreenRows);
        }
        for (const std::string& line : f.lines) EXPECT_EQ(columns(line), width) << "a line of another width than the box";
    }
}

}  // namespace
