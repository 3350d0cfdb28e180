/*
 * Holds the guide bar's lines, its pace text and its shown flag as state of the whole program.
 * Setters cut a text to the bar's columns first and compare it with the one held, so only a
 * visible change raises the generation. A reader that remembers the last generation it drew can
 * tell from the number alone whether to redraw.
 */
#include "ui/guide.h"

#include "ui/charset.h"

namespace {

// The longest head of text that fits in columns, cut between characters
// (a double-byte character takes two columns).
std::string fitted(const std::string& text, int columns) {
    size_t end = 0;
    while (end < text.size()) {
        size_t next = end + (isLeadByte(static_cast<uint8_t>(text[end])) ? 2 : 1);
        // A lead byte that ends the text has no trail, so next passes the size and the half
        // character is dropped. With 79 columns filled, a double-byte character would reach 81 and
        // is left out.
        if (next > text.size() || static_cast<int>(next) > columns) break;
        end = next;
    }
    return text.substr(0, end);
}

std::string lines[kGuideLines];
std::string pace;
unsigned generation = 0;
bool shown = true;

}  // namespace

const std::string& guideLine(int index) {
    static const std::string none;
    return index >= 0 && index < kGuideLines ? lines[index] : none;
}

void setGuideLine(int index, const std::string& sjis) {
    if (index < 0 || index >= kGuideLines) return;
    std::string cut = fitted(sjis, kGuideColumns);
    if (cut == lines[index]) return;
    lines[index] = std::move(cut);
    ++generation;
}

unsigned guideGeneration() { return generation; }

bool guideBarShown() { return shown; }
void setGuideBarShown(bool on) {
    if (on == shown) return;
    shown = on;
    ++generation;
}

const std::string& guidePace() { return pace; }

void setGuidePace(const std::string& sjis) {
    std::string cut = fitted(sjis, kGuideColumns);
    if (cut == pace) return;
    pace = std::move(cut);
    ++generation;
}

// Raises the generation even when nothing was set before.
void resetGuide() {
    for (std::string& line : lines) line.clear();
    pace.clear();
    shown = true;
    ++generation;
}
