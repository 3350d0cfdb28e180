// SPDX-License-Identifier: MIT
// The machines' windows' texts in Japanese, in the order of their keys.
#include "texts/machines_texts.h"

#include <cstddef>
#include <iterator>

#include "texts/box_characters.h"

namespace {

// Holds the Japanese texts and frames of the machines' windows, indexed by the same enums as the
// English tables. They are what is shown when the English has a gap, so each key needs a real
// entry here.
constexpr const char* kJapanese[] = {
    "1/### → 1/###",
    "有り",
    "大当り確率",
    "大当り絵柄",
    "通常時の千円あたりのデジタル回転数",
    "確変時の千円あたりのデジタル回転数",
    " 可 ",
    "不可",
    "{1}～{2}番台",
    "関東バージョン",
    "関西バージョン",
    "######円 / 1個",
};
// Guards the number of texts only; their order has to follow the enum by hand.
static_assert(std::size(kJapanese) == static_cast<size_t>(MachinesText::count), "one text per key");

// Box characters count as two columns, like kana and kanji: three "─" stand above "特  徴", which is
// 2 + 2 + 2 = 6 columns. Keep each row equally wide when editing a label, and the blanks where
// they are, since values are written into them.
const Frame kFrames[] = {
    {6, 13,
     {
         "┌───┬──────────────────────┐",
         "│特  徴│                                            │",
         "├───┼────┬───┬─────────────┤",
         "│人気度│     ％ │調釘力│ レベル      経験値       │",
         "├───┴────┴─┬─┴─┬──────┬────┤",
         "│確変中の電チュー開放│      │確変突入確率│     ％ │",
         "├─────" BOX_LEFT_LIGHT_RIGHT_DOWN_HEAVY "━━━━┷━━━" BOX_LEFT_DOWN_HEAVY_RIGHT_UP_LIGHT "─────┬┴────┤",
         "│大当り確率┃                ┃大当り出玉│       個 │",
         "├─────╂────────" BOX_LEFT_LIGHT_RIGHT_UP_HEAVY "━━━━━┷━━━━━" BOX_UP_LIGHT_LEFT_DOWN_HEAVY,
         "│大当り絵柄┃ ラッキー絵柄      ％  交換絵柄      ％ ┃",
         "├─────" BOX_LEFT_LIGHT_RIGHT_UP_HEAVY "━━━━━━━━━━━" BOX_RIGHT_LIGHT_LEFT_DOWN_HEAVY "────────┨",
         "│通常時の千円あたりのデジタル回転数┃      / 1000 円 ┃",
         "├─────────────────╂────────┨",
         "│確変時の千円あたりのデジタル回転数┃      / 1000 円 ┃",
         "└─────────────────" BOX_LEFT_LIGHT_RIGHT_UP_HEAVY "━━━━━━━━┛",
     }},
    {6, 13,
     {
         "┌───┬────────────────┬─────┐",
         "│機種名│                                │ [No.   ] │",
         "├───┼────────────────┴─────┤",
         "│特  徴│                                            │",
         "├───┴──┬───────┬─────┬─────┤",
         "│設置するシマ│              │大当り出玉│       個 │",
         "├──────┴───┬───┼─────┴┬────┤",
         "│確変中の電チュー開放│      │確変突入確率│     ％ │",
         "├───────┬──┴───┼──────┴┬───┤",
         "│現 在 の 資 金│            │大当り確率設定│      │",
         "├───────┼──────┼──┬────┴───┤",
         "│台 購 入 費 用│            │確率│                │",
         "├───────┼──────┤    │                │",
         "│ＣＲユニット費│            │    │                │",
         "└───────┴──────┴──┴────────┘",
     }},
    {9, 25,
     {
         "┌─────┬────────┐",
         "│ロムの種類│                │",
         "├─────┼────────┤",
         "│ロム購入費│                │",
         "├─────┼────────┤",
         "│大当り確率│                │",
         "│          │                │",
         "│          │                │",
         "└─────┴────────┘",
     }},
};
// A frame added to the enum needs its entry here even if the English one is left without lines.
static_assert(std::size(kFrames) == static_cast<size_t>(MachinesFrame::count), "one frame per key");

}  // namespace

// Gives no null for a valid key, which the fallback relies on. The key count is out of range.
const char* japaneseText(MachinesText id) { return kJapanese[static_cast<size_t>(id)]; }

// Returns a reference, not a pointer as the English lookup does, because there is no missing case
// to report. It refers to the static table, so its address can be kept, as the list of named
// frames does.
const Frame& japaneseFrame(MachinesFrame id) { return kFrames[static_cast<size_t>(id)]; }

