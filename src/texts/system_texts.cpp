// SPDX-License-Identifier: MIT
// The texts of the area in the language in use.
#include "texts/system_texts.h"

#include "texts/language.h"

const char* text(SystemText id) {
    if (textLanguage() == Language::english)
        if (const char* english = englishText(id)) return english;
    return japaneseText(id);
}
