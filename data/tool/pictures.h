// SPDX-License-Identifier: MIT
// The hall pictures: text grids of palette indices (one hex digit a pixel),
// composed, checked and turned into the graphics blocks of NEBO31.INT.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    std::string name;  // file name without ".txt"
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // row-major palette indices
};

// Where the hall's lamp is painted inside a machine picture, and the colours
// of its region and of its border.
constexpr int kLampX = 13;
constexpr int kLampY = 14;
constexpr int kLampOffColour = 9;
constexpr int kOutlineColour = 8;

struct PictureSet {
    Picture stateMark;      // 8 x 5, the ball box beside a customer
    Picture cursorOff;      // 40 x 6
    Picture cursor;         // 40 x 6
    Picture islandEnd;      // 16 x 59
    Picture machine[5];     // 40 x 74: vacant, then customers of kind 1..4
};

// Reads data/pictures: box.txt, cursor_off.txt, cursor.txt, island_end.txt,
// machine0.txt and customer1..4.txt (overlays on machine0, "." keeps the
// machine's pixel). Checks sizes and that every machine's lamp region is
// closed by the outline colour and painted in the lamp-off colour.
PictureSet readPictures(const std::string& folder);

// The pixels reached by a flood fill from (x, y) bounded by the border
// colour, as a mask; reachedEdge tells whether the region touches the edge.
std::vector<bool> lampRegion(const Picture& picture, int x, int y, int border, bool& reachedEdge);
