// SPDX-License-Identifier: MIT
// The texts of the area in the language in use.
#include "texts/machines_texts.h"

#include "texts/language.h"

const char* text(MachinesText id) {
    if (textLanguage() == Language::english)
        if (const char* english = englishText(id)) return english;
    return japaneseText(id);
}

const Frame& frame(MachinesFrame id) {
    if (textLanguage() == Language::english)
        if (const Frame* english = englishFrame(id)) return *english;
    return japaneseFrame(id);
}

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
    for (const NamedFrame& f : english)
        if (f.frame != nullptr) frames.push_back(f);
    return frames;
}
