// Number and column formatting of texts (Shift-JIS).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using FormatValue = std::variant<double, std::string>;

// Renders values through a template: "#" fields with at most one ".",
// "&  &" string fields; everything else is copied.
std::string formatUsing(std::string_view templateText, std::initializer_list<FormatValue> values);
// Rounds to decimals places in single precision and writes the number form
// (leading blank or "-"), with ".0" appended to whole values when decimals > 0.
std::string formatDecimal(float value, int decimals);
// The half-width form of the longest leading run of whole characters that
// fits in width bytes.
std::string fitToColumns(int width, std::string_view text);
