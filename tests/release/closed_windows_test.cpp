// SPDX-License-Identifier: MIT
// Windows closed over the hall, as the player closes them.
#include <gtest/gtest.h>

#include <string>

#include "../support/program_run.h"

using namespace release_test;

namespace {

// A window closed over the hall leaves nothing behind, whatever is drawn on
// the hall afterwards: each way in ends on the same picture as the hall that
// only went into island mode and out again.
TEST(ClosedWindows, LeaveNothingOverTheHall) {
    const std::string equipFirstIsland =
        "<Return><Return><Return><Return><Return><Esc><Down><Down><Down><Down><Return><Return><Return><Esc>";
    // Each run in a folder of its own: a save would make the next new store
    // ask about the files of its name.
    const auto picture = [&](const std::string& keys) {
        GameFolder folder("closed-windows");
        const RunEnd end = folder.run(equipFirstIsland + keys);
        EXPECT_EQ(end.status, 3) << end.describe();
        return readAll(folder.dir / "screen.png");
    };
    const std::string hall = picture("<Home><Home>");
    const struct {
        const char* way;
        const char* keys;
    } ways[] = {
        {"the machine window in island mode", "<Home><Return><Esc><Home>"},
        {"a value changed in the machine window in island mode", "<Home><Return><Down><Right><Return><Esc><Home>"},
        {"then the menu and a save", "<Home><Return><Esc><Home><Esc><Down><Down><Down><Return><Esc>"},
        {"the graphs in island mode", "<Home><Tab><Esc><Home>"},
    };
    for (const auto& w : ways) EXPECT_TRUE(picture(w.keys) == hall) << w.way;
}

}  // namespace
