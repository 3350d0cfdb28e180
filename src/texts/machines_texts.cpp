// SPDX-License-Identifier: MIT
// The texts of the area in the language in use.
#include "texts/machines_texts.h"

#include "texts/language.h"

// Picks between the English and Japanese tables of the machines' windows at each call, so a change
// of language shows at the next lookup, and lists the frames of both languages by name.
const char* text(MachinesText id) { return inLanguage(englishText(id), japaneseText(id)); }

const Frame& frame(MachinesFrame id) { return inLanguage(englishFrame(id), japaneseFrame(id)); }

std::vector<NamedFrame> machinesFrames() {
    std::vector<NamedFrame> frames = {
        {"machineWindow", &japaneseFrame(MachinesFrame::machineWindow)},
        {"replacement", &japaneseFrame(MachinesFrame::replacement)},
        {"alteredRom", &japaneseFrame(MachinesFrame::alteredRom)},
    };
    const NamedFrame english[] = {
        {"machineWindow (English)", englishFrame(MachinesFrame::machineWindow)},
        {"replacement (English)", englishFrame(MachinesFrame::replacement)},
        {"alteredRom (English)", englishFrame(MachinesFrame::alteredRom)},
    };
    // An English frame that is missing comes as null and is left out, so each pointer in the list
    // can be followed.
    for (const NamedFrame& f : english)
        if (f.frame != nullptr) frames.push_back(f);
    return frames;
}
