// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "machine/sound.h"
#include "screens/guide.h"

namespace {

TEST(GuideBar, LinesAreCutBetweenWholeCharactersAndCountChanges) {
    resetGuide();
    const std::string wide(78, 'a');
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"Esc メニュー", "Esc メニュー"},
        {wide + "全て", wide + "全"},       // a double-byte character never split
        {wide + "ab" + "c", wide + "ab"},  // 80 single-byte columns at most
        {"", ""},
    };
    for (const Case& c : cases) {
        setGuideLine(1, c.text);
        EXPECT_EQ(guideLine(1), c.shown) << c.text;
    }

    const unsigned before = guideGeneration();
    setGuideLine(0, "x");
    setGuideLine(0, "x");  // the same text is no change
    EXPECT_EQ(guideGeneration(), before + 1);
    EXPECT_EQ(guideLine(2), "");  // outside the bar: nothing
    setGuideBarShown(false);
    EXPECT_FALSE(guideBarShown());
    resetGuide();
    EXPECT_TRUE(guideBarShown());
    EXPECT_EQ(guideLine(0), "");
}

// A refusal beeps and puts its reason up; an explanation puts it up
// without a sound. Either stays over the screen's changes of guide until the
// next key, which brings the screen's own line 1 back.
// Beside the pace the last line is cut at a whole character, leaving a
// blank column before the pace; without a pace it shows whole.
TEST(GuideBar, TheLastLineMakesRoomForThePace) {
    resetGuide();
    const std::string wide(58, 'a');
    setGuideLine(1, wide + "出玉で遊技中");
    EXPECT_EQ(lastLineBesidePace(), wide + "出玉で遊技中");
    setGuidePace("Speed x1 (P -+)");  // 15 columns: 64 for the line
    EXPECT_EQ(lastLineBesidePace(), wide + "出玉で");
    setGuidePace("Speed x1/4 (P -)");  // 16: 63 for the line, never half a character
    EXPECT_EQ(lastLineBesidePace(), wide + "出玉");
    EXPECT_EQ(guideLine(1), wide + "出玉で遊技中");  // what the dump writes stays whole
    resetGuide();
}

TEST(GuideBar, ReasonsStayUntilTheNextKey) {
    struct Case {
        void (*say)(int);
        bool beeps;
    };
    for (const Case& c : {Case{refuse, true}, Case{explainRefusal, false}}) {
        resetGuide();
        resetSound();
        showGuide(kGuideMenu, "hint");
        c.say(kRefuseNotEquipped);
        EXPECT_EQ(soundIdle(), !c.beeps);
        showGuide(kGuideMenu, "hint");  // the screen's loop comes round again
        EXPECT_EQ(guideLine(0), guideKeys(kGuideMenu));
        EXPECT_EQ(guideLine(1), refusalText(kRefuseNotEquipped));
        guideKeyTaken();
        EXPECT_EQ(guideLine(1), "hint");
        guideKeyTaken();
        EXPECT_EQ(guideLine(1), "hint");
    }
    resetSound();
}

}  // namespace
