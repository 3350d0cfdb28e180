// SPDX-License-Identifier: MIT
#include "machine/machine.h"

#include <cstdio>
#include <vector>

#include "machine/backend.h"
#include "machine/charset.h"
#include "machine/colours.h"
#include "machine/keyboard.h"
#include "machine/render.h"
#include "machine/screen.h"
#include "machine/window_backend.h"
#include "machine/sound.h"
#include "platform/host.h"

namespace {

// Chooses the window or headless backend at start and passes the platform calls on to whichever is
// active. The headless one is active before a successful start and again after the stop, so these
// calls have a backend at any time. Questions about window settings are answered with false in a
// headless run. A fatal error is reported from here too, on stderr and on the screen, before the
// program ends.
constexpr int kFatalWaitMs = 5000;

// Splits a message into lines of at most width bytes without cutting a
// double-byte character.
std::vector<std::string> wrapText(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size();) {
        size_t n = static_cast<size_t>(charLength(text, i));
        // With width 72 and 71 bytes in the line, a double-byte character would make 73, so it
        // moves whole to the next line.
        if (text[i] == '\n' || line.size() + n > width) {
            lines.push_back(line);
            line.clear();
            if (text[i] == '\n') {
                ++i;
                continue;
            }
        }
        line += text.substr(i, n);
        i += n;
    }
    // An empty text still gives one empty line, while a newline at the very end adds none.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

// The message in a red-lettered box over the bottom of the shown page.
void showFatalMessage(const std::string& sjis) {
    std::vector<std::string> lines = wrapText(sjis, 72);
    if (lines.size() > 10) lines.resize(10);
    int bottom = kTextRows - 1;
    int top = bottom - static_cast<int>(lines.size()) + 1;
    int left = 4, right = 77;
    hideCursor();
    setTextWindow();
    // The program may be drawing on a hidden page; the message has to go to the visible one.
    setDrawPage(screen.shownPage);
    fillBox(8 * left - 10, 16 * top - 17, 8 * right - 1, 16 * bottom, 9);
    drawBox(8 * left - 10, 16 * top - 17, 8 * right - 1, 16 * bottom, 8);
    for (int r = top; r <= bottom; ++r) {
        locate(r, left);
        setTextColour(kPromptText);
        // Blanks clear all 74 columns of the row first, since the message line is at most 72 bytes
        // and often shorter.
        printText(std::string(right - left + 1, ' '));
        locate(r, left + 1);
        printText(lines[r - top]);
    }
}

}  // namespace

std::string startPlatform(const Options& o) {
    setSoundMuted(o.mute);
    setActiveBackend(headlessBackend);
    std::string error = loadFonts();
    if (!error.empty()) return error;
    const Backend& backend = o.headless ? headlessBackend : windowBackend;
    error = backend.start(o);
    if (!error.empty()) return error;
    // Switched only after a good start, so a failed one leaves the headless backend active and
    // stopPlatform does not stop a window that never started.
    setActiveBackend(backend);
    return {};
}

void reportStartFailure(const Options& o, const std::string& utf8Message) {
    std::fprintf(stderr, "nebo: %s\n", utf8Message.c_str());
    // A player who started the game from the desktop sees no stderr.
    if (!o.headless) showErrorBox(utf8Message);
}

bool stopPlatform() {
    bool ok = activeBackend().stop();
    setActiveBackend(headlessBackend);
    return ok;
}

bool platformHeadless() { return activeBackend().headless; }

// The headless test comes first, so the window backend is asked only in a window run.
bool recoveryPossible() { return !platformHeadless() && windowEndsFromOutside(); }

bool autosaveOn() { return !platformHeadless() && windowAutosave(); }

bool windowShowsEnglish() { return !platformHeadless() && windowEnglish(); }

void keepLanguageChoice(bool english) {
    if (!platformHeadless()) setWindowEnglish(english);
}

void pumpEvents() { activeBackend().pump(0); }

void waitForInput(int ms) { activeBackend().pump(ms); }

void pauseMs(int ms) { activeBackend().pause(ms); }

long long platformMillis() { return activeBackend().millis(); }

void platformTextInput(bool on) { activeBackend().textInput(on); }

void presentFrameNow() { activeBackend().presentNow(); }

// Follows the backend's clock, so in a headless run the phase changes only when virtual time
// advances.
bool blinkPhaseOn() { return blinkPhaseAt(platformMillis()); }

void fatalError(const std::string& sjisMessage) {
    // stderr comes first, so the message is out before any drawing is tried.
    std::fprintf(stderr, "nebo: %s\n", sjisToUtf8(sjisMessage).c_str());
    showFatalMessage(sjisMessage);
    if (activeBackend().headless) {
        activeBackend().holdForKey(kFatalWaitMs);
    } else {
        // The message on the screen, and in a box that waits for the player.
        presentFrameNow();
        showErrorBox(sjisToUtf8(sjisMessage));
    }
    endProgram(1);
}
