// --csv=FILE: one line of the day's figures after each business day's accounts.
#pragma once

#include <string>

// The header line written at the top of a new file.
std::string csvHeaderLine();
// The line of the day just settled: date, day type, funds, sales, expenses,
// profit, balls paid out, balls lent, reputation, mean attendance and mean
// island popularity.
std::string csvDayLine();
// Appends the day's line to runSettings.csvFile (nothing when it is not set),
// after the header when the file is new. A file that cannot be written ends
// the program with a message naming it.
void appendCsvLine();
