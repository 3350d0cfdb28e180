// SPDX-License-Identifier: MIT
#include "platform/sdl/picture_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct SizeCase {
    int width, height, pictureHeight;
    PictureRect expected;
};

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
        std::vector<uint32_t> row(static_cast<size_t>(r.w) + 8, kGuard);
        for (int oy = 0; oy < r.h; ++oy) {
            pictureRow(frame, r, oy, row.data());
            for (size_t k = static_cast<size_t>(r.w); k < row.size(); ++k) ASSERT_EQ(row[k], kGuard) << "row " << oy;
            for (int ox = 0; ox < r.w; ++ox) ASSERT_EQ(row[static_cast<size_t>(ox)] >> 24, 0u) << "row " << oy;
            // The left quarter is white and the top right quarter black at every size.
            if (r.w >= 4) {
                EXPECT_EQ(row[0], 0xFFFFFFu) << "row " << oy;
                if (oy < r.h / 2) {
                    EXPECT_EQ(row[static_cast<size_t>(r.w) - 1], 0u) << "row " << oy;
                }
            }
        }
    }
}

TEST(PictureScale, ShrinkingAveragesThePixelsItJoins) {
    const std::vector<uint32_t> frame = testFrame();
    const PictureRect half = pictureRect(320, 200, 400);
    ASSERT_EQ(describe(half), describe({0, 0, 320, 200}));
    std::vector<uint32_t> row(320);
    pictureRow(frame, half, 150, row.data());
    EXPECT_EQ(row[100], 0xFFFFFFu);
    EXPECT_EQ(row[250], 0x808080u);  // two white and two black pixels
    pictureRow(frame, half, 50, row.data());
    EXPECT_EQ(row[250], 0u);
}

// The window's layout, picture and guide bar, for window sizes from the
// smallest to a 4K screen, in both scaling modes.
struct LayoutCase {
    int width, height, pictureHeight;
    bool integer, bar;
    PictureRect picture, guide;
    int preScale;
};

const LayoutCase kLayoutCases[] = {
    {1, 1, 400, false, true, {0, 0, 1, 1}, {0, 0, 0, 0}, 1},
    {1, 1, 400, true, true, {0, 0, 1, 1}, {0, 0, 0, 0}, 1},
    {320, 216, 400, false, true, {0, 0, 320, 200}, {0, 200, 320, 16}, 1},
    {640, 432, 400, false, true, {0, 0, 640, 400}, {0, 400, 640, 32}, 1},
    {640, 432, 400, true, true, {0, 0, 640, 400}, {0, 400, 640, 32}, 1},
    {640, 432, 400, true, false, {0, 16, 640, 400}, {0, 0, 0, 0}, 1},
    // A 1366 x 768 laptop screen: 1.92 times without the bar, the largest
    // size that leaves room for it with it.
    {1366, 768, 400, false, false, {68, 0, 1229, 768}, {0, 0, 0, 0}, 2},
    {1366, 768, 400, false, true, {114, 0, 1138, 711}, {114, 711, 1138, 57}, 2},
    {1366, 768, 400, true, false, {363, 184, 640, 400}, {0, 0, 0, 0}, 1},
    {1366, 768, 400, true, true, {363, 168, 640, 400}, {363, 568, 640, 32}, 1},
    {1366, 768, 480, false, true, {203, 0, 960, 720}, {203, 720, 960, 48}, 2},
    {1280, 800, 400, false, false, {0, 0, 1280, 800}, {0, 0, 0, 0}, 2},
    {1280, 800, 400, true, true, {320, 184, 640, 400}, {320, 584, 640, 32}, 1},
    {1920, 1080, 400, false, true, {160, 0, 1600, 1000}, {160, 1000, 1600, 80}, 3},
    {1920, 1080, 400, true, true, {320, 108, 1280, 800}, {320, 908, 1280, 64}, 2},
    {3840, 2160, 400, false, false, {192, 0, 3456, 2160}, {0, 0, 0, 0}, 6},
    {3840, 2160, 400, true, false, {320, 80, 3200, 2000}, {0, 0, 0, 0}, 5},
    {3840, 2160, 400, true, true, {320, 0, 3200, 2000}, {320, 2000, 3200, 160}, 5},
};

TEST(PictureScale, LayoutFitsPictureAndBarInEveryWindow) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " height " +
                     std::to_string(c.pictureHeight) + (c.integer ? " integer" : " sharp") + (c.bar ? " bar" : ""));
        const PictureLayout l = pictureLayout(c.width, c.height, c.pictureHeight, c.integer, c.bar);
        EXPECT_EQ(describe(l.picture), describe(c.picture));
        EXPECT_EQ(describe(l.bar), describe(c.guide));
        EXPECT_EQ(l.preScale, c.preScale);
        // Inside the window; the bar right below the picture, as wide, never over it.
        const PictureRect& p = l.picture;
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.w <= c.width && p.y + p.h + l.bar.h <= c.height);
        if (l.bar.h > 0) {
            EXPECT_EQ(l.bar.y, p.y + p.h);
            EXPECT_EQ(l.bar.x, p.x);
            EXPECT_EQ(l.bar.w, p.w);
        }
        // The shape kept within a pixel of rounding.
        EXPECT_NEAR(static_cast<double>(p.h) / p.w, static_cast<double>(c.pictureHeight) / 640, 1.5 / p.w);
        if (c.integer && p.w >= 640) {
            EXPECT_EQ(p.w % 640, 0);
        }
        // Sharp: enlarged to the whole multiple at or just above the size.
        if (!c.integer && p.w >= 640) {
            EXPECT_TRUE(l.sharp);
            EXPECT_GE(640 * l.preScale, p.w);
            EXPECT_GE(400 * l.preScale, p.h);
            EXPECT_TRUE(640 * (l.preScale - 1) < p.w || 400 * (l.preScale - 1) < p.h);
        }
    }
}

// Sharp scaling: at a whole multiple it repeats pixels exactly; between them
// an edge between two colours softens over at most one output pixel, where
// smooth scaling of the picture itself would blur it over two or more.
TEST(PictureScale, SharpScalingKeepsEdgesOnePixelSoft) {
    const std::vector<uint32_t> frame = testFrame();
    for (int height : {400, 768, 800, 1000, 1080, 2160}) {
        SCOPED_TRACE(height);
        const PictureLayout l = pictureLayout(height * 2, height, 400, false, false);
        std::vector<uint32_t> row(static_cast<size_t>(l.picture.w));
        // A row of the top half: white, then black from the middle.
        layoutRow(frame.data(), 400, l.picture, l, l.picture.h / 4, row.data());
        int soft = 0;
        for (uint32_t p : row) {
            EXPECT_EQ(p >> 24, 0u);
            if (p != 0xFFFFFF && p != 0) {
                ++soft;
                EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);  // a grey
            }
        }
        EXPECT_EQ(row.front(), 0xFFFFFFu);
        EXPECT_EQ(row.back(), 0u);
        EXPECT_LE(soft, 1);
        if (l.picture.w % 640 == 0) {
            EXPECT_EQ(soft, 0);
        }
        // A grey checkerboard row stays a pattern, not a flat grey.
        layoutRow(frame.data(), 400, l.picture, l, l.picture.h * 3 / 4, row.data());
        const auto dark =
            std::count_if(row.end() - l.picture.w / 4, row.end(), [](uint32_t p) { return (p & 0xFF) < 0x40; });
        EXPECT_GT(dark, l.picture.w / 16);
    }
}

// The rows an output row draws on are where the change of a source row shows.
TEST(PictureScale, RowSourcesCoverWhatEachRowDraws) {
    std::vector<uint32_t> frame(640 * 400, 0);
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.integer ? " integer" : " sharp"));
        const PictureLayout l = pictureLayout(c.width, c.height, c.pictureHeight, c.integer, c.bar);
        if (l.picture.h > 1200) continue;  // the large ones take long and add nothing
        std::vector<uint32_t> row(static_cast<size_t>(l.picture.w));
        // Light one source row: exactly the output rows naming it show it.
        for (int lit : {0, 137, 399}) {
            std::fill(frame.begin(), frame.end(), 0);
            std::fill(frame.begin() + lit * 640, frame.begin() + lit * 640 + 640, 0xFFFFFF);
            for (int oy = 0; oy < l.picture.h; ++oy) {
                int first = 0, last = 0;
                layoutRowSources(400, l.picture, l, oy, first, last);
                ASSERT_TRUE(0 <= first && first <= last && last < 400);
                layoutRow(frame.data(), 400, l.picture, l, oy, row.data());
                const bool shows = *std::max_element(row.begin(), row.end()) != 0;
                if (shows) {
                    EXPECT_TRUE(first <= lit && lit <= last) << "row " << oy;
                }
            }
        }
    }
}

std::string describe(WindowSize s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// A window is never larger than the screen's work area (the guide bar
// would lie off the screen), and never needlessly smaller: clamped, it is
// snug around the largest picture that fits.
TEST(PictureScale, WindowStaysWithinTheWorkArea) {
    const struct Case {
        const char* name;
        WindowSize wanted, area;
        int pictureHeight;
        bool integer, bar;
        WindowSize expected;
    } cases[] = {
        {"fits as it is", {1067, 720}, {1366, 720}, 400, false, true, {1067, 720}},
        {"a wide window that fits", {1366, 600}, {1366, 720}, 400, false, true, {1366, 600}},
        {"--scale=2 on a 1366 x 768 laptop", {1280, 864}, {1366, 720}, 400, false, true, {1067, 720}},
        {"--scale=2, whole multiples", {1280, 864}, {1366, 720}, 400, true, true, {640, 432}},
        {"the whole screen remembered", {1366, 768}, {1366, 745}, 400, false, true, {1104, 745}},
        {"the whole screen, no bar", {1366, 768}, {1366, 745}, 400, false, false, {1192, 745}},
        {"4:3 at twice the size", {1280, 1024}, {1366, 720}, 480, false, true, {900, 720}},
        {"4:3 on a large screen", {1280, 1024}, {1920, 1032}, 480, false, true, {1280, 1024}},
        {"too wide for the screen", {3000, 700}, {1366, 720}, 400, false, true, {1037, 700}},
        {"below the smallest window", {300, 200}, {1366, 720}, 400, false, true, {640, 432}},
        {"below the smallest, 4:3", {640, 432}, {1366, 720}, 480, false, true, {640, 512}},
        {"a screen smaller than the smallest window", {640, 432}, {600, 400}, 400, false, true, {600, 400}},
        {"the work area unknown", {5000, 3000}, {0, 0}, 400, false, true, {5000, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowSize size = windowWithinWorkArea(c.wanted, c.area, c.pictureHeight, c.integer, c.bar);
        EXPECT_EQ(describe(size), describe(c.expected));
        if (c.area.w <= 0) continue;
        EXPECT_LE(size.w, c.area.w);
        EXPECT_LE(size.h, c.area.h);
        // Clamped, the picture is as large as the wanted window cut to the
        // work area would show it.
        const PictureLayout cut = pictureLayout(std::min(c.wanted.w, c.area.w), std::min(c.wanted.h, c.area.h),
                                                c.pictureHeight, c.integer, c.bar);
        const PictureLayout shown = pictureLayout(size.w, size.h, c.pictureHeight, c.integer, c.bar);
        if (c.wanted.w >= 640 && c.wanted.h >= c.pictureHeight + (c.bar ? 32 : 0)) {
            EXPECT_EQ(shown.picture.w, cut.picture.w);
            EXPECT_EQ(shown.picture.h, cut.picture.h);
        }
    }
}

// F10 and F4 reshape the window around the new picture: with sharp
// scaling the picture takes the bar's room (and gives it back), and
// switching twice comes back to the window it started from.
TEST(PictureScale, SwitchingTheBarOrTheStretchReshapesTheWindow) {
    const struct Case {
        const char* name;
        WindowSize window;
        int pictureHeight;  // before
        bool bar;           // before
        int newPictureHeight;
        bool newBar;
        bool integer;
        WindowSize area;
        WindowSize expected;
        bool roundTrip;  // switching back gives the window of the start
    } cases[] = {
        {"the bar off in the laptop's window", {1067, 720}, 400, true, 400, false, false, {1366, 745}, {1152, 720}, true},
        {"the bar on again", {1152, 720}, 400, false, 400, true, false, {1366, 745}, {1067, 720}, true},
        {"the bar off, the screen too narrow for the height", {1280, 864}, 400, true, 400, false, false, {1300, 900},
         {1300, 813}, false},
        {"the bar off in a tall window: snug around the picture and its room", {800, 900}, 400, true, 400, false, false,
         {1366, 1000}, {864, 540}, false},
        {"the bar off, whole multiples", {1280, 864}, 400, true, 400, false, true, {1366, 1000}, {1280, 800}, true},
        {"the bar on, whole multiples", {640, 400}, 400, false, 400, true, true, {1366, 745}, {640, 432}, true},
        {"4:3 on", {1067, 720}, 400, true, 480, true, false, {1366, 745}, {900, 720}, true},
        {"4:3 off", {900, 720}, 480, true, 400, true, false, {1366, 745}, {1067, 720}, true},
        {"4:3 on, whole multiples, too tall for twice", {1280, 864}, 400, true, 480, true, true, {1366, 1000},
         {640, 512}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureLayout before = pictureLayout(c.window.w, c.window.h, c.pictureHeight, c.integer, c.bar);
        const WindowSize size = windowAfterLayoutChange(before, c.area, c.newPictureHeight, c.integer, c.newBar);
        EXPECT_EQ(describe(size), describe(c.expected));
        const PictureLayout after = pictureLayout(size.w, size.h, c.newPictureHeight, c.integer, c.newBar);
        // Snug: the picture and the bar fill the window within a pixel of rounding.
        EXPECT_LE(size.w - after.picture.w, 1);
        EXPECT_LE(size.h - after.picture.h - after.bar.h, 1);
        // Sharp, the picture takes the bar's room when the height allows it.
        if (!c.integer && c.bar && !c.newBar && c.newPictureHeight == c.pictureHeight && size.h == c.window.h) {
            EXPECT_EQ(after.picture.h, before.picture.h + before.bar.h);
        }
        if (c.roundTrip) {
            const WindowSize back = windowAfterLayoutChange(after, c.area, c.pictureHeight, c.integer, c.bar);
            EXPECT_EQ(describe(back), describe(c.window));
        }
    }
}

}  // namespace
