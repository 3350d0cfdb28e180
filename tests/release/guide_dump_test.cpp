// SPDX-License-Identifier: MIT
// The guide bar in the headless dump: its two lines beside the screen's rows,
// never in them.
#include <gtest/gtest.h>

#include <string>

#include "../support/program_run.h"
#include "rules/game_codes.h"
#include "screens/guide.h"
#include "screens/title_menu.h"

using namespace release_test;

namespace {

TEST(GuideDump, TwoLinesBesideTheRows) {
    GameFolder folder("guide-dump");
    struct Case {
        const char* what;
        std::string keys;
        int screen;
        std::string line1;  // Shift-JIS
    };
    // A new store's hall greets the player with the story's aim.
    const Case cases[] = {
        {"title menu", "", kGuideTitleMenu, guideHint(kGuideTitleMenu)},
        {"location", "<Return>", kGuideLocation, guideHint(kGuideLocation)},
        {"hall of a new store", "<Return><Return><Return><Return><Return>", kGuideHall, scenarioAim(kNewStoreScenario)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder.dir / "screen-guide.txt");
        const RunEnd end = folder.run(c.keys);
        ASSERT_EQ(end.status, 3) << end.describe();
        const std::string guide = readAll(folder.dir / "screen-guide.txt");
        const std::string keys = utf8(guideKeys(c.screen));
        EXPECT_EQ(guide, keys + "\n" + utf8(c.line1) + "\n");
        EXPECT_EQ(end.screen.find(keys), std::string::npos) << end.screen;
    }
}

}  // namespace
