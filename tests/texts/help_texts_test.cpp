// SPDX-License-Identifier: MIT
#include "texts/help_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "texts/guide_texts.h"
#include "texts/language.h"

namespace {

// The {k} of a text.
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> found;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        if (at + 2 < text.size() && text[at + 2] == '}') found.insert(text.substr(at, 3));
    return found;
}

}  // namespace

// Every screen with keys names the help's key after them, within the bar's
// 80 columns, in both languages; a screen without keys keeps its bar empty.
TEST(HelpTexts, EveryScreensKeysNameTheHelpAndFitTheBar) {
    for (Language language : {Language::japanese, Language::english}) {
        setTextLanguage(language);
        const std::string tag = text(HelpText::guideTag);
        for (int screen = 0; screen < kGuideScreenCount; ++screen) {
            SCOPED_TRACE(testing::Message() << languageCode(language) << ", screen " << screen);
            const std::string keys = guideKeys(screen);
            const char* own = language == Language::english ? englishGuideKeys(screen) : japaneseGuideKeys(screen);
            if (std::string(own).empty()) {
                EXPECT_EQ(keys, "");
                continue;
            }
            EXPECT_EQ(keys, own + tag);
            EXPECT_LE(keys.size(), 80u);
        }
    }
    setTextLanguage(Language::japanese);
    EXPECT_NE(std::string(japaneseText(HelpText::guideTag)).find("F2"), std::string::npos);
    EXPECT_NE(std::string(englishText(HelpText::guideTag)).find("F2"), std::string::npos);
}

// Both languages give each page the same figures, and the English one is
// written in ASCII but for the arrows' signs.
TEST(HelpTexts, TheLanguagesAgreeAndTheEnglishIsWhole) {
    for (int t = 0; t < static_cast<int>(HelpTopic::count); ++t) {
        SCOPED_TRACE(testing::Message() << "page " << t);
        const HelpPage ja = japaneseHelpPage(static_cast<HelpTopic>(t));
        const HelpPage en = englishHelpPage(static_cast<HelpTopic>(t));
        ASSERT_NE(en.title, nullptr);
        ASSERT_NE(en.body, nullptr);
        EXPECT_EQ(placeholders(ja.body), placeholders(en.body));
        for (const char* english : {en.title, en.body})
            for (const unsigned char* c = reinterpret_cast<const unsigned char*>(english); *c; ++c)
                EXPECT_LT(*c, 0x80u);
    }
    for (int k = 0; k < static_cast<int>(HelpText::count); ++k) {
        SCOPED_TRACE(testing::Message() << "text " << k);
        const auto id = static_cast<HelpText>(k);
        EXPECT_EQ(placeholders(japaneseText(id)), placeholders(englishText(id)));
    }
}
