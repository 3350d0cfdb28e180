// SPDX-License-Identifier: MIT
// The texts of the area in the language in use.
#include "texts/hall_texts.h"

#include "texts/language.h"

const char* text(HallText id) { return inLanguage(englishText(id), japaneseText(id)); }

const char* englishWeekday(int weekday) {
    if (textLanguage() != Language::english || weekday < 0 || weekday >= 7) return nullptr;
    return text(static_cast<HallText>(static_cast<int>(HallText::monday) + weekday));
}

const char* englishMonth(int month) {
    if (textLanguage() != Language::english || month < 1 || month > 12) return nullptr;
    return text(static_cast<HallText>(static_cast<int>(HallText::january) + month - 1));
}
