#include "storage/item_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/number_text.h"
#include "ui/platform.h"

bool openItemReader(ItemReader& reader, const std::string& gamePath) {
    bool quotes = reader.quotes;
    reader = ItemReader{};
    reader.quotes = quotes;
    return openGameFile(reader.file, gamePath, FileMode::Read);
}

void closeItemReader(ItemReader& reader) {
    if (reader.file.handle) closeGameFile(reader.file);
    reader.haveLine = false;
}

void itemError(ItemReader& reader, const std::string& problem) {
    std::string name = reader.file.name;
    closeItemReader(reader);
    fatalError(name + " の " + std::to_string(reader.lineNumber) + " 行目: " + problem);
}

// Makes the next line current; false at the end of the file.
static bool nextLine(ItemReader& reader) {
    reader.lineStart = reader.nextLineStart;
    if (!readLine(reader.file, reader.line)) {
        if (reader.file.lineTooLong) {
            ++reader.lineNumber;
            itemError(reader, "行が長すぎます（" + std::to_string(kMaxLineBytes) + " バイトまで）");
        }
        return false;
    }
    reader.nextLineStart = filePosition(reader.file);
    ++reader.lineNumber;
    reader.column = 0;
    reader.haveLine = true;
    return true;
}

// The raw text of the next item, blanks around it dropped.
static std::string nextItem(ItemReader& reader, const std::string& what) {
    if (!reader.haveLine && !nextLine(reader)) {
        ++reader.lineNumber;  // the line that should have held the item
        itemError(reader, "ファイルが終わっていて " + what + " がありません");
    }
    const std::string& line = reader.line;
    size_t start = reader.column;
    while (start < line.size() && line[start] == ' ') ++start;
    std::string item;
    size_t end;
    if (reader.quotes && start < line.size() && line[start] == '"') {
        size_t close = line.find('"', start + 1);
        if (close == std::string::npos) close = line.size();
        item = line.substr(start + 1, close - start - 1);
        end = line.find(',', close);
    } else {
        end = line.find(',', start);
        item = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (!item.empty() && item.back() == ' ') item.pop_back();
    }
    if (end == std::string::npos) {
        reader.haveLine = false;
        reader.column = line.size();
    } else {
        reader.column = end + 1;
    }
    return item;
}

std::string readTextItem(ItemReader& reader, const std::string& what) { return nextItem(reader, what); }

static int64_t readWhole(ItemReader& reader, const std::string& what, int64_t low, int64_t high) {
    std::string item = nextItem(reader, what);
    int64_t value = 0;
    if (!parseIntegerText(item, low, high, value)) {
        double ignored;
        itemError(reader, what +
                              (parseDoubleText(item, ignored) ? " の数値が範囲外です" : " の数値が読めません") +
                              "（" + item + "）");
    }
    return value;
}

int16_t readIntegerItem(ItemReader& reader, const std::string& what) {
    return static_cast<int16_t>(readWhole(reader, what, std::numeric_limits<int16_t>::min(),
                                          std::numeric_limits<int16_t>::max()));
}

int16_t readIntegerItem(ItemReader& reader, const std::string& what, int16_t low, int16_t high) {
    return static_cast<int16_t>(readWhole(reader, what, low, high));
}

int32_t readLongItem(ItemReader& reader, const std::string& what) {
    return static_cast<int32_t>(readWhole(reader, what, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max()));
}

int32_t readLongItem(ItemReader& reader, const std::string& what, int32_t low, int32_t high) {
    return static_cast<int32_t>(readWhole(reader, what, low, high));
}

float readSingleItem(ItemReader& reader, const std::string& what) {
    std::string item = nextItem(reader, what);
    float value = 0;
    if (!parseSingleText(item, value))
        itemError(reader, what + " の数値が読めません（" + item + "）");
    return value;
}

float readSingleItem(ItemReader& reader, const std::string& what, float low, float high) {
    std::string item = nextItem(reader, what);
    float value = 0;
    if (!parseSingleText(item, value)) itemError(reader, what + " の数値が読めません（" + item + "）");
    if (!(value >= low && value <= high)) itemError(reader, what + " の数値が範囲外です（" + item + "）");
    return value;
}

double readDoubleItem(ItemReader& reader, const std::string& what) {
    std::string item = nextItem(reader, what);
    double value = 0;
    if (!parseDoubleText(item, value))
        itemError(reader, what + " の数値が読めません（" + item + "）");
    return value;
}

bool itemsAtEnd(ItemReader& reader) {
    return !reader.haveLine && reader.nextLineStart >= fileLength(reader.file);
}

long itemPosition(const ItemReader& reader) {
    return (reader.haveLine ? reader.lineStart + static_cast<long>(reader.column) : reader.nextLineStart) + 1;
}

bool seekItems(ItemReader& reader, long position) {
    // Walks the lines from the start, so that messages keep the real line numbers.
    long target = position - 1;
    if (target < 0 || !seekFile(reader.file, 0)) return false;
    reader.haveLine = false;
    reader.nextLineStart = 0;
    reader.lineNumber = 0;
    while (reader.nextLineStart < target) {
        if (!nextLine(reader)) return false;
        long column = target - reader.lineStart;
        if (target < reader.nextLineStart) {
            if (column > static_cast<long>(reader.line.size())) {
                reader.haveLine = false;  // inside the line end: the next line is next
                return seekFile(reader.file, reader.nextLineStart);
            }
            reader.column = static_cast<size_t>(column);
            return true;
        }
        reader.haveLine = false;
    }
    return reader.nextLineStart == target;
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

bool parseIntegerText(const std::string& text, int64_t low, int64_t high, int64_t& value) {
    double number = 0;
    if (!parseDoubleText(text, number)) return false;
    number = std::nearbyint(number);  // halves to even
    if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high))) return false;
    value = static_cast<int64_t>(number);
    return true;
}
