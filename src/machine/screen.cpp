// SPDX-License-Identifier: MIT
// The screen model: text grid with its print position and window, and the
// drawing primitives of the two graphics pages.
#include "machine/screen.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "machine/charset.h"

ScreenModel screen;

namespace {

const TextCell kBlankCell{' ', 7};
constexpr int kCoordinateMin = -32768, kCoordinateMax = 32767;

void changed() { ++screen.changeCount; }

int clampInt(int v, int low, int high) { return std::min(std::max(v, low), high); }

TextCell& cellAt(int row, int column) { return screen.cells[row - 1][column - 1]; }

void blankRow(int row) { std::fill_n(screen.cells[row - 1], kTextColumns, kBlankCell); }

// Moves to the start of the next row; on the window's bottom row the
// window's rows move up by one instead.
void lineEnd() {
    screen.printColumn = 1;
    if (screen.printRow == screen.windowBottom) {
        for (int r = screen.windowTop; r < screen.windowBottom; ++r)
            for (int c = 1; c <= kTextColumns; ++c) cellAt(r, c) = cellAt(r + 1, c);
        blankRow(screen.windowBottom);
    } else if (screen.printRow < kTextRows) {
        ++screen.printRow;
    }
}

// What each of the first count cells of a row holds (and the cell after,
// when the last of them is a lead byte), read from column 1.
void cellKinds(const TextCell* cells, int count, CellKind kinds[kTextColumns]) {
    int c = 0;
    while (c < count) {
        if (c + 1 < kTextColumns && isLeadByte(cells[c].byte)) {
            kinds[c] = cellLead;
            kinds[c + 1] = cellTrail;
            c += 2;
        } else {
            kinds[c] = cellSingle;
            ++c;
        }
    }
}

// Whether a cell and the next one hold one double-byte character, given that
// the cell begins a character: a lead byte with a cell after it.
bool pairsWithNext(int row, int column) { return column < kTextColumns && isLeadByte(cellAt(row, column).byte); }

// Whether the cell begins a character when the row is read from its first
// cell, each lead byte taking the cell after it.
bool beginsCharacter(int row, int column) {
    int c = 1;
    while (c < column) c += pairsWithNext(row, c) ? 2 : 1;
    return c == column;
}

// Before cells [column, column + width) are overwritten: a double-byte
// character sticking out of that range on either side loses its other half.
// begins tells whether the cell at column begins a character.
void breakDoubleBytes(int row, int column, int width, bool begins) {
    if (!begins) cellAt(row, column - 1) = kBlankCell;
    const int last = column + width - 1;
    int c = begins ? column : column + 1;  // the first character at or after column
    while (c < last) c += pairsWithNext(row, c) ? 2 : 1;
    if (c == last && pairsWithNext(row, last)) cellAt(row, last + 1) = kBlankCell;
}

void putCell(int row, int column, uint8_t byte) {
    TextCell& cell = cellAt(row, column);
    cell.byte = byte;
    cell.colour = static_cast<uint8_t>(screen.textColour);
}

uint8_t* drawPixels() { return &screen.pages[screen.drawPage][0][0]; }

bool inside(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

void plot(int x, int y, uint8_t colour) {
    if (inside(x, y)) screen.pages[screen.drawPage][y][x] = colour;
}

// Byte k of an image block's pixel stream (words high byte first).
uint8_t blockByte(const int16_t* data, size_t k) {
    uint16_t word = static_cast<uint16_t>(data[k / 2]);
    return static_cast<uint8_t>((k % 2 == 0) ? word >> 8 : word & 0xFF);
}

bool blockSizeFits(int width, int height) {
    return width > 0 && height > 0 && width <= kScreenWidth && height <= kScreenHeight;
}

// For each byte of a plane, its eight pixels (leftmost first in memory) with
// the byte's bits as 0 or 1: OR-ing the four planes' entries, plane k shifted
// by k, gives eight palette indices at once.
struct PlaneSpread {
    uint64_t pixels[256];
    PlaneSpread() {
        for (int b = 0; b < 256; ++b) {
            uint8_t bytes[8];
            for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>((b >> (7 - i)) & 1);
            std::memcpy(&pixels[b], bytes, 8);
        }
    }
};
const PlaneSpread kPlaneSpread;

// Bytes firstByte..endByte - 1 of each plane of a block's row, as the
// eight pixels of each byte, into out.
void decodeBlockRow(const int16_t* data, int planeBytes, int row, int firstByte, int endByte, uint8_t* out) {
    const size_t rowStart = static_cast<size_t>(row) * 4 * static_cast<size_t>(planeBytes);
    for (int k = firstByte; k < endByte; ++k) {
        uint64_t eight = 0;
        for (int plane = 0; plane < 4; ++plane)
            eight |= kPlaneSpread.pixels[blockByte(data, rowStart + static_cast<size_t>(plane * planeBytes + k))] << plane;
        std::memcpy(&out[(k - firstByte) * 8], &eight, 8);
    }
}

void drawBlock(int x, int y, int width, int height, const int16_t* data) {
    const int planeBytes = (width + 7) / 8;
    // The columns of the block that land on the page, and the bytes of a
    // plane that hold them.
    const int firstCol = std::max(0, -x), endCol = std::min(width, kScreenWidth - x);
    const int firstRow = std::max(0, -y), endRow = std::min(height, kScreenHeight - y);
    if (firstCol >= endCol || firstRow >= endRow) {
        changed();
        return;
    }
    const int firstByte = firstCol / 8, endByte = (endCol + 7) / 8;
    uint8_t decoded[(kScreenWidth + 7) / 8 * 8];
    for (int row = firstRow; row < endRow; ++row) {
        decodeBlockRow(data, planeBytes, row, firstByte, endByte, decoded);
        std::memcpy(&screen.pages[screen.drawPage][y + row][x + firstCol], &decoded[firstCol - firstByte * 8],
                    static_cast<size_t>(endCol - firstCol));
    }
    changed();
}

}  // namespace

void resetScreen() {
    static const ScreenModel initial{};
    for (int r = 1; r <= kTextRows; ++r) blankRow(r);
    screen.printRow = 1;
    screen.printColumn = 1;
    screen.textColour = initial.textColour;
    screen.windowTop = 1;
    screen.windowBottom = kTextRows;
    screen.cursorVisible = false;
    screen.cursorRow = 1;
    screen.cursorColumn = 1;
    screen.cursorFirstLine = 0;
    screen.cursorLastLine = 15;
    clearPage(0);
    clearPage(1);
    std::copy_n(initial.palette, 16, screen.palette);
    screen.drawPage = 0;
    screen.shownPage = 0;
    changed();
}

// --- text ---

void rowCellKinds(int row, CellKind kinds[kTextColumns]) {
    cellKinds(screen.cells[clampInt(row, 1, kTextRows) - 1], kTextColumns, kinds);
}

void locate(int row, int column) {
    screen.printRow = clampInt(row, 1, kTextRows);
    screen.printColumn = clampInt(column, 1, kTextColumns);
}

void printText(std::string_view text, bool newline) {
    // The row is read for its pairs once: each character printed, and each
    // new row, leaves the print position at the start of a character.
    bool begins = beginsCharacter(screen.printRow, screen.printColumn);
    size_t i = 0;
    while (i < text.size()) {
        int length = charLength(text, i);
        uint8_t lead = static_cast<uint8_t>(text[i]);
        // A lead byte cut off at the end of the text would pair with
        // whatever stands in the next cell: print it as a blank.
        if (length == 1 && isLeadByte(lead)) lead = ' ';
        if (screen.printColumn + length - 1 > kTextColumns) {
            lineEnd();
            begins = true;
        }
        breakDoubleBytes(screen.printRow, screen.printColumn, length, begins);
        putCell(screen.printRow, screen.printColumn, lead);
        if (length == 2) putCell(screen.printRow, screen.printColumn + 1, static_cast<uint8_t>(text[i + 1]));
        screen.printColumn += length;
        begins = true;
        i += length;
    }
    if (newline) lineEnd();
    changed();
}

void setTextColour(int colour) {
    screen.textColour = colour & 31;
}

void setTextWindow(int top, int bottom) {
    top = clampInt(top, 1, kTextRows);
    bottom = clampInt(bottom, 1, kTextRows);
    if (top > bottom) std::swap(top, bottom);
    screen.windowTop = top;
    screen.windowBottom = bottom;
}

void setTextWindow() { setTextWindow(1, kTextRows); }

void clearTextWindow() {
    for (int r = screen.windowTop; r <= screen.windowBottom; ++r) blankRow(r);
    screen.printRow = screen.windowTop;
    screen.printColumn = 1;
    changed();
}

void clearTextScreen() {
    for (int r = 1; r <= kTextRows; ++r) blankRow(r);
    screen.printRow = 1;
    screen.printColumn = 1;
    changed();
}

void printAt(int row, int column, int colour, std::string_view text) {
    setTextColour(colour);
    printAt(row, column, text);
}

void printAt(int row, int column, std::string_view text) {
    locate(row, column);
    printText(text);
}

void printFrame(const std::vector<std::string>& lines, int topRow, int leftColumn) {
    for (size_t i = 0; i < lines.size(); ++i) {
        locate(topRow + static_cast<int>(i), leftColumn);
        printText(lines[i]);
    }
}

uint8_t readCell(int row, int column) {
    if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return ' ';
    return cellAt(row, column).byte;
}

std::string readRow(int row) {
    std::string text(kTextColumns, ' ');
    if (row < 1 || row > kTextRows) return text;
    for (int c = 0; c < kTextColumns; ++c) text[c] = static_cast<char>(screen.cells[row - 1][c].byte);
    return text;
}

void showCursor(int firstLine, int lastLine) {
    screen.cursorVisible = true;
    screen.cursorRow = screen.printRow;
    screen.cursorColumn = std::min(screen.printColumn, kTextColumns);
    screen.cursorFirstLine = clampInt(firstLine, 0, 15);
    screen.cursorLastLine = clampInt(lastLine, 0, 15);
    changed();
}

void hideCursor() {
    screen.cursorVisible = false;
    changed();
}

// --- graphics ---

uint32_t paletteRgb(int entry) {
    uint16_t code = screen.palette[entry & 15];
    uint32_t r = ((code >> 8) & 15) * 17u;
    uint32_t g = ((code >> 4) & 15) * 17u;
    uint32_t b = (code & 15) * 17u;
    return (r << 16) | (g << 8) | b;
}

void setPalette(int entry, int code) {
    if (entry < 0 || entry > 15) return;
    screen.palette[entry] = static_cast<uint16_t>(code & 0xFFF);
    changed();
}

void setDrawPage(int page) { screen.drawPage = page & 1; }

void setShownPage(int page) {
    screen.shownPage = page & 1;
    changed();
}

void clearPage(int page) {
    std::fill_n(&screen.pages[page & 1][0][0], kScreenWidth * kScreenHeight, uint8_t{0});
    changed();
}

void copyPage(int from, int to) {
    std::copy_n(&screen.pages[from & 1][0][0], kScreenWidth * kScreenHeight, &screen.pages[to & 1][0][0]);
    changed();
}

void drawPoint(int x, int y, int colour) {
    plot(x, y, static_cast<uint8_t>(colour & 15));
    changed();
}

int readPoint(int page, int x, int y) {
    if (!inside(x, y)) return -1;
    return screen.pages[page & 1][y][x];
}

void drawLine(int x0, int y0, int x1, int y1, int colour) {
    const uint8_t c = static_cast<uint8_t>(colour & 15);
    for (int v : {x0, y0, x1, y1})
        if (v < kCoordinateMin || v > kCoordinateMax) return;
    uint8_t(&page)[kScreenHeight][kScreenWidth] = screen.pages[screen.drawPage];
    if (y0 == y1) {  // level, or a point: its run on the page at once
        const int left = std::max(std::min(x0, x1), 0), right = std::min(std::max(x0, x1), kScreenWidth - 1);
        if (y0 >= 0 && y0 < kScreenHeight && left <= right) std::fill_n(&page[y0][left], right - left + 1, c);
        changed();
        return;
    }
    if (x0 == x1) {  // upright
        const int top = std::max(std::min(y0, y1), 0), bottom = std::min(std::max(y0, y1), kScreenHeight - 1);
        if (x0 >= 0 && x0 < kScreenWidth)
            for (int y = top; y <= bottom; ++y) page[y][x0] = c;
        changed();
        return;
    }
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        plot(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    changed();
}

void drawBox(int x0, int y0, int x1, int y1, int colour) {
    drawLine(x0, y0, x1, y0, colour);
    drawLine(x0, y1, x1, y1, colour);
    drawLine(x0, y0, x0, y1, colour);
    drawLine(x1, y0, x1, y1, colour);
}

void fillBox(int x0, int y0, int x1, int y1, int colour) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, kScreenWidth - 1);
    y1 = std::min(y1, kScreenHeight - 1);
    const uint8_t c = static_cast<uint8_t>(colour & 15);
    if (x0 <= x1)
        for (int y = y0; y <= y1; ++y) std::fill_n(&screen.pages[screen.drawPage][y][x0], x1 - x0 + 1, c);
    changed();
}

void floodFill(int x, int y, int fillColour, int borderColour) {
    const uint8_t fill = static_cast<uint8_t>(fillColour & 15);
    const uint8_t border = static_cast<uint8_t>(borderColour & 15);
    uint8_t* pixels = drawPixels();
    auto fillable = [&](int px, int py) {
        uint8_t p = pixels[py * kScreenWidth + px];
        return p != fill && p != border;
    };
    if (!inside(x, y) || !fillable(x, y)) return;

    // Scanline fill: each popped seed grows into its whole run on the row,
    // which is painted; the rows above and below get one seed per open run.
    struct Seed {
        int16_t x, y;
    };
    static std::vector<Seed> stack;
    stack.clear();
    stack.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    while (!stack.empty()) {
        Seed s = stack.back();
        stack.pop_back();
        if (!fillable(s.x, s.y)) continue;
        int left = s.x, right = s.x;
        while (left > 0 && fillable(left - 1, s.y)) --left;
        while (right < kScreenWidth - 1 && fillable(right + 1, s.y)) ++right;
        std::fill(pixels + s.y * kScreenWidth + left, pixels + s.y * kScreenWidth + right + 1, fill);
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= kScreenHeight) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                if (fillable(px, ny)) {
                    if (!inRun) stack.push_back({static_cast<int16_t>(px), static_cast<int16_t>(ny)});
                    inRun = true;
                } else {
                    inRun = false;
                }
            }
        }
    }
    changed();
}

FillRegion findFillRegion(const int16_t* block, size_t words, int pointX, int pointY, int borderColour) {
    FillRegion region;
    region.pointX = pointX;
    region.pointY = pointY;
    if (block == nullptr || words < 2) return region;
    const int width = block[0], height = block[1];
    if (!blockSizeFits(width, height) || words < static_cast<size_t>(imageBlockWords(width, height))) return region;
    if (pointX < 0 || pointX >= width || pointY < 0 || pointY >= height) return region;
    const uint8_t border = static_cast<uint8_t>(borderColour & 15);
    const int16_t* data = block + 2;
    const size_t planeBytes = static_cast<size_t>(width + 7) / 8;
    auto isBorder = [&](int col, int row) {
        uint8_t colour = 0;
        for (int plane = 0; plane < 4; ++plane) {
            const uint8_t b = blockByte(data, static_cast<size_t>(row) * 4 * planeBytes + plane * planeBytes + col / 8);
            colour = static_cast<uint8_t>(colour | (((b >> (7 - col % 8)) & 1) << plane));
        }
        return colour == border;
    };
    if (isBorder(pointX, pointY)) return region;

    // Each pixel of the picture and of a one-pixel frame around it is marked
    // as in the region or next to it as the search reaches it; a pixel outside the picture
    // is always around (what lies there is the page's).
    enum Mark : uint8_t { unreached, inRegion, nextToRegion };
    const int gridWidth = width + 2, gridHeight = height + 2;
    std::vector<uint8_t> marks(static_cast<size_t>(gridWidth) * gridHeight, unreached);
    auto mark = [&](int col, int row) -> uint8_t& { return marks[static_cast<size_t>(row + 1) * gridWidth + col + 1]; };
    struct Point {
        int col, row;
    };
    std::vector<Point> stack{{pointX, pointY}};
    mark(pointX, pointY) = inRegion;
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        const Point next[] = {{p.col - 1, p.row}, {p.col + 1, p.row}, {p.col, p.row - 1}, {p.col, p.row + 1}};
        for (const Point& n : next) {
            uint8_t& m = mark(n.col, n.row);
            if (m != unreached) continue;
            if (n.col < 0 || n.col >= width || n.row < 0 || n.row >= height || isBorder(n.col, n.row)) {
                m = nextToRegion;
            } else {
                m = inRegion;
                stack.push_back(n);
            }
        }
    }
    int left = width, top = height, right = -1, bottom = -1;  // the box, in picture coordinates
    for (int row = -1; row <= height; ++row) {
        for (int col = -1; col <= width;) {
            const uint8_t m = mark(col, row);
            if (m == unreached) {
                ++col;
                continue;
            }
            left = std::min(left, col), right = std::max(right, col);
            top = std::min(top, row), bottom = std::max(bottom, row);
            int end = col;
            while (end + 1 <= width && mark(end + 1, row) == m) ++end;
            if (m == inRegion)
                region.inside.push_back({static_cast<int16_t>(row), static_cast<int16_t>(col), static_cast<int16_t>(end)});
            right = std::max(right, end);
            col = end + 1;
        }
    }
    region.boxX = left, region.boxY = top;
    region.boxWidth = right - left + 1, region.boxHeight = bottom - top + 1;
    region.marks.resize(static_cast<size_t>(region.boxWidth) * region.boxHeight);
    region.stride = (region.boxWidth + kMaskStep - 1) / kMaskStep * kMaskStep;
    region.insideMask.assign(static_cast<size_t>(region.stride) * region.boxHeight, 0);
    region.aroundMask.assign(region.insideMask.size(), 0);
    for (int row = 0; row < region.boxHeight; ++row)
        for (int col = 0; col < region.boxWidth; ++col) {
            const uint8_t m = mark(left + col, top + row);
            region.marks[static_cast<size_t>(row) * region.boxWidth + col] =
                m == inRegion ? kInsideMark : m == nextToRegion ? kAroundMark : 0;
            const size_t k = static_cast<size_t>(row) * region.stride + col;
            region.insideMask[k] = m == inRegion ? 0xFF : 0;
            region.aroundMask[k] = m == nextToRegion ? 0xFF : 0;
        }
    return region;
}

namespace {

// Sixteen pixels as one vector of the compiler's (a register of the
// processor's vector unit where it has one).
using Bytes16 = uint8_t __attribute__((vector_size(16)));
static_assert(sizeof(Bytes16) == kMaskStep);
Bytes16 loadBytes16(const uint8_t* p) {
    Bytes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void storeBytes16(uint8_t* p, Bytes16 v) { std::memcpy(p, &v, sizeof v); }
bool anyByte(Bytes16 v) {
    uint64_t halves[2];
    std::memcpy(halves, &v, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

}  // namespace

void fillRegion(const FillRegion& region, int x, int y, int fillColour, int borderColour) {
    const uint8_t fill = static_cast<uint8_t>(fillColour & 15);
    const uint8_t border = static_cast<uint8_t>(borderColour & 15);
    uint8_t* pixels = drawPixels();
    // A start point in the fill or the border colour: the flood fill does nothing
    // (a lamp painted in the colour it already shows).
    const int startX = x + region.pointX, startY = y + region.pointY;
    if (inside(startX, startY)) {
        const uint8_t start = pixels[startY * kScreenWidth + startX];
        if (start == fill || start == border) return;
    }
    // The fill paints the region and nothing else when no inside pixel stops
    // it (each on the page) and every around pixel on the page does. A mark
    // and'ed with 2 for a pixel that does not stop the fill and with 1 for
    // one that does is not 0 only where that goes wrong.
    static_assert(kInsideMark == 1 && kAroundMark == 2);
    const int boxX = x + region.boxX, boxY = y + region.boxY;
    const int width = region.boxWidth, height = region.boxHeight;
    uint8_t wrong = region.inside.empty() ? 1 : 0;
    const int stride = region.stride;
    if (wrong == 0 && boxX >= 0 && boxY >= 0 && boxX + stride <= kScreenWidth && boxY + height <= kScreenHeight &&
        region.insideMask.size() == static_cast<size_t>(stride) * height) {
        // The whole box, padded to whole steps, lies on the page: the test and
        // the painting go through the box's rows by mask, a vector of 16
        // pixels at a time, with no branch on a pixel. A pixel of the padding
        // is neither inside nor around and is written back unchanged.
        const Bytes16 fills = Bytes16{} + fill, borders = Bytes16{} + border;
        Bytes16 wrongs{};
        const uint8_t* in = region.insideMask.data();
        const uint8_t* around = region.aroundMask.data();
        for (int row = 0; row < height; ++row) {
            const uint8_t* p = pixels + (boxY + row) * kScreenWidth + boxX;
            for (int step = 0; step < stride; step += kMaskStep, in += kMaskStep, around += kMaskStep) {
                const Bytes16 q = loadBytes16(p + step);
                const Bytes16 stops = reinterpret_cast<Bytes16>(q == fills) | reinterpret_cast<Bytes16>(q == borders);
                wrongs |= (loadBytes16(in) & stops) | (loadBytes16(around) & ~stops);
            }
        }
        if (anyByte(wrongs)) {
            floodFill(x + region.pointX, y + region.pointY, fillColour, borderColour);
            return;
        }
        in = region.insideMask.data();
        for (int row = 0; row < height; ++row) {
            uint8_t* p = pixels + (boxY + row) * kScreenWidth + boxX;
            for (int step = 0; step < stride; step += kMaskStep, in += kMaskStep) {
                const Bytes16 inside = loadBytes16(in);
                storeBytes16(p + step, (loadBytes16(p + step) & ~inside) | (fills & inside));
            }
        }
        changed();
        return;
    }
    // Elsewhere (near or across an edge of the page) pixel by pixel: an inside
    // pixel off the page is wrong, an around pixel there stops nothing.
    for (int row = 0; row < height && wrong == 0; ++row)
        for (int col = 0; col < width; ++col) {
            const uint8_t m = region.marks[static_cast<size_t>(row) * width + col];
            const int px = boxX + col, py = boxY + row;
            if (!inside(px, py)) {
                wrong |= m & kInsideMark;
                continue;
            }
            const uint8_t p = pixels[py * kScreenWidth + px];
            wrong |= m & (2 - ((p == fill) | (p == border)));
        }
    if (wrong != 0) {
        floodFill(x + region.pointX, y + region.pointY, fillColour, borderColour);
        return;
    }
    for (const PixelRun& r : region.inside)
        std::fill(pixels + (y + r.y) * kScreenWidth + x + r.x0, pixels + (y + r.y) * kScreenWidth + x + r.x1 + 1, fill);
    changed();
}

int imageBlockWords(int width, int height) {
    if (width <= 0 || height <= 0) return 2;
    const long long bytes = static_cast<long long>(height) * 4 * ((width + 7) / 8);
    return static_cast<int>(2 + (bytes + 1) / 2);
}

bool putImage(int x, int y, const int16_t* block) {
    if (block == nullptr) return false;
    const int width = block[0], height = block[1];
    if (!blockSizeFits(width, height)) return false;
    drawBlock(x, y, width, height, block + 2);
    return true;
}

bool putImage(int x, int y, const int16_t* block, size_t words) {
    if (block == nullptr || words < 2) return false;
    const int width = block[0], height = block[1];
    if (!blockSizeFits(width, height)) return false;
    if (words < static_cast<size_t>(imageBlockWords(width, height))) return false;
    drawBlock(x, y, width, height, block + 2);
    return true;
}

DecodedImage decodeImage(const int16_t* block, size_t words) {
    DecodedImage image;
    if (block == nullptr || words < 2) return image;
    const int width = block[0], height = block[1];
    if (!blockSizeFits(width, height) || words < static_cast<size_t>(imageBlockWords(width, height))) return image;
    const int planeBytes = (width + 7) / 8;
    std::vector<uint8_t> row(static_cast<size_t>(planeBytes) * 8);
    image.pixels.resize(static_cast<size_t>(width) * height);
    for (int r = 0; r < height; ++r) {
        decodeBlockRow(block + 2, planeBytes, r, 0, planeBytes, row.data());
        std::copy_n(row.begin(), width, image.pixels.begin() + static_cast<std::ptrdiff_t>(r) * width);
    }
    image.width = width;
    image.height = height;
    return image;
}

namespace {

// A picture's rows are a few dozen pixels: they are copied in 16-byte pieces,
// the last one overlapping the one before, since a copy of a length only
// known at run time (the processor's string move) takes longer to start than
// such a row takes to copy.
void copyShortRow(uint8_t* to, const uint8_t* from, size_t n) {
    if (n >= 16) {
        for (size_t k = 0; k + 16 < n; k += 16) std::memcpy(to + k, from + k, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else {
        for (size_t k = 0; k < n; ++k) to[k] = from[k];
    }
}

}  // namespace

bool putDecodedImage(int x, int y, const DecodedImage& image) {
    const int width = image.width, height = image.height;
    if (!blockSizeFits(width, height) || image.pixels.size() != static_cast<size_t>(width) * height) return false;
    const int firstCol = std::max(0, -x), endCol = std::min(width, kScreenWidth - x);
    const int firstRow = std::max(0, -y), endRow = std::min(height, kScreenHeight - y);
    if (firstRow < endRow && firstCol < endCol) {
        const size_t n = static_cast<size_t>(endCol - firstCol);
        uint8_t* to = &screen.pages[screen.drawPage][y + firstRow][x + firstCol];
        const uint8_t* from = &image.pixels[static_cast<size_t>(firstRow) * width + firstCol];
        for (int row = firstRow; row < endRow; ++row, to += kScreenWidth, from += width) copyShortRow(to, from, n);
    }
    changed();
    return true;
}

std::vector<int16_t> makeImageBlock(int width, int height, const std::vector<uint8_t>& pixels) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<int16_t> block(static_cast<size_t>(imageBlockWords(width, height)), 0);
    block[0] = static_cast<int16_t>(width);
    block[1] = static_cast<int16_t>(height);
    const size_t planeBytes = static_cast<size_t>(width + 7) / 8;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const size_t index = static_cast<size_t>(row) * width + col;
            const uint8_t colour = index < pixels.size() ? pixels[index] : 0;
            for (int plane = 0; plane < 4; ++plane) {
                if (((colour >> plane) & 1) == 0) continue;
                const size_t k = static_cast<size_t>(row) * 4 * planeBytes + plane * planeBytes + col / 8;
                const int bit = 7 - col % 8;
                const int shift = (k % 2 == 0) ? 8 + bit : bit;
                uint16_t& word = reinterpret_cast<uint16_t&>(block[2 + k / 2]);
                word = static_cast<uint16_t>(word | (1u << shift));
            }
        }
    }
    return block;
}
