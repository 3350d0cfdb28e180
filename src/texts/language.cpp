// SPDX-License-Identifier: MIT
#include "texts/language.h"

namespace {

// Keeps the one language choice that the text lookups share, Japanese until it is set, and gives
// each language its short code.
Language current = Language::japanese;

}  // namespace

Language textLanguage() { return current; }

void setTextLanguage(Language language) { current = language; }

const char* languageCode(Language language) { return language == Language::english ? "en" : "ja"; }
