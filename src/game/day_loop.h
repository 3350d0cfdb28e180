// SPDX-License-Identifier: MIT
// The business day as the player sees it: the rules' simulation of the day
// (rules/business_day.h) with the hall view, the status rows, the day's keys,
// the music and the pace called between its slots and steps.
#pragma once

// The simulation's day start, then the hall's status rows and guide, the
// day's key events and the music.
void runDayStart();
// Plays the day to closing time, the hall shown and the keys taken.
void runBusinessDay();
