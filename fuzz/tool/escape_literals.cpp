// SPDX-License-Identifier: MIT
// Writes a copy of a C++ source in which every non-ASCII character of a plain
// string or character literal, universal character names included, is
// spelled as the octal escapes of its CP932 bytes. The copy compiled with a
// UTF-8 execution character set gives the same program text as the original
// compiled with -fexec-charset=CP932, which clang does not offer. Prefixed
// literals (u8, u, U, L) and comments are copied as they stand; a plain raw
// literal holding non-ASCII text becomes an ordinary literal with the same
// bytes.
//
// Usage: nebo_escape_literals INPUT OUTPUT
#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Reads a whole source into memory, rewrites it in one pass from left to right and writes the
// result. escapeSource tells comments, numbers, words and literals apart, and hands each literal
// to copyQuoted or copyRaw, which append it to the output and return the index just after it.
// Inside a literal, non-ASCII bytes gather in a run that goes through toCp932 and appendOctal.
// Errors in the input end the program through fail, before the output file is opened. This name is
// set once by main and heads those messages.
std::string sourceName;

[[noreturn]] void fail(const std::string& what) {
    std::cerr << sourceName << ": " << what << "\n";
    std::exit(1);
}

std::string toCp932(const std::string& utf8) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) fail("no UTF-8 to CP932 conversion on this system");
    // A character takes at most two bytes in CP932 and at least one in UTF-8, so twice the input
    // is enough room and iconv cannot run out of it.
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Closed before the result is tested, so the descriptor is released on both paths.
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) fail("text without a CP932 form in a literal: " + utf8);
    // iconv lowers outLeft by what it wrote, so the difference is the length of the result.
    out.resize(out.size() - outLeft);
    return out;
}

void appendOctal(std::string& out, unsigned char byte) {
    char text[5];
    // Always three digits, as an octal escape ends after three: byte 0x83 becomes \203, and a
    // digit following it in the literal stays a character of its own. A hexadecimal escape would
    // swallow it.
    std::snprintf(text, sizeof text, "\\%03o", byte);
    out += text;
}

// Appends a run of non-ASCII bytes of the source as escapes.
void appendEscaped(std::string& out, const std::string& utf8Run) {
    for (unsigned char byte : toCp932(utf8Run)) appendOctal(out, byte);
}

// The code point's bits are cut into groups of six from the right, with the rest in the lead byte:
// 0x3042 gives E3 81 82.
std::string utf8Of(unsigned long code) {
    std::string s;
    if (code < 0x80) {
        s += static_cast<char>(code);
    } else if (code < 0x800) {
        s += static_cast<char>(0xC0 | (code >> 6));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        s += static_cast<char>(0xE0 | (code >> 12));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (code >> 18));
        s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    }
    return s;
}

bool identifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool digit(char c) { return c >= '0' && c <= '9'; }

// A quoted literal starting at i (the quote); escapes its body when convert.
size_t copyQuoted(const std::string& src, size_t i, bool convert, std::string& out) {
    char quote = src[i];
    out += quote;
    ++i;
    // Bytes are collected rather than converted one at a time, because a UTF-8 character spans
    // several bytes and iconv needs them together.
    std::string run;
    auto flush = [&] {
        if (!run.empty()) appendEscaped(out, run);
        run.clear();
    };
    while (i < src.size() && src[i] != quote) {
        unsigned char c = static_cast<unsigned char>(src[i]);
        if (c == '\n') fail("line end inside a literal");
        if (c >= 0x80 && convert) {
            run += src[i++];
            continue;
        }
        if (c == '\\' && convert && i + 1 < src.size() && (src[i + 1] == 'u' || src[i + 1] == 'U')) {
            // A universal character name: its character in the run.
            size_t digits = src[i + 1] == 'u' ? 4 : 8;
            unsigned long code = std::stoul(src.substr(i + 2, digits), nullptr, 16);
            run += utf8Of(code);
            i += 2 + digits;
            continue;
        }
        // An ordinary character ends the run, whose escapes must be written first to keep the
        // order of the text.
        flush();
        // The backslash is copied together with the character after it, so an escaped quote does
        // not end the literal.
        if (c == '\\' && i + 1 < src.size()) {
            out += src[i++];
        }
        out += src[i++];
    }
    flush();
    if (i >= src.size()) fail("literal without its closing quote");
    out += quote;
    return i + 1;
}

// A raw literal; i is at the opening quote after the R.
size_t copyRaw(const std::string& src, size_t i, bool convert, std::string& out) {
    size_t open = src.find('(', i);
    if (open == std::string::npos) fail("raw literal without its opening parenthesis");
    std::string delimiter = src.substr(i + 1, open - i - 1);
    // The body may hold quotes and parentheses, so the end is found by the whole closing sequence:
    // for R"x( it is )x".
    std::string close = ")" + delimiter + "\"";
    size_t end = src.find(close, open + 1);
    if (end == std::string::npos) fail("raw literal without its end");
    std::string body = src.substr(open + 1, end - open - 1);
    size_t next = end + close.size();
    bool ascii = true;
    for (char c : body) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Nothing to convert: the literal is copied unchanged, delimiter included, and stays raw after
    // the prefix that escapeSource has already written.
    if (!convert || ascii) {
        out += src.substr(i, next - i);
        return next;
    }
    // Only a literal whose prefix is exactly R gets this far, so removing one character takes the
    // whole prefix away and leaves an ordinary literal.
    out.pop_back();  // the R
    out += '"';
    std::string run;
    // Runs one step past the body, so that a run reaching its very end is still written before the
    // loop breaks.
    for (size_t k = 0; k <= body.size(); ++k) {
        unsigned char c = k < body.size() ? static_cast<unsigned char>(body[k]) : 0;
        if (k < body.size() && c >= 0x80) {
            run += body[k];
            continue;
        }
        if (!run.empty()) appendEscaped(out, run);
        run.clear();
        if (k == body.size()) break;
        // These two mean themselves in a raw literal but not in an ordinary one, so they need a
        // backslash: a raw \n of two characters becomes \\n.
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            // An ordinary literal cannot span lines, so a line end in the body has to be spelled
            // out.
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            // Other control characters take the octal form too; a tab becomes \011.
            appendOctal(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return next;
}

std::string escapeSource(const std::string& src) {
    std::string out;
    out.reserve(src.size() + src.size() / 4);
    size_t i = 0;
    while (i < src.size()) {
        char c = src[i];
        // Comments are recognised before literals, so an apostrophe or quote in one does not open
        // a literal.
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            size_t end = src.find('\n', i);
            if (end == std::string::npos) end = src.size();
            out.append(src, i, end - i);
            i = end;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            size_t end = src.find("*/", i + 2);
            // A block comment that is never closed runs to the end of the source.
            end = end == std::string::npos ? src.size() : end + 2;
            out.append(src, i, end - i);
            i = end;
        } else if (digit(c) || (c == '.' && i + 1 < src.size() && digit(src[i + 1]))) {
            // A number, digit separators and exponent signs included.
            size_t start = i++;
            while (i < src.size()) {
                char d = src[i];
                if (identifierChar(d) || d == '.') {
                    ++i;
                } else if (d == '\'' && i + 1 < src.size() && identifierChar(src[i + 1])) {
                    // The apostrophe in 1'000 separates digits; stepping over it here keeps it
                    // from being read as the start of a character literal.
                    i += 2;
                } else if ((d == '+' || d == '-') && (src[i - 1] == 'e' || src[i - 1] == 'E' ||
                                                      src[i - 1] == 'p' || src[i - 1] == 'P')) {
                    ++i;
                } else {
                    break;
                }
            }
            out.append(src, start, i - start);
        } else if (identifierChar(c)) {
            size_t start = i;
            while (i < src.size() && identifierChar(src[i])) ++i;
            // Only a word that touches the quote can be a prefix. Any other word there, such as a
            // macro name, leaves the literal plain, and it is converted.
            std::string word = src.substr(start, i - start);
            out += word;
            if (i < src.size() && (src[i] == '"' || src[i] == '\'')) {
                bool prefixed = word == "u8" || word == "u" || word == "U" || word == "L";
                bool raw = src[i] == '"' && (word == "R" || word == "u8R" || word == "uR" ||
                                             word == "UR" || word == "LR");
                if (raw)
                    i = copyRaw(src, i, word == "R", out);
                else
                    i = copyQuoted(src, i, !prefixed, out);
            }
        } else if (c == '"' || c == '\'') {
            i = copyQuoted(src, i, true, out);
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: nebo_escape_literals INPUT OUTPUT\n";
        return 2;
    }
    // Set before the first call that may fail, since fail prints it.
    sourceName = argv[1];
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) fail("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    std::string escaped = escapeSource(text.str());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << escaped;
    // Closing writes out what is still buffered, so the test after it also catches a failure that
    // shows only then.
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
