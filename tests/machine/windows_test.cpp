// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../support/screen_test_support.h"
#include "game/program_reset.h"
#include "machine/screen.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "screens/pages.h"

namespace {

class OpenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        // A picture with a different colour almost everywhere, so that a
        // shifted or partial copy shows.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) drawPoint(x, y, (x / 3 + y / 5) % 8);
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
    EXPECT_EQ(readPoint(screen.shownPage, 400, 250), picture[250 * kScreenWidth + 400]);
    // A flip leaves both pages with the picture under the closed window, so
    // the second flip shows the first window still, and never the second.
    flipPage();
    EXPECT_EQ(game.displayPage, 0);
    EXPECT_NE(shownPicture(), picture);
    EXPECT_EQ(readPoint(screen.shownPage, 100, 100), 9);
    EXPECT_EQ(readPoint(screen.shownPage, 400, 250), picture[250 * kScreenWidth + 400]);
}

// After a flip the page the window stood on holds the picture under it: a
// picture drawn there in part later (the hall's cursor bar) shows no trace
// of the window.
TEST_F(OpenWindow, AFlipLeavesNoWindowOnTheHiddenPage) {
    openWindow(9, 5, 3, 10, 20);
    flipPage();
    for (int page = 0; page < 2; ++page)
        EXPECT_EQ(readPoint(page, 100, 100), picture[100 * kScreenWidth + 100]) << "page " << page;
}

namespace {

// A screen in the middle of something: a window open over a picture, text
// in a narrowed text window, a coloured print position.
class MessageWindow : public OpenWindow {
protected:
    void SetUp() override {
        test_support::resetForScreenTest();
        OpenWindow::SetUp();
        openWindow(9, 9, 31, 17, 50);
        setTextWindow(5, 25);
        printAt(10, 33, 4, "データの保存    ");
        printAt(24, 1, 0, std::string(80, 'x'));
        locate(13, 33);
        setTextColour(4);
        std::memcpy(&before, &screen, sizeof before);
        displayPageBefore = game.displayPage;
    }
    ScreenModel before;
    int displayPageBefore = 0;
};

}  // namespace

TEST_F(MessageWindow, ShowsTheMessageFramedAndWaitsForAKey) {
    // The reason is long enough to be wrapped; the wrap never cuts the
    // double-byte character that stands across the 64th byte.
    const std::string reason = std::string(63, 'a') + "ア" + "b";
    testing::internal::CaptureStderr();
    EXPECT_EQ(test_support::runKeys("", [&] { showMessageWindow("データを保存できませんでした\n" + reason); }), 3);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find(test_support::utf8(reason)), std::string::npos) << logged;
    EXPECT_FALSE(soundIdle()) << "a beep";

    // Three lines of at most 64 bytes, a blank line with the prompt: six
    // rows of a frame 68 columns wide, in the middle of the screen.
    const std::string rule = [] {
        std::string r;
        for (int k = 0; k < 32; ++k) r += "─";
        return r;
    }();
    EXPECT_EQ(test_support::bytesAt(10, 7, 68), "┌" + rule + "┐");
    EXPECT_EQ(test_support::textAt(11, 7, 68), test_support::utf8("│データを保存できませんでした" + std::string(36, ' ') + "│"));
    EXPECT_EQ(test_support::bytesAt(12, 7, 68), "│" + std::string(63, 'a') + " │");
    EXPECT_EQ(test_support::textAt(13, 7, 68), test_support::utf8("│アb" + std::string(61, ' ') + "│"));
    EXPECT_EQ(test_support::textAt(14, 9, 22), test_support::utf8("何かキーを押して下さい"));
    EXPECT_EQ(test_support::cellColour(14, 9), 4);
    EXPECT_EQ(test_support::cellColour(12, 9), 0);
    EXPECT_EQ(test_support::bytesAt(15, 7, 68), "└" + rule + "┘");
    EXPECT_EQ(readPoint(screen.shownPage, 8 * 7 - 10, 16 * 10 - 17), 8) << "the backdrop's outline";
    EXPECT_EQ(readPoint(screen.shownPage, 300, 200), 9) << "the backdrop";
}

TEST_F(MessageWindow, AKeyPutsTheScreenBackAsItWas) {
    EXPECT_EQ(test_support::runKeys("<Return>", [] { showMessageWindow("FILE: reason"); }), -1);
    EXPECT_EQ(game.displayPage, displayPageBefore);
    EXPECT_EQ(screen.shownPage, before.shownPage);
    EXPECT_EQ(screen.drawPage, before.drawPage);
    // Both pages: closing the window underneath must still bring back the
    // picture from before it.
    EXPECT_EQ(std::memcmp(screen.pages, before.pages, sizeof before.pages), 0);
    EXPECT_EQ(std::memcmp(screen.cells, before.cells, sizeof before.cells), 0);
    EXPECT_EQ(screen.printRow, 13);
    EXPECT_EQ(screen.printColumn, 33);
    EXPECT_EQ(screen.textColour, 4);
    EXPECT_EQ(screen.windowTop, 5);
    EXPECT_GT(screen.changeCount, before.changeCount);
    flipPage();
    EXPECT_EQ(shownPicture(), picture);
}
