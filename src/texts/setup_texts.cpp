// SPDX-License-Identifier: MIT
// The texts of the area in the language in use.
#include "texts/setup_texts.h"

#include "texts/language.h"

// Serves the setup screens' texts and frames in the language in use. Both come from the language
// tables, with the Japanese entry standing in for a missing English one, while the closing day's
// name takes its Japanese form from the caller. The list of frames ignores the language in use: it
// gives the Japanese frames first, then the English ones that exist.
const char* text(SetupText id) { return inLanguage(englishText(id), japaneseText(id)); }

const Frame& frame(SetupFrame id) { return inLanguage(englishFrame(id), japaneseFrame(id)); }

// Outside English the caller's own pointer is handed back and d is not looked at, so the result
// lasts only as long as that string. In English stateName is ignored: 0 gives Monday, 6 Sunday,
// and -1 or 7 an empty string.
const char* closingDayName(int d, const char* stateName) {
    return textLanguage() == Language::english ? englishWeekdayName(d) : stateName;
}

std::vector<NamedFrame> setupFrames() {
    std::vector<NamedFrame> frames = {
        {"title panel", &japaneseFrame(SetupFrame::titlePanel)},
        {"title panel, revised rules", &japaneseFrame(SetupFrame::titlePanelRevised)},
        {"loading window", &japaneseFrame(SetupFrame::loadingWindow)},
        {"continue window", &japaneseFrame(SetupFrame::continueWindow)},
        {"path settings window", &japaneseFrame(SetupFrame::pathSettingsWindow)},
        {"location window", &japaneseFrame(SetupFrame::locationWindow)},
        {"store name window", &japaneseFrame(SetupFrame::storeNameWindow)},
        {"file question window", &japaneseFrame(SetupFrame::fileQuestionWindow)},
        {"closing day window", &japaneseFrame(SetupFrame::holidayWindow)},
        {"manager window", &japaneseFrame(SetupFrame::managerWindow)},
    };
    const NamedFrame english[] = {
        {"title panel (English)", englishFrame(SetupFrame::titlePanel)},
        {"title panel, revised rules (English)", englishFrame(SetupFrame::titlePanelRevised)},
        {"loading window (English)", englishFrame(SetupFrame::loadingWindow)},
        {"continue window (English)", englishFrame(SetupFrame::continueWindow)},
        {"path settings window (English)", englishFrame(SetupFrame::pathSettingsWindow)},
        {"location window (English)", englishFrame(SetupFrame::locationWindow)},
        {"store name window (English)", englishFrame(SetupFrame::storeNameWindow)},
        {"file question window (English)", englishFrame(SetupFrame::fileQuestionWindow)},
        {"closing day window (English)", englishFrame(SetupFrame::holidayWindow)},
        {"manager window (English)", englishFrame(SetupFrame::managerWindow)},
    };
    // Only the two title panels and the path settings window have English lines, so 10 + 3 = 13
    // entries are returned.
    for (const NamedFrame& f : english)
        if (f.frame != nullptr) frames.push_back(f);
    return frames;
}
