// SPDX-License-Identifier: MIT
// The window's remembered settings are the window's alone: a headless run
// (tests, benchmarks, scripts) neither reads nor writes the settings file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "../support/program_run.h"

namespace {

using namespace release_test;

TEST(WindowSettings, HeadlessRunsNeverTouchTheSettingsFile) {
    GameFolder game("settings");
    const fs::path config = game.dir / "config", home = game.dir / "home";
    fs::create_directories(config / "nebo");
    fs::create_directories(home);
    // A broken file would be told on stderr if it were read.
    const std::string broken = "volume=loud\nguide=maybe\n";
    writeAll(config / "nebo" / "nebo.ini", broken);
    const auto inChild = [&] {
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        return 0;
    };
    const std::vector<std::string> args = {NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--step-ms=0"};
    writeAll(game.dir / "keys.txt", "<Return><Return>");
    RunEnd end = game.runArgs(args, 20000, inChild);
    EXPECT_TRUE(end.exited) << end.describe();
    EXPECT_EQ(end.err.find("nebo.ini"), std::string::npos) << end.err;
    EXPECT_EQ(readAll(config / "nebo" / "nebo.ini"), broken);
    EXPECT_EQ(std::distance(fs::directory_iterator(config / "nebo"), fs::directory_iterator()), 1);

    // Without a file and without XDG_CONFIG_HOME none is made under HOME either.
    fs::remove_all(config);
    end = game.runArgs(args, 20000, [&] {
        unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", home.c_str(), 1);
        return 0;
    });
    EXPECT_TRUE(end.exited) << end.describe();
    EXPECT_TRUE(fs::is_empty(home));
}

}  // namespace
