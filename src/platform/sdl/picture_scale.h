// SPDX-License-Identifier: MIT
// The picture's place and scaling in a window of any size: pure arithmetic
// on the composed 640 x 400 frame, kept apart from the window backend.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host.h"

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

// The window's layout: the picture and, below it, the guide bar of
// kGuideBarHeight rows of 640 pixels, as one block centred in the window,
// inside it always, scaled alike.
struct PictureLayout {
    PictureRect picture;
    PictureRect bar;   // empty when the bar is off
    int preScale = 1;  // the whole-number enlargement before smoothing down (1 when shrunk)
    bool sharp = false;
};

// Whole-number scaling (integerScale) as pictureRect does, for the picture
// and the bar together; otherwise the largest size that fits, drawn sharp:
// enlarged to the next whole multiple by repeating pixels, then smoothed
// down to the size, so edges stay crisp at any size. Smaller than the
// picture, both modes shrink by averaging.
PictureLayout pictureLayout(int windowWidth, int windowHeight, int pictureHeight, bool integerScale, bool bar);

// The smallest window: the picture 1:1 and, with bar, the guide bar below.
WindowSize smallestWindow(int pictureHeight, bool bar);

// A window of the wanted size within the work area (the largest inside the
// screen leaves a window: its usable bounds less the window's frame). The
// wanted size when it fits; else the picture and bar as large as they fit
// in both, the window snug around them, so nothing lies off the screen. At
// least the smallest window, unless the work area is smaller still; an
// empty (unknown) work area keeps the wanted size.
WindowSize windowWithinWorkArea(WindowSize wanted, WindowSize workArea, int pictureHeight, bool integerScale, bool bar);

// The window after the guide bar or the 4:3 stretch was switched, from the
// layout shown before (pictureHeight and bar: the new ones), snug around the
// new picture and bar. Sharp scaling keeps the height of picture and bar
// together, so the picture takes the bar's room when the bar goes and gives
// it back when it comes; whole-number scaling keeps the multiple. Within the
// work area as above.
WindowSize windowAfterLayoutChange(const PictureLayout& shown, WindowSize workArea, int pictureHeight,
                                   bool integerScale, bool bar);

// Output row oy (0 ... dest.h - 1) of an image 640 pixels wide and rows high
// drawn at dest with the layout's scaling: dest.w pixels into out.
void layoutRow(const uint32_t* image, int rows, const PictureRect& dest, const PictureLayout& layout, int oy,
               uint32_t* out);

// The source rows (first, last) that output row oy of an image of rows rows
// at dest may draw on in the layout's scaling.
void layoutRowSources(int rows, const PictureRect& dest, const PictureLayout& layout, int oy, int& first, int& last);

// Output row oy (0 ... dest.h - 1) of the picture at dest: dest.w pixels
// into out.
void pictureRow(const std::vector<uint32_t>& frame, const PictureRect& dest, int oy, uint32_t* out);
