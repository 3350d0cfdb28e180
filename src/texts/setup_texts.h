// The texts of the setup screens: the loading window, the choice of a saved
// store to go on with and the settings of the game's folders and files.
#pragma once

#include <vector>

#include "texts/frame.h"

enum class SetupText {
    loadingData,  // in the loading window while the data file is read
    continuePrompt,  // over the saved store's name
    pathSettingsPrompt,
    count
};

const char* text(SetupText id);

enum class SetupFrame {
    loadingWindow,
    continueWindow,  // a saved store's name in its box, one store at a time
    pathSettingsWindow,  // the four settings' labels and fields
    count
};

const Frame& frame(SetupFrame id);
std::vector<NamedFrame> setupFrames();
