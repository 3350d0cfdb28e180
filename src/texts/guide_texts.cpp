// SPDX-License-Identifier: MIT
// The guide bar's texts in the language in use.
#include "texts/guide_texts.h"

#include "texts/language.h"

const char* guideKeys(int guideScreen) {
    return inLanguage(englishGuideKeys(guideScreen), japaneseGuideKeys(guideScreen));
}
const char* guideHint(int guideScreen) {
    return inLanguage(englishGuideHint(guideScreen), japaneseGuideHint(guideScreen));
}
const char* refusalText(int refusal) { return inLanguage(englishRefusalText(refusal), japaneseRefusalText(refusal)); }
const char* noticeText(int notice) { return inLanguage(englishNoticeText(notice), japaneseNoticeText(notice)); }
