// SPDX-License-Identifier: MIT
// Turns the screen model into true-colour pixels: the shown page through the
// palette, then the text layer drawn with the glyphs of the host's fonts.
#include "machine/render.h"

#include <algorithm>
#include <cstdio>

#include "machine/charset.h"
#include "platform/host.h"
#include "platform/host_files.h"
#include "machine/screen.h"

// Paints a frame in layers into one row-major array of 0xRRGGBB pixels: composeFrame sets each
// pixel from the shown page, then draws the text cells and last the cursor. drawComposition needs
// a frame of that full size and repaints one field of it. Both draw characters through drawGlyph,
// which leaves the pixels it does not ink as they were. The dumps read the same screen model: the
// PNG composes a frame of its own, the text takes the cells' bytes.
static_assert(kFrameWidth == kScreenWidth && kFrameHeight == kScreenHeight, "the frame is the screen's page");

namespace {

// The text colours 0-7: black, blue, green, cyan, red, magenta, yellow, white.
constexpr uint32_t kTextRgb[8] = {0x000000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

const Glyph kBlankGlyph{};

// One cell's glyph (width 8 or 16) at pixel (x, y).
void drawGlyph(std::vector<uint32_t>& rgb, const Glyph& glyph, int width, int x, int y, uint8_t colour) {
    const uint32_t ink = kTextRgb[colour & 7];
    // Bits 0-2 choose the ink and bit 3 reverses: code 12 paints red (4) around the strokes.
    const bool reversed = colour & 8;
    for (int line = 0; line < 16; ++line) {
        uint32_t* out = rgb.data() + (y + line) * kScreenWidth + x;
        const uint16_t bits = glyph.rows[line];
        for (int px = 0; px < width; ++px) {
            // The leftmost pixel is bit 15, so a glyph 8 wide uses the high byte of its row.
            const bool on = bits & (0x8000u >> px);
            if (on != reversed) out[px] = ink;
        }
    }
}

}  // namespace

void composeFrame(std::vector<uint32_t>& rgb, bool blinkOn, bool showCursor) {
    if (!fontsTried()) loadFonts();
    rgb.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);

    uint32_t palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = paletteRgb(i);
    const uint8_t* page = &screen.pages[screen.shownPage][0][0];
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = palette[page[i] & 15];

    for (int row = 1; row <= kTextRows; ++row) {
        CellKind kinds[kTextColumns];
        rowCellKinds(row, kinds);
        const TextCell* cells = screen.cells[row - 1];
        const int y = (row - 1) * 16;
        for (int c = 0; c < kTextColumns; ++c) {
            // The lead cell draws all 16 pixels, so its trail byte must not be drawn as a
            // character of its own.
            if (kinds[c] == cellTrail) continue;
            const uint8_t byte = cells[c].byte;
            const uint8_t colour = cells[c].colour;
            // Bit 4 is blinking: in the off phase even a reversed cell shows only the graphics.
            if ((colour & 16) && !blinkOn) continue;
            if (kinds[c] == cellLead) {
                // Cell c + 1 exists, as the last column is never marked as a lead.
                drawGlyph(rgb, doubleGlyph(byte, cells[c + 1].byte), 16, c * 8, y, colour);
            } else if (byte <= ' ') {
                // Blanks (and control bytes) have no ink: transparent unless reversed.
                if (colour & 8) drawGlyph(rgb, kBlankGlyph, 8, c * 8, y, colour);
            } else {
                drawGlyph(rgb, singleGlyph(byte), 8, c * 8, y, colour);
            }
        }
    }

    if (showCursor && screen.cursorVisible) {
        const int row = std::clamp(screen.cursorRow, 1, kTextRows);
        const int column = std::clamp(screen.cursorColumn, 1, kTextColumns);
        CellKind kinds[kTextColumns];
        rowCellKinds(row, kinds);
        const int width = kinds[column - 1] == cellLead ? 16 : 8;
        int first = screen.cursorFirstLine, last = screen.cursorLastLine;
        // Lines given upside down work too: 15 to 13 is drawn as 13 to 15.
        if (first > last) std::swap(first, last);
        // The cursor inverts what it covers, so it shows on any backdrop.
        for (int line = first; line <= last; ++line) {
            uint32_t* out = rgb.data() + ((row - 1) * 16 + line) * kScreenWidth + (column - 1) * 8;
            for (int px = 0; px < width; ++px) out[px] ^= 0xFFFFFF;
        }
    }
}

void drawComposition(std::vector<uint32_t>& rgb, int row, int column, int columns, const std::string& sjis, int cursor,
                     int colour, const std::string& after) {
    if (row < 1 || row > kTextRows || column < 1 || columns < 1 ||
        rgb.size() != static_cast<size_t>(kScreenWidth) * kScreenHeight)
        return;
    // One past the field's last cell, at most 81: column 70 with 20 columns gives 81, so cells 70
    // to 80 are used.
    const int endColumn = std::min(kTextColumns + 1, column + columns);
    const uint32_t ink = kTextRgb[colour & 7];
    const uint8_t* page = &screen.pages[screen.shownPage][0][0];
    const int y = (row - 1) * 16;
    // The field's cells show only their backdrop under the composition.
    for (int line = 0; line < 16; ++line)
        for (int x = (column - 1) * 8; x < (endColumn - 1) * 8; ++x) {
            const size_t at = static_cast<size_t>(y + line) * kScreenWidth + x;
            rgb[at] = paletteRgb(page[at] & 15);
        }
    int c = column, index = 0, cursorX = -1;
    // i counts bytes and index counts characters, since cursor is a character number.
    for (size_t i = 0; i < sjis.size(); ++index) {
        const size_t n = static_cast<size_t>(charLength(sjis, i));
        const int width = n == 2 ? 2 : 1;
        // Noted before the width test, so a cursor at the first character that does not fit still
        // has its place.
        if (index == cursor) cursorX = (c - 1) * 8;
        if (c + width > endColumn) break;
        const Glyph& glyph = n == 2 ? doubleGlyph(static_cast<uint8_t>(sjis[i]), static_cast<uint8_t>(sjis[i + 1]))
                                    : singleGlyph(static_cast<uint8_t>(sjis[i]));
        drawGlyph(rgb, glyph, 8 * width, (c - 1) * 8, y, static_cast<uint8_t>(colour));
        // Underlined, as input methods show text not yet committed.
        uint32_t* underline = rgb.data() + static_cast<size_t>(y + 15) * kScreenWidth + (c - 1) * 8;
        // In reversed text the cell is already filled with the ink, so the line is black to stand
        // out.
        for (int px = 0; px < 8 * width; ++px) underline[px] = (colour & 8) ? 0 : ink;
        c += width;
        i += n;
    }
    // A cursor after the last character matches no pass of the loop; index has then reached the
    // character count.
    if (index == cursor && cursorX < 0) cursorX = (c - 1) * 8;
    // The field's own text after it, moved on as it will be when inserted.
    for (size_t i = 0; i < after.size();) {
        const size_t n = static_cast<size_t>(charLength(after, i));
        const int width = n == 2 ? 2 : 1;
        if (c + width > endColumn) break;
        // Blanks draw nothing, even reversed, but still take up their cell.
        if (static_cast<uint8_t>(after[i]) > ' ') {
            const Glyph& glyph = n == 2
                                     ? doubleGlyph(static_cast<uint8_t>(after[i]), static_cast<uint8_t>(after[i + 1]))
                                     : singleGlyph(static_cast<uint8_t>(after[i]));
            drawGlyph(rgb, glyph, 8 * width, (c - 1) * 8, y, static_cast<uint8_t>(colour));
        }
        c += width;
        i += n;
    }
    // Its own cursor: a bar before the character it stands at.
    if (cursorX >= 0 && cursorX < (endColumn - 1) * 8) {
        // The bar comes last, as the glyphs would otherwise be drawn over it.
        for (int line = 0; line < 16; ++line) {
            uint32_t* out = rgb.data() + static_cast<size_t>(y + line) * kScreenWidth + cursorX;
            out[0] = out[1] = (colour & 8) ? 0 : ink;
        }
    }
}

bool writeScreenPng(const std::string& utf8Path, bool blinkOn) {
    std::vector<uint32_t> rgb;
    composeFrame(rgb, blinkOn, false);
    return writeFramePng(utf8Path, rgb);
}

bool writeScreenText(const std::string& utf8Path) {
    std::string dump;
    for (int row = 1; row <= kTextRows; ++row) {
        std::string text = readRow(row);
        // Done before the conversion, so that a line feed in a cell cannot split the row in two.
        for (char& ch : text)
            if (static_cast<uint8_t>(ch) < ' ' || ch == 0x7F) ch = ' ';
        std::string line = sjisToUtf8(text);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
        // is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        dump += line + '\n';
    }
    return writeHostOutputFile(utf8Path, dump);
}
