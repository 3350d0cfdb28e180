// SPDX-License-Identifier: MIT
// The spine of the program: start-up, then one cycle of the main loop per
// calendar day.
#pragma once

// Runs the opening, prepares the store and turns the days; never returns
// (the program ends through endProgram).
[[noreturn]] void runGame();

// Start-up after the opening: the new-machine index, the store's name and
// file names, a clear text screen and the store's background colour.
void prepareStore();

// One cycle of the main loop: morning reset (and, with funds below zero,
// the closing window), management, hall, date advance and, unless the new
// day is closed, the business day and its end. False when the player left
// a store below zero for a new one (the cycle ends there).
bool runDayCycle();
