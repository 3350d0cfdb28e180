// SPDX-License-Identifier: MIT
// Number and column formatting of texts (Shift-JIS).
#pragma once

#include <type_traits>
#include <utility>
#include <initializer_list>
#include <string>
#include <string_view>

// One value for formatUsing: a number of any arithmetic type, or a text.
struct FormatValue {
    template <typename Number>
        requires std::is_arithmetic_v<Number>
    FormatValue(Number value) : number(static_cast<double>(value)) {}
    FormatValue(std::string value) : isText(true), text(std::move(value)) {}
    FormatValue(std::string_view value) : isText(true), text(value) {}
    FormatValue(const char* value) : isText(true), text(value) {}

    bool isText = false;
    double number = 0;
    std::string text;
};

// Renders values through a template: "#" fields with at most one "." (the
// value rounded to the places after the point, halfway values away from
// zero, right-aligned; "%" and the whole number when it does not fit),
// "&", n blanks, "&" string fields of n + 2 columns; everything else,
// double-byte characters whole, is copied. Values are taken in order; more
// values than fields start the template over, fewer end the text before the
// first field without one.
std::string formatUsing(std::string_view templateText, std::initializer_list<FormatValue> values);
// The value with places digits after the point ("%.*f"), cut to 31 bytes.
std::string placesText(double value, int places);
// A whole number with a comma every three digits ("1,234,567", "-48,200"),
// rounded half to even; from 1e15 on (beyond any play's reach: a save edited
// by hand) in the short "%.6g" form, so that a line keeps its room.
std::string groupedNumber(double value);
// Rounds to decimals places in single precision and writes the number form
// (leading blank or "-"), with ".0" appended to whole values when decimals > 0.
std::string formatDecimal(float value, int decimals);
// The half-width form of the longest leading run of whole characters that
// fits in width bytes.
std::string fitToColumns(int width, std::string_view text);
