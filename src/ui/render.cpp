// Turns the screen model into true-colour pixels: the shown page through the
// palette, then the text layer drawn with the Shinonome 16-dot fonts.
#include "ui/render.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "ui/charset.h"
#include "ui/screen.h"

namespace {

const char* const kFontFolder = "/usr/share/fonts/X11/misc/";
const char* const kKanjiFontFile = "shnmk16.pcf.gz";   // JIS X 0208, 16 x 16
const char* const kSingleFontFile = "shnm8x16r.pcf.gz";  // JIS X 0201, 8 x 16

// The text colours 0-7: black, blue, green, cyan, red, magenta, yellow, white.
constexpr uint32_t kTextRgb[8] = {0x000000, 0x0000FF, 0x00FF00, 0x00FFFF,
                                  0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
constexpr uint32_t kCursorRgb = 0xFFFFFF;

// A 16-line glyph; bit 15 of a row is its leftmost pixel. Single-byte
// glyphs use the upper 8 bits.
struct Glyph {
    uint16_t rows[16];
    bool ready;
};

std::array<Glyph, 256> singleGlyphs{};
std::array<Glyph, 128 * 256> doubleGlyphs{};  // lead 0x80-0xFF x trail

FT_Library library = nullptr;
FT_Face kanjiFace = nullptr;
FT_Face singleFace = nullptr;
int kanjiAscent = 14;
int singleAscent = 14;
bool fontsTried = false;
// With no bits set, this glyph fills the whole cell when drawn reversed.
const Glyph kBlankGlyph{};

// The five user-defined box characters 0xF040-0xF044: ┲ ╅ ┺ ┪ ┱. The font's
// light lines are one pixel on row 7 / column 7, its heavy lines two pixels
// on rows 7-8 / columns 7-8, each running to the cell edges; these glyphs put
// their strokes on the same rows and columns so that they join the font's.
const char* const kUserBoxArt[5][16] = {
    {// ┲ left light, right and down heavy
     "................", "................", "................", "................",
     "................", "................", "................", "################",
     ".......#########", ".......##.......", ".......##.......", ".......##.......",
     ".......##.......", ".......##.......", ".......##.......", ".......##......."},
    {// ╅ left and down heavy, right and up light
     ".......#........", ".......#........", ".......#........", ".......#........",
     ".......#........", ".......#........", ".......#........", "################",
     "#########.......", ".......##.......", ".......##.......", ".......##.......",
     ".......##.......", ".......##.......", ".......##.......", ".......##......."},
    {// ┺ left light, right and up heavy
     ".......##.......", ".......##.......", ".......##.......", ".......##.......",
     ".......##.......", ".......##.......", ".......##.......", "################",
     ".......#########", "................", "................", "................",
     "................", "................", "................", "................"},
    {// ┪ up light, left and down heavy
     ".......#........", ".......#........", ".......#........", ".......#........",
     ".......#........", ".......#........", ".......#........", "#########.......",
     "#########.......", ".......##.......", ".......##.......", ".......##.......",
     ".......##.......", ".......##.......", ".......##.......", ".......##......."},
    {// ┱ right light, left and down heavy
     "................", "................", "................", "................",
     "................", "................", "................", "################",
     "#########.......", ".......##.......", ".......##.......", ".......##.......",
     ".......##.......", ".......##.......", ".......##.......", ".......##......."},
};

void artGlyph(const char* const art[16], Glyph& glyph) {
    for (int y = 0; y < 16; ++y) {
        uint16_t bits = 0;
        for (int x = 0; x < 16; ++x)
            if (art[y][x] == '#') bits = static_cast<uint16_t>(bits | (0x8000u >> x));
        glyph.rows[y] = bits;
    }
}

// A hollow box: what a character without a glyph shows.
void replacementGlyph(int width, Glyph& glyph) {
    const uint16_t full = width == 16 ? 0x7FFE : 0x7E00;
    const uint16_t sides = width == 16 ? 0x4002 : 0x4200;
    for (int y = 0; y < 16; ++y) glyph.rows[y] = (y == 1 || y == 14) ? full : (y > 1 && y < 14) ? sides : 0;
}

int fontAscent(FT_Face face) {
    BDF_PropertyRec property;
    if (FT_Get_BDF_Property(face, "FONT_ASCENT", &property) == 0 &&
        (property.type == BDF_PROPERTY_TYPE_INTEGER || property.type == BDF_PROPERTY_TYPE_CARDINAL))
        return property.type == BDF_PROPERTY_TYPE_INTEGER ? property.u.integer : static_cast<int>(property.u.cardinal);
    return 14;
}

// Renders the glyph of a font code into a 16-line cell; false when the font
// has none. The PCF fonts expose their own encoding as the only charmap, so
// the code is a JIS X 0208 row/cell pair or a JIS X 0201 byte.
bool fontGlyph(FT_Face face, int ascent, unsigned code, int width, Glyph& glyph) {
    if (face == nullptr) return false;
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0) return false;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
    for (auto& row : glyph.rows) row = 0;
    const int top = ascent - slot->bitmap_top;
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        const int cy = top + y;
        if (cy < 0 || cy >= 16) continue;
        const unsigned char* line = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            const int cx = slot->bitmap_left + x;
            if (cx < 0 || cx >= width) continue;
            if (line[x / 8] & (0x80 >> (x % 8))) glyph.rows[cy] = static_cast<uint16_t>(glyph.rows[cy] | (0x8000u >> cx));
        }
    }
    return true;
}

// Shift-JIS -> JIS X 0208 row/cell (both 0x21-0x7E); false outside it.
bool sjisToJis(uint8_t lead, uint8_t trail, unsigned& jis) {
    if (trail < 0x40 || trail > 0xFC || trail == 0x7F) return false;
    if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF))) return false;
    unsigned row = (lead <= 0x9F ? lead - 0x70u : lead - 0xB0u) * 2;
    unsigned cell;
    if (trail < 0x9F) {
        --row;
        cell = trail - (trail >= 0x80 ? 0x20u : 0x1Fu);
    } else {
        cell = trail - 0x7Eu;
    }
    jis = (row << 8) | cell;
    return true;
}

const Glyph& singleGlyph(uint8_t byte) {
    Glyph& glyph = singleGlyphs[byte];
    if (!glyph.ready) {
        if (!fontGlyph(singleFace, singleAscent, byte, 8, glyph)) replacementGlyph(8, glyph);
        glyph.ready = true;
    }
    return glyph;
}

const Glyph& doubleGlyph(uint8_t lead, uint8_t trail) {
    Glyph& glyph = doubleGlyphs[(lead - 0x80) * 256 + trail];
    if (!glyph.ready) {
        unsigned jis = 0;
        if (lead == 0xF0 && trail >= 0x40 && trail <= 0x44)
            artGlyph(kUserBoxArt[trail - 0x40], glyph);
        else if (!sjisToJis(lead, trail, jis) || !fontGlyph(kanjiFace, kanjiAscent, jis, 16, glyph))
            replacementGlyph(16, glyph);
        glyph.ready = true;
    }
    return glyph;
}

FT_Face openFace(const char* file, std::string& error) {
    const std::string path = std::string(kFontFolder) + file;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        if (error.empty()) error = "cannot load the font " + path + ": install the Debian package xfonts-shinonome";
        return nullptr;
    }
    // FreeType selects no charmap of its own for the fonts' JIS encodings.
    if (face->charmap == nullptr && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    return face;
}

// One cell's glyph (width 8 or 16) at pixel (x, y).
void drawGlyph(std::vector<uint32_t>& rgb, const Glyph& glyph, int width, int x, int y, uint8_t colour) {
    const uint32_t ink = kTextRgb[colour & 7];
    const bool reversed = colour & 8;
    for (int line = 0; line < 16; ++line) {
        uint32_t* out = rgb.data() + (y + line) * kScreenWidth + x;
        const uint16_t bits = glyph.rows[line];
        for (int px = 0; px < width; ++px) {
            // Bit 15 is the leftmost pixel, so a glyph of width 8 uses only the high byte of each
            // row.
            const bool on = bits & (0x8000u >> px);
            // Colour 12 is 4 + 8, red reversed: the pixels outside the glyph turn red and the
            // glyph's own are left as they were. Pixels not inked are never written, which keeps
            // the graphics visible.
            if (on != reversed) out[px] = ink;
        }
    }
}

}  // namespace

std::string loadFonts() {
    if (kanjiFace != nullptr && singleFace != nullptr) return "";
    fontsTried = true;
    if (library == nullptr && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        return "cannot start the FreeType library";
    }
    std::string error;
    if (kanjiFace == nullptr) kanjiFace = openFace(kKanjiFontFile, error);
    if (singleFace == nullptr) singleFace = openFace(kSingleFontFile, error);
    if (kanjiFace != nullptr) kanjiAscent = fontAscent(kanjiFace);
    if (singleFace != nullptr) singleAscent = fontAscent(singleFace);
    // Glyphs made before a font was there are replacement boxes: drop them.
    for (auto& glyph : singleGlyphs) glyph.ready = false;
    for (auto& glyph : doubleGlyphs) glyph.ready = false;
    return error;
}

void composeFrame(std::vector<uint32_t>& rgb, bool blinkOn, bool showCursor) {
    if (!fontsTried) loadFonts();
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
            if (kinds[c] == cellTrail) continue;
            const uint8_t byte = cells[c].byte;
            const uint8_t colour = cells[c].colour;
            if ((colour & 16) && !blinkOn) continue;
            if (kinds[c] == cellLead) {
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
        if (first > last) std::swap(first, last);
        for (int line = first; line <= last; ++line) {
            uint32_t* out = rgb.data() + ((row - 1) * 16 + line) * kScreenWidth + (column - 1) * 8;
            for (int px = 0; px < width; ++px) out[px] = kCursorRgb;
        }
    }
}

bool writeScreenPng(const std::string& utf8Path, bool blinkOn) {
    std::vector<uint32_t> rgb;
    composeFrame(rgb, blinkOn, false);
    std::vector<uint8_t> bytes(rgb.size() * 3);
    for (size_t i = 0; i < rgb.size(); ++i) {
        bytes[3 * i] = static_cast<uint8_t>(rgb[i] >> 16);
        bytes[3 * i + 1] = static_cast<uint8_t>(rgb[i] >> 8);
        bytes[3 * i + 2] = static_cast<uint8_t>(rgb[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kScreenWidth;
    image.height = kScreenHeight;
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, utf8Path.c_str(), 0, bytes.data(), kScreenWidth * 3, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

bool writeScreenText(const std::string& utf8Path) {
    std::FILE* file = std::fopen(utf8Path.c_str(), "wb");
    if (file == nullptr) return false;
    for (int row = 1; row <= kTextRows; ++row) {
        std::string text = readRow(row);
        for (char& ch : text)
            if (static_cast<uint8_t>(ch) < ' ' || ch == 0x7F) ch = ' ';
        std::string line = sjisToUtf8(text);
        line.erase(line.find_last_not_of(' ') + 1);
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file);
    }
    return std::fclose(file) == 0;
}
