// SPDX-License-Identifier: MIT
// Reading the human-editable UTF-8 sources of the shipped data, with errors
// that name the source file and line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A fault in a source file; line 0 means the file as a whole.
struct SourceError : std::runtime_error {
    std::string file;
    int line;
    SourceError(std::string file, int line, const std::string& message);
};

struct SourceLine {
    int number = 0;    // 1-based
    std::string text;  // UTF-8, without the line end
};

struct SourceFile {
    std::string path;
    std::vector<SourceLine> lines;
};

// Reads a whole UTF-8 text file (LF or CR LF line ends).
SourceFile readSourceFile(const std::string& path);

// "key: value" with blanks around both dropped; false when the line has no
// colon. Lines starting with '#' and blank lines are the caller's to skip.
bool splitKeyValue(const std::string& text, std::string& key, std::string& value);
bool isCommentOrBlank(const std::string& text);
std::vector<std::string> splitWords(const std::string& text);

// Shift-JIS bytes of a UTF-8 text; a character that has no Shift-JIS form is
// an error at the given line.
std::string sourceToSjis(const SourceFile& file, int line, const std::string& utf8);

// Numbers of a value, with range checks; what names the value in messages.
long parseWhole(const SourceFile& file, int line, const std::string& text, long low, long high,
                const std::string& what);
double parseFraction(const SourceFile& file, int line, const std::string& text, double low, double high,
                     const std::string& what);
// "10:00" or a number of minutes.
int parseMinutes(const SourceFile& file, int line, const std::string& text, const std::string& what);
