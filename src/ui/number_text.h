// The number-to-text form of the system: a blank or "-", then the digits.
#pragma once

#include <cstdint>
#include <string>

// Shortest decimal form that reads back to the same single (at most 7
// significant digits): " .5", "-1.5", " 1E+07".
std::string singleText(float value);
// The same for doubles, at most 16 significant digits, exponent letter D.
std::string doubleText(double value);
// " 12" or "-12".
std::string integerText(int64_t value);
