// SPDX-License-Identifier: MIT
// The number-to-text form, written like the old BASIC printed numbers.
#include "machine/number_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// A blank or "-", then `digits` significant digits without trailing zeros,
// plain or as mantissa, exponentLetter, sign and at least two digits.
std::string numberText(double value, int digits, char exponentLetter) {
    if (std::isnan(value)) return " NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
    std::string out = std::signbit(value) && value != 0 ? "-" : " ";
    if (value == 0) return out + "0";

    // d.ddddddde+XX with `digits` significant digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::fabs(value));
    std::string text = buffer;
    size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    std::string significant;
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') significant += text[i];
    while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
    int count = static_cast<int>(significant.size());

    // Digits the plain form needs: the integer part, or the zeros after the
    // point before the first significant digit.
    int plainDigits = exponent >= 0 ? std::max(exponent + 1, count) : -exponent - 1 + count;
    if (plainDigits <= digits) {
        if (exponent >= 0) {
            if (count <= exponent + 1) {
                out += significant;
                out.append(exponent + 1 - count, '0');
            } else {
                out.append(significant, 0, exponent + 1);
                out += '.';
                out.append(significant, exponent + 1);
            }
        } else {
            out += '.';
            out.append(-exponent - 1, '0');
            out += significant;
        }
        return out;
    }
    out += significant.substr(0, 1);
    if (count > 1) {
        out += '.';
        out.append(significant, 1);
    }
    out += exponentLetter;
    out += exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string singleText(float value) { return numberText(value, 7, 'E'); }

std::string doubleText(double value) { return numberText(value, 16, 'D'); }

std::string integerText(int64_t value) {
    if (value < 0) {
        // Through unsigned so that the smallest value has its digits too.
        std::string text = "-";
        return text += std::to_string(0 - static_cast<uint64_t>(value));
    }
    std::string text = " ";
    return text += std::to_string(value);
}

namespace {

// The number in the form strtod reads (no '+' before it, the exponent
// letter e or E), blanks around it dropped: a view of text itself, or of
// normal when a D exponent has to be written as e. Empty when text is not a
// number.
std::string_view normalForm(std::string_view text, std::string& normal) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.size();
    while (end > i && text[end - 1] == ' ') --end;

    size_t start = i;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '+') start = i + 1;
        ++i;
    }
    int mantissaDigits = 0;
    while (i < end && isDigit(text[i])) ++i, ++mantissaDigits;
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && isDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return {};
    size_t exponentLetter = std::string_view::npos;
    if (i < end && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        exponentLetter = i++;
        if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
        int exponentDigits = 0;
        while (i < end && isDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return {};
    }
    if (i != end) return {};
    const std::string_view form = text.substr(start, end - start);
    if (exponentLetter == std::string_view::npos || text[exponentLetter] == 'E' || text[exponentLetter] == 'e')
        return form;
    normal = form;
    normal[exponentLetter - start] = 'e';
    return normal;
}

// The "C" locale, whatever locale the program runs in: the decimal point is
// always '.'.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

double readAs(const char* text, char** last, double) { return strtod_l(text, last, cLocale()); }
float readAs(const char* text, char** last, float) { return strtof_l(text, last, cLocale()); }

// Reads the number correctly rounded to the type; too small for the type
// reads as zero (or the nearest subnormal), too large is refused.
template <typename Number>
bool parseAs(std::string_view text, Number& value) {
    std::string normal;
    const std::string_view form = normalForm(text, normal);
    if (form.empty()) return false;
    const std::string terminated(form);
    char* last = nullptr;
    // A range error is no error of the caller's: errno stays as it was.
    const int error = errno;
    const Number result = readAs(terminated.c_str(), &last, Number{});
    errno = error;
    if (last != terminated.c_str() + terminated.size() || std::isinf(result)) return false;
    value = result;
    return true;
}

}  // namespace

bool parseNumber(std::string_view text, double& value) { return parseAs(text, value); }

bool parseSingle(std::string_view text, float& value) { return parseAs(text, value); }
