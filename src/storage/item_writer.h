// SPDX-License-Identifier: MIT
// Writers of the text items of the data and save files: one item per line,
// each line ended by CR LF, Shift-JIS text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/game_state.h"

inline constexpr char kGuardLine[] = "---  NEVER CHANGE THE DATA WITHOUT CONSULTING  ---";
constexpr int kStoreNameBytes = 24;

// The text cut to at most width bytes without splitting a double-byte
// character, then padded with blanks to exactly width bytes.
std::string padToBytes(std::string_view text, int width);

// A text as it can be stored in one line: every control character (a CR or
// LF would split the line) becomes a blank.
std::string oneLineText(std::string_view text);
// A text as it can be stored as an item: in one line, and every half-width
// comma, which would end the item when it is read back, becomes the
// half-width "､". Both keep the byte length, so padded texts keep their width.
std::string storableText(std::string_view text);
// Writes storableText(text) and a line end: every text item of the game goes
// through here.
void writeTextItem(std::string& out, std::string_view text);
// Writes a line that is read by its fixed place, not as an item (the data
// file's header): oneLineText(text) and a line end, commas kept.
void writeFixedLine(std::string& out, std::string_view text);
// Numbers: a blank or "-", the digits, a blank.
void writeIntegerItem(std::string& out, int16_t value);
void writeLongItem(std::string& out, int32_t value);
void writeSingleItem(std::string& out, float value);
void writeDoubleItem(std::string& out, double value);

// The business settings of the game state (15 integers).
void writeStoreSettings(std::string& out);
// The islands' models, the slots' machine settings and the music file name.
void writeHall(std::string& out);
