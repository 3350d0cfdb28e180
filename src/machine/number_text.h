// SPDX-License-Identifier: MIT
// The number-to-text form of the system: a blank or "-", then the digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The value rounded to 7 significant digits, trailing zeros dropped, which
// reads back to the same single whenever any form of at most 7 digits does:
// " .5", "-1.5", " 9999999", " 1E+07", " 1.401298E-45". Plain digits are used
// whenever they need at most 7 digits (integer part plus leading zeros after
// the point count): " .0001234", but " 1.234567E-02" for .01234567.
std::string singleText(float value);
// The same for doubles with 16 significant digits and the exponent letter D.
std::string doubleText(double value);
// " 12" or "-12".
std::string integerText(int64_t value);

// Reads a number in the forms above and the usual variants: optional blanks
// around it, a sign, digits with or without a point (".5", "5.", "1.25"), and
// an exponent with E or D (either case) and an optional sign. A value too
// small for the type reads as zero. False when the text is not such a number
// or its value is too large for a double; the value is then left alone.
bool parseNumber(std::string_view text, double& value);
// The same, rounded once, straight to the nearest single (no double rounding
// through a double); false also when the value is beyond the single range.
bool parseSingle(std::string_view text, float& value);
