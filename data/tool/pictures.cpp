// SPDX-License-Identifier: MIT
#include "pictures.h"

#include "source_text.h"

namespace {

// Both letter cases give the same index, so 'a' and 'A' are 10. The -1 for other characters lets
// readGrid decide whether a '.' is allowed before it reports an error.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Lies outside the 0 to 15 that hexDigit returns, so an overlay pixel holding it can never be
// mistaken for a colour.
constexpr int kTransparent = 255;

// A grid file: optional '#' comments, a "size W H" line, then H rows of W
// characters. Overlays may use '.' for "keep what is below".
Picture readGrid(const std::string& folder, const std::string& name, int width, int height, bool overlay) {
    // Line numbers come from the source lines, so each error below points at the row as it stands
    // in the file, comments counted.
    SourceFile file = readSourceFile(folder + "/" + name + ".txt");
    Picture picture{name, 0, 0, {}};
    int rows = 0;
    for (const SourceLine& line : file.lines) {
        // A width of 0 means the size line has not been read yet. The size check below lets only
        // the caller's width through, so the first accepted size line ends this state for good.
        if (picture.width == 0) {
            if (isCommentOrBlank(line.text)) continue;
            std::vector<std::string> words = splitWords(line.text);
            if (words.size() != 3 || words[0] != "size")
                throw SourceError(file.path, line.number, "expected \"size WIDTH HEIGHT\"");
            picture.width = static_cast<int>(parseWhole(file, line.number, words[1], 1, 640, "width"));
            picture.height = static_cast<int>(parseWhole(file, line.number, words[2], 1, 400, "height"));
            if (picture.width != width || picture.height != height)
                throw SourceError(file.path, line.number,
                                  "this picture must be " + std::to_string(width) + " x " + std::to_string(height));
            continue;
        }
        // Comments and blank lines are allowed again only after the last row. Between rows a line
        // is always taken as pixels, so a blank one there fails the length check.
        if (rows == picture.height) {
            if (isCommentOrBlank(line.text)) continue;
            throw SourceError(file.path, line.number, "more rows than the height " + std::to_string(height));
        }
        if (static_cast<int>(line.text.size()) != picture.width)
            throw SourceError(file.path, line.number,
                              "row " + std::to_string(rows) + " has " + std::to_string(line.text.size()) +
                                  " pixels, not " + std::to_string(picture.width));
        for (int x = 0; x < picture.width; ++x) {
            char c = line.text[x];
            int value = hexDigit(c);
            // The dot counts only in overlays. In a base picture the value stays -1 and the next
            // check refuses it.
            if (value < 0 && overlay && c == '.') value = kTransparent;
            if (value < 0)
                throw SourceError(file.path, line.number,
                                  std::string("column ") + std::to_string(x) + ": '" + c +
                                      (overlay ? "' is neither a hex digit nor '.'" : "' is not a hex digit 0-F"));
            picture.pixels.push_back(static_cast<uint8_t>(value));
        }
        ++rows;
    }
    if (picture.width == 0) throw SourceError(file.path, 0, "has no \"size WIDTH HEIGHT\" line");
    if (rows < picture.height)
        throw SourceError(file.path, 0,
                          "has " + std::to_string(rows) + " rows, not " + std::to_string(picture.height));
    return picture;
}

// Tests the lamp with the same start point and border colour that the preview's fills use. The
// edge test comes first, because a leaking region would otherwise be reported as some stray pixel
// far from the gap.
void checkLamp(const Picture& machine, const std::string& path) {
    bool reachedEdge = false;
    std::vector<bool> region = lampRegion(machine, kLampX, kLampY, kOutlineColour, reachedEdge);
    if (reachedEdge)
        throw SourceError(path, 0,
                          "the lamp region around (13,14) is not closed by colour 8: the lamp fill would leak out of "
                          "the machine");
    // Scans row by row, so the pixel named is the topmost offending one, and the leftmost in its
    // row. Pixels outside the region may have any colour.
    for (int y = 0; y < machine.height; ++y)
        for (int x = 0; x < machine.width; ++x)
            if (region[y * machine.width + x] && machine.pixels[y * machine.width + x] != kLampOffColour)
                throw SourceError(path, 0,
                                  "the lamp fill from (13,14) reaches pixel (" + std::to_string(x) + "," +
                                      std::to_string(y) +
                                      "), which is not colour 9 (lamp off): close the lamp with colour 8 and paint it "
                                      "all in colour 9");
}

}  // namespace

// Fills with an explicit stack instead of recursion. Neighbours are the four straight ones, so an
// outline that joins only diagonally still closes the region. The start pixel must not be of the
// border colour if the mask is to hold anything.
std::vector<bool> lampRegion(const Picture& picture, int x, int y, int border, bool& reachedEdge) {
    std::vector<bool> seen(picture.pixels.size(), false);
    reachedEdge = false;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // Neighbours are pushed without a bounds check, so this test has to come before the index
        // is computed.
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) {
            reachedEdge = true;
            continue;
        }
        size_t i = static_cast<size_t>(py) * picture.width + px;
        // A pixel can be pushed by several neighbours before it is popped. Marking it on the first
        // visit is what makes the loop end.
        if (seen[i] || picture.pixels[i] == border) continue;
        seen[i] = true;
        // Touching the outermost row or column already counts as reaching the edge, even though
        // the pixel itself is inside the picture.
        if (px == 0 || py == 0 || px == picture.width - 1 || py == picture.height - 1) reachedEdge = true;
        stack.push_back({px + 1, py});
        stack.push_back({px - 1, py});
        stack.push_back({px, py + 1});
        stack.push_back({px, py - 1});
    }
    return seen;
}

// Reads the vacant machine first, since each customer picture is a copy of it with an overlay laid
// on top. The first error in any picture throws, so a returned set is complete.
PictureSet readPictures(const std::string& folder) {
    PictureSet set;
    set.stateMark = readGrid(folder, "box", 8, 5, false);
    set.cursorOff = readGrid(folder, "cursor_off", 40, 6, false);
    set.cursor = readGrid(folder, "cursor", 40, 6, false);
    set.islandEnd = readGrid(folder, "island_end", 16, 59, false);
    set.machine[0] = readGrid(folder, "machine0", 40, 74, false);
    checkLamp(set.machine[0], folder + "/machine0.txt");
    for (int kind = 1; kind <= 4; ++kind) {
        std::string name = "customer" + std::to_string(kind);
        Picture overlay = readGrid(folder, name, 40, 74, true);
        Picture& machine = set.machine[kind];
        // The copy brings the size, the pixels and the name "machine0" along, so the name is set
        // again for later messages.
        machine = set.machine[0];
        machine.name = name;
        // Both grids were held to 40 x 74, so one index addresses the same pixel in each. A '.'
        // keeps the machine's colour, while a '0' paints colour 0 over it.
        for (size_t i = 0; i < machine.pixels.size(); ++i)
            if (overlay.pixels[i] != kTransparent) machine.pixels[i] = overlay.pixels[i];
        // The check is repeated on the composed picture because an overlay can break the outline
        // or repaint the lamp. The error names the overlay's file, where the change came from.
        checkLamp(machine, folder + "/" + name + ".txt");
    }
    return set;
}
