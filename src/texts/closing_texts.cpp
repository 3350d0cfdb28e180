// SPDX-License-Identifier: MIT
// The texts of the area in the language in use.
#include "texts/closing_texts.h"

#include "texts/language.h"

const char* text(ClosingText id) { return inLanguage(englishText(id), japaneseText(id)); }
