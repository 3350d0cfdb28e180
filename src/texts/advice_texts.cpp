// SPDX-License-Identifier: MIT
// The texts of the area in the language in use.
#include "texts/advice_texts.h"

#include "texts/language.h"

const char* text(AdviceText id) { return inLanguage(englishText(id), japaneseText(id)); }
