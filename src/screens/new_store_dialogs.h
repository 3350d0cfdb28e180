// SPDX-License-Identifier: MIT
// The four dialogs that set up a new store: location, store name, regular
// closing day and manager character.
#pragma once

// Names of the three location types, each 14 columns wide.
extern const char* const locationName[3];
// The default store name of each location type.
extern const char* const defaultStoreName[3];

// Runs the dialogs over the title panel. True when all four were completed;
// false when the player abandoned them (Esc, or an empty store name).
bool runStoreSetup();

// The single dialogs, in the order runStoreSetup runs them; each returns
// false when abandoned.
bool chooseLocation();
bool enterStoreName();
bool chooseRegularHoliday();
bool chooseManagerCharacter();
