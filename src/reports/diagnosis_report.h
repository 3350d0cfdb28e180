// The diagnosis report: one 1762-byte block per reported day.
#pragma once

#include <string>

// 22 lines of 78 bytes and CR LF, then an empty line.
constexpr int kReportLineBytes = 78;
constexpr int kReportBlockLines = 23;
constexpr int kReportBlockBytes = 22 * (kReportLineBytes + 2) + 2;

// mode 0 appends the current day's block to reportFileName; any other value
// shows the report file.
void diagnosisReport(int mode);

// The current day's block as it is appended (the accounts settled).
std::string reportBlock();

// Whether the end of this business day writes the automatic report:
// autoReportMode 1 every day, 2 on the weekday before the regular holiday.
bool reportDueToday();
