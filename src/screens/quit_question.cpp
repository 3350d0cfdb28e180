// SPDX-License-Identifier: MIT
// The question before the program ends with unsaved days, in a window over
// the screen that is up. The screen model is copied whole before and put
// back afterwards, so that the question can come on any screen, even in the
// middle of another window.
#include "screens/quit_question.h"

#include <string>
#include <vector>

#include "machine/colours.h"
#include "machine/glyphs.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/screen.h"
#include "machine/windows.h"
#include "rules/game_state.h"
#include "screens/guide.h"
#include "storage/store_file.h"
#include "texts/closing_texts.h"
#include "texts/management_texts.h"

namespace {

constexpr int kTopRow = 10;
constexpr int kLeftColumn = 22;
constexpr int kInnerColumns = 34;
constexpr int kChoiceIndent = 4;
constexpr int kChoiceColumn = kLeftColumn + 2 + kChoiceIndent;

enum UnsavedChoice { saveAndQuit, quitUnsaved, goBack };
enum DayChoice { goOn, quitDay };

std::vector<std::string> unsavedChoices() {
    return {text(ManagementText::saveAndQuit), text(ManagementText::quitUnsaved), text(ManagementText::goBack)};
}

std::vector<std::string> dayChoices() { return {text(ManagementText::goOnWithDay), text(ManagementText::quitUnsaved)}; }

std::string padded(const std::string& text, int columns) {
    return text + std::string(static_cast<size_t>(columns) - text.size(), ' ');
}

// The prompt's lines (a line break between them).
std::vector<std::string> promptLines(const std::string& prompt) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = prompt.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(prompt.substr(start, end - start));
    lines.push_back(prompt.substr(start));
    return lines;
}

std::vector<std::string> questionFrame(const std::vector<std::string>& prompt, const std::vector<std::string>& choices) {
    std::string rule;
    for (int k = 0; k < kInnerColumns / 2; ++k) rule += kBoxHorizontal;
    const std::string side = kBoxVertical;
    std::vector<std::string> lines = {kBoxTopLeft + rule + kBoxTopRight};
    for (const std::string& line : prompt) lines.push_back(side + padded(line, kInnerColumns) + side);
    lines.push_back(side + std::string(kInnerColumns, ' ') + side);
    for (const std::string& choice : choices)
        lines.push_back(side + std::string(kChoiceIndent, ' ') + padded(choice, kInnerColumns - kChoiceIndent) + side);
    lines.push_back(kBoxBottomLeft + rule + kBoxBottomRight);
    return lines;
}

// The window's key loop: Up and Down move over the choices (wrapping),
// Return takes the highlighted one, Esc takes escChoice. The first choice is
// highlighted at the start: the one that loses nothing.
int chooseFrom(const std::vector<std::string>& choices, int firstRow, int escChoice) {
    int index = 0;
    flushKeyboard();
    for (;;) {
        printAt(firstRow + index, kChoiceColumn, kPromptText, choices[static_cast<size_t>(index)]);
        const KeyCode key = waitKey();
        if (key == kKeyReturn) return index;
        if (key == kKeyEsc) return escChoice;
        if (key != kKeyUp && key != kKeyDown) continue;
        printAt(firstRow + index, kChoiceColumn, kWindowText, choices[static_cast<size_t>(index)]);
        const int count = static_cast<int>(choices.size());
        index = (index + (key == kKeyDown ? 1 : count - 1)) % count;
    }
}

// Shows the question over the shown page and returns the choice; the
// screen stays as the question left it until it is restored.
int ask(const std::string& prompt, const std::vector<std::string>& choices, int escChoice, int guide) {
    hideCursor();
    restoreGuideState(GuideState{});
    showGuide(guide);
    setTextWindow();
    const std::vector<std::string> lines = promptLines(prompt);
    const std::vector<std::string> frame = questionFrame(lines, choices);
    const int firstChoiceRow = kTopRow + static_cast<int>(lines.size()) + 2;
    const int bottom = kTopRow + static_cast<int>(frame.size()) - 1;
    const int right = kLeftColumn + kInnerColumns + 3;
    setDrawPage(screen.shownPage);
    drawWindowBox(kWindowBackdrop, kTopRow, kLeftColumn, bottom, right);
    setTextColour(kWindowText);
    printFrame(frame, kTopRow, kLeftColumn);
    for (size_t k = 0; k < lines.size(); ++k)
        printAt(kTopRow + 1 + static_cast<int>(k), kLeftColumn + 2, kPromptText, lines[k]);
    for (size_t k = 0; k < choices.size(); ++k) printAt(firstChoiceRow + static_cast<int>(k), kChoiceColumn, kWindowText, choices[k]);
    return chooseFrom(choices, firstChoiceRow, escChoice);
}

}  // namespace

bool mayEndProgram() {
    if (!game.storeUnsaved) return true;
    const ScreenSnapshot saved = takeScreenSnapshot();
    const int choice = ask(text(ManagementText::unsavedPrompt), unsavedChoices(), goBack, kGuideQuitQuestion);
    const bool ends = choice == quitUnsaved || (choice == saveAndQuit && saveStore());
    restoreScreenSnapshot(saved);
    return ends;
}

bool mayLeaveForNewStore() {
    if (!game.storeUnsaved) return true;
    const ScreenSnapshot saved = takeScreenSnapshot();
    const std::vector<std::string> choices = {text(ClosingText::saveAndNewStore), text(ClosingText::newStoreUnsaved),
                                              text(ClosingText::goBack)};
    const int choice = ask(text(ClosingText::newStorePrompt), choices, goBack, kGuideQuitQuestion);
    const bool leaves = choice == quitUnsaved || (choice == saveAndQuit && saveStore());
    restoreScreenSnapshot(saved);
    return leaves;
}

void answerCloseRequest() {
    if (game.dayInProgress) {
        const ScreenSnapshot saved = takeScreenSnapshot();
        const int choice = ask(text(ManagementText::dayPrompt), dayChoices(), goOn, kGuideDayQuitQuestion);
        restoreScreenSnapshot(saved);
        if (choice == quitDay) endProgram(0);
        return;
    }
    if (mayEndProgram()) endProgram(0);
}
