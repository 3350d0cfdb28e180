// SPDX-License-Identifier: MIT
// The texts of the area in the language in use.
#include "texts/management_texts.h"

#include "texts/language.h"

// Picks the management phase's wording and window frames by the language in use, the Japanese ones
// standing in where the English table gives nullptr, and lists the frames of both languages
// together.
const char* text(ManagementText id) { return inLanguage(englishText(id), japaneseText(id)); }

const Frame& frame(ManagementFrame id) { return inLanguage(englishFrame(id), japaneseFrame(id)); }

std::vector<NamedFrame> managementFrames() {
    std::vector<NamedFrame> frames = {
        {"businessFormat", &japaneseFrame(ManagementFrame::businessFormat)},
        {"playSettings", &japaneseFrame(ManagementFrame::playSettings)},
        {"musicChoice", &japaneseFrame(ManagementFrame::musicChoice)},
    };
    const NamedFrame english[] = {
        {"businessFormat (English)", englishFrame(ManagementFrame::businessFormat)},
        {"playSettings (English)", englishFrame(ManagementFrame::playSettings)},
        {"musicChoice (English)", englishFrame(ManagementFrame::musicChoice)},
    };
    // musicChoice has no English lines, so its nullptr is dropped here and the list ends with 3 +
    // 2 = 5 entries.
    for (const NamedFrame& f : english)
        if (f.frame != nullptr) frames.push_back(f);
    return frames;
}
