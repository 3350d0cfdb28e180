// Machine information and adjustment window.
#pragma once

// islandMode nonzero: all slots of the cursor's island. fundsMode: the
// status-line choice of the management phase.
void adjustMachines(int& islandMode, int& fundsMode);
// The random error added to a requested spin value at a nail level.
int nailDeviation(int level);
