// SPDX-License-Identifier: MIT
// The program data file NEBO31.INT: guard line, path settings, business
// parameters, graphics blocks, slot labels and the starting store.
#pragma once

#include <string>

constexpr int kPathSettingBytes = 25;
constexpr long kDataFileHeaderBytes = 160;  // guard line and four path settings

// The text without its leading half-width and full-width blanks.
std::string stripLeadingBlanks(const std::string& text);
// A path setting as stored in the file: cut to 25 bytes of whole characters
// and padded with blanks.
std::string pathSettingField(const std::string& value);
// Appends the 160-byte header of the data file: the guard line and the four
// path settings of the game state.
void writeDataFileHeader(std::string& out);

// The data file is read in two parts, so that the opening can show its
// loading window between them. A missing or changed file ends the program
// with its message.
// Forms dataFileName from the command line's folder, fills the weekday names
// and the hall geometry, and reads the guard line and the path settings. In
// a header of the standard size the path settings are the texts of their
// fixed lines and the items go on at byte 160; another header is read item
// by item.
void loadDataFileHeader();
// Reads the rest of the data file, from where the header ended up to the
// slot labels, and clears the text screen.
void loadDataFileBody();
// Both parts at once, with no window between them.
void loadDataFile();
// Reads the starting store's business settings and, for scenarios 1 and 2,
// its hall and the spins after a jackpot that follow it (0 for every island
// when the file ends with the hall). The caller shows the loading window.
void loadStartingStore(int scenario);
// Rewrites the guard line and the four path settings in place; the rest of
// the file keeps its place. A header of another size is not touched: that,
// or a file that cannot be written, is shown in a message window and the
// result is false.
bool writePathSettings();
