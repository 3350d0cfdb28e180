// SPDX-License-Identifier: MIT
// The advice of the guide bar in Japanese, in the order of its keys.
#include "texts/advice_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kJapanese[] = {
    "黒字 玉の粗利{1}円≧固定費{2}円",
    "赤字 出玉率が損益分岐を超えました",
    "赤字 客付{1}%(前日{2}%)で粗利不足",
    "赤字 客が来ず固定費{1}円だけ",
    "赤字 玉の粗利{1}円＜固定費{2}円",
    "資金切れまで約{1}営業日({2}日平均{3}円)",
    "出玉率{1}%(分岐{2}% 換金{3}円)",
    "客付{1}%(前日{2}%)",
    "客付{1}%",
    "固定費{1}円",
    "損の大きいシマ {1}",
    "{1} {2}円",
    "・",
    "  ",
    "購入:{2} {3}円 残り{4}円",
    "  次:Esc {1} Esc→{2}",
    "  全シマに台が入りました",
    "{1}に裏ロム({2}) {3}円 残り{4}円  次の台:Esc {5} Esc",
    "{1}の釘を調整({2}台) 費用なし 資金{3}円  次:{4} Return",
    "{1}～{2}番台",
    "{1}番台",
    "↓",
    "↑",
    "→",
    "×{1}",
};
static_assert(std::size(kJapanese) == static_cast<size_t>(AdviceText::count), "one text per key");

}  // namespace

const char* japaneseText(AdviceText id) { return kJapanese[static_cast<size_t>(id)]; }
