// SPDX-License-Identifier: MIT
// The reports' texts in Japanese, in the order of their keys.
#include "texts/report_texts.h"

#include <cstddef>
#include <iterator>

namespace {

// Holds the Japanese report wording and result windows in arrays read by enum value, so entries
// must stand in the order of the keys. The {n} marks are numbered by meaning, not by place:
// English writes the same date as {5} {4} {3} {2}. The 0 after {6} and {7} completes the minutes,
// so 10:3 is shown as 10:30.
constexpr const char* kJapanese[] = {
    "経営診断書を書き込めませんでした\n{1}",
    "(％)",
    "(個)",
    "(千円)",
    "(万円)",
    "店の評判",
    "台の人気",
    "客付度",
    "出玉数",
    "貸玉数",
    "シマ売上",
    "シマ経費",
    "総売上",
    "総経費",
    "{1}{2}年{3}月{4}日({5})  {6}0～{7}0   資金 {8}",
    "  機  種  名    出  玉   貸  玉   出玉率  客付度    売 上    経 費    利 益   ",
    "    経費合計には固定経費含む  ",
};
static_assert(std::size(kJapanese) == static_cast<size_t>(ReportText::count), "one text per key");

// The figures are printed into the blanks after each label.
const Frame kFrames[] = {
    {10, 22,
     {
         "┌─────────────────┐",
         "│出玉数　            売上          │",
         "│貸玉数              経費          │",
         "│出玉率(%)           利益          │",
         "│----------------------------------│",
         "│経営診断書を作成しますか？ [Y / N]│",
         "└─────────────────┘",
     }},
    {10, 22,
     {
         "┌─────────────────┐",
         "│出玉数　            売上          │",
         "│貸玉数              経費          │",
         "│出玉率(%)           利益          │",
         "│----------------------------------│",
         "│[Y]または[N]キーを押して下さい    │",
         "└─────────────────┘",
     }},
};
// The two windows differ only in their question row. In each figure row the second label starts 20
// columns after the border, as in the English frames, so a reworded label must keep that column.
static_assert(std::size(kFrames) == static_cast<size_t>(ReportFrame::count), "one frame per key");

}  // namespace

const char* japaneseText(ReportText id) { return kJapanese[static_cast<size_t>(id)]; }

const Frame& japaneseFrame(ReportFrame id) { return kFrames[static_cast<size_t>(id)]; }

