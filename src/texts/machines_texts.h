// SPDX-License-Identifier: MIT
// The texts of the machines' windows: the machine information and
// adjustment window, the new-machine replacement and the altered ROM.
#pragma once

#include <vector>

#include "texts/frame.h"

enum class MachinesText {
    oddsChange,          // a format pattern: the jackpot odds before and after
    kakuhenGateOpens,    // the electric tulip opens during kakuhen: yes
    // The machine window's items, highlighted over the frame's labels.
    oddsItem,
    symbolsItem,
    normalSpinsItem,
    kakuhenSpinsItem,
    // The replacement window.
    oddsAdjustable,      // whether the model's odds setting can be changed: yes
    oddsFixed,           // no
    islandSlots,         // the slot labels of the island's first and last machine
    // The altered ROM window.
    kantoRom,            // the ROM of the first offer
    kansaiRom,           // the ROM of the second
    romPrice,            // a format pattern: the price of one ROM
    count
};

const char* text(MachinesText id);

enum class MachinesFrame {
    machineWindow,
    replacement,
    alteredRom,
    count
};

const Frame& frame(MachinesFrame id);
std::vector<NamedFrame> machinesFrames();

// The tables of the languages (machines_texts_ja.cpp, machines_texts_en.cpp); the
// English one gives nullptr for a text it lacks.
const char* japaneseText(MachinesText id);
const char* englishText(MachinesText id);
const Frame& japaneseFrame(MachinesFrame id);
const Frame* englishFrame(MachinesFrame id);
