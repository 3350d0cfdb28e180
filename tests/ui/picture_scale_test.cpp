/*
 * Checks how the game picture is placed in a window and scaled one output row at a time.
 * kSizeCases holds window sizes with the rectangle expected for each, and two tests walk it: one
 * compares the rectangles, the other passes them to pictureRow and examines the pixels written.
 * The last test works through a halving by hand. testFrame supplies a source picture whose colours
 * can be predicted at any scale.
 */
#include "ui/host/picture_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SizeCase {
    int width, height, pictureHeight;
    PictureRect expected;
};

// Above 640 pixels wide the cases expect whole factors: 1920x1080 at height 480 takes factor 2,
// giving 1280x960. Smaller windows take the nearest fit: 640x400 at height 480 gives 400 * 640 /
// 480 = 533 wide. A side never drops to zero unless the window is empty.
const SizeCase kSizeCases[] = {
    {1, 1, 400, {0, 0, 1, 1}},
    {500, 300, 400, {10, 0, 480, 300}},
    {639, 399, 400, {0, 0, 638, 399}},
    {640, 400, 400, {0, 0, 640, 400}},
    {1366, 768, 400, {363, 184, 640, 400}},
    {1366, 768, 480, {363, 144, 640, 480}},
    {1280, 800, 400, {0, 0, 1280, 800}},
    {1920, 1080, 480, {320, 60, 1280, 960}},
    {640, 400, 480, {53, 0, 533, 400}},
    {600, 470, 480, {0, 10, 600, 450}},
    {1, 1000, 400, {0, 499, 1, 1}},
    {10000, 1, 400, {4999, 0, 2, 1}},
    {0, 0, 400, {0, 0, 0, 0}},
};

std::string describe(const PictureRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

TEST(PictureScale, PictureFitsEveryWindowKeepingItsShape) {
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " picture height " +
                     std::to_string(c.pictureHeight));
        const PictureRect r = pictureRect(c.width, c.height, c.pictureHeight);
        EXPECT_EQ(describe(r), describe(c.expected));
        // Inside the window, centred.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= c.width && r.y + r.h <= c.height);
        // Integer division puts an odd spare pixel on the right or bottom: 640 - 533 = 107 leaves
        // 53 on the left and 54 on the right.
        EXPECT_EQ(r.x, (c.width - r.w) / 2);
        EXPECT_EQ(r.y, (c.height - r.h) / 2);
    }
}

// A frame whose left half is white and right half black, with a grey
// checkerboard of single pixels in the bottom half of the black side.
std::vector<uint32_t> testFrame() {
    std::vector<uint32_t> frame(640 * 400, 0);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x) {
            if (x < 320)
                frame[y * 640 + x] = 0xFFFFFF;
            else if (y >= 200 && (x + y) % 2 == 0)
                frame[y * 640 + x] = 0xFFFFFF;
        }
    return frame;
}

TEST(PictureScale, EveryRowFillsExactlyThePictureWidth) {
    const std::vector<uint32_t> frame = testFrame();
    constexpr uint32_t kGuard = 0x12345678;
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const PictureRect r = pictureRect(c.width, c.height, c.pictureHeight);
        // The row starts full of guard values, with eight extra at the end. A write past r.w
        // changes one of those eight, and a pixel left unwritten keeps the guard's non-zero top
        // byte, which the check on the top eight bits catches.
        std::vector<uint32_t> row(static_cast<size_t>(r.w) + 8, kGuard);
        for (int oy = 0; oy < r.h; ++oy) {
            pictureRow(frame, r, oy, row.data());
            for (size_t k = static_cast<size_t>(r.w); k < row.size(); ++k) ASSERT_EQ(row[k], kGuard) << "row " << oy;
            for (int ox = 0; ox < r.w; ++ox) ASSERT_EQ(row[static_cast<size_t>(ox)] >> 24, 0u) << "row " << oy;
            // The left quarter is white and the top right quarter black at every size.
            if (r.w >= 4) {
                EXPECT_EQ(row[0], 0xFFFFFFu) << "row " << oy;
                // Only the top half is sure to be black on the right. The checkerboard starts
                // halfway down.
                if (oy < r.h / 2) {
                    EXPECT_EQ(row[static_cast<size_t>(r.w) - 1], 0u) << "row " << oy;
                }
            }
        }
    }
}

TEST(PictureScale, ShrinkingAveragesThePixelsItJoins) {
    const std::vector<uint32_t> frame = testFrame();
    // At half size each output pixel joins a 2x2 block. Row 150, column 250 covers source rows 300
    // and 301, columns 500 and 501, inside the checkerboard, and the mean of 127.5 is expected as
    // 0x80. Row 50 reads rows 100 and 101, which are still black there.
    const PictureRect half = pictureRect(320, 200, 400);
    ASSERT_EQ(describe(half), describe({0, 0, 320, 200}));
    std::vector<uint32_t> row(320);
    pictureRow(frame, half, 150, row.data());
    EXPECT_EQ(row[100], 0xFFFFFFu);
    EXPECT_EQ(row[250], 0x808080u);  // two white and two black pixels
    pictureRow(frame, half, 50, row.data());
    EXPECT_EQ(row[250], 0u);
}

}  // namespace
