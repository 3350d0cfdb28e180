// SPDX-License-Identifier: MIT
// A fill region found once in a picture paints what the flood fill paints,
// pixel for pixel: for the lamps of the shipped machine pictures in every
// lamp colour, at the page's edges and across them, and for random pictures
// on random pages with other drawing in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "game/program_reset.h"
#include "rules/run_settings.h"
#include "storage/data_file.h"
#include "machine/screen.h"

namespace {

constexpr int kBorder = 8;
constexpr int kLampX = 13, kLampY = 14;

// Page 0 gets the flood fill, page 1 the region; both start the same.
class FillRegionTest : public testing::Test {
protected:
    void SetUp() override { resetProgram(); }
    void TearDown() override { runSettings = RunSettings{}; }

    static void putOnBoth(int x, int y, const int16_t* block, size_t words) {
        for (int page = 0; page < 2; ++page) {
            setDrawPage(page);
            putImage(x, y, block, words);
        }
    }
    static void fillBoth(const FillRegion& region, int x, int y, int fill) {
        setDrawPage(0);
        floodFill(x + region.pointX, y + region.pointY, fill, kBorder);
        setDrawPage(1);
        fillRegion(region, x, y, fill, kBorder);
    }
    // The first pixel where the two pages differ, or "" when none does.
    static std::string difference() {
        if (std::memcmp(screen.pages[0], screen.pages[1], sizeof screen.pages[0]) == 0) return "";
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (screen.pages[0][y][x] != screen.pages[1][y][x])
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + "): flood fill " +
                           std::to_string(screen.pages[0][y][x]) + ", region " + std::to_string(screen.pages[1][y][x]);
        return "";
    }
    // A background of every colour, the border colour included.
    static void patternPages() {
        for (int page = 0; page < 2; ++page)
            for (int y = 0; y < kScreenHeight; ++y)
                for (int x = 0; x < kScreenWidth; ++x)
                    screen.pages[page][y][x] = static_cast<uint8_t>((x * 7 + y * 3) % 16);
    }
};

struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
};

Extent insideExtent(const FillRegion& region) {
    Extent e;
    for (const PixelRun& r : region.inside) {
        e.left = std::min<int>(e.left, r.x0);
        e.right = std::max<int>(e.right, r.x1);
        e.top = std::min<int>(e.top, r.y);
        e.bottom = std::max<int>(e.bottom, r.y);
    }
    return e;
}

void loadShippedPictures() {
    runSettings.dataFolder = std::string(NEBO_BINARY_DIR) + "/game/";
    loadDataFile();
}

}  // namespace

// The region of a picture is what a flood fill of the picture paints where
// it stands on a page of the border colour (so that the page around the
// picture stops it), and around holds exactly the pixels next to it.
TEST_F(FillRegionTest, RegionIsTheFloodFillOfThePictureAlone) {
    loadShippedPictures();
    struct Picture {
        std::vector<int16_t> block;
        int x, y;  // the point
    };
    std::vector<Picture> pictures;
    for (const auto& picture : game.machineImage) pictures.push_back({{picture.begin(), picture.end()}, kLampX, kLampY});
    std::mt19937 random(7);
    for (int k = 0; k < 8; ++k) {
        // Colours 0-3 and the border: the region touches the picture's edges.
        const int width = 3 + static_cast<int>(random() % 30), height = 2 + static_cast<int>(random() % 20);
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
        for (uint8_t& p : pixels) p = random() % 3 == 0 ? kBorder : static_cast<uint8_t>(random() % 4);
        const int x = static_cast<int>(random() % width), y = static_cast<int>(random() % height);
        pixels[y * width + x] = 0;
        pictures.push_back({makeImageBlock(width, height, pixels), x, y});
    }
    const int x0 = 100, y0 = 100;
    for (size_t b = 0; b < pictures.size(); ++b) {
        SCOPED_TRACE("picture " + std::to_string(b));
        const Picture& p = pictures[b];
        const FillRegion region = findFillRegion(p.block.data(), p.block.size(), p.x, p.y, kBorder);
        ASSERT_FALSE(region.inside.empty());
        EXPECT_EQ(region.pointX, p.x);
        EXPECT_EQ(region.pointY, p.y);
        std::fill_n(&screen.pages[0][0][0], kScreenWidth * kScreenHeight, uint8_t{kBorder});
        setDrawPage(0);
        putImage(x0, y0, p.block.data(), p.block.size());
        bool used[16] = {};
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) used[screen.pages[0][y][x]] = true;
        int fill = 0;
        while (used[fill]) ++fill;
        floodFill(x0 + p.x, y0 + p.y, fill, kBorder);
        static uint8_t marks[kScreenHeight][kScreenWidth];  // 1 inside, 2 around
        std::memset(marks, 0, sizeof marks);
        for (const PixelRun& r : region.inside)
            for (int x = r.x0; x <= r.x1; ++x) marks[y0 + r.y][x0 + x] |= 1;
        for (int row = 0; row < region.boxHeight; ++row)
            for (int col = 0; col < region.boxWidth; ++col) {
                const uint8_t m = region.marks[static_cast<size_t>(row) * region.boxWidth + col];
                ASSERT_EQ(m == kInsideMark, (marks[y0 + region.boxY + row][x0 + region.boxX + col] & 1) != 0)
                    << "the marks and the runs agree";
                if (m == kAroundMark) marks[y0 + region.boxY + row][x0 + region.boxX + col] |= 2;
            }
        auto filled = [&](int x, int y) {
            return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight && screen.pages[0][y][x] == fill;
        };
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                ASSERT_EQ(marks[y][x] == 1, filled(x, y)) << "inside at (" << x - x0 << ", " << y - y0 << ")";
                const bool next = !filled(x, y) && (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1));
                ASSERT_EQ(marks[y][x] == 2, next) << "around at (" << x - x0 << ", " << y - y0 << ")";
            }
    }
    // A point on the border colour or outside the picture has no region.
    const std::vector<int16_t> ring = makeImageBlock(3, 3, {8, 8, 8, 8, 0, 8, 8, 8, 8});
    EXPECT_TRUE(findFillRegion(ring.data(), ring.size(), 0, 0, kBorder).inside.empty());
    EXPECT_TRUE(findFillRegion(ring.data(), ring.size(), 3, 1, kBorder).inside.empty());
    EXPECT_TRUE(findFillRegion(ring.data(), 4, 1, 1, kBorder).inside.empty()) << "a block shorter than its size";
    const FillRegion centre = findFillRegion(ring.data(), ring.size(), 1, 1, kBorder);
    EXPECT_EQ(centre.inside.size(), 1u);
    EXPECT_EQ(centre.marks, (std::vector<uint8_t>{0, kAroundMark, 0, kAroundMark, kInsideMark, kAroundMark, 0, kAroundMark, 0}));
    EXPECT_EQ(centre.boxX, 0);
    EXPECT_EQ(centre.boxWidth, 3);
}

// Each shipped machine picture, lamp colour after lamp colour as the hall
// paints them, on a background of every colour: in a slot's place, with its
// lamp touching each edge of the page, and with the lamp cut by an edge.
TEST_F(FillRegionTest, ShippedLampsPaintAsTheFloodFillEverywhere) {
    loadShippedPictures();
    const std::vector<std::vector<int>> sequences = {{15, 9}, {15, 7, 7, 15, 7}, {9, 7, 15, 9, 9}, {7, 9}};
    for (int kind = 0; kind < 5; ++kind) {
        const auto& picture = game.machineImage[kind];
        const FillRegion region = findFillRegion(picture.data(), picture.size(), kLampX, kLampY, kBorder);
        const Extent lamp = insideExtent(region);
        ASSERT_GT(lamp.left, 0) << "the lamp lies inside its picture";
        ASSERT_LT(lamp.right, picture[0] - 1);
        struct Place {
            const char* name;
            int x, y;
            int edgeX, edgeY;  // a pixel of the page's edge the lamp must paint, or -1
        };
        const Place places[] = {
            {"a slot", 32, 70, -1, -1},
            {"lamp on the left edge", -lamp.left, 100, 0, -1},
            {"lamp on the top edge", 200, -lamp.top, -1, 0},
            {"lamp on the right edge", kScreenWidth - 1 - lamp.right, 300, kScreenWidth - 1, -1},
            {"lamp on the bottom edge", 400, kScreenHeight - 1 - lamp.bottom, -1, kScreenHeight - 1},
            {"lamp cut by the left edge", -lamp.left - 2, 150, 0, -1},
            {"lamp cut by the bottom edge", 500, kScreenHeight - 1 - lamp.bottom + 2, -1, kScreenHeight - 1},
        };
        // Drawn over the lamp after its first colour (as a window or a
        // cursor could): a border-coloured line that cuts the lamp in two, a
        // box that opens its frame to the page, a dot of the border colour
        // in the lamp's top row and one of the next colour.
        struct Over {
            const char* name;
            int x0, y0, x1, y1, colour;  // a box relative to the picture, or none when colour < 0
        };
        const int midY = (lamp.top + lamp.bottom) / 2;
        const Over overs[] = {
            {"nothing over it", 0, 0, 0, 0, -1},
            {"a border line across it", lamp.left, midY, lamp.right, midY, kBorder},
            {"its frame opened", lamp.left - 3, midY, lamp.left + 2, midY + 1, 0},
            {"a border dot", (lamp.left + lamp.right) / 2, lamp.top, (lamp.left + lamp.right) / 2, lamp.top, kBorder},
            {"a dot of the next colour", lamp.left + 3, midY, lamp.left + 3, midY, 9},
        };
        for (const Place& place : places) {
            for (const std::vector<int>& colours : sequences) {
              for (const Over& over : overs) {
                SCOPED_TRACE("machineImage " + std::to_string(kind) + ", " + place.name + ", first colour " +
                             std::to_string(colours[0]) + ", " + over.name);
                patternPages();
                putOnBoth(place.x, place.y, picture.data(), picture.size());
                for (size_t k = 0; k < colours.size(); ++k) {
                    fillBoth(region, place.x, place.y, colours[k]);
                    ASSERT_EQ(difference(), "") << "after colour " << colours[k];
                    for (int page = 0; page < 2 && k == 0 && over.colour >= 0; ++page) {
                        setDrawPage(page);
                        fillBox(place.x + over.x0, place.y + over.y0, place.x + over.x1, place.y + over.y1, over.colour);
                    }
                }
                if (over.colour >= 0) continue;
                if (place.edgeX >= 0) {
                    bool reached = false;
                    for (int y = 0; y < kScreenHeight; ++y) reached = reached || readPoint(1, place.edgeX, y) == colours.back();
                    EXPECT_TRUE(reached) << "the lamp reaches column " << place.edgeX;
                }
                if (place.edgeY >= 0) {
                    bool reached = false;
                    for (int x = 0; x < kScreenWidth; ++x) reached = reached || readPoint(1, x, place.edgeY) == colours.back();
                    EXPECT_TRUE(reached) << "the lamp reaches row " << place.edgeY;
                }
              }
            }
        }
    }
}

// Random small pictures with open and closed regions on random pages, filled
// again and again in random colours, with points, lines and boxes drawn over
// them in between (what a window or a cursor would do): after every step the
// region's page is the flood fill's.
TEST_F(FillRegionTest, RandomPicturesPagesAndOverdrawing) {
    std::mt19937 random(2024);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 150; ++round) {
        const int width = 2 + below(round % 4 == 0 ? 60 : 24), height = 2 + below(16);
        const int wallPercent = below(60);
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
        for (uint8_t& p : pixels) p = below(100) < wallPercent ? kBorder : static_cast<uint8_t>(below(16));
        // Often a closed frame, as the lamps have.
        if (round % 2 == 0)
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (x == 0 || y == 0 || x == width - 1 || y == height - 1) pixels[y * width + x] = kBorder;
        const int px = width > 2 ? 1 + below(width - 2) : 0, py = height > 2 ? 1 + below(height - 2) : 0;
        pixels[py * width + px] = static_cast<uint8_t>(below(16) == 8 ? 0 : below(16) == 8 ? 1 : 5);
        const std::vector<int16_t> block = makeImageBlock(width, height, pixels);
        const FillRegion region = findFillRegion(block.data(), block.size(), px, py, kBorder);
        // Anywhere, mostly across an edge of the page.
        int x = below(kScreenWidth - width), y = below(kScreenHeight - height);
        if (round % 3 != 0) x = below(2) == 0 ? below(width) - width + 1 : kScreenWidth - 1 - below(width);
        if (round % 3 != 1) y = below(2) == 0 ? below(height) - height + 1 : kScreenHeight - 1 - below(height);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(width) + "x" + std::to_string(height) +
                     " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        const uint8_t background = static_cast<uint8_t>(below(3) == 0 ? kBorder : below(16));
        for (int page = 0; page < 2; ++page) std::fill_n(&screen.pages[page][0][0], kScreenWidth * kScreenHeight, background);
        putOnBoth(x, y, block.data(), block.size());
        for (int step = 0; step < 8; ++step) {
            const int what = below(4);
            const int colour = below(3) == 0 ? kBorder : below(16);
            const int ax = x + below(width + 2) - 1, ay = y + below(height + 2) - 1;
            const int bx = ax + below(9) - 4, by = ay + below(9) - 4;
            for (int page = 0; page < 2 && what != 0; ++page) {
                setDrawPage(page);
                if (what == 1) drawPoint(ax, ay, colour);
                if (what == 2) drawLine(ax, ay, bx, by, colour);
                if (what == 3) fillBox(ax, ay, bx, by, colour);
            }
            fillBoth(region, x, y, below(4) == 0 ? kBorder : colour);
            ASSERT_EQ(difference(), "") << "step " << step;
        }
    }
}
