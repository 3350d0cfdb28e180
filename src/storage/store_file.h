// SPDX-License-Identifier: MIT
// Store save files: the store's status, business settings and hall, one item
// per line, readers and writers holding each other exactly.
#pragma once

#include <string>

#include "rules/game_codes.h"
#include "storage/item_reader.h"

// The file base of a store name: its half-width form cut to 8 bytes of whole
// characters, blanks at the end removed, and every character that a file
// name cannot hold on a common system (separators, wildcards, control codes,
// a point or blank at either end, device names) turned into '_', so that the
// files stay plain names inside their folders. "NONAME" when nothing is left.
std::string storeFileBase(const std::string& storeName);
// Pads storeName to 24 bytes and builds storeFileName (storeDataPath + base
// + ".DAT") and reportFileName (reportPath + base + ".KLT"); the base is
// savedFileBase for a loaded store, storeFileBase(storeName) for a new one.
void buildStoreFileNames();

// The store's status block: guard line, identity, calendar and histories.
void writeStoreStatus(std::string& out);
// The optional items after the hall: the spins each island plays on after
// a jackpot (12 integers). The hall block has no place for them, so a save
// file and the data file's starting store carry them at their end.
void writeSpinsAfterJackpot(std::string& out);
// Reads those items when the file holds more after the hall; a file that
// ends with the hall (one written before they were added) gives every
// island 0.
void readSpinsAfterJackpot(ItemReader& reader);
// The whole save file of the store in the game state: the three blocks, the
// spins after a jackpot, the store's rules, then the end item with the
// checksum of every line before it. Items added later go between the rules
// and the end item.
std::string storeFileText();

// The files beside a save BASE.DAT: BASE.BAK the save it replaced, BASE.RCV
// the store as a signal found it with days not saved, BASE.KLT its reports
// (in the report folder).
constexpr char kBackupExtension[] = ".BAK";
constexpr char kRecoveryExtension[] = ".RCV";
// The name of the file beside a save: its ".DAT" replaced by extension.
std::string besideSave(const std::string& saveFileName, const char* extension);

// Writes the save file storeFileName; a missing store folder is made first
// (its last level only). The save it replaces is kept as BASE.BAK, and a
// recovery file BASE.RCV, whose days the save now holds, is removed. The new file is written beside the old one and
// renamed over it, so a failed save never loses the previous one. True when
// the file was written: the store then has nothing unsaved. On failure the
// file error is shown in a message window and the result is false, so the
// player can mend the folder and save again.
bool saveStore();

// Keeps the store as it stands, before a business day, for a recovery file
// written during the day.
void keepStoreBeforeDay();
// Writes the recovery file BASE.RCV beside the save (never over the save)
// when the store has days that are not saved: during a business day, which
// cannot be saved half-way, the store kept before it; between days, the
// store as it stands. True when one was written; a failure is told on stderr.
bool writeRecoveryFile();
// What the end of a save told: intact, or changed or damaged outside the
// game, with the first line at fault and the fault (Shift-JIS).
struct SaveCheck {
    bool intact = true;
    int line = 0;
    std::string problem;
};
// Reads a whole save file into the game state; the store then has nothing
// unsaved. A save without the rules item plays under the original rules.
// Not intact when the save was changed or damaged outside the game: lines
// after the items without the end item, an end item whose checksum does not
// match the lines before it, or lines after it; the store is loaded all the
// same. A save that ends with its items (one of an older release) is intact.
SaveCheck loadStore(const std::string& fileName);

void readStoreSettings(ItemReader& reader);
// The islands and slots, then, unless the file ends there, the music file
// name: a name that the folder bgmPath does not hold exactly is dropped,
// otherwise its lines are loaded.
void readHall(ItemReader& reader);

// What the continue dialog shows of a save: the store's date, funds, story
// and rules. Read from the file alone, never into the game state.
struct StorePreview {
    bool readable = false;  // false: the save is damaged or cannot be opened
    int16_t year = 0, month = 0, day = 0, weekday = 0;
    double funds = 0;
    int16_t scenario = 0;
    RuleSet ruleSet = RuleSet::original;
};
// Reads the status items at the beginning of a save up to its date with the
// item reader, and the rules from the item before the end item at its end
// (a save of an older release without the end item played the original
// rules). A damaged or unreadable file gives readable false; the program
// goes on.
StorePreview readStorePreview(const std::string& fileName);
