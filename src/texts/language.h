// SPDX-License-Identifier: MIT
// The language of the texts the player sees: Japanese, the game's own, or
// English. The tables of each area of texts hold one column per language;
// a text an English table lacks is shown in Japanese.
#pragma once

#include <string_view>

enum class Language { japanese, english };

Language textLanguage();
void setTextLanguage(Language language);

// "ja" and "en", as the command line and the settings file write them.
const char* languageCode(Language language);
// False for any other code.
bool languageOfCode(std::string_view code, Language& language);
