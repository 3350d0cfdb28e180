// SPDX-License-Identifier: MIT
#include "texts/setup_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "texts/language.h"
#include "texts/text_format.h"

namespace {

// Runs the checks of a test in each language, leaving Japanese in use.
class SetupTexts : public testing::TestWithParam<Language> {
protected:
    void SetUp() override { setTextLanguage(GetParam()); }
    void TearDown() override { setTextLanguage(Language::japanese); }
};

// The title menu highlights an entry by printing it over the panel's menu
// box: each entry must stand there in the panel, at the row of its index and
// the column the screen prints it at, followed by blanks up to the box side.
TEST_P(SetupTexts, TheTitlePanelsHoldTheMenuEntriesWhereTheyAreHighlighted) {
    constexpr int kFirstEntryLine = 6, kEntryOffset = 12;  // screen row 12, column 30 of a panel at 6, 18
    const SetupText entries[] = {SetupText::menuNewStore, SetupText::menuRebuild,      SetupText::menuCr,
                                 SetupText::menuContinue, SetupText::menuPathSettings, SetupText::menuQuit};
    for (SetupFrame panel : {SetupFrame::titlePanel, SetupFrame::titlePanelRevised}) {
        const Frame& f = frame(panel);
        ASSERT_EQ(f.row, 6);
        ASSERT_EQ(f.column, 18);
        for (int k = 0; k < static_cast<int>(std::size(entries)); ++k) {
            SCOPED_TRACE(k);
            const std::string& line = f.lines.at(static_cast<size_t>(kFirstEntryLine + k));
            const std::string entry = text(entries[k]);
            EXPECT_EQ(line.substr(kEntryOffset, entry.size()), entry);
            const size_t side = line.find("│", kEntryOffset);
            ASSERT_NE(side, std::string::npos);
            EXPECT_EQ(line.find_first_not_of(' ', kEntryOffset + entry.size()), side);
        }
    }
}

// A location's name fills the 14 columns of the location window's field; a
// default store name must fit the 24 columns of the name field; a code out of
// range names nothing.
TEST_P(SetupTexts, LocationNamesFitTheirFields) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(std::string(locationName(k)).size(), 14u);
        const std::string name = defaultStoreName(k);
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 24u);
    }
    for (int k : {-1, 3}) {
        EXPECT_STREQ(locationName(k), "");
        EXPECT_STREQ(defaultStoreName(k), "");
    }
}

// The closing day's dialog prints each weekday's choice into a box 10
// columns wide, the Japanese ones filling it: no name may spill over its side.
TEST_P(SetupTexts, TheClosingDaysFitTheirBox) {
    const char* stateNames[] = {"月", "火", "水", "木", "金"};
    for (int d = 0; d < 5; ++d) {
        SCOPED_TRACE(d);
        const std::string day = textWith(text(SetupText::weeklyHoliday), {closingDayName(d, stateNames[d])});
        EXPECT_LE(day.size(), 10u) << day;
        EXPECT_GT(day.size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SetupTexts, testing::Values(Language::japanese, Language::english),
                         [](const testing::TestParamInfo<Language>& param) { return languageCode(param.param); });

}  // namespace
