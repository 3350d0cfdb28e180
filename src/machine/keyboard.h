// SPDX-License-Identifier: MIT
// The keyboard: one key at a time, as key texts (platform/key_codes.h).
#pragma once

#include <string>

#include "platform/key_codes.h"

// Returns at once: the next waiting key, or the empty text. When nothing is
// waiting the backend may wait a few milliseconds for input first, so that a
// screen polling for a key costs next to no CPU.
KeyCode readKey();
// Repeats readKey until a key comes. When no key can come any more (the key
// script is used up, or a headless run has no script) the program ends with
// status 3; readKey does the same after many empty reads in a row.
KeyCode waitKey();
// Drops every key waiting in the buffer (scripted keys are not dropped).
void flushKeyboard();

// The business day's five key events: the four cursor keys and Help. While
// on, those keys (and F2, for the help) go to the event queue and other keys to the buffer; while
// off, event keys are ordinary keys of the buffer (menus read them), and
// switching off drops the events still queued. The day polls them between
// simulation steps; from a key script a poll takes the next scripted key only
// when it is one of the five.
void setDayKeyEvents(bool on);
bool dayKeyEventsOn();
KeyCode pollDayKey();  // next event key, or empty
// True when polls of the day's keys can find nothing until a key is taken or
// the program waits: the plain headless backend takes no events and its clock
// stands without a wait, no event or close request is queued and the
// script's next key is none of the five. The day asks after a poll and skips
// the polls of the step's other slots.
bool dayInputQuiet();
bool isDayEventKey(const KeyCode& key);

// Text input (the input method) is switched on only while a field is edited.
void setTextInput(bool on);
bool textInputOn();

// Closing the window (its close button, Alt+F4) is a request that the game
// answers at its next key read (readKey, waitKey, pollDayKey), so that it can
// ask before days that are not saved are lost. The window backend posts it;
// a test posts it the same way. The answer comes from the routine set with
// setCloseHandler: the ui layer knows nothing of stores and cannot decide
// itself, so the game core sets it once at start-up. It may end the program;
// when it returns, the key read goes on as if nothing had happened. Without
// one, a request ends the program at once (status 0). A request that comes
// while the handler runs is answered when it has returned.
void requestClose();
// An interrupt, termination or hang-up signal: the next key read ends the
// program with status, without a question. The routine set with
// setEndHandler runs first (the game keeps the days that are not saved);
// it must not read keys.
void requestEnd(int status = 0);
bool closeRequested();
void setCloseHandler(void (*handler)());
void setEndHandler(void (*handler)(int status));
// Runs the end handler alone, for an end that no key read can answer (the
// display lost); the caller ends the program.
void runEndHandler(int status);

// F2 opens the help of the screen at hand, from any key read (readKey,
// waitKey, and pollDayKey during a business day): the routine set here shows
// it and returns with the screen as it was, and the read goes on as if the
// key had never come. Inside the help F2 is an ordinary key; without a
// routine it is one everywhere. Set by the game at the program's start.
void setHelpHandler(void (*handler)());
bool helpWindowOpen();

// Backends hand every key they receive to this routine.
void pushKey(const KeyCode& key);
// Program start state: empty buffers, events off, no close request or handler.
void resetKeyboard();
