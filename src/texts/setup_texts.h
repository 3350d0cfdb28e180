// The texts of the setup screens: the title panel and its menu, the stories'
// aims, the loading window, the choice of a saved store to go on with and
// the settings of the game's folders and files.
#pragma once

#include <vector>

#include "texts/frame.h"

enum class SetupText {
    // the title menu's entries, in the menu's order (the three stories first)
    menuNewStore,
    menuRebuild,
    menuCr,
    menuContinue,
    menuPathSettings,
    menuQuit,
    // what each story asks of the player, one guide line each
    newStoreAim,
    rebuildAim,
    crAim,
    loadingData,  // in the loading window while the data file is read
    continuePrompt,  // over the saved store's name
    pathSettingsPrompt,
    count
};

const char* text(SetupText id);

enum class SetupFrame {
    titlePanel,         // the version and the menu's box
    titlePanelRevised,  // the same, naming the revised rules under the version
    loadingWindow,
    continueWindow,  // a saved store's name in its box, one store at a time
    pathSettingsWindow,  // the four settings' labels and fields
    count
};

const Frame& frame(SetupFrame id);
std::vector<NamedFrame> setupFrames();
