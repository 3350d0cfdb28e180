// SPDX-License-Identifier: MIT
// The guide bar's texts in the language in use.
#include "texts/guide_texts.h"

#include <string>

#include "texts/guide_table.h"
#include "texts/help_texts.h"
#include "texts/language.h"

// A screen's keys end with the key of the help, which every screen with
// keys of its own takes; the bar of a screen without (none, loading) stays
// empty.
const char* guideKeys(int guideScreen) {
    const char* keys = inLanguage(englishGuideKeys(guideScreen), japaneseGuideKeys(guideScreen));
    if (!inTable(guideScreen, kGuideScreenCount) || *keys == '\0') return keys;
    static std::string withHelp[2][kGuideScreenCount];
    std::string& line = withHelp[textLanguage() == Language::english ? 1 : 0][guideScreen];
    if (line.empty()) line = std::string(keys) + text(HelpText::guideTag);
    return line.c_str();
}
const char* guideHint(int guideScreen) {
    return inLanguage(englishGuideHint(guideScreen), japaneseGuideHint(guideScreen));
}
const char* refusalText(int refusal) { return inLanguage(englishRefusalText(refusal), japaneseRefusalText(refusal)); }
const char* noticeText(int notice) { return inLanguage(englishNoticeText(notice), japaneseNoticeText(notice)); }
