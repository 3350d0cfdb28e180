// The few texts the machine shows of its own (Shift-JIS), in the player's
// language. The machine holds none: the game hands them in at start, from
// its texts, as it sets up the program (resetProgram).
#pragma once

#include <string>

struct MachineTexts {
    std::string messagePrompt;       // under the text of a message window
    int messageGuideScreen = 0;      // the guide bar's screen of a message window
    std::string messageGuideKeys;    // its keys
    std::string messageGuideHint;    // its line 1
    std::string pathCharacterRefused;  // a comma or control character typed into a path field
    std::string screenshotSaved;     // before the path of a screenshot written
};

const MachineTexts& machineTexts();
void setMachineTexts(const MachineTexts& texts);
