// SPDX-License-Identifier: MIT
#include "machine/render.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/program_reset.h"
#include "machine/charset.h"
#include "machine/screen.h"
#include "screens/machine_window.h"
#include "texts/box_characters.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class Render : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(loadFonts(), "");
        resetProgram();
    }
    std::vector<uint32_t> frame(bool blinkOn = true, bool cursor = false) {
        std::vector<uint32_t> rgb;
        composeFrame(rgb, blinkOn, cursor);
        return rgb;
    }
};

uint32_t pixel(const std::vector<uint32_t>& rgb, int x, int y) { return rgb[y * kScreenWidth + x]; }

// The ink of the cell pair at (row, column) along one of its edges, as a bit
// mask over the 16 pixels of that edge. Ink is white.
enum Edge { edgeTop, edgeBottom, edgeLeft, edgeRight };
uint32_t edgeInk(const std::vector<uint32_t>& rgb, int row, int column, Edge edge) {
    const int x0 = (column - 1) * 8, y0 = (row - 1) * 16;
    uint32_t mask = 0;
    for (int i = 0; i < 16; ++i) {
        int x = x0 + i, y = y0 + i;
        if (edge == edgeTop) y = y0;
        if (edge == edgeBottom) y = y0 + 15;
        if (edge == edgeLeft) x = x0;
        if (edge == edgeRight) x = x0 + 15;
        if (pixel(rgb, x, y) == kWhite) mask |= 1u << i;
    }
    return mask;
}

bool isBoxCharacter(int row, int column) {
    CellKind kinds[kTextColumns];
    rowCellKinds(row, kinds);
    if (column < 1 || column > kTextColumns || kinds[column - 1] != cellLead) return false;
    const unsigned code = readCell(row, column) << 8 | readCell(row, column + 1);
    return (code >= 0x849F && code <= 0x84BE) || (code >= 0xF040 && code <= 0xF044);
}

// Every line that reaches the edge of a box-drawing cell must go on in the
// neighbouring cell on exactly the same pixels; lines reaching the outer
// edges of the frame (rows top..bottom, columns left..right) are not checked.
void expectFrameJoins(const std::vector<uint32_t>& rgb, int top, int bottom, int left, int right) {
    int joins = 0;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c < right; ++c) {
            if (!isBoxCharacter(r, c)) continue;
            struct Neighbour {
                int row, column;
                Edge mine, theirs;
                bool inside;
            };
            const Neighbour neighbours[] = {
                {r, c + 2, edgeRight, edgeLeft, c + 2 <= right},
                {r, c - 2, edgeLeft, edgeRight, c - 2 >= left},
                {r + 1, c, edgeBottom, edgeTop, r + 1 <= bottom},
                {r - 1, c, edgeTop, edgeBottom, r - 1 >= top},
            };
            for (const Neighbour& n : neighbours) {
                if (!n.inside) continue;
                const uint32_t mine = edgeInk(rgb, r, c, n.mine);
                const uint32_t theirs = isBoxCharacter(n.row, n.column) ? edgeInk(rgb, n.row, n.column, n.theirs) : 0;
                EXPECT_EQ(mine, theirs) << "row " << r << " column " << c << " towards row " << n.row << " column "
                                        << n.column;
                joins += mine != 0;
            }
        }
    }
    EXPECT_GT(joins, 0);
}

TEST_F(Render, FrameCornersAndSidesLineUp) {
    setTextColour(7);
    printFrame({"┌────────┐", "│                │", "└────────┘"}, 5, 11);
    const auto rgb = frame();
    expectFrameJoins(rgb, 5, 7, 11, 30);
    // The corner's vertical stroke and the side's are in the same columns.
    EXPECT_EQ(edgeInk(rgb, 5, 11, edgeBottom), edgeInk(rgb, 6, 11, edgeTop));
    EXPECT_NE(edgeInk(rgb, 6, 11, edgeTop), 0u);
    EXPECT_EQ(edgeInk(rgb, 5, 29, edgeBottom), edgeInk(rgb, 6, 29, edgeTop));
    EXPECT_NE(edgeInk(rgb, 6, 29, edgeTop), 0u);
}

TEST_F(Render, MachineWindowFrameWithUserDefinedBoxCharacters) {
    // Rows 11 to 20 of the machine window, where light and heavy lines meet.
    const std::vector<std::string> rows(machineWindowFrame().begin() + 5, machineWindowFrame().end());
    for (const auto& row : rows) ASSERT_EQ(row.size(), 56u) << sjisToUtf8(row);
    setTextColour(7);
    printFrame(rows, 11, 13);
    expectFrameJoins(frame(), 11, 20, 13, 68);
}

TEST_F(Render, TextColoursAndAttributes) {
    // The ink of "A" and of "あ" in white, then each colour code against it.
    setPalette(3, 0x123);
    fillBox(0, 0, 639, 399, 3);
    const uint32_t graphics = paletteRgb(3);
    locate(1, 1);
    printText("Aあ");
    const auto white = frame();

    struct Case {
        int code;
        bool blinkOn;
        uint32_t ink, paper;  // 0xFFFFFFFF: the graphics beneath
    };
    const uint32_t under = 0xFFFFFFFF;
    const Case cases[] = {
        {0, true, 0x000000, under},  {1, true, 0x0000FF, under},  {2, true, 0x00FF00, under},
        {4, true, 0xFF0000, under},  {6, true, 0xFFFF00, under},  {12, true, under, 0xFF0000},
        {20, true, 0xFF0000, under}, {20, false, under, under},   {28, true, under, 0xFF0000},
        {28, false, under, under},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        setTextColour(c.code);
        locate(1, 1);
        printText("Aあ");
        const auto rgb = frame(c.blinkOn);
        int wrong = 0, inkPixels = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 24; ++x) {
                const bool ink = pixel(white, x, y) == kWhite;
                inkPixels += ink;
                const uint32_t want = ink ? c.ink : c.paper;
                wrong += pixel(rgb, x, y) != (want == under ? graphics : want);
            }
        }
        EXPECT_GT(inkPixels, 20);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(Render, BlanksShowTheGraphicsUnlessReversed) {
    fillBox(0, 0, 639, 399, 5);
    setTextColour(7);
    locate(2, 1);
    printText("    ");
    setTextColour(9);  // blue, reversed
    printText("  ");
    const auto rgb = frame();
    EXPECT_EQ(pixel(rgb, 0, 16), paletteRgb(5));
    EXPECT_EQ(pixel(rgb, 31, 31), paletteRgb(5));
    EXPECT_EQ(pixel(rgb, 32, 16), 0x0000FFu);
    EXPECT_EQ(pixel(rgb, 47, 31), 0x0000FFu);
}

TEST_F(Render, CursorScanLinesInvertWhatTheyCoverOnEveryBackdrop) {
    const int x = 4 * 8, y = 2 * 16;
    // The black page, and the cream backdrop of the game's windows.
    for (int backdrop : {0, 9}) {
        SCOPED_TRACE(backdrop);
        fillBox(0, 0, 639, 399, backdrop);
        locate(3, 5);
        hideCursor();
        const auto plain = frame(true, true);
        showCursor(13, 15);
        const auto rgb = frame(true, true);
        for (int line = 0; line < 16; ++line) {
            const uint32_t under = pixel(plain, x + 3, y + line);
            EXPECT_EQ(under, paletteRgb(backdrop)) << line;
            EXPECT_EQ(pixel(rgb, x + 3, y + line), line >= 13 ? (under ^ 0xFFFFFFu) : under) << line;
        }
        EXPECT_EQ(pixel(frame(true, false), x + 3, y + 14), paletteRgb(backdrop));  // not asked for
        hideCursor();
        EXPECT_EQ(pixel(frame(true, true), x + 3, y + 14), paletteRgb(backdrop));
    }
}

// What an input method composes shows over the field from its start: the
// field's old text moved on after it, the characters underlined in the
// field's colour with a bar cursor, nothing past the field's end.
TEST_F(Render, CompositionCoversTheFieldUnderlinedAndClipped) {
    constexpr int kRow = 5, kColumn = 11, kWidth = 6;
    locate(kRow, kColumn);
    printText("XXXXXXXXXX");
    const auto before = frame();
    const int y = (kRow - 1) * 16;
    // Ink anywhere in the cells of columns [from, to).
    auto inkIn = [&](const std::vector<uint32_t>& rgb, int from, int to, int lines) {
        int n = 0;
        for (int line = 0; line < lines; ++line)
            for (int x = (from - 1) * 8; x < (to - 1) * 8; ++x) n += pixel(rgb, x, y + line) == kWhite;
        return n;
    };
    ASSERT_GT(inkIn(before, kColumn, kColumn + 10, 15), 0);
    struct Case {
        std::string text;
        int cursor;
        int inkColumns;  // cells the composition fills
        int cursorColumn;
    };
    const Case cases[] = {
        {"", 0, 0, kColumn},
        {"sa", 2, 2, kColumn + 2},
        {"さくら", 1, 6, kColumn + 2},
        {"さくらです", 5, 6, -1},  // cut at the field's end; the cursor beyond it not drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto rgb = before;
        drawComposition(rgb, kRow, kColumn, kWidth, c.text, c.cursor, 7);
        // With the field's text after it, that text follows the composition.
        auto moved = before;
        drawComposition(moved, kRow, kColumn, kWidth, c.text, c.cursor, 7, "X");
        if (c.inkColumns < kWidth) {
            const int x = (kColumn + c.inkColumns - 1) * 8;
            const int bar = (c.cursorColumn - 1) * 8;
            for (int line = 0; line < 15; ++line)
                for (int px = 0; px < 8; ++px)
                    if (x + px != bar && x + px != bar + 1) {
                        ASSERT_EQ(pixel(moved, x + px, y + line) == kWhite,
                                  pixel(before, (kColumn - 1) * 8 + px, y + line) == kWhite)
                            << px << "," << line;
                    }
        }
        // Underlined exactly where it has characters.
        for (int col = kColumn; col < kColumn + kWidth; ++col) {
            const bool under = pixel(rgb, (col - 1) * 8 + 4, y + 15) == kWhite;
            EXPECT_EQ(under, col < kColumn + c.inkColumns) << col;
        }
        if (c.inkColumns > 0) {
            EXPECT_GT(inkIn(rgb, kColumn, kColumn + c.inkColumns, 15), 4);
        }
        // The rest of the field shows its backdrop only, and nothing changes past it.
        const int cursorX = (c.cursorColumn - 1) * 8;
        for (int line = 0; line < 15; ++line)
            for (int x = (kColumn + c.inkColumns - 1) * 8; x < (kColumn + kWidth - 1) * 8; ++x)
                if (x != cursorX && x != cursorX + 1) {
                    ASSERT_EQ(pixel(rgb, x, y + line), paletteRgb(readPoint(screen.shownPage, x, y + line)))
                        << x << "," << line;
                }
        for (int line = 0; line < 16; ++line)
            for (int x = (kColumn + kWidth - 1) * 8; x < (kColumn + 10 - 1) * 8; ++x)
                ASSERT_EQ(pixel(rgb, x, y + line), pixel(before, x, y + line));
        if (c.cursorColumn > 0) {
            for (int line = 0; line < 16; ++line) EXPECT_EQ(pixel(rgb, cursorX, y + line), kWhite) << line;
        }
    }
}

TEST_F(Render, GlyphsAndReplacementBox) {
    // Each text in its own cell pair on row 1 (white on the background).
    const char* const texts[] = {"A", "z", "ｱ", "ﾟ", "あ", "表", "─", "\x85\x40", "\xEB\x40", "\x7F"};
    std::vector<std::vector<bool>> ink;
    for (size_t i = 0; i < std::size(texts); ++i) {
        locate(1, static_cast<int>(i) * 2 + 1);
        printText(texts[i]);
    }
    const auto rgb = frame();
    for (size_t i = 0; i < std::size(texts); ++i) {
        const int width = static_cast<int>(std::string(texts[i]).size()) * 8;
        std::vector<bool> cell;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < width; ++x) cell.push_back(pixel(rgb, static_cast<int>(i) * 16 + x, y) == kWhite);
        ink.push_back(cell);
        EXPECT_GT(std::count(cell.begin(), cell.end(), true), 4) << i;  // visible
    }
    // 0x8540 and 0xEB40 have no glyph: both show the same box, unlike the others.
    EXPECT_EQ(ink[7], ink[8]);
    for (int i : {4, 5, 6}) EXPECT_NE(ink[i], ink[7]) << i;
    EXPECT_NE(ink[0], ink[9]);  // 0x7F: the single-width box
    EXPECT_NE(ink[0], ink[1]);
    EXPECT_NE(ink[2], ink[3]);
}

TEST_F(Render, TextDump) {
    locate(1, 1);
    printText("NEBO  ");
    locate(2, 5);
    printText("データ ｶﾞ " BOX_LEFT_LIGHT_RIGHT_DOWN_HEAVY BOX_RIGHT_LIGHT_LEFT_DOWN_HEAVY);
    locate(25, 80);
    printText("表");  // wraps: the screen moves up by one row
    const std::string path = ::testing::TempDir() + "nebo_text_dump_test.txt";
    ASSERT_TRUE(writeScreenText(path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::remove(path.c_str());
    std::string expected = reinterpret_cast<const char*>(u8"    データ ｶﾞ ┲┱\n");
    expected += std::string(23, '\n');
    expected += reinterpret_cast<const char*>(u8"表\n");
    EXPECT_EQ(content.str(), expected);
    EXPECT_FALSE(writeScreenText("/nonexistent-folder/x.txt"));
}

TEST_F(Render, PngDumpIsTheComposedFrame) {
    fillBox(100, 100, 300, 200, 9);
    setTextColour(0);
    locate(8, 14);
    printText("営業終了 ABC ｱｲｳ");
    const std::string path = ::testing::TempDir() + "nebo_png_dump_test.png";
    ASSERT_TRUE(writeScreenPng(path));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 400u);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr));
    std::remove(path.c_str());
    const auto rgb = frame();
    int wrong = 0;
    for (size_t i = 0; i < rgb.size(); ++i)
        wrong += ((uint32_t{bytes[3 * i]} << 16) | (uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2]) != rgb[i];
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(writeScreenPng("/nonexistent-folder/x.png"));
}

}  // namespace
