// SPDX-License-Identifier: MIT
// Texts that are part of the game's files and of the state read from them:
// the same bytes in every language, since files written in one language are
// read in another. The texts the player sees are the texts layer's.
#pragma once

// The weekday names of the game state (weekdayName), Monday first, as the
// data file's loading sets them and the report files record them.
inline constexpr const char* kWeekdayNames[7] = {"月", "火", "水", "木", "金", "土", "日"};

// ---- The diagnosis report block of the report files (*.KLT) ----
// Every line of a block is 78 bytes: the viewer pages through the archive
// by the block's size, so these keep their widths.

// The character of the rules between the block's parts (2 bytes, 39 a line).
inline constexpr char kReportRuleCharacter[] = "━";
// The heading: store name, year, month, day, weekday name, opening and
// closing hour:ten-minutes, funds.
inline constexpr char kReportHeading[] = "{1}{2}年{3}月{4}日({5})  {6}0～{7}0   資金 {8}";
// The labels over the islands' columns, a whole line.
inline constexpr char kReportColumnLabels[] =
    "  機  種  名    出  玉   貸  玉   出玉率  客付度    売 上    経 費    利 益   ";
// The end of the average row, in the columns of the money.
inline constexpr char kReportExpensesNote[] = "    経費合計には固定経費含む  ";

// The labels of the new-machine data file's lines of a model's English name
// and feature.
inline constexpr char kEnglishNameLabel[] = "英語の機種名";
inline constexpr char kEnglishFeatureLabel[] = "英語の特徴";
