// The setup screens' texts in Japanese, in the order of their keys.
#include "texts/setup_texts.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr const char* kJapanese[] = {
    "データ読み込み中",
    "経営の続きをする店を選択して下さい",
    "パスまたはファイル名の設定をして下さい",
};
static_assert(std::size(kJapanese) == static_cast<size_t>(SetupText::count), "one text per key");

const Frame kFrames[] = {
    {12, 31, {"┌────────┐", "│                │", "└────────┘"}},
    {11,
     22,
     {
         "┌─────────────────┐",
         "│                                  │",
         "│                                  │",
         "│   ┏━━━━━━━━━━━━┓   │",
         "│   ┃                        ┃   │",
         "│   ┗━━━━━━━━━━━━┛   │",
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
};
static_assert(std::size(kFrames) == static_cast<size_t>(SetupFrame::count), "one frame per key");

}  // namespace

const char* text(SetupText id) { return kJapanese[static_cast<size_t>(id)]; }

const Frame& frame(SetupFrame id) { return kFrames[static_cast<size_t>(id)]; }

std::vector<NamedFrame> setupFrames() {
    return {
        {"loading window", &frame(SetupFrame::loadingWindow)},
        {"continue window", &frame(SetupFrame::continueWindow)},
        {"path settings window", &frame(SetupFrame::pathSettingsWindow)},
    };
}
