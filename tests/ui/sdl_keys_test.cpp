/*
 * Checks the path from SDL key, text and composition events to the key codes the game reads. The
 * helpers translate an SDL event into window events, hand those to the keyboard in order, and then
 * read back what waits there. Both the translator and the keyboard keep state between calls, so
 * the fixture resets both before and after every test. Times are passed in as plain milliseconds,
 * so no test has to wait.
 */
#include "ui/host/sdl_keys.h"

#include <gtest/gtest.h>

#include "ui/keyboard.h"
#include "ui/window_backend.h"

namespace {

class SdlKeys : public ::testing::Test {
protected:
    void SetUp() override {
        resetKeyboard();
        resetSdlKeys();
    }
    void TearDown() override {
        resetKeyboard();
        resetSdlKeys();
    }
    // The window's events go to the keyboard as the window backend hands them.
    static void deliver(const std::vector<WindowEvent>& events) {
        for (const WindowEvent& e : events) handleWindowEvent(e);
    }
    // The current text input state goes along with each press, so the same key can give a
    // character in one test and nothing in another. The action returned is dropped here; the
    // window key test calls the handler itself to see it.
    static void press(SDL_Keycode sym, Uint16 mod = KMOD_NONE, long long ms = 0) {
        SDL_Keysym key{};
        key.sym = sym;
        key.mod = mod;
        std::vector<WindowEvent> events;
        handleSdlKeyDown(key, ms, textInputOn(), events);
        deliver(events);
    }
    static void typeText(const char* utf8, long long ms) {
        std::vector<WindowEvent> events;
        handleSdlTextInput(utf8, ms, textInputOn(), events);
        deliver(events);
    }
    // Every key waiting, in order.
    static std::vector<KeyCode> taken() {
        std::vector<KeyCode> keys;
        // An empty key code means nothing is waiting. Reading until then also clears the keyboard,
        // so the next check starts from nothing.
        for (KeyCode k = readKey(); !k.empty(); k = readKey()) keys.push_back(k);
        return keys;
    }
};

TEST_F(SdlKeys, KeyPressesBecomeKeyCodes) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        KeyCode key;
    } cases[] = {
        {SDLK_UP, KMOD_NONE, kKeyUp},          {SDLK_PAGEUP, KMOD_NONE, kKeyPageUp},
        {SDLK_PAGEDOWN, KMOD_NONE, kKeyPageDown}, {SDLK_F1, KMOD_NONE, kKeyHelp},
        {SDLK_HELP, KMOD_NONE, kKeyHelp},      {SDLK_KP_ENTER, KMOD_NONE, kKeyReturn},
        {SDLK_RETURN, KMOD_NONE, kKeyReturn},  {SDLK_BACKSPACE, KMOD_NONE, kKeyBackspace},
        {SDLK_a, KMOD_NONE, "a"},              {SDLK_a, KMOD_LSHIFT, "A"},
        {SDLK_a, KMOD_CAPS, "A"},              {SDLK_1, KMOD_LSHIFT, "!"},
        {SDLK_SLASH, KMOD_RSHIFT, "?"},        {SDLK_SPACE, KMOD_NONE, " "},
        {SDLK_KP_5, KMOD_NUM, "5"},            {SDLK_KP_8, KMOD_NONE, kKeyUp},
        {SDLK_KP_PERIOD, KMOD_NONE, kKeyDelete},
    };
    for (const Case& c : cases) {
        // Comparing with a one-element list also catches a press that gives two keys. The keypad
        // rows show Num Lock choosing between a digit and a movement key.
        press(c.sym, c.mod);
        EXPECT_EQ(taken(), std::vector<KeyCode>{c.key}) << SDL_GetKeyName(c.sym);
    }
    press(SDLK_q, KMOD_LCTRL);
    EXPECT_TRUE(taken().empty());
}

TEST_F(SdlKeys, WindowKeysAreNotGameKeys) {
    SDL_Keysym key{};
    key.sym = SDLK_RETURN;
    key.mod = KMOD_LALT;
    std::vector<WindowEvent> events;
    EXPECT_EQ(handleSdlKeyDown(key, 0, false, events), SdlKeyAction::toggleFullscreen);
    key.sym = SDLK_F11;
    // Alt is cleared so that F11 has to switch to full screen on its own.
    key.mod = KMOD_NONE;
    EXPECT_EQ(handleSdlKeyDown(key, 0, false, events), SdlKeyAction::toggleFullscreen);
    key.sym = SDLK_F12;
    EXPECT_EQ(handleSdlKeyDown(key, 0, false, events), SdlKeyAction::screenshot);
    // The three presses share one event list, delivered at the end to show that none of them also
    // reaches the game as a key.
    deliver(events);
    EXPECT_TRUE(taken().empty());
}

TEST_F(SdlKeys, TextInputGivesShiftJisKeysAndTheConfirmingReturnIsSwallowed) {
    setTextInput(true);
    press(SDLK_a);  // characters come as text while text input is on
    typeText(reinterpret_cast<const char*>(u8"aﾃ店"), 0);
    EXPECT_EQ(taken(), (std::vector<KeyCode>{"a", "ﾃ", "店"}));

    // From here an input method is composing, so Backspace at 110 and Return at 120 belong to it
    // and give no key. The text arrives at 120. The Return at 125 comes 5 ms later and is
    // swallowed as the confirming one, while the Return at 900, 780 ms after the text, counts as a
    // key.
    handleSdlTextEditing(reinterpret_cast<const char*>(u8"てん"), 100);
    press(SDLK_BACKSPACE, KMOD_NONE, 110);  // the input method's own
    press(SDLK_RETURN, KMOD_NONE, 120);
    typeText(reinterpret_cast<const char*>(u8"店"), 120);
    press(SDLK_RETURN, KMOD_NONE, 125);  // the confirming Return, after the text
    press(SDLK_RETURN, KMOD_NONE, 900);  // a Return of its own ends the field
    EXPECT_EQ(taken(), (std::vector<KeyCode>{"店", kKeyReturn}));
    setTextInput(false);
    // Text that arrives after text input is switched off is dropped.
    typeText("z", 1000);
    EXPECT_TRUE(taken().empty());
}

}  // namespace
