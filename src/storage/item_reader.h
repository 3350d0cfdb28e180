// SPDX-License-Identifier: MIT
// The free-form item reader of the data and save files. Items run across
// lines: leading and trailing blanks are dropped and a comma ends an item,
// the rest of the line being the next item; an item that is not a comma-ended
// one ends with its line. A file that ends early or holds an unreadable item
// ends the program with a message naming the file, the line and the item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "machine/files.h"

struct ItemReader {
    GameFile file;
    bool quotes = false;     // a leading double quote keeps commas inside a text
    std::string_view line;   // the line being read: in the file's read-ahead bytes or in lineCopy
    std::string lineCopy;    // a line that did not lie whole in them
    size_t column = 0;       // next byte of line
    bool haveLine = false;   // line still holds an item (possibly empty)
    long lineStart = 0;      // 0-based file position of line
    long nextLineStart = 0;  // 0-based file position after line and its end
    int lineNumber = 0;      // 1-based number of line, less the lines before linesFrom
    // After a move, the lines that end before this file position are counted
    // only when a message needs the number (-1: none uncounted).
    long linesFrom = -1;
    long length = -1;  // the file's length, once asked for (the file is only read)
    // A reader that only looks into a file (the continue dialog's preview)
    // throws ItemReadFailure instead of ending the program.
    bool throwOnFault = false;
};

// The fault of a file read by a reader with throwOnFault set.
struct ItemReadFailure {
    int line = 0;
    std::string problem;
};

// Opens a file for reading items; false when it cannot be opened.
bool openItemReader(ItemReader& reader, const std::string& gamePath);
void closeItemReader(ItemReader& reader);

// The name of an item in the message of a damaged file: a field and up to
// three indices, "field[i][j][k]". The text is made only for a message, so
// naming the thousands of items of a save costs nothing while they read well.
struct ItemName {
    const char* field;
    int indices[3] = {};
    int indexCount = 0;

    ItemName(const char* name) : field(name) {}
    ItemName(const char* name, int i) : field(name), indices{i}, indexCount(1) {}
    ItemName(const char* name, int i, int j) : field(name), indices{i, j}, indexCount(2) {}
    ItemName(const char* name, int i, int j, int k) : field(name), indices{i, j, k}, indexCount(3) {}
};
// The name with one more index after its own (at most three in all).
ItemName withIndex(ItemName name, int index);
std::string itemNameText(const ItemName& name);

// The item readers. what names the item in the message of a damaged file.
std::string readTextItem(ItemReader& reader, const ItemName& what);
int16_t readIntegerItem(ItemReader& reader, const ItemName& what);
// An integer that must lie in low ... high: beyond it the file is damaged,
// with the message of a number out of its type's range.
int16_t readIntegerItem(ItemReader& reader, const ItemName& what, int16_t low, int16_t high);
// A code of the game state (an enum class over int16_t) stored as its
// number, which must lie in low ... high.
template <typename Code>
Code readCodeItem(ItemReader& reader, const ItemName& what, Code low, Code high) {
    return static_cast<Code>(readIntegerItem(reader, what, static_cast<int16_t>(low), static_cast<int16_t>(high)));
}
int32_t readLongItem(ItemReader& reader, const ItemName& what);
// A long and a single within low ... high, in the same way.
int32_t readLongItem(ItemReader& reader, const ItemName& what, int32_t low, int32_t high);
float readSingleItem(ItemReader& reader, const ItemName& what);
float readSingleItem(ItemReader& reader, const ItemName& what, float low, float high);
double readDoubleItem(ItemReader& reader, const ItemName& what);

// Whether no item is left: the current line is used up and the file is at
// its end.
bool itemsAtEnd(ItemReader& reader);
// The 1-based file position of the next byte to be read.
long itemPosition(const ItemReader& reader);
// Moves to a 1-based position got from itemPosition; false on failure.
bool seekItems(ItemReader& reader, long position);
// The 1-based number of the reader's line in its file.
int itemLineNumber(ItemReader& reader);
// Skips up to count bytes of the current line (or of the next line when the
// current one is used up), as a label before a value.
void skipLineBytes(ItemReader& reader, int count);
// Drops the rest of the current line, so that the next item starts on the
// next line.
void skipRestOfLine(ItemReader& reader);

// Ends the program with a message naming the reader's file, its line and
// what is wrong; the file is closed first. A reader with throwOnFault set
// throws ItemReadFailure instead.
[[noreturn]] void itemError(ItemReader& reader, const std::string& problem);

// Number parsing of an item's text, by the reader of the number form
// (parseNumber and parseSingle of machine/number_text.h) on the text as it stands,
// without blanks around it. False when the text is not such a number or out
// of the type's range.
bool parseDoubleText(const std::string& text, double& value);
bool parseSingleText(const std::string& text, float& value);
bool parseIntegerText(const std::string& text, int64_t low, int64_t high, int64_t& value);
