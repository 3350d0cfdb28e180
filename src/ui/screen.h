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
    uint8_t pages[2][kScreenHeight][kScreenWidth];  // 4-bit palette indices
    uint16_t palette[16];                           // 12-bit codes 0xRGB
    int drawPage = 0;
    int shownPage = 0;
    // Bumped on every change that can alter the picture, so that a backend
    // presents a frame only when something changed.
    uint64_t changeCount = 0;
};

extern ScreenModel screen;

// Program-start state: blank text, whole-screen window, black pages, the
// default palette, page 0 drawn and shown.
void resetScreen();

// --- text ---
void locate(int row, int column);
void printText(std::string_view text, bool newline = false);
void setTextColour(int colour);
void setTextWindow(int top, int bottom);
void setTextWindow();  // whole screen
void clearTextWindow();
void clearTextScreen();  // all 25 rows, print position to 1,1
void printFrame(const std::vector<std::string>& lines, int topRow, int leftColumn);
uint8_t readCell(int row, int column);           // byte at a cell
std::string readRow(int row);                    // the 80 bytes of a row
void showCursor(int firstLine, int lastLine);    // at the print position
void hideCursor();

// --- graphics (drawing page) ---
uint32_t paletteRgb(int entry);  // 0xRRGGBB, each 4-bit component c as c * 17
void setPalette(int entry, int code);
void setDrawPage(int page);
void setShownPage(int page);
void clearPage(int page);
void copyPage(int from, int to);
void drawPoint(int x, int y, int colour);
int readPoint(int page, int x, int y);
void drawLine(int x0, int y0, int x1, int y1, int colour);
void drawBox(int x0, int y0, int x1, int y1, int colour);   // outline
void fillBox(int x0, int y0, int x1, int y1, int colour);   // filled
// Fills the 4-connected region around (x, y) up to pixels of the border
// colour; the fill colour itself also stops it, so it always ends.
void floodFill(int x, int y, int fillColour, int borderColour);
// Puts an image block (word 0 width, word 1 height, then the bit planes)
// with its top-left corner at (x, y), replacing the pixels under it.
void putImage(int x, int y, const int16_t* block);
// The block of a width x height image given as palette indices, row-major.
std::vector<int16_t> makeImageBlock(int width, int height, const std::vector<uint8_t>& pixels);
