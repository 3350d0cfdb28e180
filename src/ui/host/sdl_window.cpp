// The window, its keys and the audio device, on SDL2.
#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "ui/audio_format.h"
#include "ui/host/host.h"
#include "ui/host/picture_scale.h"
#include "ui/host/sdl_keys.h"

namespace {

// Set by SIGINT and SIGTERM; the next take of events turns it into an end event.
volatile std::sig_atomic_t endSignal = 0;
void onEndSignal(int) { endSignal = 1; }

// Leave room for the window's title bar and frame when it fits the screen.
constexpr int kWindowFrameHeight = 48;

SDL_Window* window = nullptr;
std::vector<uint32_t> shownRgb;  // the frame presented last
std::vector<uint32_t> rowBuffer;
SDL_AudioDeviceID audioDevice = 0;
AudioSource audioSource = nullptr;
bool aspectCorrection = false;
bool redrawWhole = true;  // the window changed since the last frame

Uint64 startTicks = 0;
uint64_t keyPresses = 0;

void audioCallback(void*, Uint8* stream, int bytes) {
    audioSource(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

int pictureHeight() { return aspectCorrection ? kStretchedFrameHeight : kFrameHeight; }

void exposed(std::vector<WindowEvent>& events) {
    redrawWhole = true;
    events.push_back(WindowEvent{WindowEventKind::exposed, {}});
}

void toggleFullscreen(std::vector<WindowEvent>& events) {
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    exposed(events);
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
        SdlKeyAction action = handleSdlKeyDown(e.key.keysym, windowMillis(), textInput, events);
        if (action == SdlKeyAction::toggleFullscreen) toggleFullscreen(events);
        if (action == SdlKeyAction::screenshot) events.push_back(WindowEvent{WindowEventKind::screenshot, {}});
        break;
    }
    case SDL_TEXTINPUT:
        handleSdlTextInput(e.text.text, windowMillis(), textInput, events);
        break;
    case SDL_TEXTEDITING:
        handleSdlTextEditing(e.edit.text, windowMillis());
        break;
    default:
        break;
    }
}

}  // namespace

long long windowMillis() {
    return static_cast<long long>(SDL_GetTicks64() - startTicks);
}

std::string openWindow(const WindowSettings& o, AudioSource source) {
    startTicks = SDL_GetTicks64();
    aspectCorrection = o.aspect;
    redrawWhole = true;
    audioSource = source;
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
            int fit = std::min(bounds.w / kFrameWidth, (bounds.h - kWindowFrameHeight) / pictureHeight());
            scale = std::max(1, fit);
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow("NEBO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFrameWidth * scale,
                              pictureHeight() * scale, flags);
    if (!window) {
        std::string error = std::string("cannot open the window: ") + SDL_GetError() + " (try --headless)";
        SDL_Quit();
        return error;
    }
    SDL_SetWindowMinimumSize(window, kFrameWidth, pictureHeight());
    if (!SDL_GetWindowSurface(window)) {
        std::string error = std::string("cannot draw in the window: ") + SDL_GetError();
        closeWindow();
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
    return {};
}

void closeWindow() {
    if (audioDevice) SDL_CloseAudioDevice(audioDevice);
    audioDevice = 0;
    shownRgb.clear();
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    SDL_Quit();
}

void takeWindowEvents(int waitMs, bool textInput, std::vector<WindowEvent>& events) {
    SDL_Event e;
    if (waitMs > 0 && SDL_WaitEventTimeout(&e, waitMs)) handleEvent(e, textInput, events);
    while (SDL_PollEvent(&e)) handleEvent(e, textInput, events);
    if (endSignal) events.push_back(WindowEvent{WindowEventKind::end, {}});
}

uint64_t windowKeyPresses() { return keyPresses; }

// Frames go to the window's surface by software: only the rows that changed
// since the frame presented last are scaled and sent to the display, so a
// blinking word costs a strip of pixels, not a whole frame.
void presentWindowFrame(const std::vector<uint32_t>& rgb, bool whole) {
    constexpr int w = kFrameWidth, h = kFrameHeight;
    if (whole) redrawWhole = true;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const PictureRect dest = surface ? pictureRect(surface->w, surface->h, pictureHeight()) : PictureRect{};
    if (dest.w > 0 && dest.h > 0 && rgb.size() == static_cast<size_t>(w) * h) {
        const bool redrawAll = redrawWhole || shownRgb.size() != rgb.size();
        int first = 0, last = h - 1;
        if (!redrawAll) {
            while (first < h && std::equal(&rgb[first * w], &rgb[first * w + w], &shownRgb[first * w])) ++first;
            while (last >= first && std::equal(&rgb[last * w], &rgb[last * w + w], &shownRgb[last * w])) --last;
        }
        if (redrawAll || first <= last) {
            const int oyFirst = redrawAll ? 0 : first * dest.h / h;
            const int oyLast = redrawAll ? dest.h - 1 : std::min(dest.h - 1, ((last + 1) * dest.h + h - 1) / h);
            rowBuffer.resize(static_cast<size_t>(dest.w));
            if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
            if (redrawAll) SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * surface->h);
            const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                                surface->format->format == SDL_PIXELFORMAT_ARGB8888;
            int builtRow = -1;  // the frame row rowBuffer holds, when an output row shows one frame row only
            for (int oy = oyFirst; oy <= oyLast; ++oy) {
                const int row = oy * h / dest.h;
                // Enlarged, an output row inside one frame row is the same as the row before it.
                const bool oneFrameRow = dest.h >= h && (oy * h) % dest.h <= dest.h - h;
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
    redrawWhole = false;
}

void windowTextInput(bool on, int row, int column) {
    resetSdlKeys();
    if (!on) {
        SDL_StopTextInput();
        return;
    }
    // Put the input method's candidate window at the field: text cells are
    // 8 x 16 pixels of the frame.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    const PictureRect dest = pictureRect(ww, wh, pictureHeight());
    SDL_Rect field;
    field.x = static_cast<int>(dest.x + (column - 1) * 8.0 * dest.w / kFrameWidth);
    field.y = static_cast<int>(dest.y + (row - 1) * 16.0 * dest.h / kFrameHeight);
    field.w = static_cast<int>(8.0 * dest.w / kFrameWidth);
    field.h = static_cast<int>(16.0 * dest.h / kFrameHeight);
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

std::string screenshotName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "nebo-%Y%m%d-%H%M%S", &local);
    std::string name = std::string(stamp) + ".png";
    for (int n = 2; std::filesystem::exists(name); ++n) name = std::string(stamp) + "-" + std::to_string(n) + ".png";
    return name;
}
