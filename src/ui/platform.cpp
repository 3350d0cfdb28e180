/*
 * Gives the program its clock, waits, frames and sound, either through the SDL window or without
 * one. Most calls branch on windowOpen: with a window they pass to the backend, otherwise waiting
 * moves a virtual clock at once and, when recording, mixes the sound of that time into memory.
 * startPlatform resets this state and stopPlatform writes the recording, so a headless run has its
 * WAV file only after the latter.
 */
#include "ui/platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/charset.h"
#include "ui/keyboard.h"
#include "ui/render.h"
#include "ui/screen.h"
#include "ui/sdl_window.h"
#include "ui/sound.h"

namespace {

constexpr long long kBlinkPeriodMs = 667;  // about 1.5 Hz
constexpr long long kBlinkOnMs = 500;      // shown three quarters of the time
// The WAV of a headless run keeps at most this much sound.
constexpr long long kMaxRecordedSamples = 20LL * 60 * kSampleRate;
// At exit, tones and music still queued are rendered for at most this long.
constexpr long long kMaxTailSamples = 60LL * kSampleRate;
constexpr int kFatalWaitMs = 5000;

bool windowOpen = false;
long long virtualMs = 0;

bool recording = false;
std::string recordPath;
std::vector<int16_t> recorded;
long long renderedSamples = 0;  // samples of virtual time mixed so far
// Set when the cap is reached: it keeps the message to one and ends the tail in stopPlatform.
bool recordingFull = false;

// Mixes in blocks of at most 4096, so 10000 samples take 4096, 4096 and 1808. Past the cap
// mixAudio still runs for the whole count; only its samples are dropped.
void recordSamples(long long count) {
    std::vector<float> block(4096);
    while (count > 0) {
        int n = static_cast<int>(std::min<long long>(count, static_cast<long long>(block.size())));
        mixAudio(block.data(), n);
        for (int i = 0; i < n; ++i) {
            if (static_cast<long long>(recorded.size()) >= kMaxRecordedSamples) {
                if (!recordingFull) std::fprintf(stderr, "nebo: %s: the recording stops at 20 minutes\n", recordPath.c_str());
                recordingFull = true;
                break;
            }
            recorded.push_back(static_cast<int16_t>(std::lround(block[i] * 32767.0f)));
        }
        count -= n;
    }
}

// Headless: time moves only when the program waits, and the sound of the
// waited time is mixed then.
void advanceVirtualClock(int ms) {
    if (ms <= 0) return;
    virtualMs += ms;
    if (!recording) return;
    // Reckoned from the total time and not from ms, so rounding does not add up: at 44100 Hz, ten
    // waits of 1 ms give 441 samples, not ten times 44.
    long long target = virtualMs * kSampleRate / 1000;
    if (target > renderedSamples) {
        recordSamples(target - renderedSamples);
        renderedSamples = target;
    }
}

// Splits a message into lines of at most width bytes without cutting a
// double-byte character.
std::vector<std::string> wrapText(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size();) {
        size_t n = static_cast<size_t>(charLength(text, i));
        // A character that does not fit moves whole to the next line: with 71 of 72 bytes used, a
        // double-byte one starts a new line.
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
    // Empty text still gives one empty line, so the message box has at least one row.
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
    // Drawing goes to the page on show, or the message could land on a hidden one.
    setDrawPage(screen.shownPage);
    fillBox(8 * left - 10, 16 * top - 17, 8 * right - 1, 16 * bottom, 9);
    drawBox(8 * left - 10, 16 * top - 17, 8 * right - 1, 16 * bottom, 8);
    for (int r = top; r <= bottom; ++r) {
        locate(r, left);
        setTextColour(4);
        // Blanks the 74 columns from 4 to 77 first; 72 bytes of text from column 5 then leave one
        // blank at each side.
        printText(std::string(right - left + 1, ' '));
        locate(r, left + 1);
        printText(lines[r - top]);
    }
}

}  // namespace

std::string startPlatform(const Options& o) {
    setSoundMuted(o.mute);
    virtualMs = 0;
    recorded.clear();
    renderedSamples = 0;
    recordingFull = false;
    recording = false;
    std::string error = loadFonts();
    if (!error.empty()) return error;
    if (!o.headless) {
        error = openSdlWindow(o);
        if (!error.empty()) return error;
        windowOpen = true;
    }
    // Set only after fonts and window have succeeded, so stopPlatform writes no file after a
    // failed start.
    recording = o.headless && !o.audioOut.empty();
    recordPath = o.audioOut;
    return {};
}

bool stopPlatform() {
    bool ok = true;
    if (windowOpen) {
        closeSdlWindow();
        windowOpen = false;
    }
    if (recording) {
        // What is still queued would have sounded on: render it to its end.
        long long tail = 0;
        // Goes on in tenths of a second until the sound is idle, the tail limit is reached or the
        // recording is full.
        while (!soundIdle() && tail < kMaxTailSamples && !recordingFull) {
            recordSamples(kSampleRate / 10);
            tail += kSampleRate / 10;
        }
        if (!writeWav(recordPath, recorded)) {
            std::fprintf(stderr, "nebo: %s: cannot write the WAV file\n", recordPath.c_str());
            ok = false;
        }
        recording = false;
        recorded.clear();
    }
    return ok;
}

bool platformHeadless() { return !windowOpen; }

void pumpEvents() {
    if (windowOpen) pumpSdl(0);
}

void waitForInput(int ms) {
    if (windowOpen)
        pumpSdl(ms);
    else
        advanceVirtualClock(ms);
}

void pauseMs(int ms) {
    if (!windowOpen) {
        advanceVirtualClock(ms);
        return;
    }
    long long end = sdlMillis() + ms;
    for (;;) {
        long long left = end - sdlMillis();
        if (left <= 0) break;
        // Waits in slices of at most 16 ms and measures what is left each time, so a pump that
        // returns early does not shorten the pause.
        pumpSdl(static_cast<int>(std::min<long long>(left, 16)));
    }
    pumpSdl(0);
}

long long platformMillis() { return windowOpen ? sdlMillis() : virtualMs; }

void platformTextInput(bool on) {
    if (windowOpen) sdlTextInput(on);
}

void presentFrameNow() {
    if (windowOpen) presentSdlFrame(true);
}

// At 1200 ms the remainder is 533, so the blink is off; at 1400 ms it is 66 and on again.
bool blinkPhaseOn() { return platformMillis() % kBlinkPeriodMs < kBlinkOnMs; }

void endProgram(int status) { throw ProgramEnd{status}; }

void fatalError(const std::string& sjisMessage) {
    std::fprintf(stderr, "nebo: %s\n", sjisToUtf8(sjisMessage).c_str());
    showFatalMessage(sjisMessage);
    if (windowOpen) {
        presentSdlFrame();
        // Counted after the message is on screen, so only a later key ends the wait. Without a
        // window there is no wait.
        uint64_t presses = sdlKeyPresses();
        long long end = sdlMillis() + kFatalWaitMs;
        while (sdlMillis() < end && sdlKeyPresses() == presses && !closeRequested()) pumpSdl(16);
    }
    endProgram(1);
}
