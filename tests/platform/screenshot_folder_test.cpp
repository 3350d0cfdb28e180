// SPDX-License-Identifier: MIT
// F12 puts the screenshot into the player's pictures folder and says where on
// the guide bar.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/program_reset.h"
#include "machine/charset.h"
#include "machine/guide.h"
#include "machine/window_backend.h"
#include "platform/host.h"
#include "screens/guide.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotFolder : public testing::Test {
protected:
    fs::path base = fs::temp_directory_path() / ("nebo-pictures-" + std::to_string(getpid()));
    fs::path home = base / "home";
    fs::path previous = fs::current_path();

    void SetUp() override {
        fs::remove_all(base);
        fs::create_directories(home);
        fs::current_path(base);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
            const char* value = getenv(name);
            saved.push_back({name, value ? value : "", value != nullptr});
            unsetenv(name);
        }
        setenv("HOME", home.c_str(), 1);
    }
    void TearDown() override {
        for (const auto& s : saved)
            if (s.set) setenv(s.name, s.value.c_str(), 1);
            else unsetenv(s.name);
        fs::current_path(previous);
        fs::remove_all(base);
    }
    void userDirs(const fs::path& config, const std::string& text) {
        fs::create_directories(config);
        std::ofstream(config / "user-dirs.dirs") << text;
    }

private:
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
};

// The environment first, then the user's folders file (relative to HOME or
// absolute, in XDG_CONFIG_HOME when that is absolute), then ~/Pictures.
TEST_F(ScreenshotFolder, PicturesFolderFollowsTheUsersFolders) {
    EXPECT_EQ(picturesFolder(), (home / "Pictures").string());
    userDirs(home / ".config", "# xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(picturesFolder(), (home / "Bilder").string());
    userDirs(base / "config", "XDG_PICTURES_DIR=\"/srv/shots\"\n");
    setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
    EXPECT_EQ(picturesFolder(), "/srv/shots");
    setenv("XDG_CONFIG_HOME", "relative", 1);  // ignored: a relative path
    EXPECT_EQ(picturesFolder(), (home / "Bilder").string());
    setenv("XDG_PICTURES_DIR", "/data/pictures", 1);
    EXPECT_EQ(picturesFolder(), "/data/pictures");
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_EQ(picturesFolder(), "");
}

// F12 writes a PNG into the pictures folder, made when missing, a second one
// beside it, and the guide bar names the file; without a home the current
// folder takes it.
TEST_F(ScreenshotFolder, F12WritesIntoThePicturesFolderAndSaysWhere) {
    resetProgram();
    showGuide(kGuideTitleMenu);
    handleWindowEvent(WindowEvent{WindowEventKind::screenshot, {}});
    handleWindowEvent(WindowEvent{WindowEventKind::screenshot, {}});
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(home / "Pictures")) shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 2u);
    std::sort(shots.begin(), shots.end());
    for (const fs::path& shot : shots) {
        EXPECT_EQ(shot.filename().string().rfind("nebo-", 0), 0u) << shot;
        std::ifstream in(shot, std::ios::binary);
        std::string magic(4, '\0');
        in.read(magic.data(), 4);
        EXPECT_EQ(magic, "\x89PNG");
    }
    // The second one's name: the same second's gets "-2".
    const std::string line = sjisToUtf8(guideLine(1));
    const bool sameSecond = shots[0].filename().string().find("-2.png") != std::string::npos;
    EXPECT_NE(line.find((sameSecond ? shots[0] : shots[1]).filename().string()), std::string::npos) << line;
    EXPECT_NE(line.find("Pictures/"), std::string::npos) << line;

    unsetenv("HOME");
    handleWindowEvent(WindowEvent{WindowEventKind::screenshot, {}});
    int here = 0;
    for (const auto& entry : fs::directory_iterator(base)) here += entry.path().extension() == ".png";
    EXPECT_EQ(here, 1);
    resetProgram();
}

}  // namespace
