// SPDX-License-Identifier: MIT
// The texts of a store's end in Japanese, in the order of their keys.
#include "texts/closing_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kJapanese[] = {
    "資金がマイナスになりました：この店は営業を続けられません",
    "{1}年{2}月{3}日",
    "開店  {1}    閉店  {2}",
    "記録  {1}（読み込んだ日）から {2} まで",
    "営業日数  {1}日",
    "最高資金  {1}円（{2}）",
    "最終資金  {1}円",
    "最近{1}営業日：売上 {2}円  経費 {3}円  赤字 {4}日",
    "  経費の内訳：払い出し {1}円  固定費 {2}円",
    "  出玉率 {1}％  客付度 {2}％→{3}％  店の評判 {4}→{5}",
    "営業日の記録がありません",
    "原因：払い出しが売上を超えました（換金率が高いか、釘が甘い）",
    "原因：払い出しを引いた売上が固定費に届きません（客が少ない）",
    "原因：最後の営業日の赤字で資金が尽きました",
    "データの保存",
    "営業終了",
    "新しい店を始める（タイトルへ）",
    "ホールに戻る（グラフ・経営診断書）",
    "保存していない日があります",
    "保存して新しい店へ",
    "保存せずに新しい店へ",
    "戻る",
    "閉店です：保存するか、営業を終えるか、タイトルから新しい店を始めます",
    "資金がマイナスなので営業を続けられません：「営業終了」で閉店の窓に戻ります",
};
static_assert(std::size(kJapanese) == static_cast<size_t>(ClosingText::count), "one text per key");

}  // namespace

const char* japaneseText(ClosingText id) { return kJapanese[static_cast<size_t>(id)]; }
