// SPDX-License-Identifier: MIT
// The texts of the area in the language in use.
#include "texts/report_texts.h"

#include "texts/language.h"

// Gives the report texts and frames in the language in use, handing the entries of both language
// tables to the choice, and lists the frames of both languages under distinct names.
const char* text(ReportText id) { return inLanguage(englishText(id), japaneseText(id)); }

const Frame& frame(ReportFrame id) { return inLanguage(englishFrame(id), japaneseFrame(id)); }

std::vector<NamedFrame> reportFrames() {
    std::vector<NamedFrame> frames = {
        {"dayResultQuestion", &japaneseFrame(ReportFrame::dayResultQuestion)},
        {"dayResultAutomatic", &japaneseFrame(ReportFrame::dayResultAutomatic)},
    };
    const NamedFrame english[] = {
        {"dayResultQuestion (English)", englishFrame(ReportFrame::dayResultQuestion)},
        {"dayResultAutomatic (English)", englishFrame(ReportFrame::dayResultAutomatic)},
    };
    // Both frames have English lines, so all four entries are returned; one without lines would
    // come as nullptr and be skipped.
    for (const NamedFrame& f : english)
        if (f.frame != nullptr) frames.push_back(f);
    return frames;
}
