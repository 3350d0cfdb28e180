// The texts of the setup screens: the loading window and the choice of a
// saved store to go on with.
#pragma once

#include <vector>

#include "texts/frame.h"

enum class SetupText {
    loadingData,  // in the loading window while the data file is read
    continuePrompt,  // over the saved store's name
    count
};

const char* text(SetupText id);

enum class SetupFrame {
    loadingWindow,
    continueWindow,  // a saved store's name in its box, one store at a time
    count
};

const Frame& frame(SetupFrame id);
std::vector<NamedFrame> setupFrames();
