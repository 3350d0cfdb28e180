// SPDX-License-Identifier: MIT
#include "platform/sdl/picture_scale.h"

#include <algorithm>

#include "platform/host.h"

namespace {

// Output row oy of an image smaller than 640 across: each output pixel is
// the average of the image pixels it covers (at least one), so that thin
// lines and text fade instead of vanishing.
void shrinkRow(const uint32_t* image, int rows, const PictureRect& dest, int oy, uint32_t* out) {
    const int top = std::min(rows - 1, oy * rows / dest.h);
    const int bottom = std::clamp((oy + 1) * rows / dest.h, top + 1, rows);
    for (int ox = 0; ox < dest.w; ++ox) {
        const int left = std::min(kFrameWidth - 1, ox * kFrameWidth / dest.w);
        const int right = std::clamp((ox + 1) * kFrameWidth / dest.w, left + 1, kFrameWidth);
        uint32_t r = 0, g = 0, b = 0;
        for (int y = top; y < bottom; ++y) {
            const uint32_t* p = &image[static_cast<size_t>(y) * kFrameWidth];
            for (int x = left; x < right; ++x) {
                r += (p[x] >> 16) & 0xFF;
                g += (p[x] >> 8) & 0xFF;
                b += p[x] & 0xFF;
            }
        }
        const uint32_t n = static_cast<uint32_t>((bottom - top) * (right - left));
        out[ox] = (r + n / 2) / n << 16 | (g + n / 2) / n << 8 | (b + n / 2) / n;
    }
}

// Output row oy of an image at least 640 wide and height rows high, from
// the image's rows of 640 pixels, each pixel repeated scale times; an output
// row straddling two image rows blends them by their share.
void wholeRow(const uint32_t* image, int rows, int oy, int height, int scale, uint32_t* out) {
    long long top = static_cast<long long>(oy) * rows, bottom = top + rows;  // in 1/height image rows
    int row = static_cast<int>(top / height);
    long long split = static_cast<long long>(row + 1) * height;
    const uint32_t* a = &image[static_cast<size_t>(row) * kFrameWidth];
    if (split >= bottom || row + 1 >= rows) {
        for (int x = 0; x < kFrameWidth; ++x)
            for (int k = 0; k < scale; ++k) *out++ = a[x];
        return;
    }
    const uint32_t* b = a + kFrameWidth;
    uint32_t wa = static_cast<uint32_t>((split - top) * 256 / rows), wb = 256 - wa;
    for (int x = 0; x < kFrameWidth; ++x) {
        uint32_t p = a[x], q = b[x];
        uint32_t rb = (((p & 0xFF00FF) * wa + (q & 0xFF00FF) * wb) >> 8) & 0xFF00FF;
        uint32_t g = (((p & 0x00FF00) * wa + (q & 0x00FF00) * wb) >> 8) & 0x00FF00;
        for (int k = 0; k < scale; ++k) *out++ = rb | g;
    }
}

// One output pixel of the sharp scaling along one axis: the two source
// pixels it lies between and the second one's weight (0 ... 256).
struct SharpTap {
    int first = 0, second = 0;
    uint32_t weight = 0;
};

// Output pixel o of size pixels from source pixels enlarged preScale times:
// the linear sample at its centre in the enlarged line.
SharpTap sharpTap(int source, int size, int preScale, int o) {
    const long long enlarged = static_cast<long long>(source) * preScale;
    // Centre in the enlarged line, in 1/(2 size) pixels: (o + 1/2) enlarged / size - 1/2.
    const long long at = (2LL * o + 1) * enlarged - size;
    SharpTap tap;
    if (at <= 0) return tap;
    const long long denominator = 2LL * size;
    const long long i0 = at / denominator;
    const long long i1 = std::min(i0 + 1, enlarged - 1);
    tap.first = static_cast<int>(i0 / preScale);
    tap.second = static_cast<int>(i1 / preScale);
    if (tap.second != tap.first)
        tap.weight = static_cast<uint32_t>(((at % denominator) * 256 + denominator / 2) / denominator);
    return tap;
}

uint32_t blend(uint32_t p, uint32_t q, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((p & 0xFF00FF) * keep + (q & 0xFF00FF) * weight + 0x800080) >> 8) & 0xFF00FF;
    const uint32_t g = (((p & 0x00FF00) * keep + (q & 0x00FF00) * weight + 0x008000) >> 8) & 0x00FF00;
    return rb | g;
}

void sharpRow(const uint32_t* image, int rows, const PictureRect& dest, int preScale, int oy, uint32_t* out) {
    // The taps across depend only on the width: kept for the last one asked.
    static std::vector<SharpTap> across;
    static int acrossWidth = -1, acrossScale = -1;
    if (acrossWidth != dest.w || acrossScale != preScale) {
        across.resize(static_cast<size_t>(dest.w));
        for (int ox = 0; ox < dest.w; ++ox)
            across[static_cast<size_t>(ox)] = sharpTap(kFrameWidth, dest.w, preScale, ox);
        acrossWidth = dest.w;
        acrossScale = preScale;
    }
    const SharpTap down = sharpTap(rows, dest.h, preScale, oy);
    const uint32_t* a = &image[static_cast<size_t>(down.first) * kFrameWidth];
    const uint32_t* b = &image[static_cast<size_t>(down.second) * kFrameWidth];
    for (int ox = 0; ox < dest.w; ++ox) {
        const SharpTap& t = across[static_cast<size_t>(ox)];
        uint32_t p = blend(a[t.first], a[t.second], t.weight);
        if (down.weight) p = blend(p, blend(b[t.first], b[t.second], t.weight), down.weight);
        out[ox] = p;
    }
}

// The largest block of width x (rows of the picture and bar) that fits,
// not whole-number: its width and height.
void fittedBlock(int windowWidth, int windowHeight, int blockRows, int& width, int& height) {
    if (static_cast<long long>(windowWidth) * blockRows <= static_cast<long long>(windowHeight) * kFrameWidth) {
        // The width decides; the height, rounded, cannot pass the window's.
        width = windowWidth;
        height = std::clamp(
            static_cast<int>((static_cast<long long>(windowWidth) * blockRows + kFrameWidth / 2) / kFrameWidth), 1,
            windowHeight);
    } else {
        height = windowHeight;
        width = std::clamp(
            static_cast<int>((static_cast<long long>(windowHeight) * kFrameWidth + blockRows / 2) / blockRows), 1,
            windowWidth);
    }
}

}  // namespace

PictureLayout pictureLayout(int windowWidth, int windowHeight, int pictureHeight, bool integerScale, bool bar) {
    PictureLayout layout;
    if (windowWidth <= 0 || windowHeight <= 0) return layout;
    const int barRows = bar ? kGuideBarHeight : 0;
    const int blockRows = pictureHeight + barRows;
    int width = 0, height = 0, barHeight = 0;
    if (integerScale && windowWidth >= kFrameWidth && windowHeight >= blockRows) {
        const int scale = std::min(windowWidth / kFrameWidth, windowHeight / blockRows);
        width = kFrameWidth * scale;
        height = blockRows * scale;
        barHeight = barRows * scale;
    } else {
        fittedBlock(windowWidth, windowHeight, blockRows, width, height);
        barHeight = static_cast<int>((static_cast<long long>(height) * barRows + blockRows / 2) / blockRows);
        if (height - barHeight < 1) barHeight = height - 1;
    }
    layout.picture = {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height - barHeight};
    if (barHeight > 0) layout.bar = {layout.picture.x, layout.picture.y + layout.picture.h, width, barHeight};
    if (width >= kFrameWidth && layout.picture.h >= kFrameHeight) {
        layout.sharp = !integerScale;
        // The next whole multiple at or above the size, across and down.
        layout.preScale =
            std::max((width + kFrameWidth - 1) / kFrameWidth, (layout.picture.h + kFrameHeight - 1) / kFrameHeight);
        if (integerScale) layout.preScale = width / kFrameWidth;
    }
    return layout;
}

WindowSize smallestWindow(int pictureHeight, bool bar) {
    return {kFrameWidth, pictureHeight + (bar ? kGuideBarHeight : 0)};
}

WindowSize windowWithinWorkArea(WindowSize wanted, WindowSize workArea, int pictureHeight, bool integerScale, bool bar) {
    const WindowSize smallest = smallestWindow(pictureHeight, bar);
    const WindowSize size = {std::max(wanted.w, smallest.w), std::max(wanted.h, smallest.h)};
    if (workArea.w <= 0 || workArea.h <= 0 || (size.w <= workArea.w && size.h <= workArea.h)) return size;
    const PictureLayout fit = pictureLayout(std::min(size.w, workArea.w), std::min(size.h, workArea.h), pictureHeight,
                                            integerScale, bar);
    return {std::max(fit.picture.w, std::min(smallest.w, workArea.w)),
            std::max(fit.picture.h + fit.bar.h, std::min(smallest.h, workArea.h))};
}

WindowSize windowAfterLayoutChange(const PictureLayout& shown, WindowSize workArea, int pictureHeight,
                                   bool integerScale, bool bar) {
    const int blockRows = pictureHeight + (bar ? kGuideBarHeight : 0);
    WindowSize wanted;
    if (integerScale) {
        const int scale = std::max(1, shown.picture.w / kFrameWidth);
        wanted = {kFrameWidth * scale, blockRows * scale};
    } else {
        wanted.h = shown.picture.h + shown.bar.h;
        wanted.w = static_cast<int>((static_cast<long long>(wanted.h) * kFrameWidth + blockRows / 2) / blockRows);
    }
    return windowWithinWorkArea(wanted, workArea, pictureHeight, integerScale, bar);
}

PictureRect pictureRect(int windowWidth, int windowHeight, int pictureHeight) {
    return pictureLayout(windowWidth, windowHeight, pictureHeight, true, false).picture;
}

void layoutRow(const uint32_t* image, int rows, const PictureRect& dest, const PictureLayout& layout, int oy,
               uint32_t* out) {
    if (dest.w < kFrameWidth)
        shrinkRow(image, rows, dest, oy, out);
    else if (layout.sharp)
        sharpRow(image, rows, dest, layout.preScale, oy, out);
    else
        wholeRow(image, rows, oy, dest.h, dest.w / kFrameWidth, out);
}

void layoutRowSources(int rows, const PictureRect& dest, const PictureLayout& layout, int oy, int& first, int& last) {
    if (dest.w >= kFrameWidth && layout.sharp) {
        const SharpTap down = sharpTap(rows, dest.h, layout.preScale, oy);
        first = down.first;
        last = down.second;
        return;
    }
    first = std::min(rows - 1, static_cast<int>(static_cast<long long>(oy) * rows / dest.h));
    last = std::clamp(static_cast<int>((static_cast<long long>(oy + 1) * rows + dest.h - 1) / dest.h) - 1, first,
                      rows - 1);
}

void scaleRow(const std::vector<uint32_t>& frame, int oy, int height, int scale, uint32_t* out) {
    wholeRow(frame.data(), kFrameHeight, oy, height, scale, out);
}

void pictureRow(const std::vector<uint32_t>& frame, const PictureRect& dest, int oy, uint32_t* out) {
    PictureLayout whole;
    layoutRow(frame.data(), kFrameHeight, dest, whole, oy, out);
}
