// SPDX-License-Identifier: MIT
// The one-line text field: insert and overwrite, double-byte characters kept
// whole, and the caller's filter of the characters the field takes.
#include "machine/edit_line.h"

#include <algorithm>
#include <vector>

#include "machine/charset.h"
#include "machine/guide.h"
#include "machine/machine.h"
#include "machine/machine_texts.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "machine/width.h"

namespace {

// Byte offsets at which the characters of text begin.
std::vector<int> charStarts(const std::string& text) {
    std::vector<int> starts;
    for (size_t i = 0; i < text.size(); i += charLength(text, i)) starts.push_back(static_cast<int>(i));
    return starts;
}

// Byte offset of character k (1-based); the end of the text for k past the last.
size_t charOffset(const std::vector<int>& starts, const std::string& text, int k) {
    return k <= static_cast<int>(starts.size()) ? starts[k - 1] : text.size();
}

void removeChar(std::string& text, const std::vector<int>& starts, int k) {
    if (k < 1 || k > static_cast<int>(starts.size())) return;
    size_t offset = starts[k - 1];
    text.erase(offset, charLength(text, offset));
}

// True when the cell at offset pos holds the right half of a double-byte character.
bool isRightHalf(const std::vector<int>& starts, const std::string& text, int pos) {
    for (int s : starts)
        if (s + 1 == pos && charLength(text, s) == 2) return true;
    return false;
}

// A one-byte control character: below a blank, or DEL.
bool isControlCharacter(const KeyCode& key) {
    return key.size() == 1 && (static_cast<uint8_t>(key[0]) < 0x20 || key[0] == 0x7F);
}

}  // namespace

bool isPathText(const std::string& sjis) {
    for (size_t i = 0; i < sjis.size();) {
        const uint8_t b = static_cast<uint8_t>(sjis[i]);
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
            // A double-byte character: its second byte 0x40-0x7E or 0x80-0xFC.
            const uint8_t second = i + 1 < sjis.size() ? static_cast<uint8_t>(sjis[i + 1]) : 0;
            if (second < 0x40 || second == 0x7F || second > 0xFC) return false;
            i += 2;
        } else if ((b >= 0x20 && b < 0x7F && b != ',') || (b >= 0xA1 && b <= 0xDF)) {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

namespace {

bool isEndKey(const KeyCode& key) {
    return key == kKeyPageDown || key == kKeyPageUp || key == kKeyUp || key == kKeyDown || key == kKeyReturn ||
           key == kKeyEsc;
}

TextFieldPlace openField;

// Keeps the open field's place while editLine runs, whichever way it ends.
struct FieldOpen {
    explicit FieldOpen(const TextFieldPlace& place) { openField = place; }
    ~FieldOpen() { openField = TextFieldPlace{}; }
};

}  // namespace

const TextFieldPlace& textFieldPlace() { return openField; }

EditResult editLine(int foreground, int background, const std::string& initial, int width, int widthMode) {
    // A text cell has one colour code; the field shows on the window backdrop,
    // which every caller asks for with background 0.
    (void)background;
    const int row = screen.printRow;
    const int column = screen.printColumn;
    // The field covers columns column ... column + width - 1.
    if (width < 1 || column - 1 + width > kTextColumns) {
        fatalError("editLine: a field of width " + std::to_string(width) + " at row " + std::to_string(row) +
                   ", column " + std::to_string(column) + " reaches beyond column 80 (error 5, invalid call)");
    }
    setTextColour(foreground);
    const FieldOpen fieldOpen(TextFieldPlace{row, column, width, foreground});
    setTextInput(true);

    int pos = 0;
    int previous = 0;
    bool insertMode = true;
    bool redraw = true;
    std::string buffer = initial;
    KeyCode lastKey;
    for (;;) {
        // The buffer is cut to the field before its characters are counted,
        // so that the last character of a full field never has an index:
        // typing there is dropped and Delete does nothing.
        buffer.resize(width, ' ');
        std::vector<int> starts = charStarts(buffer);
        const int n = static_cast<int>(starts.size());
        const int lastStart = starts.back() + 1;
        // The cursor never goes past the start of the last character.
        if (pos + 1 >= width) pos = lastStart - 1;
        // A double-byte character cut in half by the field end becomes a blank.
        if (lastStart == width && isLeadByte(static_cast<uint8_t>(buffer[lastStart - 1]))) buffer[lastStart - 1] = ' ';
        int charIndex = n + 1;
        for (int k = 1; k <= n - 1; ++k) {
            if (starts[k - 1] == pos) {
                charIndex = k;
                break;
            }
        }

        KeyCode key = readKey();
        if (redraw) {
            int from = std::min(previous, pos);
            locate(row, column + from);
            printText(std::string_view(buffer).substr(from));
            redraw = false;
        }
        previous = pos;
        locate(row, column + pos);
        if (insertMode) showCursor(13, 15);
        else showCursor(0, 15);
        if (key.empty()) key = waitKey();
        hideCursor();
        lastKey = key;

        if (isEndKey(key)) break;
        if (key == kKeyLeft) {
            pos = std::max(0, pos - 1);
            if (isRightHalf(starts, buffer, pos)) --pos;
        } else if (key == kKeyRight) {
            pos += charLength(buffer, pos) == 2 ? 2 : 1;
        } else if (key == kKeyInsert) {
            insertMode = !insertMode;
        } else if (key == kKeyDelete) {
            redraw = true;
            removeChar(buffer, starts, charIndex);
            buffer += "  ";
        } else if (key == kKeyBackspace) {
            redraw = true;
            pos = std::max(0, pos - 1);
            if (isRightHalf(starts, buffer, pos)) --pos;
            removeChar(buffer, starts, charIndex >= 2 ? charIndex - 1 : 1);
            buffer += "  ";
        } else if (key == kKeyHome) {
            pos = 0;
        } else if (key == kKeyEnd) {
            size_t end = buffer.find_last_not_of(' ');
            pos = end == std::string::npos ? 0 : static_cast<int>(end) + 1;
        } else if (widthMode == kPathCharacters && (isControlCharacter(key) || key == ",")) {
            refuseWithReason(machineTexts().pathCharacterRefused);
        } else if (static_cast<uint8_t>(key[0]) < 0x20) {
            // Control characters, TAB and the other special keys.
        } else {
            redraw = true;
            const bool halfWidthOnly = widthMode <= kHalfWidthOnly;
            const bool fullWidthOnly = widthMode == kFullWidthOnly;
            if (halfWidthOnly) key = toHalfWidth(key);
            if (fullWidthOnly) key = toFullWidth(key);
            bool accepted = halfWidthOnly   ? key.size() == 1
                            : fullWidthOnly ? key.size() == 2 && isLeadByte(static_cast<uint8_t>(key[0]))
                                            : true;
            if (accepted) {
                if (insertMode) {
                    buffer.insert(charOffset(starts, buffer, charIndex), key);
                } else {
                    buffer += ' ';
                    if (charIndex > n) {
                        buffer.replace(buffer.size() - 1, 1, key);
                    } else {
                        size_t offset = starts[charIndex - 1];
                        buffer.replace(offset, charLength(buffer, offset), key);
                    }
                }
                pos += key.size() == 2 ? 2 : 1;
            }
        }
    }

    hideCursor();
    showCursor(0, 15);
    hideCursor();
    setTextInput(false);
    size_t end = buffer.find_last_not_of(' ');
    buffer.erase(end == std::string::npos ? 0 : end + 1);
    return {buffer, lastKey};
}
