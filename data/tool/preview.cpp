// SPDX-License-Identifier: MIT
#include "preview.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "machine/screen.h"

namespace {

// Pixels are row-major, with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Width and
// height must be set before rgb is sized from them, as put relies on the two agreeing; it drops
// points outside the sheet.
struct Sheet {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    void put(int x, int y, uint32_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height) rgb[static_cast<size_t>(y) * width + x] = colour;
    }
};

// Page 0 of the screen model, enlarged, at (left, top) of the sheet.
void copyPage(Sheet& sheet, int left, int top, int scale, int x0, int y0, int x1, int y1) {
    // x1 and y1 are exclusive. Each page pixel becomes a square of scale x scale: with scale 4 and
    // left and top 0, page pixel (2,3) fills columns 8 to 11 and rows 12 to 15.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Colours are looked up at copy time, so the palette must still be the one meant for
            // this page when copyPage runs.
            uint32_t colour = paletteRgb(screen.pages[0][y][x]);
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    sheet.put(left + (x - x0) * scale + dx, top + (y - y0) * scale + dy, colour);
        }
}

// Goes through makeImageBlock, as appendBlock does for the program file, so the sheet shows the
// pictures from the same kind of block.
void put(const Picture& picture, int x, int y) {
    std::vector<int16_t> block = makeImageBlock(picture.width, picture.height, picture.pixels);
    putImage(x, y, block.data());
}

// Four island rows of a hall page: vacant machines with the cursor, the four
// customers with ball boxes, jackpot lamps, and 確変 lamps under a highlight.
void drawHallRows(const PictureSet& p) {
    for (int row = 0; row < 4; ++row) {
        int y = row * 80 + 70;
        for (int j = 0; j < 15; ++j) {
            int x = j * 40 + 32;
            // The first row is vacant except at j = 1, 5, 9 and 13, which get kinds 2, 3, 1 and 2.
            // The other rows run through kinds 1 to 4, shifted by one from row to row.
            int kind = row == 0 ? (j % 4 == 1 ? 1 + j % 3 : 0) : 1 + (j + row) % 4;
            put(p.machine[kind], x, y);
            if (row == 1 && j % 2 == 0) put(p.stateMark, x + 32, y + 66);
            // The fill stops at outline pixels already on the page, so the machine has to be drawn
            // before its lamp is lit.
            if (row == 2 && j % 3 == 0) floodFill(x + kLampX, y + kLampY, 15, kOutlineColour);
            if (row == 3 && j % 2 == 1) floodFill(x + kLampX, y + kLampY, 7, kOutlineColour);
            // The cursor is 6 lines high, so y - 6 puts it directly on top of the machine.
            if (row == 3) put(p.cursor, x, y - 6);
        }
        put(p.islandEnd, 16, y);
    }
    // Column 3 of the first row: x is 152, and 64 is that row's 70 less the cursor's 6 lines.
    put(p.cursor, 3 * 40 + 32, 64);
}

}  // namespace

// Draws every scene on the shared screen page and copies it to the sheet before the next scene
// clears it; the file is opened only once the sheet is finished. On false, error holds the path
// and the reason.
bool writePreview(const PictureSet& p, const std::string& pngPath, std::string& error) {
    const int scale = 4;
    const int backgrounds[] = {0x97A, 0x783, 0x254, 0x864};
    Sheet sheet;
    sheet.width = 640 * 2;
    // One strip of 80 lines at scale 4 and four pages of 400 lines at scale 2 give 320 + 3200 =
    // 3520 rows.
    sheet.height = 80 * scale + 4 * (400 * 2);
    sheet.rgb.assign(static_cast<size_t>(sheet.width) * sheet.height, 0x404040);

    // Every picture enlarged, side by side, on the title background.
    resetScreen();
    clearPage(0);
    const Picture* all[] = {&p.machine[0], &p.machine[1], &p.machine[2], &p.machine[3],
                            &p.machine[4], &p.islandEnd,  &p.cursor,     &p.cursorOff, &p.stateMark};
    int x = 2;
    for (const Picture* picture : all) {
        put(*picture, x, 2);
        x += picture->width + 2;
    }
    copyPage(sheet, 0, 0, scale, 0, 0, 320, 80);

    // Hall rows on each background, doubled.
    for (int b = 0; b < 4; ++b) {
        resetScreen();
        // Set after resetScreen and before copyPage, which turns palette indices into colours, so
        // each band gets its own background.
        setPalette(0, backgrounds[b]);
        clearPage(0);
        drawHallRows(p);
        // The bands start at rows 320, 1120, 1920 and 2720, and the last ends at the sheet's 3520.
        copyPage(sheet, 0, 80 * scale + b * 800, 2, 0, 0, 640, 400);
    }

    // Binary mode keeps the C library from translating line ends inside the PNG data.
    std::FILE* out = std::fopen(pngPath.c_str(), "wb");
    if (!out) {
        error = pngPath + ": cannot be created";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // No error handlers were given above, so libpng reports a failure by jumping back here. This
    // must stand before the writing calls it covers.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        error = pngPath + ": writing the PNG failed";
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, sheet.width, sheet.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(sheet.width) * 3);
    for (int y = 0; y < sheet.height; ++y) {
        for (int i = 0; i < sheet.width; ++i) {
            uint32_t c = sheet.rgb[static_cast<size_t>(y) * sheet.width + i];
            // An 8-bit RGB row wants red, green, blue in byte order. The casts keep just the low 8
            // bits of each shifted value.
            row[i * 3] = static_cast<png_byte>(c >> 16);
            row[i * 3 + 1] = static_cast<png_byte>(c >> 8);
            row[i * 3 + 2] = static_cast<png_byte>(c);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return true;
}
