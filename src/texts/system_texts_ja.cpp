// SPDX-License-Identifier: MIT
// The machine's and the files' texts in Japanese, in the order of SystemText.
#include "texts/system_texts.h"

#include <cstddef>
#include <iterator>

namespace {

// Entries carry no key labels, so position alone ties each text to its SystemText value: a new
// text goes in at the same place as its key. The second entry, for one, answers screenshotFailed.
constexpr const char* kJapanese[] = {
    "何かキーを押して下さい",
    "スクリーンショットを保存できません: ",
    "ファイルを開けません",
    "ファイルを読めません",
    "ファイルに書き込めません",
    "ファイルの位置を移せません",
    "ファイルの長さがわかりません",
    "フォルダを作れません",
    "ファイルを消せません",
    "行が長すぎます",
    "通常のファイルではありません",
    "シンボリックリンクを通しては書き込みません",
    "ほかのゲームが同じファイルを保存しているところです",
    "速度×1/4",
    "速度×1/2",
    "速度×1",
    "速度×2",
    "速度×4",
    "速度×8",
    "速度 最高",
    "一時停止中  ",
    " (P －＋)",
    "{1} の {2} 行目: {3}",
    "行が長すぎます（{1} バイトまで）",
    "ファイルが終わっていて {1} がありません",
    "{1} の数値が範囲外です（{2}）",
    "{1} の数値が読めません（{2}）",
    "NEBO31.INTが見つかりません",
    "NEBO31.INTが見つかりません ({1})",
    "NEBO31.INTのデータが変更されています",
    "パス設定が読めません",
    "{1} の {2} 行目: 長さが決まりどおりでないのでパス設定を書き込めません",
    "{1} の機種 {2} が読めません",
    "データを保存できませんでした\n{1}",
    "{1}\n営業日ごとの数字の記録をここでやめます。",
    "新台ﾃﾞｰﾀ",
    "ＢＧＭﾃﾞｰﾀ",
    "経営ﾃﾞｰﾀ",
    "経営診断書",
    "・",
    "NEBO31.INTの{1}に使えない文字があるので、標準の設定を使います",
    "最後の項目の後に行があります",
    "最後の項目（検査値）がありません",
    "検査値が前の行と合いません",
};
// The array takes its size from its entries, so a missing or extra text stops the build. Two
// swapped texts still pass.
static_assert(std::size(kJapanese) == static_cast<size_t>(SystemText::count), "one text per key");

}  // namespace

// The id is used as an index without a check, so it has to be below SystemText::count.
const char* japaneseText(SystemText id) { return kJapanese[static_cast<size_t>(id)]; }
