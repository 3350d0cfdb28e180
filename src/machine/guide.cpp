// SPDX-License-Identifier: MIT
#include "machine/guide.h"

#include "machine/charset.h"
#include "machine/machine_texts.h"
#include "platform/host_files.h"
#include "machine/sound.h"

namespace {

// The longest head of text that fits in columns, cut between characters
// (a double-byte character takes two columns).
std::string fitted(const std::string& text, int columns) {
    size_t end = 0;
    while (end < text.size()) {
        size_t next = end + (isLeadByte(static_cast<uint8_t>(text[end])) ? 2 : 1);
        // Bytes stand for columns here, so a double-byte character starting at byte 79 of an
        // 80-column line gives next = 81 and is left out whole. A lead byte with nothing after it
        // is dropped too.
        if (next > text.size() || static_cast<int>(next) > columns) break;
        end = next;
    }
    return text.substr(0, end);
}

std::string lines[kGuideLines];
std::string pace;
unsigned generation = 0;
bool shown = true;
int screenShown = 0;  // none
// Kept apart from lines[1], so that a message can overwrite that line and guideKeyTaken can still
// bring the hint back.
std::string screenHint;  // line 1 while no message is up
bool messageUp = false;

}  // namespace

const std::string& guideLine(int index) {
    // The result is a reference, so the empty text for a bad index must outlive the call.
    static const std::string none;
    return index >= 0 && index < kGuideLines ? lines[index] : none;
}

// Puts the text, cut to a line, into target; a change counts.
static void setFitted(std::string& target, const std::string& sjis) {
    std::string cut = fitted(sjis, kGuideColumns);
    // The cut text is compared, so a difference past column 80 leaves generation alone.
    if (cut == target) return;
    target = std::move(cut);
    ++generation;
}

void setGuideLine(int index, const std::string& sjis) {
    if (index < 0 || index >= kGuideLines) return;
    setFitted(lines[index], sjis);
}

unsigned guideGeneration() { return generation; }

bool guideBarShown() { return shown; }
void setGuideBarShown(bool on) {
    if (on == shown) return;
    shown = on;
    ++generation;
}

const std::string& guidePace() { return pace; }

void setGuidePace(const std::string& sjis) { setFitted(pace, sjis); }

std::string lastLineBesidePace() {
    const std::string& last = lines[kGuideLines - 1];
    if (pace.empty()) return last;
    // A pace of 10 bytes leaves 80 - 10 - 1 = 69 columns. With a pace of 80 the limit is -1 and
    // fitted returns an empty text.
    return fitted(last, kGuideColumns - static_cast<int>(pace.size()) - 1);
}

void resetGuide() {
    for (std::string& line : lines) line.clear();
    pace.clear();
    shown = true;
    screenShown = 0;
    screenHint.clear();
    messageUp = false;
    ++generation;
}

void setGuideScreen(int guideScreen, const std::string& keys, const std::string& hint) {
    screenShown = guideScreen;
    screenHint = hint;
    setGuideLine(0, keys);
    // A message outlasts a change of screen; the new hint waits in screenHint until guideKeyTaken.
    if (!messageUp) setGuideLine(1, screenHint);
}

int shownGuide() { return screenShown; }

void showGuideMessage(const std::string& sjis) {
    messageUp = true;
    setGuideLine(1, sjis);
}

void refuseWithReason(const std::string& reason) {
    beep();
    showGuideMessage(reason);
}

void guideKeyTaken() {
    if (!messageUp) return;
    messageUp = false;
    setGuideLine(1, screenHint);
}

void showScreenshotSaved(const std::string& utf8Path) {
    const std::string& head = machineTexts().screenshotSaved;
    std::string path = utf8ToSjis(utf8Path);
    // A long path keeps its end, where the file's own name is.
    const int room = kGuideColumns - static_cast<int>(head.size());
    if (static_cast<int>(path.size()) > room) {
        // With a head of 20 bytes, room is 60; a path of 100 bytes then gives start = 42, leaving
        // 58 bytes after the "..".
        size_t start = path.size() - static_cast<size_t>(room - 2);
        // The scan runs from the front because a byte in the middle does not tell whether it is a
        // trail byte. It may stop one past start, making the result a column shorter.
        size_t at = 0;
        while (at < start) at += isLeadByte(static_cast<uint8_t>(path[at])) ? 2 : 1;
        path = ".." + path.substr(at);
    }
    showGuideMessage(head + path);
}

GuideState guideState() { return {screenShown, screenHint, {lines[0], lines[1]}, messageUp}; }

// The pace and the bar's visibility are not part of the state and stay as they are.
void restoreGuideState(const GuideState& state) {
    screenShown = state.screen;
    screenHint = state.hint;
    messageUp = state.messageUp;
    for (int k = 0; k < kGuideLines; ++k) setGuideLine(k, state.lines[k]);
}

bool writeGuideText(const std::string& utf8Path) {
    std::string text;
    for (const std::string& line : lines) text += sjisToUtf8(line) + '\n';
    return writeHostOutputFile(utf8Path, text);
}
