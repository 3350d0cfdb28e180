#include "ui/host/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "ui/keyboard.h"
#include "ui/host/picture_scale.h"
#include "ui/platform.h"
#include "ui/render.h"
#include "ui/screen.h"
#include "ui/host/sdl_keys.h"
#include "ui/sound.h"

namespace {

// Set by SIGINT and SIGTERM; the next pump turns it into an end request.
volatile std::sig_atomic_t endSignal = 0;
void onEndSignal(int) { endSignal = 1; }

constexpr int kFrameMs = 16;  // at most about 60 frames a second

SDL_Window* window = nullptr;
std::vector<uint32_t> shownRgb;  // the composed frame presented last
std::vector<uint32_t> rowBuffer;
SDL_AudioDeviceID audioDevice = 0;
bool aspectCorrection = false;
std::vector<uint32_t> rgb;

Uint64 startTicks = 0;
long long lastPresentMs = -1000;
bool presentForced = true;
uint64_t keyPresses = 0;

// What the last presented frame showed.
uint64_t shownChangeCount = 0;
bool shownBlink = false;
bool shownCursor = false;
int shownCursorRow = 0, shownCursorColumn = 0;

void audioCallback(void*, Uint8* stream, int bytes) {
    mixAudio(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

int pictureHeight() { return aspectCorrection ? 480 : 400; }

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

void toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    presentForced = true;
}

void writeScreenshot() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "nebo-%Y%m%d-%H%M%S", &local);
    std::string name = std::string(stamp) + ".png";
    for (int n = 2; std::filesystem::exists(name); ++n) name = std::string(stamp) + "-" + std::to_string(n) + ".png";
    if (writeScreenPng(name, blinkPhaseOn()))
        std::fprintf(stderr, "nebo: screenshot %s\n", name.c_str());
    else
        std::fprintf(stderr, "nebo: %s: cannot write the screenshot\n", name.c_str());
}

void handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        // The game answers it at its next key read.
        requestClose();
        break;
    case SDL_WINDOWEVENT:
        presentForced = true;
        break;
    case SDL_KEYDOWN: {
        ++keyPresses;
        SdlKeyAction action = handleSdlKeyDown(e.key.keysym, sdlMillis());
        if (action == SdlKeyAction::toggleFullscreen) toggleFullscreen();
        if (action == SdlKeyAction::screenshot) writeScreenshot();
        break;
    }
    case SDL_TEXTINPUT:
        handleSdlTextInput(e.text.text, sdlMillis());
        break;
    case SDL_TEXTEDITING:
        handleSdlTextEditing(e.edit.text, sdlMillis());
        break;
    default:
        break;
    }
}

// Milliseconds until something must be presented: a changed picture waits
// for the frame interval, blinking text for its next phase; -1: nothing.
long long msUntilFrameDue() {
    long long now = sdlMillis();
    bool blinking = screenHasBlinkingText();
    if (frameChanged(blinkPhaseOn(), blinking)) return std::max(0LL, lastPresentMs + kFrameMs - now);
    if (!blinking) return -1;
    long long phase = now % 667;
    return (phase < 500 ? 500 : 667) - phase;
}

void presentIfDue() {
    bool blinkOn = blinkPhaseOn();
    if (!frameChanged(blinkOn, screenHasBlinkingText())) return;
    if (sdlMillis() - lastPresentMs < kFrameMs) return;
    presentSdlFrame();
}

}  // namespace

long long sdlMillis() {
    return static_cast<long long>(SDL_GetTicks64() - startTicks);
}

std::string openSdlWindow(const Options& o) {
    startTicks = SDL_GetTicks64();
    aspectCorrection = o.aspect;
    presentForced = true;
    lastPresentMs = -1000;
    // The window surface is drawn by software and sent to the display
    // directly (shared memory on X11), without a 3D renderer in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL would turn SIGINT and SIGTERM into a window close, which asks about
    // unsaved days; a signal ends the program at once instead, as it did.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::signal(SIGINT, onEndSignal);
    std::signal(SIGTERM, onEndSignal);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return std::string("cannot open the window: ") + SDL_GetError() + " (try --headless)";

    int scale = o.scale;
    if (scale <= 0) {
        SDL_Rect bounds;
        scale = 1;
        if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
            // Leave room for the window's title bar and frame.
            int fit = std::min(bounds.w / 640, (bounds.h - 48) / pictureHeight());
            scale = std::max(1, fit);
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow("NEBO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale,
                              pictureHeight() * scale, flags);
    if (!window) {
        std::string error = std::string("cannot open the window: ") + SDL_GetError() + " (try --headless)";
        SDL_Quit();
        return error;
    }
    SDL_SetWindowMinimumSize(window, 640, pictureHeight());
    if (!SDL_GetWindowSurface(window)) {
        std::string error = std::string("cannot draw in the window: ") + SDL_GetError();
        closeSdlWindow();
        return error;
    }
    // SDL starts with text input on; the input method is wanted only in text fields.
    SDL_StopTextInput();
    resetSdlKeys();

    if (!o.mute) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = kSampleRate;
            want.format = AUDIO_F32SYS;
            want.channels = 1;
            want.samples = 1024;
            want.callback = audioCallback;
            SDL_AudioSpec have{};
            audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        }
        if (audioDevice)
            SDL_PauseAudioDevice(audioDevice, 0);
        else
            std::fprintf(stderr, "nebo: no sound: %s\n", SDL_GetError());
    }
    presentSdlFrame();
    return {};
}

void closeSdlWindow() {
    if (audioDevice) SDL_CloseAudioDevice(audioDevice);
    audioDevice = 0;
    shownRgb.clear();
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    SDL_Quit();
}

void pumpSdl(int waitMs) {
    SDL_Event e;
    if (waitMs > 0) {
        long long due = msUntilFrameDue();
        long long wait = (due >= 0 && due < waitMs) ? due : waitMs;
        if (wait > 0 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait)) : SDL_PollEvent(&e)) handleEvent(e);
    }
    while (SDL_PollEvent(&e)) handleEvent(e);
    if (endSignal) requestEnd();
    presentIfDue();
}

uint64_t sdlKeyPresses() { return keyPresses; }

// Frames go to the window's surface by software: only the rows that changed
// since the frame presented last are scaled and sent to the display, so a
// blinking word costs a strip of pixels, not a whole frame.
void presentSdlFrame(bool whole) {
    if (whole) presentForced = true;
    bool blinkOn = blinkPhaseOn();
    composeFrame(rgb, blinkOn, screen.cursorVisible);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const PictureRect dest = surface ? pictureRect(surface->w, surface->h, pictureHeight()) : PictureRect{};
    if (dest.w > 0 && dest.h > 0 && rgb.size() == 640u * 400u) {
        const bool redrawAll = presentForced || shownRgb.size() != rgb.size();
        int first = 0, last = 399;
        if (!redrawAll) {
            while (first < 400 && std::equal(&rgb[first * 640], &rgb[first * 640 + 640], &shownRgb[first * 640])) ++first;
            while (last >= first && std::equal(&rgb[last * 640], &rgb[last * 640 + 640], &shownRgb[last * 640])) --last;
        }
        if (redrawAll || first <= last) {
            const int oyFirst = redrawAll ? 0 : first * dest.h / 400;
            const int oyLast = redrawAll ? dest.h - 1 : std::min(dest.h - 1, ((last + 1) * dest.h + 399) / 400);
            rowBuffer.resize(static_cast<size_t>(dest.w));
            if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
            if (redrawAll) SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * surface->h);
            const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                                surface->format->format == SDL_PIXELFORMAT_ARGB8888;
            int builtRow = -1;  // the frame row rowBuffer holds, when an output row shows one frame row only
            for (int oy = oyFirst; oy <= oyLast; ++oy) {
                const int row = oy * 400 / dest.h;
                // Enlarged, an output row inside one frame row is the same as the row before it.
                const bool oneFrameRow = dest.h >= 400 && (oy * 400) % dest.h <= dest.h - 400;
                if (!(oneFrameRow && builtRow == row)) {
                    pictureRow(rgb, dest, oy, rowBuffer.data());
                    builtRow = oneFrameRow ? row : -1;
                }
                Uint8* target = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(dest.y + oy) * surface->pitch +
                                static_cast<size_t>(dest.x) * surface->format->BytesPerPixel;
                if (direct)
                    SDL_memcpy(target, rowBuffer.data(), static_cast<size_t>(dest.w) * 4);
                else
                    SDL_ConvertPixels(dest.w, 1, SDL_PIXELFORMAT_RGB888, rowBuffer.data(), dest.w * 4,
                                      surface->format->format, target, surface->pitch);
            }
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
            if (redrawAll) {
                SDL_UpdateWindowSurface(window);
            } else {
                SDL_Rect strip{dest.x, dest.y + oyFirst, dest.w, oyLast - oyFirst + 1};
                SDL_UpdateWindowSurfaceRects(window, &strip, 1);
            }
            shownRgb = rgb;
        }
    }
    lastPresentMs = sdlMillis();
    presentForced = false;
    shownChangeCount = screen.changeCount;
    shownBlink = blinkOn;
    shownCursor = screen.cursorVisible;
    shownCursorRow = screen.cursorRow;
    shownCursorColumn = screen.cursorColumn;
}

void sdlTextInput(bool on) {
    resetSdlKeys();
    if (!on) {
        SDL_StopTextInput();
        return;
    }
    // Put the input method's candidate window at the field.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    const PictureRect dest = pictureRect(ww, wh, pictureHeight());
    const double toWindow = 1.0;
    SDL_Rect field;
    field.x = static_cast<int>((dest.x + (screen.printColumn - 1) * 8.0 * dest.w / 640) * toWindow);
    field.y = static_cast<int>((dest.y + (screen.printRow - 1) * 16.0 * dest.h / 400) * toWindow);
    field.w = static_cast<int>(8.0 * dest.w / 640 * toWindow);
    field.h = static_cast<int>(16.0 * dest.h / 400 * toWindow);
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}
