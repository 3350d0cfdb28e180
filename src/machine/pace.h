// SPDX-License-Identifier: MIT
// The pace of a business day in the player's hands: paused or running at
// one of a few speeds around the pace the run was started with. Only the
// window's keys change it, so a headless run keeps its own pace.
#pragma once

#include <string>

// The speeds: a quarter, a half, once, twice, four and eight times the set
// pace, and as fast as possible.
constexpr int kPaceCount = 7;
constexpr int kNormalPace = 2;
constexpr int kFastestPace = kPaceCount - 1;

int paceIndex();
// Sets the speed, kept within 0 ... kFastestPace.
void setPaceIndex(int index);
bool pacePaused();
void setPacePaused(bool paused);

// Milliseconds to wait after a step of a day set to stepMs at the speed.
int pacedStepMs(int stepMs);
// Whether a business day is under way (its steps are being run).
bool dayUnderWay();
void setDayUnderWay(bool on);
// What the guide shows of the pace during a day (Shift-JIS): the speed or
// that the day is paused; empty between days.
std::string paceText();

void resetPace();
