// SPDX-License-Identifier: MIT
// Number and column formatting of Shift-JIS texts.
#include "machine/format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "machine/charset.h"
#include "machine/number_text.h"
#include "machine/machine.h"
#include "machine/width.h"

namespace {

// |value| rounded to `decimals` places, as digits with a point when
// decimals > 0 ("0.5", "12", "100.0"). A value exactly halfway between two
// printable values goes away from zero (2.5 -> 3, 0.25 -> 0.3).
std::string fixedDigits(double value, int decimals, bool& zero) {
    long double scaled = std::fabs(static_cast<long double>(value)) * std::pow(10.0L, decimals);
    std::string digits;
    if (scaled < 9.0e18L) {
        // Exact for the few decimals the templates use: |value| has 53
        // significant bits and 10^decimals few enough to fit long double's 64.
        uint64_t whole = static_cast<uint64_t>(std::llroundl(scaled));
        zero = whole == 0;
        digits = std::to_string(whole);
        if (decimals > 0) {
            if (digits.size() < static_cast<size_t>(decimals) + 1)
                digits.insert(0, decimals + 1 - digits.size(), '0');
            digits.insert(digits.size() - decimals, ".");
        }
    } else {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
        digits = buffer;
        zero = false;
    }
    return digits;
}

// A numeric field of `width` positions with `decimals` places. The minus
// sign takes a position; a zero before the point is dropped when only that
// makes the number fit; a number that still does not fit is printed whole
// after a "%".
std::string numericField(double value, int width, int decimals) {
    bool zero = false;
    std::string digits = fixedDigits(value, decimals, zero);
    std::string sign = value < 0 && !zero ? "-" : "";
    std::string text = sign + digits;
    if (static_cast<int>(text.size()) > width && digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        text = sign + digits.substr(1);
    if (static_cast<int>(text.size()) > width) return "%" + sign + digits;
    return std::string(width - text.size(), ' ') + text;
}

// The text left-aligned in `width` bytes: padded with blanks, or cut before
// the first character that would not fit whole (a cut double-byte character
// becomes a blank).
std::string stringField(const std::string& text, int width) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        int length = charLength(text, i);
        if (static_cast<int>(out.size()) + length > width) break;
        out += text.substr(i, length);
        i += length;
    }
    out.append(width - out.size(), ' ');
    return out;
}

// Width of a string field "&", blanks, "&" starting at `start`; 0 when there
// is none.
int stringFieldWidth(std::string_view templateText, size_t start) {
    size_t j = start + 1;
    while (j < templateText.size() && templateText[j] == ' ') ++j;
    if (j < templateText.size() && templateText[j] == '&') return static_cast<int>(j - start + 1);
    return 0;
}

}  // namespace

std::string formatUsing(std::string_view templateText, std::initializer_list<FormatValue> values) {
    std::string out;
    const FormatValue* next = values.begin();
    bool fieldSeen = false;
    size_t i = 0;
    for (;;) {
        if (i >= templateText.size()) {
            // More values than fields: the template starts over, as PRINT USING does.
            if (next == values.end() || !fieldSeen) break;
            i = 0;
        }
        uint8_t c = static_cast<uint8_t>(templateText[i]);
        int length = charLength(templateText, i);
        if (length == 2) {
            // Double-byte characters are copied whole, whatever their trail byte.
            out += templateText.substr(i, 2);
            i += 2;
            continue;
        }
        if (c == '#') {
            size_t end = i;
            int decimals = -1;
            while (end < templateText.size()) {
                if (templateText[end] == '#') {
                    if (decimals >= 0) ++decimals;
                } else if (templateText[end] == '.' && decimals < 0 && end + 1 < templateText.size() &&
                           templateText[end + 1] == '#') {
                    decimals = 0;
                } else {
                    break;
                }
                ++end;
            }
            if (next == values.end()) break;
            fieldSeen = true;
            const FormatValue& value = *next++;
            if (value.isText) fatalError("formatUsing: a text for the numeric field of \"" + std::string(templateText) + "\"");
            out += numericField(value.number, static_cast<int>(end - i), decimals < 0 ? 0 : decimals);
            i = end;
            continue;
        }
        if (c == '&') {
            if (int width = stringFieldWidth(templateText, i); width > 0) {
                if (next == values.end()) break;
                fieldSeen = true;
                const FormatValue& value = *next++;
                if (!value.isText) fatalError("formatUsing: a number for the text field of \"" + std::string(templateText) + "\"");
                out += stringField(value.text, width);
                i += width;
                continue;
            }
        }
        out += static_cast<char>(c);
        ++i;
    }
    return out;
}

std::string formatDecimal(float value, int decimals) {
    float scale = 1.0f;
    for (int i = 0; i < decimals; ++i) scale *= 10.0f;
    float rounded = std::floor(value * scale + 0.5f) / scale;
    std::string text = singleText(rounded);
    if (decimals != 0 && rounded == std::floor(rounded)) text += ".0";
    return text;
}

std::string fitToColumns(int width, std::string_view text) {
    std::string half = toHalfWidth(text);
    if (static_cast<int>(half.size()) <= width) return half;
    std::string out;
    for (size_t i = 0; i < text.size();) {
        int length = charLength(text, i);
        std::string piece = toHalfWidth(text.substr(i, length));
        if (out.size() + piece.size() > static_cast<size_t>(width)) break;
        out += piece;
        i += length;
    }
    return out;
}

std::string groupedNumber(double value) {
    char digits[32];
    const double rounded = std::nearbyint(value);
    if (!(std::fabs(rounded) < 1e15)) {
        std::snprintf(digits, sizeof digits, "%.6g", value);
        return digits;
    }
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    std::string grouped = digits;
    for (int at = static_cast<int>(grouped.size()) - 3; at > 0; at -= 3) grouped.insert(static_cast<size_t>(at), ",");
    return rounded < 0 ? "-" + grouped : grouped;
}

std::string placesText(double value, int places) {
    char out[32];
    std::snprintf(out, sizeof out, "%.*f", places, value);
    return out;
}
