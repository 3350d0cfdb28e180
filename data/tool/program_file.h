// SPDX-License-Identifier: MIT
// The program data file NEBO31.INT, from data/program.txt (path settings,
// business parameters and settings), data/slot_labels.txt and data/hall.txt
// (the starting store's islands), the pictures and the models.
#pragma once

#include <string>
#include <vector>

#include "models.h"
#include "pictures.h"

struct ProgramSettings {
    std::string newMachineDataPath, bgmPath, storeDataPath, reportPath;  // Shift-JIS
    long crUnitCost = 0;
};

// Reads program.txt and slot_labels.txt into the game state (business
// parameters, store settings, slot labels) and returns the path settings.
ProgramSettings readProgramSettings(const std::string& dataFolder);
// Reads hall.txt into the game state's islands and slots, copying each
// island's values from its model; music names are checked against tunes.
void readStartingHall(const std::string& path, const std::vector<SourceModel>& models,
                      const std::vector<std::string>& tuneFiles);
// The whole file, from the settings and the game state filled above.
std::string programFileText(const ProgramSettings& settings, const PictureSet& pictures);
