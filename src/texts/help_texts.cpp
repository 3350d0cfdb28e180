// SPDX-License-Identifier: MIT
// The help texts in the language in use.
#include "texts/help_texts.h"

#include "texts/language.h"

HelpPage helpPage(HelpTopic topic) {
    const HelpPage english = englishHelpPage(topic), japanese = japaneseHelpPage(topic);
    return {inLanguage(english.title, japanese.title), inLanguage(english.body, japanese.body)};
}

const char* text(HelpText id) { return inLanguage(englishText(id), japaneseText(id)); }
