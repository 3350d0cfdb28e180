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
// that fits, centred, the rest black. In a window smaller than the picture
// (a tiling window manager ignores the minimum size) it is scaled down to
// fit, keeping its shape, at least 1 x 1. Inside the window always; empty
// only for an empty window. pictureHeight is 400, or 480 with the 4:3
// stretch (rows spread over it).
PictureRect pictureRect(int windowWidth, int windowHeight, int pictureHeight);

// Output row oy (0 ... dest.h - 1) of the picture at dest: dest.w pixels
// into out.
void pictureRow(const std::vector<uint32_t>& frame, const PictureRect& dest, int oy, uint32_t* out);

// Output row oy of a picture at least 640 wide and height rows high, from
// the 640-pixel rows of the frame, each pixel repeated scale times. Where an output row straddles
// two frame rows (the 4:3 stretch) it blends them by their share, so the
// picture stays even without losing sharpness across.
void scaleRow(const std::vector<uint32_t>& frame, int oy, int height, int scale, uint32_t* out);
