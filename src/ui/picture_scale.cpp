/*
 * Places the picture in the window and builds its output rows, blending two frame rows where one
 * output row covers parts of both.
 */
#include "ui/picture_scale.h"

#include <algorithm>

PictureRect pictureRect(int windowWidth, int windowHeight, int pictureHeight) {
    // Never below 1: a window 600 wide gets a 640-wide picture with x = -20, cut off evenly at
    // both sides.
    int scale = std::max(1, std::min(windowWidth / 640, windowHeight / pictureHeight));
    PictureRect r;
    r.w = 640 * scale;
    r.h = pictureHeight * scale;
    r.x = (windowWidth - r.w) / 2;
    r.y = (windowHeight - r.h) / 2;
    return r;
}

void scaleRow(const std::vector<uint32_t>& frame, int oy, int height, int scale, uint32_t* out) {
    long long top = static_cast<long long>(oy) * 400, bottom = top + 400;  // in 1/height frame rows
    int row = static_cast<int>(top / height);
    long long split = static_cast<long long>(row + 1) * height;
    const uint32_t* a = &frame[static_cast<size_t>(row) * 640];
    // The output row lies within one frame row, or no row follows: plain copy.
    if (split >= bottom || row + 1 >= 400) {
        for (int x = 0; x < 640; ++x)
            for (int k = 0; k < scale; ++k) *out++ = a[x];
        return;
    }
    const uint32_t* b = a + 640;
    // Weights out of 256. Height 480, oy 1: top 400, split 480, so wa = 80 * 256 / 400 = 51 and wb
    // = 205.
    uint32_t wa = static_cast<uint32_t>((split - top) * 256 / 400), wb = 256 - wa;
    for (int x = 0; x < 640; ++x) {
        uint32_t p = a[x], q = b[x];
        // Red and blue share one multiplication; as the weights add up to 256, neither spills into
        // the other. The top byte comes out 0.
        uint32_t rb = (((p & 0xFF00FF) * wa + (q & 0xFF00FF) * wb) >> 8) & 0xFF00FF;
        uint32_t g = (((p & 0x00FF00) * wa + (q & 0x00FF00) * wb) >> 8) & 0x00FF00;
        for (int k = 0; k < scale; ++k) *out++ = rb | g;
    }
}
