// SPDX-License-Identifier: MIT
// What a player meets first: --help and --version, and the installed game
// (cmake --install) with its launcher, desktop entry and icons.
#include <gtest/gtest.h>

#include <sys/wait.h>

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

// Installs per user (--prefix ~/.local, the player's folder then lies beside
// the installed data) and starts the game through the launcher as the
// desktop entry does, with a home folder of its own; a reinstall keeps the
// player's saves and path settings.
TEST(Release, InstalledGameRunsFromThePlayersOwnFolder) {
    GameFolder folder("install");
    const fs::path home = folder.dir / "home";
    const fs::path prefix = home / ".local";
    const std::string install = "cmake --install '" + std::string(NEBO_BINARY_DIR) + "' --prefix '" + prefix.string() +
                                "' >'" + (folder.dir / "install.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << readAll(folder.dir / "install.log");

    const fs::path shipped = prefix / "share/nebo/game";
    for (const char* file : {"bin/nebo", "bin/nebo-play", "share/nebo/game/NEBO31.INT", "share/nebo/game/SHINDAI.DAT",
                             "share/nebo/game/.shipped", "share/nebo/game/BGM/MARCH.MCS",
                             "share/applications/nebo.desktop", "share/icons/hicolor/scalable/apps/nebo.svg",
                             "share/icons/hicolor/48x48/apps/nebo.png", "share/icons/hicolor/64x64/apps/nebo.png",
                             "share/icons/hicolor/128x128/apps/nebo.png", "share/icons/hicolor/256x256/apps/nebo.png",
                             "share/metainfo/io.github.nebo_authors.nebo.metainfo.xml", "share/man/man6/nebo.6",
                             "share/man/man6/nebo-play.6", "share/doc/nebo/LICENSE", "share/doc/nebo/NEWS"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    // Only the listed files (and the list): nothing else that lay in the
    // build's game folder.
    int installed = 0, listed = 1;
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) installed += entry.is_regular_file();
    const std::string list = readAll(shipped / ".shipped");
    for (size_t at = 0; (at = list.find("file ", at)) != std::string::npos; ++at) listed += at == 0 || list[at - 1] == '\n';
    EXPECT_EQ(installed, listed) << list;
    EXPECT_GE(listed, 6);
    EXPECT_FALSE(fs::exists(shipped / "SAVE"));
    const std::string entry = readAll(prefix / "share/applications/nebo.desktop");
    EXPECT_NE(entry.find("\nExec=nebo-play\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=nebo\n"), std::string::npos) << entry;
    // Its one action starts new stores under the revised rules.
    EXPECT_NE(entry.find("\nActions=revised;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\n[Desktop Action revised]\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=nebo-play --rules=revised\n"), std::string::npos) << entry;
    EXPECT_EQ(readAll(prefix / "share/icons/hicolor/48x48/apps/nebo.png").substr(1, 3), "PNG");

    // パチンコ店再建物語 saved from the first menu, into the player's folder;
    // the key script's path is taken where the player stands.
    const auto play = [&](const std::string& keys) {
        writeAll(folder.dir / "keys.txt", keys);
        const std::string command = "cd '" + folder.dir.string() + "' && HOME='" + home.string() + "' XDG_DATA_HOME= '" +
                                    (prefix / "bin/nebo-play").string() +
                                    "' --headless --step-ms=0 --keys=keys.txt --dump-screen=screen >play.log 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string rebuild = titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>";
    ASSERT_EQ(play(rebuild + menuKeys(MenuEntry::save)), 3) << readAll(folder.dir / "play.log");
    const fs::path own = home / ".local/share/nebo";
    EXPECT_EQ(readAll(own / "NEBO31.INT"), readAll(shipped / "NEBO31.INT"));
    EXPECT_TRUE(fs::is_regular_file(own / "BGM/MARCH.MCS"));
    const fs::path save = own / utf8(u8"SAVE/大都会ﾎｰ.DAT");
    ASSERT_TRUE(fs::is_regular_file(save));
    const std::string saved = readAll(save);

    // A reinstall over it: the save stays, and 経営の続きをする finds it.
    ASSERT_EQ(std::system(install.c_str()), 0) << readAll(folder.dir / "install.log");
    EXPECT_EQ(readAll(save), saved);
    ASSERT_EQ(play(titleKeys(TitleEntry::continueStore)), 3) << readAll(folder.dir / "play.log");
    EXPECT_NE(readAll(folder.dir / "screen.txt").find(utf8(u8"大都会ホール")), std::string::npos)
        << readAll(folder.dir / "screen.txt");
}

}  // namespace
