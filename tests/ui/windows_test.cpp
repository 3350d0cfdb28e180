/*
 * Checks how windows are opened over a picture using two display pages. Opening a window copies
 * the shown page to the other one, draws the box there and shows it, so a single flip brings the
 * picture back. A second window copies over the page that held the picture, and after that no flip
 * can restore it. The fixture draws a patterned picture and keeps its pixels for comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "ui/screen.h"
#include "ui/windows.h"

namespace {

class OpenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetScreen();
        game.displayPage = 0;
        // A picture with a different colour almost everywhere, so that a
        // shifted or partial copy shows.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) drawPoint(x, y, (x / 3 + y / 5) % 8);
        // The pattern uses colours 0 to 7 only, so outline colour 8 and fill colour 9 cannot be
        // mistaken for it.
        picture = shownPicture();
    }

    static std::vector<uint8_t> shownPicture() {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) pixels.push_back(static_cast<uint8_t>(readPoint(screen.shownPage, x, y)));
        return pixels;
    }

    std::vector<uint8_t> picture;
};

}  // namespace

TEST_F(OpenWindow, DrawsTheBoxOnACopyOfTheShownPicture) {
    // The arguments after the colour are first row, first column, last row and last column,
    // counted from 1 in cells 8 wide and 16 high. Row 12 starts at y 176 and column 31 at x 240;
    // the box begins one pixel above and two to the left, at 175 and 238. It ends at 50 * 8 - 1 =
    // 399 and 14 * 16 = 224.
    openWindow(9, 12, 31, 14, 50);
    EXPECT_EQ(game.displayPage, 1);
    EXPECT_EQ(screen.shownPage, 1);
    EXPECT_EQ(screen.drawPage, 1);
    // The box covers x 238..399, y 175..224: colour-8 outline, fill inside.
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            bool inside = x >= 238 && x <= 399 && y >= 175 && y <= 224;
            bool edge = inside && (x == 238 || x == 399 || y == 175 || y == 224);
            int expected = edge ? 8 : inside ? 9 : picture[y * kScreenWidth + x];
            ASSERT_EQ(readPoint(1, x, y), expected) << "at " << x << "," << y;
            ASSERT_EQ(readPoint(0, x, y), picture[y * kScreenWidth + x]) << "page 0 changed at " << x << "," << y;
        }
    }
}

TEST_F(OpenWindow, FlipAfterOneWindowShowsThePictureAgain) {
    openWindow(9, 5, 3, 20, 60);
    flipPage();
    EXPECT_EQ(game.displayPage, 0);
    EXPECT_EQ(screen.shownPage, 0);
    EXPECT_EQ(screen.drawPage, 0);
    EXPECT_EQ(shownPicture(), picture);
}

TEST_F(OpenWindow, TwoWindowsAndTwoFlipsDoNotRestoreThePicture) {
    openWindow(9, 5, 3, 10, 20);   // first window: x 14..159, y 63..160
    openWindow(0, 12, 40, 20, 70); // second window: x 310..559, y 175..320
    flipPage();
    // The page under the second window still shows the first.
    EXPECT_EQ(readPoint(screen.shownPage, 100, 100), 9);
    // The picture has colour (133 + 50) % 8 = 7 here, so the second window's fill of 0 would show.
    EXPECT_EQ(readPoint(screen.shownPage, 400, 250), picture[250 * kScreenWidth + 400]);
    flipPage();
    EXPECT_EQ(game.displayPage, 0);
    // Page 0 held the picture until the second window was opened. It now holds both boxes, as the
    // next two checks show.
    EXPECT_NE(shownPicture(), picture);
    EXPECT_EQ(readPoint(screen.shownPage, 100, 100), 9);
    EXPECT_EQ(readPoint(screen.shownPage, 400, 250), 0);
}
