// SPDX-License-Identifier: MIT
// The four dialogs that set up a new store: location, store name, regular
// closing day and manager character.
#pragma once

// Runs the dialogs over the title panel. True when all four were completed;
// false when the player abandoned them (Esc, or an empty store name).
bool runStoreSetup();

// The single dialogs, in the order runStoreSetup runs them; each returns
// false when abandoned.
bool chooseLocation();
bool enterStoreName();
bool chooseRegularHoliday();
bool chooseManagerCharacter();
