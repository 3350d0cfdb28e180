// SPDX-License-Identifier: MIT
// --csv=FILE: one line of the day's figures after each business day's accounts.
#pragma once

#include <string>

// The header line written at the top of a new file.
std::string csvHeaderLine();
// The line of the day just settled: date, day type, funds, sales, expenses,
// profit, balls paid out, balls lent, reputation, mean attendance and mean
// island popularity.
std::string csvDayLine();
// Opens the log of a run, appending to the file (a host path, UTF-8) or
// creating it: the empty text, or a message naming the file and the reason.
std::string openCsvLog(const std::string& utf8Path);
// Appends the day's line, after the header when the file was new; nothing
// when no log is open. Each line is flushed at once. A failed write shows
// its message in a window and the game goes on without the log.
void appendCsvLine();
// Closes the log: false, with the message on stderr, when a write failed.
bool closeCsvLog();
