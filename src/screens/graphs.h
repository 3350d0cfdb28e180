// SPDX-License-Identifier: MIT
// The seven-day graphs of a slot, an island or the store.
#pragma once

// graphKind is in-out: the caller passes 0 and gets the last kind back.
void showGraphs(int islandMode, int& graphKind, int top, int left, int bottom, int right);
