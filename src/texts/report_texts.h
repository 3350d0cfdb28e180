// SPDX-License-Identifier: MIT
// The texts of the reports: the end-of-day result window, the diagnosis
// report's messages and the seven-day graphs. The report block written into
// the report files is a file format (rules/format_texts.h), not these.
#pragma once

#include <vector>

#include "texts/frame.h"

enum class ReportText {
    reportNotWritten,  // the report file's error: the file error
    percentUnit,       // the graphs' units, over the value axis
    ballsUnit,
    thousandYenUnit,
    tenThousandYenUnit,
    reputation,  // the series of the graphs, in their legend
    popularity,
    attendance,
    ballsPaidOut,
    ballsLent,
    islandSales,
    islandExpenses,
    totalSales,
    totalExpenses,
    // The report viewer's forms of the report block's fixed texts (a file
    // format, the same in every language): the viewer shows these in place
    // of the stored ones when the language is not Japanese. The labels and
    // the note keep the stored texts' widths in bytes; the heading is cut to
    // the line's.
    // {1} store, {2} year, {3} month, {4} day, {5} weekday, {6} opening and
    // {7} closing hour:ten-minutes, {8} funds
    reportHeading,
    reportColumnLabels,  // the labels over the islands' columns, a whole line
    reportExpensesNote,  // the end of the average row
    count
};

const char* text(ReportText id);

enum class ReportFrame {
    dayResultQuestion,   // the day's figures, asking whether to write a report
    dayResultAutomatic,  // the same when reports are written automatically
    count
};

const Frame& frame(ReportFrame id);
std::vector<NamedFrame> reportFrames();

// The tables of the languages (report_texts_ja.cpp, report_texts_en.cpp); the
// English one gives nullptr for a text it lacks.
const char* japaneseText(ReportText id);
const char* englishText(ReportText id);
const Frame& japaneseFrame(ReportFrame id);
const Frame* englishFrame(ReportFrame id);
