// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "game/program_reset.h"
#include "machine/screen.h"

namespace {

// Drawing calls are checked by what they leave in the pages of the shared screen. Each test starts
// from a program reset, draws, then counts a colour over a whole page or reads points back, so a
// stray pixel shows as well as a lacking one. Flood fill also runs beside a simple reference on a
// copy of the same noise, and image blocks are built from known pixels, drawn and compared with
// them. Tests that draw case after case reset or clear the page in between, as the counts would
// otherwise include earlier drawing.
class Graphics : public ::testing::Test {
protected:
    void SetUp() override { resetProgram(); }
};

// Adds up the comparisons as 0 or 1, reading the array itself, so the count rests neither on
// readPoint nor on which page is being drawn to.
int countColour(int page, int colour) {
    int n = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) n += screen.pages[page][y][x] == colour;
    return n;
}

// A plain breadth-first fill to compare the scanline fill against: the
// region is every pixel 4-connected to the start that is neither border nor
// fill colour.
void referenceFill(uint8_t (&page)[kScreenHeight][kScreenWidth], int x, int y, uint8_t fill, uint8_t border) {
    // The bounds are tested first, so page is indexed only at positions on it and the fill may ask
    // about neighbours such as x = -1.
    auto open = [&](int px, int py) {
        return px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight && page[py][px] != fill &&
               page[py][px] != border;
    };
    if (!open(x, y)) return;
    std::deque<std::pair<int, int>> queue{{x, y}};
    // Pixels are coloured when queued, not when taken out: open then refuses them, so none is
    // queued twice.
    page[y][x] = fill;
    while (!queue.empty()) {
        auto [px, py] = queue.front();
        queue.pop_front();
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            if (open(px + dx[k], py + dy[k])) {
                page[py + dy[k]][px + dx[k]] = fill;
                queue.push_back({px + dx[k], py + dy[k]});
            }
        }
    }
}

TEST_F(Graphics, LinesBoxesAndPointsAreInclusiveAndClipped) {
    fillBox(3, 4, 1, 2, 5);  // corners in any order
    EXPECT_EQ(countColour(0, 5), 9);
    EXPECT_EQ(readPoint(0, 1, 2), 5);
    EXPECT_EQ(readPoint(0, 3, 4), 5);

    drawBox(10, 10, 14, 13, 6);
    // The box spans 5 columns and 4 rows: two full rows of 5, then the 2 rows between them add one
    // pixel on each side, 14 in all.
    EXPECT_EQ(countColour(0, 6), 2 * 5 + 2 * 2);
    EXPECT_EQ(readPoint(0, 12, 11), 0);

    drawLine(20, 20, 25, 22, 7);
    // The longer extent sets the count: one pixel for each column from 20 to 25.
    EXPECT_EQ(countColour(0, 7), 6);
    EXPECT_EQ(readPoint(0, 20, 20), 7);
    EXPECT_EQ(readPoint(0, 25, 22), 7);

    // Off the page: only the visible part is drawn.
    drawLine(-100, 5, 700, 5, 8);
    EXPECT_EQ(countColour(0, 8), kScreenWidth);
    fillBox(-50, 390, 5000, 5000, 11);
    // Clipping leaves rows 390 to 399, ten full rows.
    EXPECT_EQ(countColour(0, 11), kScreenWidth * 10);
    drawPoint(-1, 0, 12);
    drawPoint(640, 400, 12);
    EXPECT_EQ(countColour(0, 12), 0);
    // A read off the page gives -1, which cannot be taken for the background colour 0.
    EXPECT_EQ(readPoint(0, -1, 0), -1);

    // Drawing goes to the drawing page only.
    setDrawPage(1);
    fillBox(0, 0, 0, 0, 13);
    EXPECT_EQ(readPoint(1, 0, 0), 13);
    EXPECT_EQ(readPoint(0, 0, 0), 0);
}

// Level and upright lines, either way round and partly or wholly off the
// page: every pixel between the ends that lies on the page, and no other.
TEST_F(Graphics, LevelAndUprightLinesCoverTheirRunOnThePage) {
    struct Case {
        int x0, y0, x1, y1;
        int left, top, right, bottom;  // the pixels drawn; left > right for none
    };
    const Case cases[] = {
        {600, 7, 590, 7, 590, 7, 600, 7},
        {-30, 399, 2, 399, 0, 399, 2, 399},
        {639, 1000, 639, -5, 639, 0, 639, 399},
        {5, 3, 5, 3, 5, 3, 5, 3},
        {10, -1, 20, -1, 1, 0, 0, 0},
        {640, 0, 640, 50, 1, 0, 0, 0},
        {-5, -9, -5, -2, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1);
        // All cases draw in colour 9, so a run left from the case before would be counted again.
        clearPage(0);
        drawLine(c.x0, c.y0, c.x1, c.y1, 9);
        // Both ends count: the column at x = 639 from 0 to 399 gives 1 * 400 pixels.
        const int expected = c.left > c.right ? 0 : (c.right - c.left + 1) * (c.bottom - c.top + 1);
        EXPECT_EQ(countColour(0, 9), expected);
        // The right count could still lie in the wrong place, so the ends are read too. For an
        // empty run the four numbers are a mark, not a position.
        if (expected > 0) {
            EXPECT_EQ(readPoint(0, c.left, c.top), 9);
            EXPECT_EQ(readPoint(0, c.right, c.bottom), 9);
        }
    }
}

TEST_F(Graphics, PagesAndPalette) {
    fillBox(0, 0, 639, 399, 3);
    copyPage(0, 1);
    EXPECT_EQ(countColour(1, 3), kScreenWidth * kScreenHeight);
    clearPage(0);
    EXPECT_EQ(countColour(0, 0), kScreenWidth * kScreenHeight);
    // Each hex digit is doubled into a byte: F, E, D become FF, EE, DD.
    EXPECT_EQ(paletteRgb(9), 0xFFEEDDu);  // default 0xFED
    setPalette(0, 0x18E);
    EXPECT_EQ(paletteRgb(0), 0x1188EEu);
}

TEST_F(Graphics, FloodFillCases) {
    struct Case {
        const char* name;
        int x, y, fill, border;
        // This includes pixels that had the colour before. With fill 7 the stripe stops the fill,
        // so 4 * 9 pixels left of it are added to its own 9, giving 45. With fill 8 the 81 inner
        // pixels join the 40 of the outline.
        int expectedFilled;  // pixels of the fill colour afterwards
    };
    // Before each case: background 0, a closed box outline of colour 8
    // around x 11..19, y 11..19, and a stripe of colour 7 at x = 15 inside.
    const Case cases[] = {
        {"closed region, the stripe included", 12, 12, 5, 8, 9 * 9},
        {"fill colour already present stops the fill", 12, 12, 7, 8, 4 * 9 + 9},
        {"start on the fill colour", 15, 12, 7, 8, 9},
        {"start on the border", 10, 12, 5, 8, 0},
        {"fill colour equals the border colour", 12, 12, 8, 8, 9 * 9 + 40},
        {"outside, bounded by the screen edges", 0, 0, 5, 8, kScreenWidth * kScreenHeight - 11 * 11},
        {"border colour absent: everything", 0, 0, 5, 2, kScreenWidth * kScreenHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetScreen();
        drawBox(10, 10, 20, 20, 8);
        drawLine(15, 11, 15, 19, 7);
        floodFill(c.x, c.y, c.fill, c.border);
        EXPECT_EQ(countColour(0, c.fill), c.expectedFilled);
    }
}

TEST_F(Graphics, FloodFillMatchesReferenceOnNoise) {
    std::mt19937 random(12345);
    struct Case {
        int fill, border;
        // The chance that a pixel is made border outright. The other pixels draw from all 16
        // colours, border and fill included, so at 0.35 about 0.35 + 0.65 / 16 = 0.39 of the page
        // is border.
        double density;
    };
    const Case cases[] = {{5, 8, 0.35}, {8, 8, 0.40}, {3, 8, 0.55}, {1, 2, 0.30}};
    for (const Case& c : cases) {
        resetScreen();
        std::bernoulli_distribution wall(c.density);
        std::uniform_int_distribution<int> colour(0, 15);
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                screen.pages[0][y][x] = static_cast<uint8_t>(wall(random) ? c.border : colour(random));
        // Static keeps these 256000 bytes off the stack; each case overwrites the whole array.
        static uint8_t expected[kScreenHeight][kScreenWidth];
        std::copy_n(&screen.pages[0][0][0], kScreenWidth * kScreenHeight, &expected[0][0]);
        const int x = 320, y = 200;
        // Colour 0 is neither fill nor border in any case, so the fill gets past its start. Both
        // copies need it, or they would differ before filling.
        screen.pages[0][y][x] = 0;
        expected[y][x] = 0;
        referenceFill(expected, x, y, static_cast<uint8_t>(c.fill), static_cast<uint8_t>(c.border));
        floodFill(x, y, c.fill, c.border);
        EXPECT_TRUE(std::equal(&expected[0][0], &expected[0][0] + kScreenWidth * kScreenHeight, &screen.pages[0][0][0]))
            << "fill " << c.fill << " border " << c.border;
    }
}

TEST_F(Graphics, FloodFillOfAComb) {
    // Many narrow teeth: every tooth is a separate run seen from the spine.
    for (int x = 1; x < kScreenWidth; x += 2) drawLine(x, 1, x, kScreenHeight - 1, 8);
    // The fill starts at the foot of column 0, climbs to the open row 0 and goes down every other
    // even column. The walls are 320 lines of 399 pixels, which leaves 256000 - 127680 = 128320.
    floodFill(0, kScreenHeight - 1, 4, 8);
    EXPECT_EQ(countColour(0, 4), kScreenWidth * kScreenHeight - (kScreenWidth / 2) * (kScreenHeight - 1));
}

TEST_F(Graphics, ImageBlockSizes) {
    const int sizes[][3] = {{40, 74, 742}, {40, 6, 62}, {16, 59, 238}, {8, 5, 12}};
    for (const auto& s : sizes) {
        // Two size words, then four planes per row with each plane row rounded up to bytes: 40 x
        // 74 takes 5 * 4 * 74 = 1480 bytes, or 740 words, and 742 with the size.
        EXPECT_EQ(imageBlockWords(s[0], s[1]), s[2]);
        EXPECT_EQ(makeImageBlock(s[0], s[1], {}).size(), static_cast<size_t>(s[2]));
    }
}

TEST_F(Graphics, ImageBlockLayout) {
    // 8 x 1: pixel 0 colour 1, pixel 1 colour 15, pixel 7 colour 8. Per row
    // planes 0..3, one byte each, high byte of a word first, MSB leftmost.
    const std::vector<int16_t> block = makeImageBlock(8, 1, {1, 15, 0, 0, 0, 0, 0, 8});
    // Pixels 0 and 1 set plane 0 to C0, pixel 1 alone sets planes 1 and 2 to 40, and pixels 1 and
    // 7 set plane 3 to 41.
    const std::vector<int16_t> expected = {8, 1, static_cast<int16_t>(0xC040), static_cast<int16_t>(0x4041)};
    EXPECT_EQ(block, expected);
}

TEST_F(Graphics, PutImageRoundTripAndClipping) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> colour(0, 15);
    const int width = 40, height = 74;
    std::vector<uint8_t> pixels(width * height);
    for (auto& p : pixels) p = static_cast<uint8_t>(colour(random));
    for (int i = 0; i < 16; ++i) pixels[i] = static_cast<uint8_t>(i);  // every colour
    const std::vector<int16_t> block = makeImageBlock(width, height, pixels);

    struct Place {
        int x, y;
    };
    // In turn: off a byte boundary, cut at the right and bottom, cut at the left and top, in the
    // corner, and ending exactly at the far corner, as 600 + 40 = 640 and 326 + 74 = 400.
    const Place places[] = {{3, 5}, {620, 390}, {-30, -60}, {0, 0}, {600, 326}};
    for (const Place& p : places) {
        resetScreen();
        fillBox(0, 0, 639, 399, 2);  // so that an untouched pixel shows
        ASSERT_TRUE(putImage(p.x, p.y, block.data(), block.size()));
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                // Page position to image position: at x = -30 page column 0 shows image column 30.
                const int ix = x - p.x, iy = y - p.y;
                const bool in = ix >= 0 && ix < width && iy >= 0 && iy < height;
                const int want = in ? pixels[iy * width + ix] : 2;
                wrong += readPoint(0, x, y) != want;
            }
        }
        EXPECT_EQ(wrong, 0) << "at " << p.x << "," << p.y;
    }
    resetScreen();
    EXPECT_TRUE(putImage(0, 0, block.data()));  // length unknown: trusted
    EXPECT_EQ(readPoint(0, 39, 73), pixels[73 * width + 39]);
}

TEST_F(Graphics, PutImageRefusesBadBlocks) {
    const std::vector<int16_t> good = makeImageBlock(16, 4, std::vector<uint8_t>(64, 9));
    struct Case {
        const char* name;
        std::vector<int16_t> block;
        bool lengthKnown;
    };
    // 16 x 4 needs 2 + 16 words, so this one has 17.
    std::vector<int16_t> shortBlock(good.begin(), good.end() - 1);
    // Where no length is passed, the size words alone must bring the refusal. The empty block has
    // not even those, so its length has to be looked at first.
    const Case cases[] = {
        {"zero width", {0, 4, 1, 2}, false},
        {"negative height", {8, -3, 1, 2}, false},
        {"wider than the page", {32000, 1, 0}, false},
        {"fewer words than the size needs", shortBlock, true},
        {"only the size", {16, 4}, true},
        {"empty", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetScreen();
        const bool ok = c.lengthKnown ? putImage(0, 0, c.block.data(), c.block.size()) : putImage(0, 0, c.block.data());
        EXPECT_FALSE(ok);
        // A refusal must come before any drawing, not after a part of the picture.
        EXPECT_EQ(countColour(0, 0), kScreenWidth * kScreenHeight);
    }
    EXPECT_TRUE(putImage(0, 0, good.data(), good.size()));
    EXPECT_EQ(countColour(0, 9), 64);
}

}  // namespace
