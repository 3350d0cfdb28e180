// SPDX-License-Identifier: MIT
#include "machine/keyboard.h"

#include <deque>

#include "machine/clock.h"
#include "machine/guide.h"
#include "machine/key_script.h"
#include "machine/backend.h"
#include "machine/program_end.h"

namespace {

// How long readKey may wait for input when nothing is waiting: short enough
// that a key shows within one frame, long enough that polling costs no CPU.
constexpr int kIdleWaitMs = 8;
// waitKey sleeps longer between reads: input wakes it at once anyway.
constexpr int kKeyWaitMs = 100;
// Empty reads in a row after which a run that can get no more input (script
// used up, or headless without a script) counts as waiting for a key.
constexpr int kEmptyReadLimit = 200;

std::deque<KeyCode> keyBuffer;
std::deque<KeyCode> dayEvents;
bool dayEventsOn = false;
bool textInput = false;
int emptyReads = 0;
bool closePending = false;
bool endPending = false;
int endStatus = 0;
void (*endHandler)(int status) = nullptr;
bool answeringClose = false;
void (*closeHandler)() = nullptr;
void (*helpHandler)() = nullptr;
bool helpOpen = false;

// True when no key can ever come: everything typed is taken and the only
// source left is a used-up script, or a headless run without a script.
bool inputExhausted() {
    if (!keyBuffer.empty()) return false;
    if (keyScriptActive()) return !keyScriptHasNext();
    return activeBackend().headless;
}

KeyCode takeBuffered() {
    if (keyBuffer.empty()) return {};
    KeyCode key = keyBuffer.front();
    keyBuffer.pop_front();
    return key;
}

// Answers a waiting close request, and one that came while it was being
// answered. The handler reads keys itself, so it is not entered again from
// inside.
void takeCloseRequest() {
    if (endPending) {
        endPending = false;  // the handler's own key-free work asks nothing again
        if (endHandler != nullptr) endHandler(endStatus);
        endProgram(endStatus);
    }
    if (answeringClose) return;
    while (closePending) {
        closePending = false;
        if (closeHandler == nullptr) endProgram(0);
        struct Answering {
            Answering() { answeringClose = true; }
            ~Answering() { answeringClose = false; }
        } answering;
        closeHandler();
    }
}

// F2 opens the help window, which reads keys itself: inside it F2 is an
// ordinary key. True when the key was F2 and the help has been shown.
bool opensHelp(const KeyCode& key) { return key == kKeyF2 && helpHandler != nullptr && !helpOpen; }

bool tookHelpKey(const KeyCode& key) {
    if (!opensHelp(key)) return false;
    struct Open {
        Open() { helpOpen = true; }
        ~Open() { helpOpen = false; }
    } open;
    helpHandler();
    return true;
}

// The day's events and F2, which opens the help over the day.
bool isDayPollKey(const KeyCode& key) { return isDayEventKey(key) || key == kKeyF2; }

}  // namespace

bool isDayEventKey(const KeyCode& key) {
    return key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight || key == kKeyHelp;
}

// One read of readKey; F2 is taken before a message on the guide bar goes,
// so that the help gives the bar back as it was.
static KeyCode readOneKey() {
    activeBackend().pump(0);
    takeCloseRequest();
    runSecondTimer();
    KeyCode key = takeBuffered();
    if (key.empty()) key = takeScriptKey();
    if (key.empty() && !inputExhausted()) {
        activeBackend().pump(kIdleWaitMs);
        key = takeBuffered();
    }
    if (!key.empty()) {
        emptyReads = 0;
        if (!opensHelp(key)) guideKeyTaken();
        return key;
    }
    if (inputExhausted() && ++emptyReads > kEmptyReadLimit) endProgram(3);
    return key;
}

KeyCode readKey() {
    for (;;) {
        KeyCode key = readOneKey();
        if (!tookHelpKey(key)) return key;
    }
}

KeyCode waitKey() {
    for (;;) {
        KeyCode key = readKey();
        if (!key.empty()) return key;
        if (inputExhausted()) endProgram(3);
        activeBackend().pump(kKeyWaitMs);
    }
}

void flushKeyboard() {
    activeBackend().pump(0);
    keyBuffer.clear();
}

void setDayKeyEvents(bool on) {
    dayEventsOn = on;
    if (!on) dayEvents.clear();
}

bool dayKeyEventsOn() { return dayEventsOn; }

KeyCode pollDayKey() {
    for (;;) {
        if (!dayEventsOn) return {};
        activeBackend().pump(0);
        takeCloseRequest();
        if (!dayEventsOn) return {};
        KeyCode key;
        if (!dayEvents.empty()) {
            key = dayEvents.front();
            dayEvents.pop_front();
        } else if (keyScriptHasNext() && isDayPollKey(peekScriptKey())) {
            key = takeScriptKey();
        } else {
            return {};
        }
        if (tookHelpKey(key)) continue;
        guideKeyTaken();
        return key;
    }
}

bool dayInputQuiet() {
    return &activeBackend() == &headlessBackend && dayEvents.empty() && !closePending &&
           !endPending && !(keyScriptHasNext() && isDayPollKey(peekScriptKey()));
}

void setTextInput(bool on) {
    if (textInput == on) return;
    textInput = on;
    activeBackend().textInput(on);
}

bool textInputOn() { return textInput; }

void pushKey(const KeyCode& key) {
    if (key.empty()) return;
    if (dayEventsOn && isDayPollKey(key))
        dayEvents.push_back(key);
    else
        keyBuffer.push_back(key);
}

void requestClose() { closePending = true; }

void requestEnd(int status) {
    endPending = true;
    endStatus = status;
}

bool closeRequested() { return closePending || endPending; }

void setCloseHandler(void (*handler)()) { closeHandler = handler; }

void setEndHandler(void (*handler)(int status)) { endHandler = handler; }

void setHelpHandler(void (*handler)()) { helpHandler = handler; }

bool helpWindowOpen() { return helpOpen; }

void runEndHandler(int status) {
    if (endHandler != nullptr) endHandler(status);
}

void resetKeyboard() {
    closePending = false;
    endPending = false;
    endStatus = 0;
    closeHandler = nullptr;
    endHandler = nullptr;
    helpHandler = nullptr;
    helpOpen = false;
    keyBuffer.clear();
    dayEvents.clear();
    dayEventsOn = false;
    emptyReads = 0;
    if (textInput) setTextInput(false);
}
