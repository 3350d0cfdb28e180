// SPDX-License-Identifier: MIT
// New-machine replacement: browse the models and equip the cursor's island.
#pragma once

// browseIndex: the 1-based model shown first; holds the model last shown.
// True when the island got new machines.
bool replaceMachines(int& browseIndex);
