// SPDX-License-Identifier: MIT
// The few settings of the command line that the game itself reads. main
// sets them once from the options before the game starts; tests set them
// as a run would.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_codes.h"

struct RunSettings {
    std::string dataFolder;  // Shift-JIS prefix of NEBO31.INT (the FOLDER argument)
    int stepMs = 120;        // real milliseconds per 10-minute step of a business day
    RuleSet ruleSet = RuleSet::original;  // the rules a new store plays under (--rules)
};

extern RunSettings runSettings;
