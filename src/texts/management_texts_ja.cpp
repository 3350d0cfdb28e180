// SPDX-License-Identifier: MIT
// The management phase's texts in Japanese, in the order of their keys.
#include "texts/management_texts.h"

#include <cstddef>
#include <iterator>

namespace {

// Holds the Japanese wording and window frames in two arrays indexed by the enum value, so an
// entry's place alone ties it to its key. The lookups at the end cast the id to an index without a
// range check, so count must not be passed. English falls back on these entries, so none may be
// null.
constexpr const char* kJapanese[] = {
    "保存していない日があります",
    "保存して終了する",
    "保存せずに終了する",
    "戻る",
    "営業中の一日は保存できません\n保存していない前の日も失われます",
    "営業を続ける",
    "営業形態の設定  ",
    "経営診断書を見る",
    "ＢＧＭの設定    ",
    "データの保存    ",
    "新台の入れ替え  ",
    "裏ロムの購入    ",
    "営業を続ける    ",
    "営業終了        ",
    "営業した日の後は裏ロムだけ：新台は次の定休日 {1}月{2}日({3}) から入れられます",
    "換金率",
    "新装初日",
    "新装２日目",
    "新装３日目",
    "平日",
    "日曜祝日",
    "#.# 円",
    "プレイモード",
    "手  動",
    "自  動",
    "半自動",
    "台の状態表示",
    "しない",
    "す　る",
    "経営診断書の自動作成",
    "しない",
    "毎  日",
    "毎  週",
    "Ｔ Ａ Ｂ：次のＢＧＭファイル",
    "リターン：決定",
    "演奏をしない",
};
// Checks only the number of entries: two swapped texts still compile and appear under each other's
// keys.
static_assert(std::size(kJapanese) == static_cast<size_t>(ManagementText::count), "one text per key");

// Box and Japanese characters take two columns each: the first frame's edge of 16 characters is 32
// columns, as is its margin row, 2 + 28 + 2. A reworded label needs its blanks adjusted to keep
// the right border in line.
const Frame kFrames[] = {
    {9, 25,
     {
         "┌──────────────┐",
         "│換金率                      │",
         "│（マージン2.8円／換金100円）│",
         "│新装初日           ～       │",
         "│新装２日目         ～       │",
         "│新装３日目         ～       │",
         "│平日               ～       │",
         "│日曜祝日           ～       │",
         "└──────────────┘",
     }},
    {11, 23,
     {
         "┌────────────────┐",
         "│プレイモード           [      ] │",
         "│台の状態表示           [      ] │",
         "│経営診断書の自動作成   [      ] │",
         "└────────────────┘",
     }},
    {9, 25,
     {
         "┌──────────────┐",
         "│                            │",
         "│                            │",
         "│                            │",
         "│      ┏━━━━━━┓      │",
         "│      ┃            ┃      │",
         "│      ┗━━━━━━┛      │",
         "│                            │",
         "└──────────────┘",
     }},
};
static_assert(std::size(kFrames) == static_cast<size_t>(ManagementFrame::count), "one frame per key");

}  // namespace

const char* japaneseText(ManagementText id) { return kJapanese[static_cast<size_t>(id)]; }

const Frame& japaneseFrame(ManagementFrame id) { return kFrames[static_cast<size_t>(id)]; }

