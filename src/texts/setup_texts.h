// The texts of the setup screens: the loading window.
#pragma once

#include <vector>

#include "texts/frame.h"

enum class SetupText {
    loadingData,  // in the loading window while the data file is read
    count
};

const char* text(SetupText id);

enum class SetupFrame {
    loadingWindow,
    count
};

const Frame& frame(SetupFrame id);
std::vector<NamedFrame> setupFrames();
