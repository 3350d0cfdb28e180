// SPDX-License-Identifier: MIT
#include "storage/item_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "machine/machine.h"
#include "machine/number_text.h"
#include "texts/system_texts.h"
#include "texts/text_format.h"

bool openItemReader(ItemReader& reader, const std::string& gamePath) {
    const bool quotes = reader.quotes, throwOnFault = reader.throwOnFault;
    reader = ItemReader{};
    reader.quotes = quotes;
    reader.throwOnFault = throwOnFault;
    return openGameFile(reader.file, gamePath, FileMode::Read);
}

void closeItemReader(ItemReader& reader) {
    if (reader.file.handle) closeGameFile(reader.file);
    reader.haveLine = false;
}

ItemName withIndex(ItemName name, int index) {
    if (name.indexCount < 3) name.indices[name.indexCount++] = index;
    return name;
}

std::string itemNameText(const ItemName& name) {
    std::string text = name.field;
    for (int k = 0; k < name.indexCount; ++k) text += "[" + std::to_string(name.indices[k]) + "]";
    return text;
}

void itemError(ItemReader& reader, const std::string& problem) {
    std::string name = reader.file.name;
    const int line = itemLineNumber(reader);
    closeItemReader(reader);
    if (reader.throwOnFault) throw ItemReadFailure{line, problem};
    fatalError(textWith(text(SystemText::itemErrorAt), {name, std::to_string(line), problem}));
}

// Makes the next line current; false at the end of the file.
static bool nextLine(ItemReader& reader) {
    reader.lineStart = reader.nextLineStart;
    if (!readLine(reader.file, reader.line, reader.lineCopy)) {
        if (reader.file.lineTooLong) {
            ++reader.lineNumber;
            itemError(reader, textWith(text(SystemText::lineTooLongAt), {std::to_string(kMaxLineBytes)}));
        }
        return false;
    }
    reader.nextLineStart = filePosition(reader.file);
    ++reader.lineNumber;
    reader.column = 0;
    reader.haveLine = true;
    return true;
}

// The first byte c in from ... to - 1, or null.
static const char* findByte(const char* from, const char* to, char c) {
    return from == to ? nullptr : static_cast<const char*>(std::memchr(from, c, static_cast<size_t>(to - from)));
}

// The raw text of the next item, blanks around it dropped: a view into the
// reader's line, good until the next line is read.
static std::string_view nextItemText(ItemReader& reader, const ItemName& what) {
    if (!reader.haveLine && !nextLine(reader)) {
        ++reader.lineNumber;  // the line that should have held the item
        itemError(reader, textWith(text(SystemText::itemMissing), {itemNameText(what)}));
    }
    const char* const begin = reader.line.data();
    const char* const lineEnd = begin + reader.line.size();
    const char* start = begin + reader.column;
    while (start != lineEnd && *start == ' ') ++start;
    const char* itemBegin = start;
    const char* itemEnd;
    const char* comma;
    if (reader.quotes && start != lineEnd && *start == '"') {
        itemBegin = start + 1;
        itemEnd = findByte(itemBegin, lineEnd, '"');
        if (!itemEnd) itemEnd = lineEnd;
        comma = findByte(itemEnd, lineEnd, ',');
    } else {
        comma = findByte(start, lineEnd, ',');
        itemEnd = comma ? comma : lineEnd;
        while (itemEnd != itemBegin && itemEnd[-1] == ' ') --itemEnd;
    }
    if (comma) {
        reader.column = static_cast<size_t>(comma - begin) + 1;
    } else {
        reader.haveLine = false;
        reader.column = reader.line.size();
    }
    return std::string_view(itemBegin, static_cast<size_t>(itemEnd - itemBegin));
}

static std::string nextItem(ItemReader& reader, const ItemName& what) {
    return std::string(nextItemText(reader, what));
}

std::string readTextItem(ItemReader& reader, const ItemName& what) { return nextItem(reader, what); }

static bool plainInteger(std::string_view text, int64_t& value);

static int64_t readWhole(ItemReader& reader, const ItemName& what, int64_t low, int64_t high) {
    const std::string_view text = nextItemText(reader, what);
    int64_t value = 0;
    if (plainInteger(text, value) && value >= low && value <= high) return value;
    const std::string item(text);
    if (!parseIntegerText(item, low, high, value)) {
        double ignored;
        const SystemText problem = parseDoubleText(item, ignored) ? SystemText::numberOutOfRange : SystemText::numberUnreadable;
        itemError(reader, textWith(::text(problem), {itemNameText(what), item}));
    }
    return value;
}

int16_t readIntegerItem(ItemReader& reader, const ItemName& what) {
    return static_cast<int16_t>(readWhole(reader, what, std::numeric_limits<int16_t>::min(),
                                          std::numeric_limits<int16_t>::max()));
}

int16_t readIntegerItem(ItemReader& reader, const ItemName& what, int16_t low, int16_t high) {
    return static_cast<int16_t>(readWhole(reader, what, low, high));
}

int32_t readLongItem(ItemReader& reader, const ItemName& what) {
    return static_cast<int32_t>(readWhole(reader, what, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max()));
}

int32_t readLongItem(ItemReader& reader, const ItemName& what, int32_t low, int32_t high) {
    return static_cast<int32_t>(readWhole(reader, what, low, high));
}

float readSingleItem(ItemReader& reader, const ItemName& what) {
    std::string item = nextItem(reader, what);
    float value = 0;
    if (!parseSingleText(item, value))
        itemError(reader, textWith(text(SystemText::numberUnreadable), {itemNameText(what), item}));
    return value;
}

float readSingleItem(ItemReader& reader, const ItemName& what, float low, float high) {
    std::string item = nextItem(reader, what);
    float value = 0;
    if (!parseSingleText(item, value)) itemError(reader, textWith(text(SystemText::numberUnreadable), {itemNameText(what), item}));
    if (!(value >= low && value <= high)) itemError(reader, textWith(text(SystemText::numberOutOfRange), {itemNameText(what), item}));
    return value;
}

double readDoubleItem(ItemReader& reader, const ItemName& what) {
    std::string item = nextItem(reader, what);
    double value = 0;
    if (!parseDoubleText(item, value))
        itemError(reader, textWith(text(SystemText::numberUnreadable), {itemNameText(what), item}));
    return value;
}

// The length of the reader's file, asked for once; -1 on failure.
static long readerFileLength(ItemReader& reader) {
    if (reader.length < 0) reader.length = fileLength(reader.file);
    return reader.length;
}

bool itemsAtEnd(ItemReader& reader) {
    return !reader.haveLine && reader.nextLineStart >= readerFileLength(reader);
}

long itemPosition(const ItemReader& reader) {
    return (reader.haveLine ? reader.lineStart + static_cast<long>(reader.column) : reader.nextLineStart) + 1;
}

// The bytes of the file at from ... from + count - 1 (fewer at its end); the
// reading position is left anywhere.
static std::string fileBytes(GameFile& file, long from, size_t count) {
    std::string bytes(count, '\0');
    if (from < 0 || !seekFile(file, from)) return std::string();
    bytes.resize(std::fread(bytes.data(), 1, count, file.handle));
    return bytes;
}

// The number of line ends (CR LF, LF or CR) in the file's first end bytes,
// where end is never between the CR and the LF of one.
static int lineEndsBefore(GameFile& file, long end) {
    constexpr size_t kBlock = 16 * 1024;
    int count = 0;
    bool afterCr = false;
    for (long at = 0; at < end;) {
        const std::string block = fileBytes(file, at, std::min(kBlock, static_cast<size_t>(end - at)));
        if (block.empty()) break;
        for (const char c : block) {
            if (c == '\r' || (c == '\n' && !afterCr)) ++count;
            afterCr = c == '\r';
        }
        at += static_cast<long>(block.size());
    }
    return count;
}

int itemLineNumber(ItemReader& reader) {
    if (reader.linesFrom >= 0 && reader.file.handle) {
        const long position = filePosition(reader.file);
        reader.lineNumber += lineEndsBefore(reader.file, reader.linesFrom);
        reader.linesFrom = -1;
        seekFile(reader.file, position);
    }
    return reader.lineNumber;
}

bool seekItems(ItemReader& reader, long position) {
    // Moves straight there; the lines before are counted when a message needs
    // the line number. The bytes around the position tell whether it starts
    // a line, lies between a CR and its LF or inside a line.
    const long target = position - 1;
    const long length = readerFileLength(reader);
    if (target < 0 || length < 0 || target > length) return false;
    const std::string around = fileBytes(reader.file, target - 1, 2);  // before and at target
    const bool lineStart = target == 0 || around[0] == '\n' || (around[0] == '\r' && around.substr(1) != "\n");
    const bool insideCrLf = target > 0 && around == "\r\n";
    reader.haveLine = false;
    reader.lineNumber = 0;
    reader.nextLineStart = insideCrLf ? target + 1 : target;
    reader.linesFrom = reader.nextLineStart;
    if (!seekFile(reader.file, reader.nextLineStart)) return false;
    if (lineStart || insideCrLf) return true;
    // Inside a line (or at its end): the rest of it is the current line.
    if (target == length || !nextLine(reader)) {
        reader.lineNumber = 1;  // the last line, without a line end
        return target == length;
    }
    return true;
}

void skipLineBytes(ItemReader& reader, int count) {
    if (!reader.haveLine && !nextLine(reader)) return;
    reader.column = std::min(reader.line.size(), reader.column + static_cast<size_t>(count));
}

void skipRestOfLine(ItemReader& reader) { reader.haveLine = false; }

// The blanks around an item are dropped when it is read, except inside
// quotes: blanks left around a number are refused.
static bool blanksAround(const std::string& text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

bool parseDoubleText(const std::string& text, double& value) {
    if (blanksAround(text)) return false;
    if (parseNumber(text, value)) return true;
    // The saver's 16 digits of the largest double round to a number just
    // above it: that form is taken back as the largest double itself.
    const double largest = std::numeric_limits<double>::max();
    for (double limit : {largest, -largest}) {
        std::string form = doubleText(limit);
        form.erase(0, form.find_first_not_of(' '));  // the sign's blank
        if (text == form) {
            value = limit;
            return true;
        }
    }
    return false;
}
bool parseSingleText(const std::string& text, float& value) { return !blanksAround(text) && parseSingle(text, value); }

// A minus or not, then at most 15 digits: a whole number that the number
// form reads exactly, so it is taken directly.
static bool plainInteger(std::string_view text, int64_t& value) {
    const bool negative = !text.empty() && text[0] == '-';
    const size_t digits = text.size() - (negative ? 1 : 0);
    if (digits == 0 || digits > 15) return false;
    int64_t number = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        number = number * 10 + (text[i] - '0');
    }
    value = negative ? -number : number;
    return true;
}

bool parseIntegerText(const std::string& text, int64_t low, int64_t high, int64_t& value) {
    int64_t plain = 0;
    if (plainInteger(text, plain)) {
        if (plain < low || plain > high) return false;
        value = plain;
        return true;
    }
    double number = 0;
    if (!parseDoubleText(text, number)) return false;
    number = std::nearbyint(number);  // halves to even
    if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high))) return false;
    value = static_cast<int64_t>(number);
    return true;
}
