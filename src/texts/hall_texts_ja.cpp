// SPDX-License-Identifier: MIT
// The hall view's texts in Japanese, in the order of their keys.
#include "texts/hall_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kJapanese[] = {
    "資金がマイナスです：営業は続けられません（設定・保存・営業終了はできます）",
    "{1}/3ページ（{2}～{3}番台）",
    "{1}/3頁 {2}～{3}",
    "  赤:大当り 橙:確変中 箱印:出玉遊技",
    "  台のないシマ {1}（薄く描いたシマ）",
    "  回転数の目標 赤:ふつうの台 青:裏ロム付き",
    "{1}年{2}月{3}日({4}) ",
    "定休日",
    "{1}～{2}番台  {3}",
    "{1}番台  {2}     ",
    "資金 [##########]",
    "大当り回数 [###]",
    "  出玉／貸玉 [###.#%]         ",
    "  貸玉 [######]",
    "  出玉 [######] ",
    "月", "火", "水", "木", "金", "土", "日",
    "1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月",
};
static_assert(std::size(kJapanese) == static_cast<size_t>(HallText::count), "one text per key");

}  // namespace

const char* japaneseText(HallText id) { return kJapanese[static_cast<size_t>(id)]; }
