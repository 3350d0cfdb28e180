// SPDX-License-Identifier: MIT
// The window backend: the host's SDL2 window showing the screen model. It
// decides when a frame is due (the picture changed, or blinking text turns),
// composes it and hands it to the window, and hands the window's events to
// the keyboard.
#include "machine/window_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "machine/backend.h"
#include "machine/charset.h"
#include "machine/edit_line.h"
#include "machine/guide.h"
#include "machine/keyboard.h"
#include "machine/machine_texts.h"
#include "machine/pace.h"
#include "machine/render.h"
#include "machine/screen.h"
#include "machine/sound.h"
#include "platform/host_files.h"

namespace {

constexpr int kFrameMs = 17;  // at most 60 frames a second

// The guide bar's colours: light text on a deep blue panel under a thin
// line, as the status lines of the machines of the time.
constexpr uint32_t kBarBackRgb = 0x000044;
constexpr uint32_t kBarLineRgb = 0x5555AA;
constexpr uint32_t kBarTextRgb[kGuideLines] = {0xFFFFFF, 0xFFFF88};
constexpr uint32_t kBarPaceRgb = 0x88FFFF;
// Volume steps of F7 and F8.
constexpr int kVolumeStep = 10;
// The exit status of a run whose display was lost: that of a hang-up.
constexpr int kDisplayLostStatus = 129;
// A window being resized by dragging changes its size many times: the size
// is remembered once it has stayed this long (or the window closes).
constexpr long long kSizeSettledMs = 500;

std::vector<uint32_t> rgb;
std::vector<uint32_t> bar;  // the guide bar as last composed; empty when off
unsigned barGeneration = 0;
std::vector<WindowEvent> events;

// What the settings file holds (as read, then as the player changed it) and
// what this run uses (the command line over it).
std::string preferencesFile;
WindowPreferences saved;
WindowPreferences used;
long long lastPresentMs = -1000;
long long lastEventsMs = -1000;
bool presentForced = true;
bool compositionChanged = false;  // what the input method composes changed since the last frame
long long resizedMs = -1;         // when the window's size changed last; -1: remembered since

// What the last presented frame showed.
uint64_t shownChangeCount = 0;
bool shownBlink = false;
bool shownCursor = false;
int shownCursorRow = 0, shownCursorColumn = 0;

// Blinking text shows in the blink's on phase, or always where the host
// holds it steady (a page whose frames are compared with dumps).
bool blinkOnAt(long long ms) { return windowBlinkSteady() || blinkPhaseAt(ms); }
bool blinkOnNow() { return blinkOnAt(windowMillis()); }

bool screenHasBlinkingText() {
    for (const auto& row : screen.cells)
        for (const TextCell& cell : row)
            if ((cell.colour & 16) && cell.byte != ' ') return true;
    return false;
}

// Whether the guide bar must be composed again.
bool barChanged() { return guideBarShown() != !bar.empty() || (guideBarShown() && guideGeneration() != barGeneration); }

// Whether the picture now differs from the frame presented last.
bool frameChanged(bool blinkOn, bool blinking) {
    return presentForced || compositionChanged || barChanged() || screen.changeCount != shownChangeCount ||
           (blinking && blinkOn != shownBlink) || screen.cursorVisible != shownCursor ||
           (screen.cursorVisible && (screen.cursorRow != shownCursorRow || screen.cursorColumn != shownCursorColumn));
}

// Shift-JIS text into the bar at pixel (x, y), 8 pixels a column, cut at
// the bar's right end.
void drawBarText(const std::string& sjis, int x, int y, uint32_t ink) {
    for (size_t i = 0; i < sjis.size() && x < kFrameWidth;) {
        const size_t n = static_cast<size_t>(charLength(sjis, i));
        const int width = n == 2 ? 16 : 8;
        if (x + width > kFrameWidth) break;
        const Glyph& glyph = n == 2 ? doubleGlyph(static_cast<uint8_t>(sjis[i]), static_cast<uint8_t>(sjis[i + 1]))
                                    : singleGlyph(static_cast<uint8_t>(sjis[i]));
        for (int line = 0; line < 16; ++line) {
            uint32_t* out = &bar[static_cast<size_t>(y + line) * kFrameWidth + x];
            for (int px = 0; px < width; ++px)
                if (glyph.rows[line] & (0x8000u >> px)) out[px] = ink;
        }
        x += width;
        i += n;
    }
}

// The guide bar: its two lines and, at the right end of the last, the pace
// of the day.
void composeBar() {
    barGeneration = guideGeneration();
    if (!guideBarShown()) {
        bar.clear();
        return;
    }
    bar.assign(static_cast<size_t>(kFrameWidth) * kGuideBarHeight, kBarBackRgb);
    std::fill(bar.begin(), bar.begin() + kFrameWidth, kBarLineRgb);
    for (int line = 0; line + 1 < kGuideLines; ++line) drawBarText(guideLine(line), 0, 16 * line, kBarTextRgb[line]);
    drawBarText(lastLineBesidePace(), 0, 16 * (kGuideLines - 1), kBarTextRgb[kGuideLines - 1]);
    const std::string& pace = guidePace();
    if (!pace.empty()) drawBarText(pace, kFrameWidth - 8 * static_cast<int>(pace.size()), 16 * (kGuideLines - 1), kBarPaceRgb);
}

// What the input method composes, over the open text field.
void drawInputComposition() {
    const TextFieldPlace& field = textFieldPlace();
    if (field.width <= 0 || windowComposition().empty()) return;
    // The composition starts at the field's cursor and ends with the field.
    const int column = screen.cursorVisible ? screen.cursorColumn : field.column;
    const int end = field.column + field.width;
    if (column < field.column || column >= end) return;
    const std::string after =
        readRow(field.row).substr(static_cast<size_t>(column - 1), static_cast<size_t>(end - column));
    drawComposition(rgb, field.row, column, end - column, utf8ToSjis(windowComposition()), windowCompositionCursor(),
                    field.colour, after);
}

void presentFrame(bool whole) {
    const bool blinkOn = blinkOnNow();
    const bool composing = textInputOn() && !windowComposition().empty();
    composeFrame(rgb, blinkOn, screen.cursorVisible && !composing);
    if (composing) drawInputComposition();
    if (barChanged()) composeBar();
    presentWindowFrame(rgb, bar, whole || presentForced);
    compositionChanged = false;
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
    if (frameChanged(blinkOnAt(now), blinking)) return std::max(0LL, lastPresentMs + kFrameMs - now);
    if (!blinking) return -1;
    long long phase = now % kBlinkPeriodMs;
    return (phase < kBlinkOnMs ? kBlinkOnMs : kBlinkPeriodMs) - phase;
}

void presentIfDue() {
    if (windowMillis() - lastPresentMs < kFrameMs) return;
    if (!frameChanged(blinkOnNow(), screenHasBlinkingText())) return;
    presentFrame(false);
}

// Writes the settings file as the player left it; a failure is told once
// and the game goes on.
void savePreferences() {
    if (preferencesFile.empty()) return;
    static bool failureTold = false;
    const size_t slash = preferencesFile.rfind('/');
    const std::string folder = preferencesFile.substr(0, slash);
    const size_t parentSlash = folder.rfind('/');
    if (parentSlash != std::string::npos && parentSlash > 0) makeHostFolder(folder.substr(0, parentSlash));
    makeHostFolder(folder);
    const int error = replaceHostFile(preferencesFile, preferencesText(saved));
    if (error != 0 && !failureTold) {
        std::fprintf(stderr, "nebo: %s: cannot keep the window settings (%s)\n", preferencesFile.c_str(),
                     hostOutputError(error).c_str());
        failureTold = true;
    }
}

// Reads the settings file; a missing one gives the defaults silently.
WindowPreferences loadPreferences(const std::string& path) {
    if (path.empty()) return {};
    int error = 0;
    std::FILE* file = openHostFileForReading(path, error);
    if (!file) {
        if (hostEntryExists(path))
            std::fprintf(stderr, "nebo: %s: cannot read the window settings (%s); using the defaults\n", path.c_str(),
                         hostOutputError(error).c_str());
        return {};
    }
    std::string text;
    char chunk[4096];
    // A settings file is a few lines; anything past this is no settings file.
    constexpr size_t kLongest = 65536;
    for (size_t n; text.size() <= kLongest && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        text.append(chunk, n);
    const bool folder = hostFileIsFolder(file);
    std::fclose(file);
    if (folder || text.size() > kLongest) {
        std::fprintf(stderr, "nebo: %s: not a settings file; using the defaults\n", path.c_str());
        return {};
    }
    std::vector<std::string> messages;
    WindowPreferences p = parsePreferences(text, path, messages);
    for (const std::string& m : messages) std::fprintf(stderr, "nebo: %s\n", m.c_str());
    return p;
}

// A setting the player changed in the window: used now and remembered.
template <typename T>
void changeSetting(T WindowPreferences::*field, T value) {
    used.*field = value;
    saved.*field = value;
    savePreferences();
}

// The window's size, once it has settled, remembered when it is not full
// screen or maximized and differs from the one remembered.
void rememberWindowSize() {
    resizedMs = -1;
    WindowSize size;
    if (!normalWindowSize(size) || (size.w == saved.windowWidth && size.h == saved.windowHeight)) return;
    used.windowWidth = saved.windowWidth = size.w;
    used.windowHeight = saved.windowHeight = size.h;
    savePreferences();
}

// The pace keys act while the day's steps run on the hall (a window over
// the hall takes its own keys); they are consumed there.
bool takePaceKey(const KeyCode& key) {
    if (!dayUnderWay() || !dayKeyEventsOn() || textInputOn()) return false;
    if (key == "p" || key == "P") {
        setPacePaused(!pacePaused());
    } else if (key == "-" || key == "+" || key == "=") {
        setPaceIndex(paceIndex() + (key == "-" ? -1 : 1));
        changeSetting(&WindowPreferences::pace, paceIndex());
    } else {
        return false;
    }
    return true;
}

// F12: the screen into the pictures folder; the guide bar says where, or
// that it could not.
void writeScreenshot() {
    const std::string name = screenshotName();
    if (writeScreenPng(name, blinkOnNow())) {
        std::fprintf(stderr, "nebo: screenshot %s\n", name.c_str());
        showScreenshotSaved(name);
    } else {
        std::fprintf(stderr, "nebo: %s: cannot write the screenshot\n", name.c_str());
        showGuideMessage(machineTexts().screenshotFailed + utf8ToSjis(name));
    }
}

std::string startWindow(const Options& o) {
    lastPresentMs = -1000;
    lastEventsMs = -1000;
    resizedMs = -1;
    presentForced = true;
    bar.clear();
    preferencesFile = preferencesPath();
    saved = loadPreferences(preferencesFile);
    used = preferencesForRun(saved, o);
    // A lost display ends the run as a hang-up does.
    setDisplayLostHandler([] { runEndHandler(kDisplayLostStatus); });
    setGuideBarShown(used.guideBar);
    setPaceIndex(used.pace);
    WindowSettings settings;
    settings.scale = o.scale;
    settings.size = {used.windowWidth, used.windowHeight};
    settings.fullscreen = used.fullscreen;
    settings.aspect = used.aspect;
    settings.mute = used.mute;
    settings.volume = used.volume;
    settings.integerScale = used.integerScale;
    settings.guideBar = used.guideBar;
    std::string error = openHostWindow(settings, mixAudio);
    if (error.empty()) presentFrame(false);
    return error;
}

bool stopWindow() {
    if (resizedMs >= 0) rememberWindowSize();
    // The screen as the program left it: a page keeps showing it.
    presentFrame(false);
    closeHostWindow();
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
    if (resizedMs >= 0 && lastEventsMs - resizedMs >= kSizeSettledMs) rememberWindowSize();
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

bool windowAutosave() { return used.autosave; }

bool windowEnglish() { return used.english; }

void setWindowEnglish(bool english) { changeSetting(&WindowPreferences::english, english); }

void handleWindowEvent(const WindowEvent& event) {
    switch (event.kind) {
    case WindowEventKind::key:
        if (!takePaceKey(event.text)) pushKey(event.text);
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
        requestEnd(std::atoi(event.text.c_str()));
        break;
    case WindowEventKind::exposed:
        presentForced = true;
        break;
    case WindowEventKind::screenshot:
        writeScreenshot();
        break;
    case WindowEventKind::guideKey:
        setGuideBarShown(!guideBarShown());
        changeSetting(&WindowPreferences::guideBar, guideBarShown());
        break;
    case WindowEventKind::scaleModeKey:
        changeSetting(&WindowPreferences::integerScale, !used.integerScale);
        setWindowIntegerScale(used.integerScale);
        presentForced = true;
        break;
    case WindowEventKind::volumeDownKey:
    case WindowEventKind::volumeUpKey: {
        const int step = event.kind == WindowEventKind::volumeUpKey ? kVolumeStep : -kVolumeStep;
        changeSetting(&WindowPreferences::volume, std::clamp(used.volume + step, 0, 100));
        setWindowVolume(used.volume);
        // Louder means heard: a muted window sounds again.
        if (step > 0 && used.mute) {
            changeSetting(&WindowPreferences::mute, false);
            setWindowMuted(false);
        }
        break;
    }
    case WindowEventKind::muteKey:
        changeSetting(&WindowPreferences::mute, !used.mute);
        setWindowMuted(used.mute);
        break;
    case WindowEventKind::pauseKey:
        if (dayUnderWay() && dayKeyEventsOn()) setPacePaused(!pacePaused());
        break;
    case WindowEventKind::aspectKey:
        changeSetting(&WindowPreferences::aspect, !used.aspect);
        setWindowAspect(used.aspect);
        presentForced = true;
        break;
    case WindowEventKind::resized: resizedMs = windowMillis(); break;
    case WindowEventKind::fullscreenChanged: changeSetting(&WindowPreferences::fullscreen, event.text == "1"); break;
    case WindowEventKind::composition: compositionChanged = true; break;
    }
}

const Backend windowBackend = {false, startWindow, stopWindow, pumpWindow, pauseInWindow, windowMillis,
                              switchInputMethod, presentWholeFrame, holdForKey};
