// The window backend: the host's SDL2 window showing the screen model. It
// decides when a frame is due (the picture changed, or blinking text turns),
// composes it and hands it to the window, and hands the window's events to
// the keyboard.
#include "ui/window_backend.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/backend.h"
#include "ui/charset.h"
#include "ui/keyboard.h"
#include "ui/render.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace {

constexpr int kFrameMs = 17;  // at most 60 frames a second

std::vector<uint32_t> rgb;
std::vector<WindowEvent> events;
long long lastPresentMs = -1000;
long long lastEventsMs = -1000;
bool presentForced = true;

// What the last presented frame showed.
uint64_t shownChangeCount = 0;
bool shownBlink = false;
bool shownCursor = false;
int shownCursorRow = 0, shownCursorColumn = 0;

bool blinkOnNow() { return blinkPhaseAt(windowMillis()); }

bool screenHasBlinkingText() {
    for (const auto& row : screen.cells)
        for (const TextCell& cell : row)
            if ((cell.colour & 16) && cell.byte != ' ') return true;
    return false;
}

// Whether the picture now differs from the frame presented last.
bool frameChanged(bool blinkOn, bool blinking) {
    return presentForced || screen.changeCount != shownChangeCount || (blinking && blinkOn != shownBlink) ||
           screen.cursorVisible != shownCursor ||
           (screen.cursorVisible && (screen.cursorRow != shownCursorRow || screen.cursorColumn != shownCursorColumn));
}

void presentFrame(bool whole) {
    const bool blinkOn = blinkOnNow();
    composeFrame(rgb, blinkOn, screen.cursorVisible);
    presentWindowFrame(rgb, whole || presentForced);
    lastPresentMs = windowMillis();
    presentForced = false;
    shownChangeCount = screen.changeCount;
    shownBlink = blinkOn;
    shownCursor = screen.cursorVisible;
    shownCursorRow = screen.cursorRow;
    shownCursorColumn = screen.cursorColumn;
}

// Milliseconds until something must be presented: a changed picture waits
// for the frame interval, blinking text for its next phase; -1: nothing.
long long msUntilFrameDue() {
    long long now = windowMillis();
    bool blinking = screenHasBlinkingText();
    if (frameChanged(blinkPhaseAt(now), blinking)) return std::max(0LL, lastPresentMs + kFrameMs - now);
    if (!blinking) return -1;
    long long phase = now % kBlinkPeriodMs;
    return (phase < kBlinkOnMs ? kBlinkOnMs : kBlinkPeriodMs) - phase;
}

void presentIfDue() {
    if (windowMillis() - lastPresentMs < kFrameMs) return;
    if (!frameChanged(blinkOnNow(), screenHasBlinkingText())) return;
    presentFrame(false);
}

void writeScreenshot() {
    const std::string name = screenshotName();
    if (writeScreenPng(name, blinkOnNow()))
        std::fprintf(stderr, "nebo: screenshot %s\n", name.c_str());
    else
        std::fprintf(stderr, "nebo: %s: cannot write the screenshot\n", name.c_str());
}

std::string startWindow(const Options& o) {
    lastPresentMs = -1000;
    lastEventsMs = -1000;
    presentForced = true;
    WindowSettings settings;
    settings.scale = o.scale;
    settings.fullscreen = o.fullscreen;
    settings.aspect = o.aspect;
    settings.mute = o.mute;
    std::string error = openWindow(settings, mixAudio);
    if (error.empty()) presentFrame(false);
    return error;
}

bool stopWindow() {
    closeWindow();
    return true;
}

// Waits up to waitMs for the first event, never past the moment the next
// frame is due, then presents a frame if one is due. A business day polls
// between every two slots: within the millisecond of the last look at the
// window there is nothing to do.
void pumpWindow(int waitMs) {
    long long wait = 0;
    if (waitMs > 0) {
        long long due = msUntilFrameDue();
        wait = (due >= 0 && due < waitMs) ? due : waitMs;
    } else if (windowMillis() == lastEventsMs) {
        return;
    }
    events.clear();
    takeWindowEvents(static_cast<int>(wait), textInputOn(), events);
    lastEventsMs = windowMillis();
    for (const WindowEvent& event : events) handleWindowEvent(event);
    presentIfDue();
}

void pauseInWindow(int ms) {
    long long end = windowMillis() + ms;
    for (;;) {
        long long left = end - windowMillis();
        if (left <= 0) break;
        pumpWindow(static_cast<int>(std::min<long long>(left, 16)));
    }
    pumpWindow(0);
}

void switchInputMethod(bool on) { windowTextInput(on, screen.printRow, screen.printColumn); }

void presentWholeFrame() { presentFrame(true); }

void holdForKey(int ms) {
    presentFrame(false);
    const uint64_t presses = windowKeyPresses();
    const long long end = windowMillis() + ms;
    while (windowMillis() < end && windowKeyPresses() == presses && !closeRequested()) pumpWindow(16);
}

}  // namespace

void handleWindowEvent(const WindowEvent& event) {
    switch (event.kind) {
    case WindowEventKind::key:
        pushKey(event.text);
        break;
    case WindowEventKind::text: {
        std::string sjis = utf8ToSjis(event.text);
        for (size_t i = 0; i < sjis.size();) {
            size_t n = static_cast<size_t>(charLength(sjis, i));
            if (static_cast<uint8_t>(sjis[i]) >= 0x20 && sjis[i] != 0x7F) pushKey(sjis.substr(i, n));
            i += n;
        }
        break;
    }
    case WindowEventKind::close:
        // The game answers it at its next key read.
        requestClose();
        break;
    case WindowEventKind::end:
        requestEnd();
        break;
    case WindowEventKind::exposed:
        presentForced = true;
        break;
    case WindowEventKind::screenshot:
        writeScreenshot();
        break;
    }
}

const Backend windowBackend = {false, startWindow, stopWindow, pumpWindow, pauseInWindow, windowMillis,
                              switchInputMethod, presentWholeFrame, holdForKey};
