// SPDX-License-Identifier: MIT
#include "platform/sdl/sdl_keys.h"

#include <algorithm>
#include <cstring>

#include "platform/key_codes.h"

namespace {

// A Return this soon after the input method ended a composition is the one
// that confirmed it, not one that ends the field.
constexpr long long kConfirmGraceMs = 50;

// These four are shared by the handlers below: text and editing events write them,
// handleSdlKeyDown reads the first two to tell the input method's keys from the field's own.
bool composing = false;
// Far enough in the past that a Return at time 0 is outside the grace period.
long long compositionEndMs = -1000000;
std::string composition;
int compositionCursor = 0;

// Null means no special key. With NumLock on, keypad digits and the period give null here, and
// printableChar turns them into characters.
const KeyCode* specialKey(SDL_Keycode sym, bool numLock) {
    switch (sym) {
    case SDLK_UP: return &kKeyUp;
    case SDLK_DOWN: return &kKeyDown;
    case SDLK_LEFT: return &kKeyLeft;
    case SDLK_RIGHT: return &kKeyRight;
    case SDLK_PAGEUP: return &kKeyPageUp;
    case SDLK_PAGEDOWN: return &kKeyPageDown;
    case SDLK_HOME: return &kKeyHome;
    case SDLK_END: return &kKeyEnd;
    case SDLK_INSERT: return &kKeyInsert;
    case SDLK_DELETE: return &kKeyDelete;
    case SDLK_F1:
    case SDLK_HELP: return &kKeyHelp;
    case SDLK_F2: return &kKeyF2;
    case SDLK_ESCAPE: return &kKeyEsc;
    case SDLK_TAB: return &kKeyTab;
    case SDLK_BACKSPACE: return &kKeyBackspace;
    default: break;
    }
    if (numLock) return nullptr;
    switch (sym) {
    case SDLK_KP_8: return &kKeyUp;
    case SDLK_KP_2: return &kKeyDown;
    case SDLK_KP_4: return &kKeyLeft;
    case SDLK_KP_6: return &kKeyRight;
    case SDLK_KP_9: return &kKeyPageUp;
    case SDLK_KP_3: return &kKeyPageDown;
    case SDLK_KP_7: return &kKeyHome;
    case SDLK_KP_1: return &kKeyEnd;
    case SDLK_KP_0: return &kKeyInsert;
    case SDLK_KP_PERIOD: return &kKeyDelete;
    default: return nullptr;
    }
}

// The character of a printable key press; 0 for none. Shifted symbols follow
// the US layout (text fields take their characters from the input method).
char printableChar(SDL_Keycode sym, Uint16 mod) {
    bool shift = mod & KMOD_SHIFT;
    if (sym >= 'a' && sym <= 'z') {
        // Caps Lock and Shift cancel each other: both together give a small letter.
        bool upper = shift != static_cast<bool>(mod & KMOD_CAPS);
        return static_cast<char>(upper ? sym - 'a' + 'A' : sym);
    }
    // SDL numbers the keypad digits 1 to 9 in a row, with 0 after 9, so 0 needs its own case
    // below.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return (mod & KMOD_NUM) ? static_cast<char>('1' + (sym - SDLK_KP_1)) : 0;
    switch (sym) {
    case SDLK_KP_0: return (mod & KMOD_NUM) ? '0' : 0;
    case SDLK_KP_PERIOD: return (mod & KMOD_NUM) ? '.' : 0;
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PLUS: return '+';
    default: break;
    }
    // Must come before the casts to char, which would cut a larger key code down to some unrelated
    // character.
    if (sym < 0x20 || sym > 0x7E) return 0;
    if (!shift) return static_cast<char>(sym);
    // The two strings pair up by position: '2' at index 2 becomes '@'. A key missing from the
    // first, such as the space, stays as it is under Shift.
    static const char plain[] = "`1234567890-=[]\\;',./";
    static const char shifted[] = "~!@#$%^&*()_+{}|:\"<>?";
    const char* at = std::strchr(plain, static_cast<char>(sym));
    return at ? shifted[at - plain] : static_cast<char>(sym);
}

}  // namespace

SdlKeyAction handleSdlKeyDown(const SDL_Keysym& key, long long nowMs, bool textInput, std::vector<WindowEvent>& events) {
    auto addKey = [&events](const KeyCode& code) { events.push_back(WindowEvent{WindowEventKind::key, code}); };
    SDL_Keycode sym = key.sym;
    Uint16 mod = key.mod;
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
        if (mod & KMOD_ALT) return SdlKeyAction::toggleFullscreen;
        // With a composition ended at 1000 ms, a Return at 1030 is dropped and one at 1050 counts.
        if (textInput && (composing || nowMs - compositionEndMs < kConfirmGraceMs)) return SdlKeyAction::none;
        addKey(kKeyReturn);
        return SdlKeyAction::none;
    }
    if (sym == SDLK_F11) return SdlKeyAction::toggleFullscreen;
    // Tested before the composition check, so these keys work even while the input method
    // composes.
    switch (sym) {
    case SDLK_F12: return SdlKeyAction::screenshot;
    case SDLK_F10: return SdlKeyAction::toggleGuide;
    case SDLK_F6: return SdlKeyAction::toggleScaleMode;
    case SDLK_F4: return (mod & KMOD_ALT) ? SdlKeyAction::none : SdlKeyAction::toggleAspect;
    case SDLK_F7: return SdlKeyAction::volumeDown;
    case SDLK_F8: return SdlKeyAction::volumeUp;
    case SDLK_F9: return SdlKeyAction::toggleMute;
    case SDLK_PAUSE: return SdlKeyAction::pause;
    default: break;
    }
    // While the input method composes, its keys are its own.
    if (textInput && composing) return SdlKeyAction::none;
    // Comes before the modifier test, so an arrow with Ctrl held still counts as the arrow.
    if (const KeyCode* special = specialKey(sym, mod & KMOD_NUM)) {
        addKey(*special);
        return SdlKeyAction::none;
    }
    if (textInput) return SdlKeyAction::none;  // characters come as text
    if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return SdlKeyAction::none;
    if (char c = printableChar(sym, mod)) addKey(std::string(1, c));
    return SdlKeyAction::none;
}

// The end time is taken only if a composition was running, so a Return right after plainly typed
// text is not swallowed. The composition is cleared even when no field takes the text.
void handleSdlTextInput(const char* utf8, long long nowMs, bool textInput, std::vector<WindowEvent>& events) {
    if (composing) compositionEndMs = nowMs;
    composing = false;
    composition.clear();
    compositionCursor = 0;
    if (textInput) events.push_back(WindowEvent{WindowEventKind::text, utf8});
}

// Null or empty text ends the composition. The end is stamped here once; a text event that follows
// finds composing false and leaves the time alone.
void handleSdlTextEditing(const char* utf8, int start, int length, long long nowMs) {
    bool now = utf8 && utf8[0] != '\0';
    if (composing && !now) compositionEndMs = nowMs;
    composing = now;
    composition = now ? utf8 : "";
    // Start 2 and length 3 put the cursor at 5; negative values count as 0.
    compositionCursor = now ? std::max(0, start) + std::max(0, length) : 0;
}

// Refers to the live string, which the next text or editing event changes.
const std::string& sdlComposition() { return composition; }
int sdlCompositionCursor() { return compositionCursor; }

// The end time goes back too, so a Return soon after the reset is not taken for a confirmation.
void resetSdlKeys() {
    composing = false;
    compositionEndMs = -1000000;
    composition.clear();
    compositionCursor = 0;
}
