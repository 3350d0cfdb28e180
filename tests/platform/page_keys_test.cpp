// SPDX-License-Identifier: MIT
#include "platform/web/page_keys.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace {

struct KeyCase {
    const char* key;  // KeyboardEvent.key
    unsigned modifiers;
    bool textInput;
    PageKeyAction action;
    std::vector<WindowEvent> events;
};

WindowEvent gameKey(const KeyCode& code) { return WindowEvent{WindowEventKind::key, code}; }
WindowEvent windowKey(WindowEventKind kind) { return WindowEvent{kind, {}}; }

// Every press: the events it gives the game and what the page does itself.
const KeyCase kCases[] = {
    // The keys of the period, with and without a text field.
    {"ArrowUp", 0, false, PageKeyAction::none, {gameKey(kKeyUp)}},
    {"ArrowLeft", pageShift, true, PageKeyAction::none, {gameKey(kKeyLeft)}},
    {"PageUp", 0, false, PageKeyAction::none, {gameKey(kKeyPageUp)}},
    {"PageDown", 0, false, PageKeyAction::none, {gameKey(kKeyPageDown)}},
    {"Home", 0, true, PageKeyAction::none, {gameKey(kKeyHome)}},
    {"Insert", 0, true, PageKeyAction::none, {gameKey(kKeyInsert)}},
    {"Delete", 0, true, PageKeyAction::none, {gameKey(kKeyDelete)}},
    {"Backspace", 0, true, PageKeyAction::none, {gameKey(kKeyBackspace)}},
    {"Enter", 0, true, PageKeyAction::none, {gameKey(kKeyReturn)}},
    {"Escape", 0, false, PageKeyAction::none, {gameKey(kKeyEsc)}},
    {"Tab", 0, false, PageKeyAction::none, {gameKey(kKeyTab)}},
    // Help: F1 where the browser lets the page have it, the Help key; F2
    // the help window, as in the window.
    {"F1", 0, false, PageKeyAction::none, {gameKey(kKeyHelp)}},
    {"F2", 0, false, PageKeyAction::none, {gameKey(kKeyF2)}},
    {"Help", 0, false, PageKeyAction::none, {gameKey(kKeyHelp)}},
    // Printable keys are characters only without a text field (there the
    // input method's text brings them) and without Alt.
    {"a", 0, false, PageKeyAction::none, {gameKey("a")}},
    {"Y", pageShift, false, PageKeyAction::none, {gameKey("Y")}},
    {" ", 0, false, PageKeyAction::none, {gameKey(" ")}},
    {"+", pageShift, false, PageKeyAction::none, {gameKey("+")}},
    {"a", 0, true, PageKeyAction::ignored, {}},
    {"a", pageAlt, false, PageKeyAction::ignored, {}},
    // Beyond ASCII, a dead key or an unnamed one is not a game key.
    {"\xC3\xA9", 0, false, PageKeyAction::ignored, {}},
    {"Dead", 0, false, PageKeyAction::ignored, {}},
    {"Shift", pageShift, false, PageKeyAction::ignored, {}},
    // Ctrl and Meta combinations stay the browser's (copy, reload, close).
    {"w", pageCtrl, false, PageKeyAction::ignored, {}},
    {"r", pageMeta, false, PageKeyAction::ignored, {}},
    {"ArrowUp", pageCtrl, false, PageKeyAction::ignored, {}},
    {"F5", 0, false, PageKeyAction::ignored, {}},
    {"F12", 0, false, PageKeyAction::ignored, {}},
    // The window's own keys, in text fields too.
    {"F6", 0, true, PageKeyAction::none, {windowKey(WindowEventKind::scaleModeKey)}},
    {"F7", 0, false, PageKeyAction::none, {windowKey(WindowEventKind::volumeDownKey)}},
    {"F8", 0, false, PageKeyAction::none, {windowKey(WindowEventKind::volumeUpKey)}},
    {"F9", 0, false, PageKeyAction::none, {windowKey(WindowEventKind::muteKey)}},
    {"F10", 0, true, PageKeyAction::none, {windowKey(WindowEventKind::guideKey)}},
    {"Pause", 0, false, PageKeyAction::none, {windowKey(WindowEventKind::pauseKey)}},
    // Full screen and the screenshot are the page's to do.
    {"Enter", pageAlt, true, PageKeyAction::fullscreen, {}},
    {"F11", 0, false, PageKeyAction::fullscreen, {}},
    {"F4", 0, true, PageKeyAction::screenshot, {}},
};

TEST(PageKeys, MapsEveryKeyAsTheWindowDoes) {
    for (const KeyCase& c : kCases) {
        std::vector<WindowEvent> events;
        const PageKeyAction action = handlePageKey(c.key, c.modifiers, c.textInput, events);
        SCOPED_TRACE(std::string(c.key) + " modifiers " + std::to_string(c.modifiers) + (c.textInput ? " in a field" : ""));
        EXPECT_EQ(action, c.action);
        ASSERT_EQ(events.size(), c.events.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].kind, c.events[i].kind);
            EXPECT_EQ(events[i].text, c.events[i].text);
        }
    }
}

}  // namespace
