// SPDX-License-Identifier: MIT
// The window as a page: the frame and the guide bar drawn to the page's
// canvas (web/nebo-page.js scales it), the page's keys, input method and
// buttons as the window's events, its clock as the window's. The program's
// loops wait here, giving the browser its turn (Asyncify).
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/web/page_keys.h"
#include "platform/web/web_audio.h"

namespace {

// A program that runs without waiting (a business day as fast as possible)
// still gives the browser its turn this often, so that frames show and keys
// come in.
constexpr double kLongestTurnMs = 16;
// A wait feeds the sound this often (it queues 120 ms ahead).
constexpr double kAudioSliceMs = 40;

std::vector<uint8_t> rgba;  // the frame and the bar as the canvas takes them
uint64_t keyPresses = 0;
std::string composition;
int compositionCursor = 0;
bool composing = false;
double startMs = 0;
double lastTurnMs = 0;

// The page's clock (performance.now()) costs more than a slot of a business
// day, which reads the time between every two: a run that does not wait
// reads it once in this many calls, and after every wait.
constexpr int kClockReads = 64;
double clockMs = 0;
int clockReads = 0;

double readClock() {
    clockMs = emscripten_get_now();
    clockReads = 0;
    return clockMs;
}
bool blinkSteady = false;

// One event of the page's queue: a letter for its kind, a tab, its text.
void takePageEvent(const std::string& line, bool textInput, std::vector<WindowEvent>& events) {
    if (line.empty()) return;
    const std::string text = line.size() > 2 ? line.substr(2) : std::string();
    switch (line[0]) {
    case 'K': {  // a key press: its modifier bits, a tab, KeyboardEvent.key
        ++keyPresses;
        const size_t tab = text.find('\t');
        if (tab == std::string::npos) return;
        const unsigned modifiers = static_cast<unsigned>(std::atoi(text.substr(0, tab).c_str()));
        const std::string key = text.substr(tab + 1);
        // While the input method composes, its keys are its own.
        if (textInput && composing) return;
        switch (handlePageKey(key, modifiers, textInput, events)) {
        case PageKeyAction::fullscreen: EM_ASM({ NeboPage.toggleFullscreen(); }); break;
        case PageKeyAction::screenshot: EM_ASM({ NeboPage.screenshot(); }); break;
        default: break;
        }
        break;
    }
    case 'T':  // committed text
        if (composing) events.push_back(WindowEvent{WindowEventKind::composition, {}});
        composing = false;
        composition.clear();
        compositionCursor = 0;
        if (textInput) events.push_back(WindowEvent{WindowEventKind::text, text});
        break;
    case 'C': {  // the composition: its cursor, a tab, its text
        const size_t tab = text.find('\t');
        if (tab == std::string::npos) return;
        composition = text.substr(tab + 1);
        compositionCursor = std::atoi(text.substr(0, tab).c_str());
        composing = !composition.empty();
        events.push_back(WindowEvent{WindowEventKind::composition, {}});
        break;
    }
    case 'E': events.push_back(WindowEvent{WindowEventKind::exposed, {}}); break;
    case 'F': events.push_back(WindowEvent{WindowEventKind::fullscreenChanged, text}); break;
    case 'B': {  // a button of the page: the window's key it stands for
        ++keyPresses;
        if (text == "help") events.push_back(WindowEvent{WindowEventKind::key, kKeyHelp});
        else if (text == "guide") events.push_back(WindowEvent{WindowEventKind::guideKey, {}});
        else if (text == "scale") events.push_back(WindowEvent{WindowEventKind::scaleModeKey, {}});
        else if (text == "mute") events.push_back(WindowEvent{WindowEventKind::muteKey, {}});
        else if (text == "quieter") events.push_back(WindowEvent{WindowEventKind::volumeDownKey, {}});
        else if (text == "louder") events.push_back(WindowEvent{WindowEventKind::volumeUpKey, {}});
        else if (text == "pause") events.push_back(WindowEvent{WindowEventKind::pauseKey, {}});
        break;
    }
    default: break;
    }
}

}  // namespace

// The page's side (web/nebo-page.js).
EM_JS(char*, pageTakeEvents, (), {
    const text = NeboPage.takeEvents();
    if (text.length == 0) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// 1 when an event ended the wait, 0 when the time ran out.
EM_ASYNC_JS(int, pageWait, (double ms), { return (await NeboPage.wait(ms)) ? 1 : 0; });
EM_ASYNC_JS(void, pageTurn, (), { await NeboPage.turn(); });
EM_JS(void, pagePresent, (const uint8_t* pixels, int width, int height, int barHeight),
      { NeboPage.present(HEAPU8.subarray(pixels, pixels + width * (height + barHeight) * 4), width, height, barHeight); });
EM_JS(void, pageTextInput, (int on, int row, int column), { NeboPage.textInput(on != 0, row, column); });
EM_JS(void, pageIntegerScale, (int on), { NeboPage.integerScale(on != 0); });
EM_JS(int, pageOpen, (int integerScale, int fullscreen), { return NeboPage.open(integerScale != 0, fullscreen != 0) ? 1 : 0; });
EM_JS(int, pageBlinkSteady, (), { return NeboPage.blinkSteady() ? 1 : 0; });
EM_JS(void, pageAlert, (const char* message), { NeboPage.alert(UTF8ToString(message)); });

std::string openHostWindow(const WindowSettings& settings, AudioSource source) {
    if (!pageOpen(settings.integerScale, settings.fullscreen)) return "the page has no canvas for the game";
    startMs = readClock();
    lastTurnMs = startMs;
    composing = false;
    composition.clear();
    blinkSteady = pageBlinkSteady() != 0;
    startPageAudio(source, settings.mute, settings.volume);
    return {};
}

void closeHostWindow() {
    stopPageAudio();
    pageTextInput(0, 1, 1);
}

// A page is never cut off from its display.
void setDisplayLostHandler(void (*)()) {}

void takeWindowEvents(int waitMs, bool textInput, std::vector<WindowEvent>& events) {
    feedPageAudio();
    if (waitMs > 0) {
        // The sound queued ahead must not run out during a long wait.
        const double end = readClock() + waitMs;
        for (double left = waitMs; left > 0; left = end - clockMs) {
            const bool woken = pageWait(std::min(left, kAudioSliceMs)) != 0;
            readClock();
            feedPageAudio();
            if (woken) break;
        }
        lastTurnMs = clockMs;
    } else if (readClock() - lastTurnMs >= kLongestTurnMs) {
        pageTurn();
        lastTurnMs = readClock();
    }
    char* taken = pageTakeEvents();
    if (taken == nullptr) return;
    const std::string all = taken;
    std::free(taken);
    for (size_t at = 0; at < all.size();) {
        size_t end = all.find('\n', at);
        if (end == std::string::npos) end = all.size();
        takePageEvent(all.substr(at, end - at), textInput, events);
        at = end + 1;
    }
}

uint64_t windowKeyPresses() { return keyPresses; }

void presentWindowFrame(const std::vector<uint32_t>& rgb, const std::vector<uint32_t>& bar, bool) {
    if (rgb.size() != static_cast<size_t>(kFrameWidth) * kFrameHeight) return;
    const bool barShown = bar.size() == static_cast<size_t>(kFrameWidth) * kGuideBarHeight;
    rgba.resize((rgb.size() + (barShown ? bar.size() : 0)) * 4);
    size_t at = 0;
    auto put = [&at](uint32_t pixel) {
        rgba[at++] = static_cast<uint8_t>(pixel >> 16);
        rgba[at++] = static_cast<uint8_t>(pixel >> 8);
        rgba[at++] = static_cast<uint8_t>(pixel);
        rgba[at++] = 0xFF;
    };
    for (uint32_t pixel : rgb) put(pixel);
    if (barShown)
        for (uint32_t pixel : bar) put(pixel);
    pagePresent(rgba.data(), kFrameWidth, kFrameHeight, barShown ? kGuideBarHeight : 0);
}

void setWindowIntegerScale(bool on) { pageIntegerScale(on); }

// The page keeps the picture's own shape (F4 is its screenshot key) and its
// size is the browser's: there is no 4:3 stretch and no size to remember.
void setWindowAspect(bool) {}
bool normalWindowSize(WindowSize&) { return false; }

const std::string& windowComposition() { return composition; }
int windowCompositionCursor() { return compositionCursor; }

void windowTextInput(bool on, int row, int column) {
    composing = false;
    composition.clear();
    compositionCursor = 0;
    pageTextInput(on, row, column);
}

long long windowMillis() {
    if (++clockReads >= kClockReads) readClock();
    return static_cast<long long>(clockMs - startMs);
}

bool windowBlinkSteady() { return blinkSteady; }
bool windowEndsFromOutside() { return false; }

// The page has no pictures folder: its screenshot is a download of the
// frame shown (NeboPage.screenshot), which the window's own never reaches.
std::string picturesFolder() { return {}; }

std::string screenshotName() { return "/tmp/nebo-screenshot.png"; }

void showErrorBox(const std::string& utf8Message) { pageAlert(utf8Message.c_str()); }
