// The picture's place and scaling in a window of any size: pure arithmetic
// on the composed 640 x 400 frame, kept apart from the window backend.
#pragma once

#include <cstdint>
#include <vector>

// A rectangle of the window, in its pixels.
struct PictureRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The picture's place in a window: the largest whole multiple of its size
// that fits, centred, the rest black. pictureHeight is 400, or 480 with the
// 4:3 stretch (rows spread over it).
PictureRect pictureRect(int windowWidth, int windowHeight, int pictureHeight);

// Output row oy of a picture height rows high, from the 640-pixel rows of
// the frame, each pixel repeated scale times. Where an output row straddles
// two frame rows (the 4:3 stretch) it blends them by their share, so the
// picture stays even without losing sharpness across.
void scaleRow(const std::vector<uint32_t>& frame, int oy, int height, int scale, uint32_t* out);
