// SPDX-License-Identifier: MIT
// Machine information and adjustment window.
#pragma once

#include <string>
#include <vector>

// islandMode nonzero: all slots of the cursor's island. fundsMode: the
// status-line choice of the management phase.
void adjustMachines(int& islandMode, int& fundsMode);
// The random error added to a requested spin value at a nail level.
int nailDeviation(int level);
// The window's frame, rows 6 to 20 from column 13.
const std::vector<std::string>& machineWindowFrame();
