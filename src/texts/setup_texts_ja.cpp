// SPDX-License-Identifier: MIT
// The setup screens' texts in Japanese, in the order of their keys.
#include "texts/setup_texts.h"

#include <cstddef>
#include <iterator>

namespace {

// Holds the Japanese wording and frames of the setup screens and turns location codes into names.
// Texts and frames lie in arrays indexed by the enum value, so their order must follow the keys,
// and each needs an entry because English falls back on them. The location names do not read the
// arrays directly: they map a code to a key and go through text(), so they follow the language in
// use.
constexpr const char* kJapanese[] = {
    "新規開店物語",
    "パチンコ店再建物語",
    "ＣＲ機導入物語",
    "経営の続きをする",
    "パス／ファイル名の設定",
    "やめる",
    "５千万円で空の店を開く：全てのシマに台を入れて営業を始め、店を繁盛させよう",
    "資金１００万円の傾いた店：資金を切らさずに客を呼び戻し、店を立て直そう",
    "資金５００万円の店にＣＲ機を：ＣＲ機のシマを４つ以上にして客を集めよう",
    "全てのシマに台が入りました：メニューの「営業を続ける」で開店し、店を繁盛させよう",
    "データ読み込み中",
    "経営の続きをする店を選択して下さい",
    "パスまたはファイル名の設定をして下さい",
    "店の立地条件を↑↓で選んで下さい",
    "大都市の歓楽街",
    "地 方 の 駅 前",
    "郊外の国道沿い",
    "大都会ホール",
    "パーラー駅前",
    "国道会館",
    "店名を入力して下さい ↑↓：半／全角",
    "同じファイル名のデータがあります",
    "店名  {1}",
    "（経営データはありません）",
    "（読めません）",
    "ファイル  {1}",
    "          {1}",
    "上書きして始めますか？ [Y / N]",
    "定休日を↑↓で設定して下さい",
    "毎週{1}曜日",
    "店長のキャラクターを",
    "選んで下さい",
    "ゲームの外で変更されたデータです",
    "{1} 行目:",
    "このまま読み込みますか？ [Y / N]",
    "R 中断の記録あり  ",
    "中断の記録だけです",
    "B 前回の保存あり",
    "中断した日の記録があります：R で続けます（保存から続けると消えます）",
    "保存する前に中断した店です：Return で中断した日から続けます",
    "資金 {1}円",
    "原ルール",
    "改訂ルール",
    "このデータは読めません",
};
// A key added without its text stops the build here, but a text put in the wrong place does not.
// Insert new texts at the key's own position, here and in the English table.
static_assert(std::size(kJapanese) == static_cast<size_t>(SetupText::count), "one text per key");

// The title panel, whose line under the version names the rules.
Frame titlePanel(const char* rulesLine) {
    // rulesLine is a whole row with both borders, 46 columns like the others: for the revised
    // rules 2 + 16 + 10 + 16 + 2. The menu labels inside the panel are separate literals from the
    // first six texts above, so a renamed entry has to be changed in both places and padded to the
    // inner box's 22 columns.
    return {6,
            18,
            {
                "┌─────────────────────┐",
                "│             NEBO Version 3.1             │",
                rulesLine,
                "│                                          │",
                "│                                          │",
                "│ 　　　 ┌───────────┐     　 │",
                "│      　│新規開店物語          │      　│",
                "│      　│パチンコ店再建物語    │      　│",
                "│      　│ＣＲ機導入物語        │      　│",
                "│      　│経営の続きをする      │      　│",
                "│      　│パス／ファイル名の設定│      　│",
                "│      　│やめる                │      　│",
                "│      　└───────────┘      　│",
                "│                                          │",
                "└─────────────────────┘",
            }};
}

// The inner boxes are sized for the texts they hold: the location box has 14 columns for the
// location types, and the closing day box 10, which 毎週{1}曜日 fills with a one-character weekday.
// The closing day window is a 32-column box with four blanks on either side, so its rows are 40
// columns like those of the store name and file question windows. The titlePanel calls run at
// program start, so another file's static initializer must not count on finding these frames
// filled.
const Frame kFrames[] = {
    titlePanel("│                                          │"),
    titlePanel("│                改訂ルール                │"),
    {12, 31, {"┌────────┐", "│                │", "└────────┘"}},
    {9,
     22,
     {
         "┌─────────────────┐",
         "│                                  │",
         "│                                  │",
         "│   ┏━━━━━━━━━━━━┓   │",
         "│   ┃                        ┃   │",
         "│   ┗━━━━━━━━━━━━┛   │",
         "│                                  │",
         "│                                  │",
         "│                                  │",
         "│                                  │",
         "└─────────────────┘",
     }},
    {11,
     20,
     {
         "┌───────────────────┐",
         "│                                      │",
         "│                                      │",
         "│新台ﾃﾞｰﾀ   [                         ]│",
         "│ＢＧＭﾃﾞｰﾀ [                         ]│",
         "│経営ﾃﾞｰﾀ   [                         ]│",
         "│経営診断書 [                         ]│",
         "└───────────────────┘",
     }},
    {11,
     23,
     {
         "┌────────────────┐",
         "│                                │",
         "│                                │",
         "│       ┏━━━━━━━┓       │",
         "│       ┃              ┃       │",
         "│       ┗━━━━━━━┛       │",
         "│                                │",
         "└────────────────┘",
     }},
    {11,
     21,
     {
         "┌──────────────────┐",
         "│                                    │",
         "│                                    │",
         "│    ┏━━━━━━━━━━━━┓    │",
         "│    ┃                        ┃    │",
         "│    ┗━━━━━━━━━━━━┛    │",
         "│                                    │",
         "└──────────────────┘",
     }},
    {11,
     21,
     {
         "┌──────────────────┐",
         "│                                    │",
         "│                                    │",
         "│                                    │",
         "│                                    │",
         "│                                    │",
         "│                                    │",
         "└──────────────────┘",
     }},
    {11,
     21,
     {
         "    ┌──────────────┐    ",
         "    │                            │    ",
         "    │                            │    ",
         "    │       ┏━━━━━┓       │    ",
         "    │       ┃          ┃       │    ",
         "    │       ┗━━━━━┛       │    ",
         "    │                            │    ",
         "    └──────────────┘    ",
     }},
    {11,
     23,
     {
         "┌────────────────┐",
         "│                                │",
         "│                                │",
         "│                                │",
         "│                                │",
         "│                                │",
         "│                                │",
         "└────────────────┘",
     }},
};
// Guards the number of frames only; their order must match SetupFrame, or a window opens with
// another one's box.
static_assert(std::size(kFrames) == static_cast<size_t>(SetupFrame::count), "one frame per key");

}  // namespace

const char* japaneseText(SetupText id) { return kJapanese[static_cast<size_t>(id)]; }

// Returns a reference into the static array, which is why setupFrames can keep the address after
// the call.
const Frame& japaneseFrame(SetupFrame id) { return kFrames[static_cast<size_t>(id)]; }


// Code 1 gives the station's text, " Town station " in English with its padding to 14 columns. The
// result is looked up afresh on each call, so a name kept from before a change of language stays
// in the old one.
const char* locationName(int k) {
    constexpr SetupText names[] = {SetupText::cityLocation, SetupText::stationLocation, SetupText::roadsideLocation};
    // The range is tested before names[k] is read, so -1 or 3 gives an empty string and never
    // nullptr. The cast keeps the comparison signed.
    return k >= 0 && k < static_cast<int>(std::size(names)) ? text(names[k]) : "";
}

// Takes the same codes in the same order as locationName, so the two arrays have to change
// together: code 2 is the suburban highway there and 国道会館 or Highway Palace here.
const char* defaultStoreName(int k) {
    constexpr SetupText names[] = {SetupText::cityStoreName, SetupText::stationStoreName, SetupText::roadsideStoreName};
    return k >= 0 && k < static_cast<int>(std::size(names)) ? text(names[k]) : "";
}
