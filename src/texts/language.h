// SPDX-License-Identifier: MIT
// The language of the texts the player sees: Japanese, the game's own, or
// English. The tables of each area of texts hold one column per language;
// a text an English table lacks is shown in Japanese.
#pragma once


#include "texts/frame.h"

enum class Language { japanese, english };

Language textLanguage();
void setTextLanguage(Language language);

// "ja" and "en", as the command line and the settings file write them.
const char* languageCode(Language language);

// What the language in use shows: the English text or frame where the
// English table has one (not null), else the Japanese.
inline const char* inLanguage(const char* english, const char* japanese) {
    return textLanguage() == Language::english && english != nullptr ? english : japanese;
}
inline const Frame& inLanguage(const Frame* english, const Frame& japanese) {
    return textLanguage() == Language::english && english != nullptr ? *english : japanese;
}
