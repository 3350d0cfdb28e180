// SPDX-License-Identifier: MIT
// The window, its keys and the audio device, on SDL2.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio_format.h"
#include "platform/host.h"
#include "platform/sdl/picture_scale.h"
#include "platform/sdl/sdl_keys.h"

namespace {

// The signal that asked the program to end (SIGINT, SIGTERM, SIGHUP); the
// next take of events turns it into an end event.
volatile std::sig_atomic_t endSignal = 0;
void onEndSignal(int signal) { endSignal = signal; }

// The exit status of an end by a signal: 128 + the signal's number, as a
// shell reports a program that the signal ended; an interrupt ends with 0,
// as it always has.
int endStatusOf(int signal) { return signal == SIGINT ? 0 : 128 + signal; }

// The window is open: an exit now comes from the display library, which
// ends the program when the display connection is lost.
bool windowOpen = false;
void (*displayLostHandler)() = nullptr;
constexpr int kDisplayLostStatus = 128 + SIGHUP;

void onExitWhileOpen() {
    if (!windowOpen) return;
    windowOpen = false;
    if (displayLostHandler != nullptr) displayLostHandler();
    std::_Exit(kDisplayLostStatus);
}

// Room for the window's title bar and frame until the window manager tells
// their size.
constexpr int kWindowFrameHeight = 48;

SDL_Window* window = nullptr;
std::vector<uint32_t> shownRgb;  // the frame presented last
std::vector<uint32_t> shownBar;  // and the guide bar
std::vector<uint32_t> rowBuffer;
SDL_AudioDeviceID audioDevice = 0;
AudioSource audioSource = nullptr;
std::atomic<int> audioVolume{100};
bool audioMuted = false;
bool aspectCorrection = false;
bool integerScale = false;
bool barShown = true;     // the window has room for the guide bar
bool redrawWhole = true;  // the window changed since the last frame

Uint64 startTicks = 0;
uint64_t keyPresses = 0;

void audioCallback(void*, Uint8* stream, int bytes) {
    float* out = reinterpret_cast<float*>(stream);
    const int count = bytes / static_cast<int>(sizeof(float));
    audioSource(out, count);
    const int volume = audioVolume.load(std::memory_order_relaxed);
    if (volume >= 100) return;
    const float gain = static_cast<float>(volume * volume) / 10000.0f;  // a curve the ear hears as even steps
    for (int i = 0; i < count; ++i) out[i] *= gain;
}

// Opens the audio device when sound is on and it is not open yet.
void openAudio() {
    if (audioDevice || audioMuted) return;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "nebo: no sound: %s\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = audioCallback;
    SDL_AudioSpec have{};
    audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audioDevice)
        SDL_PauseAudioDevice(audioDevice, 0);
    else
        std::fprintf(stderr, "nebo: no sound: %s\n", SDL_GetError());
}

bool textInputOn = false;
int textRow = 1, textColumn = 1;  // the text field's place, 1-based

int pictureHeight() { return aspectCorrection ? kStretchedFrameHeight : kFrameHeight; }

PictureLayout windowLayout(int width, int height) {
    return pictureLayout(width, height, pictureHeight(), integerScale, barShown);
}

int windowDisplay() { return window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0; }

// The window manager's frame around the window; false while it has not told
// it (before the window is first shown) or draws none.
bool frameBorders(int& top, int& left, int& bottom, int& right) {
    top = left = bottom = right = 0;
    return window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
           top + left + bottom + right > 0;
}

// The largest inside a window of the display can have: the display's usable
// bounds (without panels) less the window manager's frame (a title bar's
// height while it is not known); empty when unknown.
WindowSize workArea() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(windowDisplay(), &usable) != 0) return {};
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!frameBorders(top, left, bottom, right)) top = kWindowFrameHeight;
    return {usable.w - left - right, usable.h - top - bottom};
}

// Gives the window the size, cut to the work area, and moves it back inside
// where its frame reaches past it (a window manager keeps a growing window's
// corner where it was, and centres a new one without its frame). The move
// waits for the frame to be known.
void fitWindowToWorkArea(WindowSize size) {
    size = windowWithinWorkArea(size, workArea(), pictureHeight(), integerScale, barShown);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != size.w || h != size.h) SDL_SetWindowSize(window, size.w, size.h);
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_Rect usable;
    if (!frameBorders(top, left, bottom, right) || SDL_GetDisplayUsableBounds(windowDisplay(), &usable) != 0)
        return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    const int toX = std::max(usable.x + left, std::min(x, usable.x + usable.w - right - size.w));
    const int toY = std::max(usable.y + top, std::min(y, usable.y + usable.h - bottom - size.h));
    if (toX != x || toY != y) SDL_SetWindowPosition(window, toX, toY);
}

// A new window is fitted once its frame is known, or given up on after this
// long (a window manager that tells none).
constexpr Uint64 kPlacingMs = 3000;
Uint64 placingUntil = 0;

bool fullscreenOrMaximized() {
    return SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED);
}

// The bar and the stretch the window's own shape (neither full screen nor
// maximized) was made for.
int shapedPictureHeight = kFrameHeight;
bool shapedBar = true;

// After the guide bar or the 4:3 stretch was switched, or full screen left:
// the smallest size follows, and a window neither full screen nor maximized
// takes the new shape from the one it had, so the picture takes the bar's
// room at once (or gives it back). The whole window is drawn again.
void reshapeWindow() {
    const WindowSize smallest = smallestWindow(pictureHeight(), barShown);
    SDL_SetWindowMinimumSize(window, smallest.w, smallest.h);
    redrawWhole = true;
    if (fullscreenOrMaximized() || (shapedPictureHeight == pictureHeight() && shapedBar == barShown)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const PictureLayout shaped = pictureLayout(w, h, shapedPictureHeight, integerScale, shapedBar);
    fitWindowToWorkArea(windowAfterLayoutChange(shaped, workArea(), pictureHeight(), integerScale, barShown));
    shapedPictureHeight = pictureHeight();
    shapedBar = barShown;
}

// Puts the input method's candidate window at the text field: text cells
// are 8 x 16 pixels of the frame.
void placeTextInput() {
    if (!textInputOn) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    const PictureRect dest = windowLayout(ww, wh).picture;
    SDL_Rect field;
    field.x = static_cast<int>(dest.x + (textColumn - 1) * 8.0 * dest.w / kFrameWidth);
    field.y = static_cast<int>(dest.y + (textRow - 1) * 16.0 * dest.h / kFrameHeight);
    field.w = static_cast<int>(8.0 * dest.w / kFrameWidth);
    field.h = static_cast<int>(16.0 * dest.h / kFrameHeight);
    SDL_SetTextInputRect(&field);
}

void exposed(std::vector<WindowEvent>& events) {
    placeTextInput();
    redrawWhole = true;
    events.push_back(WindowEvent{WindowEventKind::exposed, {}});
}

void toggleFullscreen(std::vector<WindowEvent>& events) {
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (full) reshapeWindow();
    exposed(events);
    events.push_back(WindowEvent{WindowEventKind::fullscreenChanged, full ? "0" : "1"});
}

void handleEvent(const SDL_Event& e, bool textInput, std::vector<WindowEvent>& events) {
    switch (e.type) {
    case SDL_QUIT:
        events.push_back(WindowEvent{WindowEventKind::close, {}});
        break;
    case SDL_WINDOWEVENT:
        exposed(events);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events.push_back(WindowEvent{WindowEventKind::resized, {}});
        break;
    case SDL_KEYDOWN: {
        ++keyPresses;
        switch (handleSdlKeyDown(e.key.keysym, windowMillis(), textInput, events)) {
        case SdlKeyAction::none: break;
        case SdlKeyAction::toggleFullscreen: toggleFullscreen(events); break;
        case SdlKeyAction::screenshot: events.push_back(WindowEvent{WindowEventKind::screenshot, {}}); break;
        case SdlKeyAction::toggleGuide: events.push_back(WindowEvent{WindowEventKind::guideKey, {}}); break;
        case SdlKeyAction::toggleScaleMode: events.push_back(WindowEvent{WindowEventKind::scaleModeKey, {}}); break;
        case SdlKeyAction::toggleAspect: events.push_back(WindowEvent{WindowEventKind::aspectKey, {}}); break;
        case SdlKeyAction::volumeDown: events.push_back(WindowEvent{WindowEventKind::volumeDownKey, {}}); break;
        case SdlKeyAction::volumeUp: events.push_back(WindowEvent{WindowEventKind::volumeUpKey, {}}); break;
        case SdlKeyAction::toggleMute: events.push_back(WindowEvent{WindowEventKind::muteKey, {}}); break;
        case SdlKeyAction::pause: events.push_back(WindowEvent{WindowEventKind::pauseKey, {}}); break;
        }
        break;
    }
    case SDL_TEXTINPUT: {
        const bool wasComposing = !sdlComposition().empty();
        handleSdlTextInput(e.text.text, windowMillis(), textInput, events);
        if (wasComposing) events.push_back(WindowEvent{WindowEventKind::composition, {}});
        break;
    }
    case SDL_TEXTEDITING:
        handleSdlTextEditing(e.edit.text, e.edit.start, e.edit.length, windowMillis());
        events.push_back(WindowEvent{WindowEventKind::composition, {}});
        break;
    default:
        break;
    }
}

}  // namespace

long long windowMillis() {
    return static_cast<long long>(SDL_GetTicks64() - startTicks);
}

std::string openHostWindow(const WindowSettings& o, AudioSource source) {
    startTicks = SDL_GetTicks64();
    aspectCorrection = o.aspect;
    integerScale = o.integerScale;
    barShown = o.guideBar;
    shapedPictureHeight = pictureHeight();
    shapedBar = barShown;
    audioMuted = o.mute;
    audioVolume = std::clamp(o.volume, 0, 100);
    redrawWhole = true;
    audioSource = source;
    // The window surface is drawn by software and sent to the display
    // directly (shared memory on X11), without a 3D renderer in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL would turn SIGINT and SIGTERM into a window close, which asks about
    // unsaved days and waits for an answer no one gives at a logout or a
    // shutdown; a signal ends the program without a question instead, the
    // unsaved days kept in a recovery file first (a lost terminal, SIGHUP,
    // too).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::signal(SIGINT, onEndSignal);
    std::signal(SIGTERM, onEndSignal);
    std::signal(SIGHUP, onEndSignal);
    static const bool exitHandled = std::atexit(onExitWhileOpen) == 0;
    (void)exitHandled;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return std::string("cannot open the window: ") + SDL_GetError() + " (try --headless)";

    // The first size: --scale times the picture, the size the player left
    // the window at, or the largest that fits the screen (whole multiples
    // only with whole-number scaling); never larger than the screen's work
    // area, which would put the guide bar off the screen.
    const WindowSize smallest = smallestWindow(pictureHeight(), barShown);
    const WindowSize area = workArea();
    WindowSize wanted = o.size;
    if (o.scale > 0) {
        wanted = {smallest.w * o.scale, smallest.h * o.scale};
    } else if (wanted.w <= 0 || wanted.h <= 0) {
        const PictureLayout fit = windowLayout(area.w, area.h);
        wanted = {fit.picture.w, fit.picture.h + fit.bar.h};
    }
    const WindowSize size = windowWithinWorkArea(wanted, area, pictureHeight(), integerScale, barShown);
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow("NEBO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
    if (!window) {
        std::string error = std::string("cannot open the window: ") + SDL_GetError() + " (try --headless)";
        SDL_Quit();
        return error;
    }
    SDL_SetWindowMinimumSize(window, smallest.w, smallest.h);
    if (!SDL_GetWindowSurface(window)) {
        std::string error = std::string("cannot draw in the window: ") + SDL_GetError();
        closeHostWindow();
        return error;
    }
    // SDL starts with text input on; the input method is wanted only in text fields.
    SDL_StopTextInput();
    resetSdlKeys();
    placingUntil = SDL_GetTicks64() + kPlacingMs;

    openAudio();
    windowOpen = true;
    return {};
}

void setDisplayLostHandler(void (*handler)()) { displayLostHandler = handler; }

void closeHostWindow() {
    windowOpen = false;
    if (audioDevice) SDL_CloseAudioDevice(audioDevice);
    audioDevice = 0;
    shownRgb.clear();
    shownBar.clear();
    textInputOn = false;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    SDL_Quit();
}

void takeWindowEvents(int waitMs, bool textInput, std::vector<WindowEvent>& events) {
    SDL_Event e;
    if (waitMs > 0 && SDL_WaitEventTimeout(&e, waitMs)) handleEvent(e, textInput, events);
    while (SDL_PollEvent(&e)) handleEvent(e, textInput, events);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (placingUntil != 0 && !fullscreenOrMaximized() && SDL_GetTicks64() <= placingUntil) {
        if (frameBorders(top, left, bottom, right)) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            fitWindowToWorkArea({w, h});
            placingUntil = 0;
        }
    } else {
        placingUntil = 0;
    }
    if (endSignal) events.push_back(WindowEvent{WindowEventKind::end, std::to_string(endStatusOf(endSignal))});
}

uint64_t windowKeyPresses() { return keyPresses; }

bool windowBlinkSteady() { return false; }
bool windowEndsFromOutside() { return true; }

void setWindowIntegerScale(bool on) {
    if (on == integerScale) return;
    integerScale = on;
    redrawWhole = true;
    placeTextInput();
}

void setWindowAspect(bool on) {
    if (on == aspectCorrection) return;
    aspectCorrection = on;
    reshapeWindow();
    placeTextInput();
}

bool normalWindowSize(WindowSize& size) {
    if (!window || fullscreenOrMaximized()) return false;
    SDL_GetWindowSize(window, &size.w, &size.h);
    return size.w > 0 && size.h > 0;
}

void setWindowVolume(int volume) { audioVolume = std::clamp(volume, 0, 100); }

void setWindowMuted(bool muted) {
    audioMuted = muted;
    if (audioDevice) SDL_PauseAudioDevice(audioDevice, muted ? 1 : 0);
    openAudio();
}

const std::string& windowComposition() { return sdlComposition(); }
int windowCompositionCursor() { return sdlCompositionCursor(); }

namespace {

// Output rows first ... last of image (640 wide, rows high) at dest into the
// surface; an output row that draws on the same image rows as the one
// before it is the same row.
void drawRows(SDL_Surface* surface, const uint32_t* image, int rows, const PictureRect& dest,
              const PictureLayout& layout, int first, int last) {
    rowBuffer.resize(static_cast<size_t>(dest.w));
    const bool direct =
        surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    int builtFirst = -1, builtLast = -1;  // the image row rowBuffer holds alone
    for (int oy = first; oy <= last; ++oy) {
        int from = 0, to = 0;
        layoutRowSources(rows, dest, layout, oy, from, to);
        // Enlarged, an output row inside one image row is the same as the row before it.
        const bool oneRow = dest.h >= rows && from == to;
        if (!(oneRow && builtFirst == from && builtLast == to)) {
            layoutRow(image, rows, dest, layout, oy, rowBuffer.data());
            builtFirst = oneRow ? from : -1;
            builtLast = oneRow ? to : -1;
        }
        Uint8* target = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(dest.y + oy) * surface->pitch +
                        static_cast<size_t>(dest.x) * surface->format->BytesPerPixel;
        if (direct)
            SDL_memcpy(target, rowBuffer.data(), static_cast<size_t>(dest.w) * 4);
        else
            SDL_ConvertPixels(dest.w, 1, SDL_PIXELFORMAT_RGB888, rowBuffer.data(), dest.w * 4, surface->format->format,
                              target, surface->pitch);
    }
}

}  // namespace

// Frames go to the window's surface by software: only the rows that changed
// since the frame presented last are scaled and sent to the display, so a
// blinking word costs a strip of pixels, not a whole frame.
void presentWindowFrame(const std::vector<uint32_t>& rgb, const std::vector<uint32_t>& bar, bool whole) {
    constexpr int w = kFrameWidth, h = kFrameHeight;
    if (whole) redrawWhole = true;
    const bool barWanted = bar.size() == static_cast<size_t>(w) * kGuideBarHeight;
    if (barWanted != barShown) {
        barShown = barWanted;
        reshapeWindow();
        placeTextInput();
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const PictureLayout layout = surface ? windowLayout(surface->w, surface->h) : PictureLayout{};
    const PictureRect& dest = layout.picture;
    if (dest.w > 0 && dest.h > 0 && rgb.size() == static_cast<size_t>(w) * h) {
        const bool redrawAll = redrawWhole || shownRgb.size() != rgb.size();
        int first = 0, last = h - 1;
        if (!redrawAll) {
            while (first < h && std::equal(&rgb[first * w], &rgb[first * w + w], &shownRgb[first * w])) ++first;
            while (last >= first && std::equal(&rgb[last * w], &rgb[last * w + w], &shownRgb[last * w])) --last;
        }
        const bool barChanged = barShown && layout.bar.h > 0 && (redrawAll || bar != shownBar);
        if (redrawAll || first <= last || barChanged) {
            // The output rows that draw on the changed frame rows.
            int oyFirst = 0, oyLast = dest.h - 1;
            if (!redrawAll && first <= last) {
                int from = 0, to = 0;
                while (oyFirst < dest.h - 1 && (layoutRowSources(h, dest, layout, oyFirst, from, to), to < first))
                    ++oyFirst;
                while (oyLast > oyFirst && (layoutRowSources(h, dest, layout, oyLast, from, to), from > last)) --oyLast;
            }
            if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
            if (redrawAll) SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * surface->h);
            if (redrawAll || first <= last) drawRows(surface, rgb.data(), h, dest, layout, oyFirst, oyLast);
            if (barChanged) drawRows(surface, bar.data(), kGuideBarHeight, layout.bar, layout, 0, layout.bar.h - 1);
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
            if (redrawAll) {
                SDL_UpdateWindowSurface(window);
            } else {
                SDL_Rect strips[2];
                int count = 0;
                if (first <= last) strips[count++] = SDL_Rect{dest.x, dest.y + oyFirst, dest.w, oyLast - oyFirst + 1};
                if (barChanged) strips[count++] = SDL_Rect{layout.bar.x, layout.bar.y, layout.bar.w, layout.bar.h};
                SDL_UpdateWindowSurfaceRects(window, strips, count);
            }
            shownRgb = rgb;
            shownBar = bar;
        }
    }
    redrawWhole = false;
}

void windowTextInput(bool on, int row, int column) {
    resetSdlKeys();
    textInputOn = on;
    if (!on) {
        SDL_StopTextInput();
        return;
    }
    textRow = row;
    textColumn = column;
    placeTextInput();
    SDL_StartTextInput();
}

std::string picturesFolder() {
    const char* homeVariable = std::getenv("HOME");
    const std::string home = homeVariable && homeVariable[0] == '/' ? homeVariable : "";
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && pictures[0] == '/') return pictures;
    // The user's folders as xdg-user-dirs keeps them: XDG_PICTURES_DIR="$HOME/..."
    // or an absolute path, one line each.
    const char* configVariable = std::getenv("XDG_CONFIG_HOME");
    const std::string config = configVariable && configVariable[0] == '/' ? configVariable
                               : home.empty()                               ? ""
                                                                            : home + "/.config";
    if (!config.empty()) {
        std::ifstream dirs(config + "/user-dirs.dirs");
        std::string line;
        const std::string key = "XDG_PICTURES_DIR=\"";
        while (std::getline(dirs, line)) {
            if (line.compare(0, key.size(), key) != 0 || line.back() != '"') continue;
            std::string value = line.substr(key.size(), line.size() - key.size() - 1);
            if (value.compare(0, 5, "$HOME") == 0 && !home.empty()) value = home + value.substr(5);
            if (!value.empty() && value[0] == '/') return value;
        }
    }
    return home.empty() ? "" : home + "/Pictures";
}

std::string screenshotName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "nebo-%Y%m%d-%H%M%S", &local);
    // Into the pictures folder, made when missing; the current folder when
    // there is none.
    std::string folder = picturesFolder();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error) &&
        !std::filesystem::create_directory(folder, error))
        folder.clear();
    const std::string base = folder.empty() ? stamp : folder + "/" + stamp;
    std::string name = base + ".png";
    for (int n = 2; std::filesystem::exists(name, error); ++n) name = base + "-" + std::to_string(n) + ".png";
    return name;
}

void showErrorBox(const std::string& utf8Message) {
    // The program ends after the box: a signal while it waits ends it at once.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "NEBO", utf8Message.c_str(), window);
}
