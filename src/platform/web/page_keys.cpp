// SPDX-License-Identifier: MIT
#include "platform/web/page_keys.h"

#include "platform/key_codes.h"

namespace {

struct NamedKey {
    std::string_view name;
    const KeyCode* code;
};

// The keys of the period by their KeyboardEvent.key names; the numeric pad
// without Num Lock gives these names too. F1 is the Help key where the
// browser lets the page have it (the page's button is the Help key too); F2
// opens the help window of the screen, as in the window.
const NamedKey kNamedKeys[] = {
    {"ArrowUp", &kKeyUp},         {"ArrowDown", &kKeyDown},     {"ArrowLeft", &kKeyLeft},
    {"ArrowRight", &kKeyRight},   {"PageUp", &kKeyPageUp},      {"PageDown", &kKeyPageDown},
    {"Home", &kKeyHome},          {"End", &kKeyEnd},            {"Insert", &kKeyInsert},
    {"Delete", &kKeyDelete},      {"Help", &kKeyHelp},          {"F1", &kKeyHelp},
    {"F2", &kKeyF2},            {"Escape", &kKeyEsc},         {"Tab", &kKeyTab},
    {"Backspace", &kKeyBackspace}, {"Enter", &kKeyReturn},
};

struct WindowKey {
    std::string_view name;
    WindowEventKind kind;
};

// The window's own keys, as in the window.
const WindowKey kWindowKeys[] = {
    {"F6", WindowEventKind::scaleModeKey},
    {"F7", WindowEventKind::volumeDownKey},  {"F8", WindowEventKind::volumeUpKey},
    {"F9", WindowEventKind::muteKey},        {"F10", WindowEventKind::guideKey},
    {"Pause", WindowEventKind::pauseKey},
};

// A character the game can take from a key press: printable ASCII.
bool printableAscii(std::string_view key) { return key.size() == 1 && key[0] >= 0x20 && key[0] <= 0x7E; }

}  // namespace

PageKeyAction handlePageKey(std::string_view key, unsigned modifiers, bool textInput, std::vector<WindowEvent>& events) {
    if (key == "Enter" && (modifiers & pageAlt)) return PageKeyAction::fullscreen;
    if (key == "F11") return PageKeyAction::fullscreen;
    if (key == "F4") return PageKeyAction::screenshot;
    for (const WindowKey& k : kWindowKeys) {
        if (key != k.name) continue;
        events.push_back(WindowEvent{k.kind, {}});
        return PageKeyAction::none;
    }
    // Ctrl or Meta with a key belongs to the browser (copy, reload, close).
    if (modifiers & (pageCtrl | pageMeta)) return PageKeyAction::ignored;
    for (const NamedKey& k : kNamedKeys) {
        if (key != k.name) continue;
        events.push_back(WindowEvent{WindowEventKind::key, *k.code});
        return PageKeyAction::none;
    }
    if (textInput || (modifiers & pageAlt) || !printableAscii(key)) return PageKeyAction::ignored;
    events.push_back(WindowEvent{WindowEventKind::key, std::string(key)});
    return PageKeyAction::none;
}
