// SPDX-License-Identifier: MIT
// Key scripts that choose a menu entry by its name instead of a count of
// <Down> keys. Both menus wrap round at their ends, with <Down> and <Up>.
#pragma once

#include <string>

namespace test_support {

// The title menu's entries, top to bottom. The highlight starts on the
// first and stays where it was when the program comes back to the menu.
enum class TitleEntry {
    newStore,       // 新規開店物語
    rebuildStore,   // パチンコ店再建物語
    crStore,        // ＣＲ機導入物語
    continueStore,  // 経営の続きをする
    pathSettings,   // パス／ファイル名の設定
    quit,           // やめる
};

// The management menu's entries, top to bottom. <Esc> in the hall view
// opens the menu on the first; after an entry the highlight stays on it.
enum class MenuEntry {
    businessFormat,    // 営業形態の設定
    diagnosis,         // 経営診断書を見る
    music,             // ＢＧＭの設定
    save,              // データの保存
    replacement,       // 新台の入れ替え (裏ロムの購入 while a ROM is offered)
    continueBusiness,  // 営業を続ける
    endBusiness,       // 営業終了
};

enum class Press { down, up };

inline int entryCount(TitleEntry) { return 6; }
inline int entryCount(MenuEntry) { return 7; }

// The keys that move the highlight from one entry to another pressing only
// <Down> (or only <Up>).
template <class Entry>
std::string moveKeys(Entry from, Entry to, Press press = Press::down) {
    const int count = entryCount(from);
    const int down = static_cast<int>(to) - static_cast<int>(from);
    const int steps = ((press == Press::down ? down : -down) % count + count) % count;
    std::string keys;
    for (int k = 0; k < steps; ++k) keys += press == Press::down ? "<Down>" : "<Up>";
    return keys;
}

// Chooses the title menu's entry, the highlight standing on from.
inline std::string titleKeysFrom(TitleEntry from, TitleEntry entry, Press press = Press::down) {
    return moveKeys(from, entry, press) + "<Return>";
}

// Chooses the title menu's entry on its first visit.
inline std::string titleKeys(TitleEntry entry, Press press = Press::down) {
    return titleKeysFrom(TitleEntry::newStore, entry, press);
}

// Chooses the entry in the open management menu, the highlight standing on from.
inline std::string menuKeysFrom(MenuEntry from, MenuEntry entry, Press press = Press::down) {
    return moveKeys(from, entry, press) + "<Return>";
}

// Opens the management menu from the hall view and chooses the entry.
inline std::string menuKeys(MenuEntry entry, Press press = Press::down) {
    return "<Esc>" + menuKeysFrom(MenuEntry::businessFormat, entry, press);
}

}  // namespace test_support
