// SPDX-License-Identifier: MIT
// The texts the machine shows of its own (Shift-JIS), in the player's
// language: the message window, the file errors, the pace of a business
// day. The machine holds none: the game hands them in at start, from its
// texts, as it sets up the program (resetProgram).
#pragma once

#include <array>
#include <string>

#include "machine/pace.h"

struct MachineTexts {
    std::string messagePrompt;       // under the text of a message window
    int messageGuideScreen = 0;      // the guide bar's screen of a message window
    std::string messageGuideKeys;    // its keys
    std::string messageGuideHint;    // its line 1
    std::string pathCharacterRefused;  // a comma or control character typed into a path field
    std::string screenshotSaved;     // before the path of a screenshot written
    std::string screenshotFailed;    // before the path of one that could not be
    // A file error is "what: file: reason".
    std::string cannotOpen, cannotRead, cannotWrite, cannotSeek, lengthUnknown, cannotMakeFolder, cannotRemove;
    std::string lineTooLong;         // the reason of a line beyond the longest one read
    std::string notRegularFile;      // the reasons of the errors of the game's own
    std::string symbolicLink;
    std::string storeBeingSaved;
    std::array<std::string, kPaceCount> paceNames;  // the guide bar's speeds of a business day
    std::string pausedPace;          // before the pace while the day is paused
    std::string paceKeys;            // after it: the keys that change it
};

const MachineTexts& machineTexts();
void setMachineTexts(const MachineTexts& texts);
