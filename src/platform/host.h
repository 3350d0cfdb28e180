// SPDX-License-Identifier: MIT
// The host backend: everything that talks to SDL2, FreeType, libpng, the
// audio device and the operating system, behind plain C++ calls. No header
// of those libraries shows through here. The host knows nothing of the game:
// the screen model composes its frames (machine/render.h), the keyboard takes its
// events, the mixer hands it a function to pull samples from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The composed frame: kFrameWidth x kFrameHeight pixels 0xRRGGBB.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 400;
// With the 4:3 stretch the frame's rows are spread over this many.
constexpr int kStretchedFrameHeight = 480;

// --- window, keys and audio device (SDL2) ---

// A window's size (its inside, without the window manager's frame), in pixels.
struct WindowSize {
    int w = 0, h = 0;
};

struct WindowSettings {
    int scale = 0;  // 0: as large as fits the screen
    WindowSize size;  // the size the player left the window at; 0 x 0: none (scale wins)
    bool fullscreen = false;
    bool aspect = false;        // the 4:3 stretch
    bool mute = false;          // silent (the audio device opens when sound is switched on)
    int volume = 100;           // 0 ... 100
    bool integerScale = false;  // whole-number scaling only, else sharp to any size
    bool guideBar = true;       // the first size leaves room for the guide bar
};

// Fills out with count samples (mono, -1..1, platform/audio_format.h) for the
// audio device; called from the device's own thread.
using AudioSource = void (*)(float* out, int count);

// Opens the window, the renderer and (unless muted) the audio device, which
// pulls its samples from source. Returns an error message (UTF-8) or the
// empty text.
std::string openHostWindow(const WindowSettings& settings, AudioSource source);
void closeHostWindow();
// The connection to the display lost while the window is open: the display
// library ends the program then (X11: exit(1)). The handler runs first and
// the program ends with status 129, as on SIGHUP; it must not use the window.
void setDisplayLostHandler(void (*handler)());

// What the window hands to the game.
enum class WindowEventKind {
    key,         // text: a key code (platform/key_codes.h)
    text,        // text: characters (UTF-8) from the input method
    close,       // the close button or Alt+F4: a request the game answers
    end,         // SIGINT, SIGTERM or SIGHUP: the program ends; text: its exit status
    exposed,     // the window changed: the next frame must be drawn whole
    screenshot,  // F12: the game writes the picture (screenshotName)
    // The window's own keys (function keys and Pause, which no screen reads);
    // the game decides what they change.
    guideKey,           // F10: the guide bar on or off
    scaleModeKey,       // F6: sharp or whole-number scaling
    volumeDownKey,      // F7
    volumeUpKey,        // F8
    muteKey,            // F9
    pauseKey,           // Pause
    fullscreenChanged,  // F11 or Alt+Return switched it; text "1" or "0"
    aspectKey,          // F4: the 4:3 stretch on or off
    resized,            // the window's size changed (normalWindowSize tells it)
    composition,        // what the input method composes changed (windowComposition)
};
struct WindowEvent {
    WindowEventKind kind = WindowEventKind::key;
    std::string text;
};

// Takes the waiting events into events, waiting up to waitMs for the first
// one when none waits. textInput: whether a text field takes the input
// method's characters (keys are then read as the field needs them).
void takeWindowEvents(int waitMs, bool textInput, std::vector<WindowEvent>& events);
// Key presses seen so far (any key), so a wait can end on any key.
uint64_t windowKeyPresses();
// Presents a composed frame and, below it, the guide bar (kFrameWidth x
// kGuideBarHeight pixels; empty: no bar, the picture takes its room).
// whole: redraw the whole window, not only what differs from the frame
// presented last.
constexpr int kGuideBarHeight = 32;
void presentWindowFrame(const std::vector<uint32_t>& rgb, const std::vector<uint32_t>& bar, bool whole);
// Whole-number scaling only (true) or sharp scaling to any size.
void setWindowIntegerScale(bool on);
// The 4:3 stretch on or off; a window neither full screen nor maximized
// changes its shape with the picture's (keeping the picture's height).
void setWindowAspect(bool on);
// The window's size while it is neither full screen nor maximized (the size
// to open it at next time); false otherwise.
bool normalWindowSize(WindowSize& size);
// The sound's volume (0 ... 100) and whether it is silent.
void setWindowVolume(int volume);
void setWindowMuted(bool muted);
// What the input method is composing (UTF-8, empty when nothing) and its
// cursor in characters from the start.
const std::string& windowComposition();
int windowCompositionCursor();
// Switches the input method on (its candidate window at text row and column,
// 1-based) or off.
void windowTextInput(bool on, int row, int column);
// Milliseconds of the steady clock since the window opened.
long long windowMillis();
// Whether blinking text stays shown, as in the screen dumps, for a run whose
// frames are compared with them (the page's blink=steady); never in the window.
bool windowBlinkSteady();
// Whether something outside the program can end it while a day runs (a
// signal, a lost display), which writes a recovery file; a page is closed
// without the program hearing of it.
bool windowEndsFromOutside();
// The player's pictures folder (UTF-8): XDG_PICTURES_DIR of the environment
// or of the user's folders file (${XDG_CONFIG_HOME:-~/.config}/user-dirs.dirs),
// else ~/Pictures; empty without a home folder.
std::string picturesFolder();
// A free file name for a screenshot taken now, in the pictures folder (made
// when missing), or in the current folder when there is none.
std::string screenshotName();
// An error message box over the window (or alone when none is open), which
// waits until the player closes it.
void showErrorBox(const std::string& utf8Message);

// --- fonts (FreeType) ---

// A 16-line glyph; bit 15 of a row is its leftmost pixel. Single-byte
// glyphs use the upper 8 bits.
struct Glyph {
    uint16_t rows[16];
    bool ready;
};

// Loads the Shinonome 16-dot fonts; on failure returns a message (UTF-8) that
// names the file and the package to install, else the empty text. Without
// the fonts every character shows as a hollow replacement box.
std::string loadFonts();
bool fontsTried();
// The glyph of a single-byte character (8 wide) and of a double-byte
// Shift-JIS character (16 wide); a replacement box where the font has none.
const Glyph& singleGlyph(uint8_t byte);
const Glyph& doubleGlyph(uint8_t lead, uint8_t trail);

// --- files of pictures and sound ---

// Writes a kFrameWidth x kFrameHeight frame as a PNG to a host path of the
// player's (host_files.h openHostOutput); false with errno set on failure.
bool writeFramePng(const std::string& utf8Path, const std::vector<uint32_t>& rgb);
// Writes 16-bit mono samples at kSampleRate as a WAV file, as above.
bool writeWav(const std::string& utf8Path, const std::vector<int16_t>& samples);

// --- character conversion (iconv) ---

enum class CharacterCodec { sjisToUtf8, utf8ToSjis };
// Converts one whole character (CP932 <-> UTF-8) onto the end of out; false
// when the converter refuses it.
bool convertCharacter(CharacterCodec codec, std::string_view in, std::string& out);

// --- clock ---

// Nanoseconds of a fine monotonic clock (for seeds).
uint64_t monotonicNanoseconds();
