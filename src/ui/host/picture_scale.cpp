/*
 * Fits the picture into a window and produces it one output row at a time. pictureRect chooses the
 * centred rectangle: a whole multiple of the frame's width when the window has room, otherwise the
 * largest size that keeps the proportions. pictureRow then takes that rectangle and picks the
 * method by its width, repeating pixels sideways and blending rows when enlarging, or averaging
 * blocks when shrinking. Rows do not depend on each other, so they can be asked for in any order.
 */
#include "ui/host/picture_scale.h"

#include <algorithm>

#include "ui/host/host.h"

namespace {

// Output row oy of a picture smaller than 640 across: each output pixel is
// the average of the frame pixels it covers (at least one), so that thin
// lines and text fade instead of vanishing.
void shrinkRow(const std::vector<uint32_t>& frame, const PictureRect& dest, int oy, uint32_t* out) {
    const int top = std::min(kFrameHeight - 1, oy * kFrameHeight / dest.h);
    // The lower bound of top + 1 keeps at least one frame row in the block, so n below is never 0.
    // At half height, output row 10 averages frame rows 20 and 21.
    const int bottom = std::clamp((oy + 1) * kFrameHeight / dest.h, top + 1, kFrameHeight);
    for (int ox = 0; ox < dest.w; ++ox) {
        const int left = std::min(kFrameWidth - 1, ox * kFrameWidth / dest.w);
        const int right = std::clamp((ox + 1) * kFrameWidth / dest.w, left + 1, kFrameWidth);
        uint32_t r = 0, g = 0, b = 0;
        for (int y = top; y < bottom; ++y) {
            const uint32_t* p = &frame[static_cast<size_t>(y) * kFrameWidth];
            for (int x = left; x < right; ++x) {
                r += (p[x] >> 16) & 0xFF;
                g += (p[x] >> 8) & 0xFF;
                b += p[x] & 0xFF;
            }
        }
        const uint32_t n = static_cast<uint32_t>((bottom - top) * (right - left));
        // Adding n / 2 before dividing rounds to the nearest value: a sum of 7 over 4 pixels gives
        // 2, not 1.
        out[ox] = (r + n / 2) / n << 16 | (g + n / 2) / n << 8 | (b + n / 2) / n;
    }
}

}  // namespace

PictureRect pictureRect(int windowWidth, int windowHeight, int pictureHeight) {
    PictureRect r;
    if (windowWidth <= 0 || windowHeight <= 0) return r;
    if (windowWidth >= kFrameWidth && windowHeight >= pictureHeight) {
        // The tighter direction sets the scale: a 1300 x 900 window and a picture 400 high give 2
        // both ways, so 1280 x 800.
        const int scale = std::min(windowWidth / kFrameWidth, windowHeight / pictureHeight);
        r.w = kFrameWidth * scale;
        r.h = pictureHeight * scale;
    } else if (static_cast<long long>(windowWidth) * pictureHeight <= static_cast<long long>(windowHeight) * kFrameWidth) {
        // The width decides; the height, rounded, cannot pass the window's.
        r.w = windowWidth;
        // A 320 x 300 window with a picture 400 high gives 320 x 200, placed 50 rows down. The
        // products are taken in long long so that large windows do not overflow.
        r.h = std::max(1, static_cast<int>((static_cast<long long>(windowWidth) * pictureHeight + kFrameWidth / 2) / kFrameWidth));
    } else {
        r.h = windowHeight;
        r.w = std::max(1, static_cast<int>((static_cast<long long>(windowHeight) * kFrameWidth + pictureHeight / 2) / pictureHeight));
    }
    r.x = (windowWidth - r.w) / 2;
    r.y = (windowHeight - r.h) / 2;
    return r;
}

void scaleRow(const std::vector<uint32_t>& frame, int oy, int height, int scale, uint32_t* out) {
    // In these units an output row is 400 long and a frame row is height long, which keeps the
    // arithmetic whole. With height at least 400, an output row touches two frame rows at most.
    long long top = static_cast<long long>(oy) * 400, bottom = top + 400;  // in 1/height frame rows
    int row = static_cast<int>(top / height);
    long long split = static_cast<long long>(row + 1) * height;
    const uint32_t* a = &frame[static_cast<size_t>(row) * 640];
    // The output row lies inside one frame row, or there is no next row to blend with.
    if (split >= bottom || row + 1 >= 400) {
        for (int x = 0; x < 640; ++x)
            for (int k = 0; k < scale; ++k) *out++ = a[x];
        return;
    }
    const uint32_t* b = a + 640;
    // The weights are the shares of the two rows and add up to 256. With height 480, output row 4
    // runs from 1600 to 2000 and splits at 1920, so wa is 204 and wb 52.
    uint32_t wa = static_cast<uint32_t>((split - top) * 256 / 400), wb = 256 - wa;
    for (int x = 0; x < 640; ++x) {
        uint32_t p = a[x], q = b[x];
        // Red and blue are blended in one multiplication: the empty byte between them takes blue's
        // fraction, and weights adding up to 256 keep the sum within 32 bits.
        uint32_t rb = (((p & 0xFF00FF) * wa + (q & 0xFF00FF) * wb) >> 8) & 0xFF00FF;
        uint32_t g = (((p & 0x00FF00) * wa + (q & 0x00FF00) * wb) >> 8) & 0x00FF00;
        for (int k = 0; k < scale; ++k) *out++ = rb | g;
    }
}

// The out buffer needs room for dest.w pixels. pictureRect gives a width of kFrameWidth or more
// only as a whole multiple, so the division for the scale leaves no remainder.
void pictureRow(const std::vector<uint32_t>& frame, const PictureRect& dest, int oy, uint32_t* out) {
    if (dest.w >= kFrameWidth)
        scaleRow(frame, oy, dest.h, dest.w / kFrameWidth, out);
    else
        shrinkRow(frame, dest, oy, out);
}
