// SPDX-License-Identifier: MIT
// Choosing a saved store in the folder storeDataPath and loading it.
#pragma once

#include <string>

#include "storage/store_file.h"

// Offers the valid save files one at a time (TAB: next, Return: load, Esc:
// back). True when a store was loaded; beeps and returns false when there is
// no valid save file.
bool continueSavedStore();

// Whether the file begins with the guard line of a save file; if so, its
// second line as an item (blanks around it dropped) goes into storeName.
bool readSaveFileName(const std::string& fileName, std::string& storeName);

// Asks whether to load a save changed or damaged outside the game, naming
// the file and the fault: true for Y, false for N or Esc.
bool askToLoadChangedSave(const std::string& fileName, const SaveCheck& check);
