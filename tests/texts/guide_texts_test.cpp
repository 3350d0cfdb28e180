// SPDX-License-Identifier: MIT
#include "texts/guide_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GuideTable {
    const char* language;
    const char* (*keys)(int);
    const char* (*hint)(int);
    const char* (*refusal)(int);
    const char* (*notice)(int);
};

const GuideTable kTables[] = {
    {"ja", japaneseGuideKeys, japaneseGuideHint, japaneseRefusalText, japaneseNoticeText},
    {"en", englishGuideKeys, englishGuideHint, englishRefusalText, englishNoticeText},
};

// Every text of a table, named for the failure's message; a null one (a
// text the table lacks) as nullptr.
std::vector<std::pair<std::string, const char*>> textsOf(const GuideTable& table) {
    std::vector<std::pair<std::string, const char*>> texts;
    for (int k = 0; k < kGuideScreenCount; ++k) {
        texts.emplace_back("keys of screen " + std::to_string(k), table.keys(k));
        texts.emplace_back("hint of screen " + std::to_string(k), table.hint(k));
    }
    for (int k = 0; k < kRefusalCount; ++k) texts.emplace_back("refusal " + std::to_string(k), table.refusal(k));
    for (int k = 0; k < kNoticeCount; ++k) texts.emplace_back("notice " + std::to_string(k), table.notice(k));
    return texts;
}

// The guide bar is 80 columns wide, one column a byte: a longer line is cut.
// Both tables, whichever language is in use.
TEST(GuideTextTables, EveryLineFitsTheBar) {
    for (const GuideTable& table : kTables) {
        for (const auto& [name, text] : textsOf(table)) {
            if (text != nullptr) {
                EXPECT_LE(std::string(text).size(), 80u) << table.language << ", " << name << ": " << text;
            }
        }
    }
}

// The English table has every text, written in ASCII but for the arrow keys'
// signs: a Japanese word left in it would show in the English game.
TEST(GuideTextTables, TheEnglishTableIsWhole) {
    const std::string arrows[] = {"↑", "↓", "←", "→"};
    for (const auto& [name, text] : textsOf(kTables[1])) {
        ASSERT_NE(text, nullptr) << name;
        std::string rest = text;
        for (const std::string& arrow : arrows)
            for (size_t at; (at = rest.find(arrow)) != std::string::npos;) rest.erase(at, arrow.size());
        for (unsigned char c : rest) EXPECT_LT(c, 0x80u) << name << ": " << text;
    }
}

// The title menu's keys name the key that switches to the other language,
// in English in both.
TEST(GuideTextTables, TheTitleKeysNameTheOtherLanguage) {
    EXPECT_TRUE(std::string(japaneseGuideKeys(kGuideTitleMenu)).ends_with("  L English"));
    EXPECT_TRUE(std::string(englishGuideKeys(kGuideTitleMenu)).ends_with("  L Japanese"));
}

// The replacement screen's Page keys go opposite ways (Page Up five models
// on, Page Down five back): its keys line names each key with its own way.
TEST(GuideTextTables, ThePageKeysOfTheModelsSayWhichWayTheyGo) {
    struct Case {
        const char* (*keys)(int);
        const char* forward;
        const char* back;
    };
    const Case cases[] = {
        {japaneseGuideKeys, "PageUp ５機種先へ", "PageDown ５機種前へ"},
        {englishGuideKeys, "PageUp next 5", "PageDown previous 5"},
    };
    for (const Case& c : cases) {
        const std::string keys = c.keys(kGuideNewMachine);
        EXPECT_NE(keys.find(c.forward), std::string::npos) << keys;
        EXPECT_NE(keys.find(c.back), std::string::npos) << keys;
        EXPECT_EQ(keys.find("PageUp"), keys.rfind("PageUp")) << keys;  // each key named once
    }
}

}  // namespace
