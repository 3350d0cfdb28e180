// SPDX-License-Identifier: MIT
// Image blocks become the same pixels as the plain per-pixel reading of
// their four bit planes, for the shipped pictures and for any block at any
// position, clipped or not.
#include <gtest/gtest.h>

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

using Page = uint8_t[kScreenHeight][kScreenWidth];

// Each pixel on its own: bit (7 - col % 8) of byte col / 8 of each plane.
void referenceBlock(Page& page, int x, int y, const int16_t* block) {
    const int width = block[0], height = block[1];
    const int16_t* data = block + 2;
    auto byteAt = [&](size_t k) {
        uint16_t word = static_cast<uint16_t>(data[k / 2]);
        return static_cast<uint8_t>(k % 2 == 0 ? word >> 8 : word & 0xFF);
    };
    const size_t planeBytes = static_cast<size_t>(width + 7) / 8;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const int px = x + col, py = y + row;
            if (px < 0 || px >= kScreenWidth || py < 0 || py >= kScreenHeight) continue;
            uint8_t colour = 0;
            for (int plane = 0; plane < 4; ++plane) {
                uint8_t b = byteAt(static_cast<size_t>(row) * 4 * planeBytes + plane * planeBytes + col / 8);
                colour |= static_cast<uint8_t>(((b >> (7 - col % 8)) & 1) << plane);
            }
            page[py][px] = colour;
        }
    }
}

class ImageBlock : public testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        // A background the block must replace, not blend with.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) screen.pages[0][y][x] = static_cast<uint8_t>((x * 7 + y * 3) % 16);
        snapshot();
    }
    // The page as it is now, for the reference to draw on.
    void snapshot() { std::memcpy(expected, screen.pages[screen.drawPage], sizeof expected); }
    void TearDown() override { runSettings = RunSettings{}; }

    // Draws the block both ways and compares the whole page; and its decoded
    // image on the other page, which held the same before.
    void drawBoth(int x, int y, const int16_t* block, size_t words) {
        SCOPED_TRACE("block " + std::to_string(block[0]) + "x" + std::to_string(block[1]) + " at (" +
                     std::to_string(x) + ", " + std::to_string(y) + ")");
        const int page = screen.drawPage, other = 1 - page;
        copyPage(page, other);
        ASSERT_TRUE(putImage(x, y, block, words));
        referenceBlock(expected, x, y, block);
        setDrawPage(other);
        const DecodedImage image = decodeImage(block, words);
        const bool put = putDecodedImage(x, y, image);
        setDrawPage(page);
        ASSERT_TRUE(put);
        for (int p : {page, other}) {
            int differing = 0, firstX = -1, firstY = -1;
            for (int py = 0; py < kScreenHeight; ++py)
                for (int px = 0; px < kScreenWidth; ++px)
                    if (screen.pages[p][py][px] != expected[py][px] && differing++ == 0) firstX = px, firstY = py;
            EXPECT_EQ(differing, 0) << (p == page ? "block" : "decoded image") << ", first at (" << firstX << ", "
                                    << firstY << ")";
        }
    }

    Page expected;
};

TEST_F(ImageBlock, ShippedPicturesDrawAsTheirPlanesSayAnywhereOnAndAcrossThePage) {
    runSettings.dataFolder = std::string(NEBO_BINARY_DIR) + "/game/";
    loadDataFile();
    snapshot();  // as loading left it
    struct Picture {
        const char* name;
        const int16_t* block;
        size_t words;
    };
    std::vector<Picture> pictures = {{"state mark", game.stateMarkImage.data(), kStateMarkImageWords},
                                     {"cursor off", game.cursorOffImage.data(), kCursorImageWords},
                                     {"cursor", game.cursorImage.data(), kCursorImageWords},
                                     {"island", game.islandImage.data(), kIslandImageWords}};
    for (int k = 0; k < 5; ++k) pictures.push_back({"machine", game.machineImage[k].data(), kMachineImageWords});
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        const int w = p.block[0], h = p.block[1];
        // Where the hall puts them, on odd columns, and hanging over each edge.
        const int positions[][2] = {{32, 64},    {17, 3},     {-5, 10},     {10, -3},        {kScreenWidth - w + 3, 200},
                                    {300, kScreenHeight - 2}, {-w + 1, -h + 1}, {kScreenWidth - 1, kScreenHeight - 1},
                                    {-w, 0},     {kScreenWidth, 0}};
        for (const auto& at : positions) drawBoth(at[0], at[1], p.block, p.words);
    }
}

TEST_F(ImageBlock, RandomBlocksDrawAsTheirPlanesSayWhereverTheyLand) {
    std::mt19937 random(16);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int n = 0; n < 300; ++n) {
        // Mostly small blocks, some as wide or as tall as the page; the
        // words are raw, padding bits included.
        const int width = n % 10 == 0 ? between(600, kScreenWidth) : between(1, 80);
        const int height = n % 15 == 0 ? between(350, kScreenHeight) : between(1, 60);
        std::vector<int16_t> block(static_cast<size_t>(imageBlockWords(width, height)));
        block[0] = static_cast<int16_t>(width);
        block[1] = static_cast<int16_t>(height);
        for (size_t k = 2; k < block.size(); ++k) block[k] = static_cast<int16_t>(between(-32768, 32767));
        const int x = between(-width - 8, kScreenWidth + 8), y = between(-height - 8, kScreenHeight + 8);
        drawBoth(x, y, block.data(), block.size());
        if (HasFatalFailure() || HasFailure()) return;
    }
}

// A block putImage refuses decodes to nothing, which draws nothing.
TEST_F(ImageBlock, RefusedBlocksDecodeToNothing) {
    const std::vector<int16_t> good = makeImageBlock(8, 2, std::vector<uint8_t>(16, 5));
    std::vector<int16_t> wide = good;
    wide[0] = kScreenWidth + 1;
    const struct {
        const char* name;
        const int16_t* block;
        size_t words;
    } cases[] = {{"no block", nullptr, 0}, {"shorter than its size", good.data(), good.size() - 1},
                 {"wider than the page", wide.data(), wide.size()}, {"no size", good.data(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedImage image = decodeImage(c.block, c.words);
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_FALSE(putDecodedImage(0, 0, image));
        EXPECT_EQ(std::memcmp(expected, screen.pages[0], sizeof expected), 0) << "nothing drawn";
    }
    EXPECT_EQ(decodeImage(good.data(), good.size()).pixels, std::vector<uint8_t>(16, 5));
}

}  // namespace
