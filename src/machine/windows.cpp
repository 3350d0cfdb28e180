// SPDX-License-Identifier: MIT
// Window boxes and the message window, which comes over any screen: it is
// drawn on the hidden page over a copy of the shown picture, and the screen
// as it was comes back whole afterwards.
#include "machine/windows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "machine/charset.h"
#include "machine/colours.h"
#include "machine/glyphs.h"
#include "machine/guide.h"
#include "machine/keyboard.h"
#include "machine/machine_texts.h"
#include "machine/screen.h"
#include "machine/sound.h"

void drawWindowBox(int fillColour, int top, int left, int bottom, int right) {
    const int x0 = 8 * left - 10, y0 = 16 * top - 17;
    const int x1 = 8 * right - 1, y1 = 16 * bottom;
    fillBox(x0, y0, x1, y1, fillColour);
    drawBox(x0, y0, x1, y1, kWindowOutline);
}

void raiseWindowBox(int top, int left, int bottom, int right) {
    const int shown = screen.shownPage;
    const int hidden = shown == 0 ? 1 : 0;
    setDrawPage(hidden);
    copyPage(shown, hidden);
    drawWindowBox(kWindowBackdrop, top, left, bottom, right);
    setShownPage(hidden);
}

namespace {

constexpr int kMessageWidth = 64;     // bytes of text per line at most
constexpr int kMessageLines = 14;     // lines of the message at most

// The message cut into lines of at most kMessageWidth bytes, whole
// characters only; a "\n" ends a line. A line that runs over is broken at
// its last blank (which goes), or else after its last whole character.
std::vector<std::string> messageLines(const std::string& message) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < message.size();) {
        if (message[i] == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        const size_t length = static_cast<size_t>(charLength(message, i));
        if (lines.back().size() + length > kMessageWidth) {
            std::string& full = lines.back();
            size_t blank = std::string::npos;
            for (size_t k = 0; k < full.size(); k += static_cast<size_t>(charLength(full, k)))
                if (full[k] == ' ' && k > 0) blank = k;
            std::string rest = blank == std::string::npos ? std::string() : full.substr(blank + 1);
            if (blank != std::string::npos) full.resize(blank);
            lines.push_back(std::move(rest));
        }
        lines.back().append(message, i, length);
        i += length;
    }
    if (lines.size() > kMessageLines) lines.resize(kMessageLines);
    return lines;
}

}  // namespace

ScreenSnapshot takeScreenSnapshot() {
    ScreenSnapshot saved{std::make_unique<ScreenModel>(screen), dayKeyEventsOn(), textInputOn(), guideState()};
    setDayKeyEvents(false);  // the cursor keys are the window's now
    setTextInput(false);
    return saved;
}

void restoreScreenSnapshot(const ScreenSnapshot& saved) {
    const uint64_t changes = screen.changeCount;
    screen = *saved.model;
    screen.changeCount = changes + 1;  // the backend must present it again
    setTextInput(saved.textInput);
    setDayKeyEvents(saved.dayKeyEvents);
    restoreGuideState(saved.guide);
}

void showMessageWindow(const std::string& message) {
    std::fprintf(stderr, "nebo: %s\n", sjisToUtf8(message).c_str());
    const ScreenSnapshot saved = takeScreenSnapshot();

    const std::vector<std::string> lines = messageLines(message);
    const MachineTexts& texts = machineTexts();
    size_t width = texts.messagePrompt.size();
    for (const std::string& line : lines) width = std::max(width, line.size());
    width += width % 2;  // the frame's rule is of two-column characters
    std::string rule;
    for (size_t k = 0; k < width / 2; ++k) rule += kBoxHorizontal;
    const std::string side = kBoxVertical;
    std::vector<std::string> frame = {kBoxTopLeft + rule + kBoxTopRight};
    for (const std::string& line : lines) frame.push_back(side + line + std::string(width - line.size(), ' ') + side);
    frame.push_back(side + std::string(width, ' ') + side);
    frame.push_back(kBoxBottomLeft + rule + kBoxBottomRight);
    const int rows = static_cast<int>(frame.size());
    const int columns = static_cast<int>(width) + 4;
    const int top = (kTextRows - rows) / 2 + 1;
    const int left = (kTextColumns - columns) / 2 + 1;
    const int bottom = top + rows - 1, right = left + columns - 1;

    hideCursor();
    const int shown = screen.shownPage;
    raiseWindowBox(top, left, bottom, right);
    setTextWindow();
    setTextColour(kWindowText);
    printFrame(frame, top, left);
    printAt(bottom - 1, left + 2, kPromptText, texts.messagePrompt);
    restoreGuideState(GuideState{});
    setGuideScreen(texts.messageGuideScreen, texts.messageGuideKeys, texts.messageGuideHint);
    beep();
    flushKeyboard();
    waitKey();
    setDrawPage(shown);
    setShownPage(shown);
    restoreScreenSnapshot(saved);
}
