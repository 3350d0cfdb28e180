// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include "game/program_reset.h"
#include "machine/guide.h"
#include "machine/keyboard.h"
#include "machine/pace.h"
#include "machine/window_backend.h"

namespace {

class SdlKeys : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgram();  // the machine's texts, as the game hands them in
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
        {SDLK_KP_PERIOD, KMOD_NONE, kKeyDelete}, {SDLK_F2, KMOD_NONE, kKeyF2},
    };
    for (const Case& c : cases) {
        press(c.sym, c.mod);
        EXPECT_EQ(taken(), std::vector<KeyCode>{c.key}) << SDL_GetKeyName(c.sym);
    }
    press(SDLK_q, KMOD_LCTRL);
    EXPECT_TRUE(taken().empty());
}

TEST_F(SdlKeys, WindowKeysAreNotGameKeysEvenInATextField) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        SdlKeyAction action;
    };
    const Case cases[] = {
        {SDLK_RETURN, KMOD_LALT, SdlKeyAction::toggleFullscreen},
        {SDLK_F11, KMOD_NONE, SdlKeyAction::toggleFullscreen},
        {SDLK_F12, KMOD_NONE, SdlKeyAction::screenshot},
        {SDLK_F10, KMOD_NONE, SdlKeyAction::toggleGuide},
        {SDLK_F6, KMOD_NONE, SdlKeyAction::toggleScaleMode},
        {SDLK_F4, KMOD_NONE, SdlKeyAction::toggleAspect},
        {SDLK_F4, KMOD_LALT, SdlKeyAction::none},  // the window manager's close
        {SDLK_F7, KMOD_NONE, SdlKeyAction::volumeDown},
        {SDLK_F8, KMOD_NONE, SdlKeyAction::volumeUp},
        {SDLK_F9, KMOD_NONE, SdlKeyAction::toggleMute},
        {SDLK_PAUSE, KMOD_NONE, SdlKeyAction::pause},
    };
    for (bool textField : {false, true}) {
        setTextInput(textField);
        for (const Case& c : cases) {
            SDL_Keysym key{};
            key.sym = c.sym;
            key.mod = c.mod;
            std::vector<WindowEvent> events;
            EXPECT_EQ(handleSdlKeyDown(key, 0, textField, events), c.action) << SDL_GetKeyName(c.sym);
            EXPECT_TRUE(events.empty()) << SDL_GetKeyName(c.sym);
        }
        EXPECT_TRUE(taken().empty());
    }
    setTextInput(false);
}

// During a business day P and Pause pause and resume it and - and + step its
// speed; they are taken there, and any other key stays for the next screen.
TEST_F(SdlKeys, PaceKeysActOnlyWhileADayRuns) {
    resetPace();
    press(SDLK_p);
    press(SDLK_MINUS);
    EXPECT_EQ(taken(), (std::vector<KeyCode>{"p", "-"}));  // no day: the game's keys as before
    EXPECT_FALSE(pacePaused());
    EXPECT_EQ(paceIndex(), kNormalPace);

    setDayUnderWay(true);
    setDayKeyEvents(true);
    press(SDLK_p);
    EXPECT_TRUE(pacePaused());
    deliver({WindowEvent{WindowEventKind::pauseKey, {}}});
    EXPECT_FALSE(pacePaused());
    press(SDLK_MINUS);
    press(SDLK_KP_MINUS);
    press(SDLK_MINUS);  // the slowest already
    EXPECT_EQ(paceIndex(), 0);
    EXPECT_EQ(pacedStepMs(120), 480);
    for (int i = 0; i < 8; ++i) press(SDLK_EQUALS, KMOD_LSHIFT);
    EXPECT_EQ(paceIndex(), kFastestPace);
    EXPECT_EQ(pacedStepMs(120), 0);
    press(SDLK_a);
    press(SDLK_RETURN);
    press(SDLK_UP);
    EXPECT_EQ(pollDayKey(), kKeyUp);
    EXPECT_EQ(taken(), (std::vector<KeyCode>{"a", kKeyReturn}));
    EXPECT_NE(guidePace(), "");

    // A window over the hall takes its own keys.
    setDayKeyEvents(false);
    press(SDLK_p);
    EXPECT_FALSE(pacePaused());
    EXPECT_EQ(taken(), (std::vector<KeyCode>{"p"}));
    setDayUnderWay(false);
    EXPECT_EQ(guidePace(), "");
    resetPace();
}

TEST_F(SdlKeys, TextInputGivesShiftJisKeysAndTheConfirmingReturnIsSwallowed) {
    setTextInput(true);
    press(SDLK_a);  // characters come as text while text input is on
    typeText(reinterpret_cast<const char*>(u8"aﾃ店"), 0);
    EXPECT_EQ(taken(), (std::vector<KeyCode>{"a", "ﾃ", "店"}));

    // The cursor after the part being worked on, however the input method tells it.
    handleSdlTextEditing(reinterpret_cast<const char*>(u8"てん"), 1, 0, 90);
    EXPECT_EQ(sdlCompositionCursor(), 1);
    handleSdlTextEditing(reinterpret_cast<const char*>(u8"てん"), 0, 2, 100);
    EXPECT_EQ(sdlComposition(), reinterpret_cast<const char*>(u8"てん"));  // shown until committed
    EXPECT_EQ(sdlCompositionCursor(), 2);
    press(SDLK_BACKSPACE, KMOD_NONE, 110);  // the input method's own
    press(SDLK_RETURN, KMOD_NONE, 120);
    typeText(reinterpret_cast<const char*>(u8"店"), 120);
    EXPECT_EQ(sdlComposition(), "");
    press(SDLK_RETURN, KMOD_NONE, 125);  // the confirming Return, after the text
    press(SDLK_RETURN, KMOD_NONE, 900);  // a Return of its own ends the field
    EXPECT_EQ(taken(), (std::vector<KeyCode>{"店", kKeyReturn}));
    handleSdlTextEditing("sa", 0, 2, 950);
    handleSdlTextEditing("", 0, 0, 960);  // cancelled
    EXPECT_EQ(sdlComposition(), "");
    setTextInput(false);
    typeText("z", 1000);
    EXPECT_TRUE(taken().empty());
}

}  // namespace
