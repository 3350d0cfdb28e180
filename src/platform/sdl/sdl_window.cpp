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

// Leave room for the window's title bar and frame when it fits the screen.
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
int barHeight() { return barShown ? kGuideBarHeight : 0; }

PictureLayout windowLayout(int width, int height) {
    return pictureLayout(width, height, pictureHeight(), integerScale, barShown);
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
        break;
    case SDL_KEYDOWN: {
        ++keyPresses;
        switch (handleSdlKeyDown(e.key.keysym, windowMillis(), textInput, events)) {
        case SdlKeyAction::none: break;
        case SdlKeyAction::toggleFullscreen: toggleFullscreen(events); break;
        case SdlKeyAction::screenshot: events.push_back(WindowEvent{WindowEventKind::screenshot, {}}); break;
        case SdlKeyAction::toggleGuide: events.push_back(WindowEvent{WindowEventKind::guideKey, {}}); break;
        case SdlKeyAction::toggleScaleMode: events.push_back(WindowEvent{WindowEventKind::scaleModeKey, {}}); break;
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

    // The first size: --scale times the picture, or the largest that fits
    // the screen (whole multiples only with whole-number scaling).
    const int blockHeight = pictureHeight() + barHeight();
    int width = kFrameWidth * std::max(1, o.scale), height = blockHeight * std::max(1, o.scale);
    SDL_Rect bounds;
    if (o.scale <= 0 && SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
        const PictureLayout fit = windowLayout(bounds.w, bounds.h - kWindowFrameHeight);
        if (fit.picture.w >= kFrameWidth) {
            width = fit.picture.w;
            height = fit.picture.h + fit.bar.h;
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow("NEBO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        std::string error = std::string("cannot open the window: ") + SDL_GetError() + " (try --headless)";
        SDL_Quit();
        return error;
    }
    SDL_SetWindowMinimumSize(window, kFrameWidth, pictureHeight() + barHeight());
    if (!SDL_GetWindowSurface(window)) {
        std::string error = std::string("cannot draw in the window: ") + SDL_GetError();
        closeHostWindow();
        return error;
    }
    // SDL starts with text input on; the input method is wanted only in text fields.
    SDL_StopTextInput();
    resetSdlKeys();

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
    if (endSignal) events.push_back(WindowEvent{WindowEventKind::end, std::to_string(endStatusOf(endSignal))});
}

uint64_t windowKeyPresses() { return keyPresses; }

bool windowBlinkSteady() { return false; }

void setWindowIntegerScale(bool on) {
    if (on == integerScale) return;
    integerScale = on;
    redrawWhole = true;
    placeTextInput();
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
        redrawWhole = true;
        SDL_SetWindowMinimumSize(window, kFrameWidth, pictureHeight() + barHeight());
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
