// SPDX-License-Identifier: MIT
#include "source_text.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "machine/charset.h"

// Turns a text file into numbered lines and checks the values found on them. readSourceFile builds
// the SourceFile, splitKeyValue and splitWords take a line apart, and the parse functions and
// sourceToSjis turn a piece of text into its final form. Those last ones take the file and line
// number only to name the place in the SourceError they throw on a bad value.
SourceError::SourceError(std::string file_, int line_, const std::string& message)
    : std::runtime_error(message), file(std::move(file_)), line(line_) {}

SourceFile readSourceFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path, 0, "cannot be opened");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    SourceFile file{path, {}};
    std::string all = bytes.str();
    size_t start = 0;
    int number = 0;
    // A line end closes a line and opens none, so "a\n" gives one line. A last line without a line
    // end still counts, and an empty file gives no lines.
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string text = all.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        file.lines.push_back({++number, text});
        start = end + 1;
    }
    return file;
}

static std::string trim(const std::string& text) {
    size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = text.find_last_not_of(" \t");
    return text.substr(a, b - a + 1);
}

// The first colon splits, so a value may hold colons itself: "open: 10:00" gives "open" and
// "10:00". An empty key also gives false, with key and value already overwritten.
bool splitKeyValue(const std::string& text, std::string& key, std::string& value) {
    size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    key = trim(text.substr(0, colon));
    value = trim(text.substr(colon + 1));
    return !key.empty();
}

bool isCommentOrBlank(const std::string& text) {
    std::string t = trim(text);
    return t.empty() || t[0] == '#';
}

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

std::string sourceToSjis(const SourceFile& file, int line, const std::string& utf8) {
    std::string sjis = utf8ToSjis(utf8);
    // Converting back and comparing shows whether the conversion lost a character.
    if (sjisToUtf8(sjis) != utf8)
        throw SourceError(file.path, line, "\"" + utf8 + "\" holds a character that Shift-JIS cannot hold");
    return sjis;
}

long parseWhole(const SourceFile& file, int line, const std::string& text, long low, long high,
                const std::string& what) {
    // strtol sets errno on overflow but never clears it, so a value left from an earlier call
    // would look like a failure here.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test because strtol then leaves end at the terminator, as after a
    // good number. "12x" stops at the x and fails.
    if (text.empty() || *end != '\0' || errno != 0)
        throw SourceError(file.path, line, what + ": \"" + text + "\" is not a whole number");
    if (value < low || value > high)
        throw SourceError(file.path, line,
                          what + " " + text + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    return value;
}

double parseFraction(const SourceFile& file, int line, const std::string& text, double low, double high,
                     const std::string& what) {
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0)
        throw SourceError(file.path, line, what + ": \"" + text + "\" is not a number");
    if (value < low || value > high) {
        std::ostringstream range;
        range << low << ".." << high;
        throw SourceError(file.path, line, what + " " + text + " is outside " + range.str());
    }
    return value;
}

int parseMinutes(const SourceFile& file, int line, const std::string& text, const std::string& what) {
    size_t colon = text.find(':');
    int minutes;
    if (colon == std::string::npos) {
        minutes = static_cast<int>(parseWhole(file, line, text, 0, 1440, what));
    } else {
        int hours = static_cast<int>(parseWhole(file, line, text.substr(0, colon), 0, 24, what + " (hours)"));
        int rest = static_cast<int>(parseWhole(file, line, text.substr(colon + 1), 0, 59, what + " (minutes)"));
        minutes = hours * 60 + rest;
    }
    // The parts are in range by now, but their sum may not be: "24:10" gives 24 * 60 + 10 = 1450
    // and fails here.
    if (minutes > 1440 || minutes % 10 != 0)
        throw SourceError(file.path, line, what + " " + text + " must be a time of 0:00..24:00 in steps of 10 minutes");
    return minutes;
}
