// SPDX-License-Identifier: MIT
// The diagnosis report: one 1762-byte block per reported day.
#pragma once

#include <string>

// 22 lines of 78 bytes and CR LF, then an empty line.
constexpr int kReportLineBytes = 78;
constexpr int kReportBlockLines = 23;
constexpr int kReportBlockBytes = 22 * (kReportLineBytes + 2) + 2;

// kWriteReport appends the current day's block to reportFileName; any other
// mode shows the report file.
constexpr int kWriteReport = 0;
constexpr int kViewReports = 1;
void diagnosisReport(int mode);

// The current day's block as it is appended (the accounts settled).
std::string reportBlock();

// Whether the end of this business day writes the automatic report:
// kDailyAutoReport every day, kWeeklyAutoReport on the weekday before the
// regular holiday.
bool reportDueToday();
