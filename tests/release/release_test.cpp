// SPDX-License-Identifier: MIT
// What a player meets first: --help and --version, and the installed game
// (cmake --install) with its launcher, desktop entry and icons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../support/program_run.h"

namespace {

using namespace release_test;

TEST(Release, HelpAndVersion) {
    GameFolder folder("release");
    RunEnd help = folder.runArgs({NEBO_EXECUTABLE, "--help"});
    EXPECT_EQ(help.status, 0);
    const std::string usage = readAll(folder.dir / "out.log");
    for (const char* option : {"Usage: nebo [OPTIONS] [FOLDER]", "--headless", "--keys=FILE", "--dump-screen=PREFIX",
                               "--seed=N", "--days=N", "Exit status"})
        EXPECT_NE(usage.find(option), std::string::npos) << option << "\n" << usage;
    EXPECT_EQ(help.err, "");

    RunEnd version = folder.runArgs({NEBO_EXECUTABLE, "--version"});
    EXPECT_EQ(version.status, 0);
    const std::string versionText = readAll(folder.dir / "out.log");
    EXPECT_EQ(versionText.substr(0, versionText.find('\n') + 1), "nebo " NEBO_VERSION "\n");
    for (const char* line : {"\nCopyright (c) 2026-2027 the NEBO authors\n", "\nLicense: MIT"})
        EXPECT_NE(versionText.find(line), std::string::npos) << line << "\n" << versionText;

    // The short forms give the same texts.
    EXPECT_EQ(folder.runArgs({NEBO_EXECUTABLE, "-h"}).status, 0);
    EXPECT_EQ(readAll(folder.dir / "out.log"), usage);
    EXPECT_EQ(folder.runArgs({NEBO_EXECUTABLE, "-V"}).status, 0);
    EXPECT_EQ(readAll(folder.dir / "out.log"), versionText);

    // A wrong command line names the fault in one line and points to --help.
    for (const char* arg : {"--colour", "-x", "--seed=x", "--keys"}) {
        RunEnd wrong = folder.runArgs({NEBO_EXECUTABLE, arg});
        EXPECT_EQ(wrong.status, 2) << arg;
        EXPECT_EQ(wrong.err.rfind("nebo: ", 0), 0u) << wrong.err;
        EXPECT_NE(wrong.err.find(std::string(arg).substr(0, 6)), std::string::npos) << wrong.err;
        EXPECT_EQ(wrong.err.substr(wrong.err.find('\n') + 1), "Try 'nebo --help' for more information.\n")
            << wrong.err;
        EXPECT_EQ(readAll(folder.dir / "out.log"), "") << arg;
    }
}

// Installs into a private prefix and starts the game through the launcher
// as the desktop entry does, with a home folder of its own.
TEST(Release, InstalledGameRunsFromThePlayersOwnFolder) {
    GameFolder folder("install");
    const fs::path prefix = folder.dir / "prefix";
    const std::string install = "cmake --install '" + std::string(NEBO_BINARY_DIR) + "' --prefix '" + prefix.string() +
                                "' >'" + (folder.dir / "install.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << readAll(folder.dir / "install.log");

    for (const char* file : {"bin/nebo", "bin/nebo-play", "share/nebo/NEBO31.INT", "share/nebo/SHINDAI.DAT",
                             "share/nebo/.shipped", "share/applications/nebo.desktop",
                             "share/icons/hicolor/scalable/apps/nebo.svg", "share/icons/hicolor/48x48/apps/nebo.png"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    EXPECT_TRUE(fs::is_directory(prefix / "share/nebo/BGM"));
    EXPECT_TRUE(fs::is_directory(prefix / "share/nebo/SAVE"));
    EXPECT_TRUE(fs::is_empty(prefix / "share/nebo/SAVE")) << "no saves of the build folder are installed";
    const std::string entry = readAll(prefix / "share/applications/nebo.desktop");
    EXPECT_NE(entry.find("\nExec=nebo-play\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=nebo\n"), std::string::npos) << entry;
    // Its one action starts new stores under the revised rules.
    EXPECT_NE(entry.find("\nActions=revised;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\n[Desktop Action revised]\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=nebo-play --rules=revised\n"), std::string::npos) << entry;
    EXPECT_EQ(readAll(prefix / "share/icons/hicolor/48x48/apps/nebo.png").substr(1, 3), "PNG");

    // 経営の続きをする finds nothing and beeps; やめる ends the game.
    writeAll(folder.dir / "keys.txt",
             titleKeys(TitleEntry::continueStore) + titleKeysFrom(TitleEntry::continueStore, TitleEntry::quit));
    const fs::path home = folder.dir / "home";
    const std::string play = "HOME='" + home.string() + "' XDG_DATA_HOME= '" + (prefix / "bin/nebo-play").string() +
                             "' --headless --keys='" + (folder.dir / "keys.txt").string() + "' >'" +
                             (folder.dir / "play.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(play.c_str()), 0) << readAll(folder.dir / "play.log");
    const fs::path own = home / ".local/share/nebo";
    EXPECT_EQ(readAll(own / "NEBO31.INT"), readAll(prefix / "share/nebo/NEBO31.INT"));
    EXPECT_TRUE(fs::is_directory(own / "SAVE"));
    EXPECT_TRUE(fs::is_regular_file(own / "BGM/MARCH.MCS"));
}

}  // namespace
