// SPDX-License-Identifier: MIT
// The Shinonome 16-dot fonts through FreeType: one glyph per character,
// made when first shown and kept.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <array>
#include <string>

#include "platform/host.h"

namespace {

const char* const kFontFolder = "/usr/share/fonts/X11/misc/";
const char* const kKanjiFontFile = "shnmk16.pcf.gz";   // JIS X 0208, 16 x 16
const char* const kSingleFontFile = "shnm8x16r.pcf.gz";  // JIS X 0201, 8 x 16

std::array<Glyph, 256> singleGlyphs{};
std::array<Glyph, 128 * 256> doubleGlyphs{};  // lead 0x80-0xFF x trail

FT_Library library = nullptr;
FT_Face kanjiFace = nullptr;
FT_Face singleFace = nullptr;
int kanjiAscent = 14;
int singleAscent = 14;
bool triedFonts = false;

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

}  // namespace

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

std::string loadFonts() {
    if (kanjiFace != nullptr && singleFace != nullptr) return "";
    triedFonts = true;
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

bool fontsTried() { return triedFonts; }
