// SPDX-License-Identifier: MIT
// Half-width <-> full-width conversion of Shift-JIS text: letters, digits,
// symbols, the blank and katakana with voiced and semi-voiced marks.
#pragma once

#include <string>
#include <string_view>

std::string toHalfWidth(std::string_view sjis);
std::string toFullWidth(std::string_view sjis);
