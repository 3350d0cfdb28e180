// SPDX-License-Identifier: MIT
// The screen model: an 80 x 25 Shift-JIS text grid over two 640 x 400 pages
// of 16-colour pixels. Every backend (window, headless) shows this model.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int kTextRows = 25;
constexpr int kTextColumns = 80;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 400;

// One text cell: a byte of Shift-JIS text and its colour code (0-7 colour,
// +8 reversed, +16 blinking). A double-byte character fills two cells: the
// lead byte in the left one, the trail byte in the right one.
struct TextCell {
    uint8_t byte = ' ';
    uint8_t colour = 7;
};

struct ScreenModel {
    TextCell cells[kTextRows][kTextColumns];
    int printRow = 1;      // 1-based print position
    int printColumn = 1;
    int textColour = 7;
    int windowTop = 1;     // text window rows, inclusive
    int windowBottom = kTextRows;
    bool cursorVisible = false;
    int cursorRow = 1, cursorColumn = 1;  // where the cursor is shown
    int cursorFirstLine = 0, cursorLastLine = 15;
    uint8_t pages[2][kScreenHeight][kScreenWidth] = {};  // 4-bit palette indices
    uint16_t palette[16] = {0x97A, 0x610, 0xF0F, 0x18E, 0x231, 0xA9F, 0x02E, 0xF40,
                            0x000, 0xFED, 0x7BC, 0xFF0, 0xFA5, 0xB00, 0x777, 0xF00};  // 0xRGB
    int drawPage = 0;
    int shownPage = 0;
    // Bumped on every change that can alter the picture, so that a backend
    // presents a frame only when something changed.
    uint64_t changeCount = 0;
};

extern ScreenModel screen;

// Program-start state: blank text, whole-screen window, pages cleared to
// colour 0, the default palette, page 0 drawn and shown.
void resetScreen();

// --- text ---
// The print position may stand on column 81 after the last column was
// filled: the next character then goes to the start of the next row.
void locate(int row, int column);
// Prints at the print position in the current colour. A double-byte
// character that would start on column 80 goes to the next row; a line end
// on the text window's bottom row scrolls the window's rows only. Printing
// half over a double-byte character blanks its other half.
void printText(std::string_view text, bool newline = false);
void setTextColour(int colour);  // 0-31
void setTextWindow(int top, int bottom);
void setTextWindow();  // whole screen
void clearTextWindow();
void clearTextScreen();  // all 25 rows, print position to 1,1
void printFrame(const std::vector<std::string>& lines, int topRow, int leftColumn);
// locate, then print (in the colour given, or the current one).
void printAt(int row, int column, int colour, std::string_view text);
void printAt(int row, int column, std::string_view text);
uint8_t readCell(int row, int column);           // byte at a cell
std::string readRow(int row);                    // the 80 bytes of a row
void showCursor(int firstLine, int lastLine);    // at the print position
void hideCursor();

// What each cell of a row holds, found by reading the row from column 1.
enum CellKind : uint8_t { cellSingle, cellLead, cellTrail };
void rowCellKinds(int row, CellKind kinds[kTextColumns]);

// --- graphics (drawing page) ---
uint32_t paletteRgb(int entry);  // 0xRRGGBB, each 4-bit component c as c * 17
void setPalette(int entry, int code);
void setDrawPage(int page);
void setShownPage(int page);
void clearPage(int page);
void copyPage(int from, int to);
void drawPoint(int x, int y, int colour);
int readPoint(int page, int x, int y);  // -1 outside the page
// Inclusive of both ends, clipped to the page; a line with a coordinate
// outside the 16-bit range is not drawn.
void drawLine(int x0, int y0, int x1, int y1, int colour);
void drawBox(int x0, int y0, int x1, int y1, int colour);   // outline
void fillBox(int x0, int y0, int x1, int y1, int colour);   // filled
// Fills the 4-connected region around (x, y) up to pixels of the border
// colour; pixels already in the fill colour count as filled and stop it too,
// so it always ends. Nothing happens when (x, y) is outside the page or
// holds the border or the fill colour.
void floodFill(int x, int y, int fillColour, int borderColour);

// A row of pixels x0..x1 (inclusive) on row y.
struct PixelRun {
    int16_t y, x0, x1;
};
// What a flood fill from a point of a picture paints when nothing but the
// picture decides it, found once in the picture; coordinates are relative to
// the picture's top-left corner. inside: the runs of the 4-connected pixels
// other than the border colour around the point. The box holds them and the
// pixels next to them (some may lie outside the picture); marks has one byte
// for each pixel of the box, row by row: kInsideMark, kAroundMark for a
// pixel next to the region and not in it, else 0. No runs when the point is
// outside the picture or on a border pixel.
constexpr uint8_t kInsideMark = 1, kAroundMark = 2;
constexpr int kMaskStep = 16;
struct FillRegion {
    int pointX = 0, pointY = 0;
    std::vector<PixelRun> inside;
    int boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    std::vector<uint8_t> marks;
    // The marks again as byte masks (0xFF where the mark is), rows of stride
    // bytes: the box's width rounded up to whole steps of kMaskStep.
    int stride = 0;
    std::vector<uint8_t> insideMask, aroundMask;
};
FillRegion findFillRegion(const int16_t* block, size_t words, int pointX, int pointY, int borderColour);
// For the region's picture at (x, y): exactly what floodFill(x + pointX,
// y + pointY, fillColour, borderColour) does. When the page shows that the
// fill paints the region and nothing else (every inside pixel is on the page
// and neither the fill nor the border colour; every around pixel on the page
// is one of them), the runs are painted; otherwise floodFill runs.
void fillRegion(const FillRegion& region, int x, int y, int fillColour, int borderColour);

// Image blocks. A block is a sequence of 16-bit words: word 0 the width in
// pixels, word 1 the height, then the pixel data as a stream of bytes, two
// to a word, high byte first. The stream holds the rows from top to bottom;
// each row holds plane 0, 1, 2, 3 in turn, each (width + 7) / 8 bytes; plane
// k carries bit k of the palette index; the most significant bit of a byte
// is the leftmost pixel. A block thus has 2 + ceil(height * 4 * bytes / 2)
// words (2 + width * height / 4 when the width is a multiple of 8).
int imageBlockWords(int width, int height);
// Puts an image block with its top-left corner at (x, y), replacing the
// pixels under it and clipped to the page. A block of a size outside the
// page (or not positive) is refused: false, nothing drawn.
bool putImage(int x, int y, const int16_t* block);
// The same for a block of known length: also refused when the words do not
// hold the width x height it claims.
bool putImage(int x, int y, const int16_t* block, size_t words);
// An image block decoded once into its palette indices, row-major, to be put
// many times as fast as rows can be copied.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};
// Empty (0 x 0) for a block putImage would refuse.
DecodedImage decodeImage(const int16_t* block, size_t words);
// The same pixels putImage puts for the block, clipped the same way; false
// and nothing drawn for an empty image.
bool putDecodedImage(int x, int y, const DecodedImage& image);
// The block of a width x height image given as palette indices, row-major.
std::vector<int16_t> makeImageBlock(int width, int height, const std::vector<uint8_t>& pixels);
