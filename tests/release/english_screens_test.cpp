// SPDX-License-Identifier: MIT
// Every screen in English: the dumps of key scripts that reach each screen
// with --lang=en hold no Japanese, only the drawing characters of the boxes
// and the half-width text of the English tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/program_run.h"

using namespace release_test;

namespace {

// The characters an English screen may hold beyond ASCII (UTF-8 of the
// dump): the box drawing block (U+2500-U+257F), the arrows of the guide bar
// and the full-width blank the frames pad with.
bool allowedInEnglish(char32_t c) {
    return c < 0x80 || (c >= 0x2500 && c <= 0x257F) || (c >= 0x2190 && c <= 0x2193) || c == 0x3000 ||
           c == 0x00A5 || c == 0x203E;  // the half-width yen sign and overline of JIS X 0201
}

// The first character of text that an English screen should not hold, and
// the line it stands in; empty when there is none.
std::string firstJapanese(const std::string& utf8Text) {
    size_t lineStart = 0;
    for (size_t i = 0; i < utf8Text.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8Text[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < utf8Text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8Text[i + k]) & 0x3F);
        if (b == '\n') lineStart = i + 1;
        if (!allowedInEnglish(c)) {
            const size_t lineEnd = utf8Text.find('\n', i);
            return utf8Text.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
        }
        i += static_cast<size_t>(length);
    }
    return {};
}

std::string menu(int entry) {
    std::string keys = "<Esc>";
    for (int k = 0; k < entry; ++k) keys += "<Down>";
    return keys + "<Return>";
}

TEST(EnglishScreens, HoldNoJapanese) {
    const std::string newStore = "<Return><Return><Return><Return><Return>";
    const std::string rebuild = "<Down>" + newStore;
    const std::string cr = "<Down><Down>" + newStore;
    const std::string day = menu(5);
    struct Case {
        const char* what;
        std::string keys;
    };
    const Case cases[] = {
        {"title menu", ""},
        {"path settings", "<Down><Down><Down><Down><Return>"},
        {"path setting edited", "<Down><Down><Down><Down><Return><Down><Return>"},
        {"location", "<Return><Down>"},
        {"store name", "<Return><Return>"},
        {"closing day", "<Return><Return><Return><Down>"},
        {"manager", "<Return><Return><Return><Return><Right>"},
        {"hall of a new store", newStore},
        {"management menu", newStore + "<Esc>"},
        {"a new store that cannot open", newStore + day},
        {"new machines", newStore + menu(4)},
        {"new machine bought", newStore + menu(4) + "<Return><Return>"},
        {"hall of the run-down store", rebuild},
        {"hall by islands with funds and spin targets", rebuild + "<Home><End><Space>"},
        {"business format", rebuild + menu(0)},
        {"exchange rate edited", rebuild + menu(0) + "<Tab><Down>"},
        {"opening hours edited", rebuild + menu(0) + "<Down><Down><Tab><Up>"},
        {"no diagnosis report yet", rebuild + menu(1)},
        {"diagnosis report", rebuild + day + "Y" + menu(1)},
        {"music", rebuild + menu(2)},
        {"store saved", rebuild + menu(3)},
        {"replacement", rebuild + menu(4)},
        {"machine window", rebuild + "<Right><Down><Return>"},
        {"machine graphs", rebuild + "<Right><Return><Space>"},
        {"machine adjusted", rebuild + "<Return><Down><Right><Right>"},
        {"day result", rebuild + day},
        {"play settings", rebuild + day + "<Help>"},
        {"business day", rebuild + day + "<Help><Return><Esc><Right><Down>"},
        {"seven-day graphs", rebuild + day + "N" + day + "N<Tab>"},
        {"altered ROM offer", rebuild + day + "N" + menu(4)},
        {"quit question", rebuild + day + "N" + menu(6)},
        {"CR store's replacement", cr + menu(4) + "<Down><Down>"},
        {"CR store's day result", cr + day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder folder("english-screens");
        const RunEnd end = folder.run(c.keys, {"--lang=en", "--seed=7"});
        ASSERT_EQ(end.status, 3) << end.describe();
        const std::string onScreen = firstJapanese(end.screen);
        EXPECT_TRUE(onScreen.empty()) << "Japanese in the line: " << onScreen << "\n" << end.screen;
        const std::string guide = readAll(folder.dir / "screen-guide.txt");
        EXPECT_TRUE(firstJapanese(guide).empty()) << "Japanese on the guide bar:\n" << guide;
    }
}

// The screens of a saved store: the continue dialog (with its backup's mark
// after a second save) and the question when a new store takes its name.
TEST(EnglishScreens, SavedStoreScreensHoldNoJapanese) {
    GameFolder folder("english-saved");
    const std::string rebuild = "<Down><Return><Return><Return><Return><Return>";
    const std::string saveTwiceAndQuit = menu(3) + "<Return>" + "<Down><Down><Down><Return>";
    ASSERT_EQ(folder.run(rebuild + saveTwiceAndQuit, {"--lang=en"}).status, 0);
    const struct {
        const char* what;
        std::string keys;
    } cases[] = {{"continue dialog", "<Down><Down><Down><Return>"}, {"name taken", rebuild}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunEnd end = folder.run(c.keys, {"--lang=en"});
        ASSERT_EQ(end.status, 3) << end.describe();
        const std::string onScreen = firstJapanese(end.screen);
        EXPECT_TRUE(onScreen.empty()) << "Japanese in the line: " << onScreen << "\n" << end.screen;
        const std::string guide = readAll(folder.dir / "screen-guide.txt");
        EXPECT_TRUE(firstJapanese(guide).empty()) << "Japanese on the guide bar:\n" << guide;
    }
}

// A store saved in English loads in Japanese and the other way round, and
// saved again there it is the same file: one format, whatever the language.
TEST(EnglishScreens, StoresMoveBetweenTheLanguages) {
    const std::string rebuild = "<Down><Return><Return><Return><Return><Return>";
    // The menu stays open after the save, its highlight on the save.
    const std::string saveAndQuit = menu(3) + "<Down><Down><Down><Return>";
    const std::string continueStore = "<Down><Down><Down><Return><Return>";
    for (const char* first : {"--lang=en", "--lang=ja"}) {
        SCOPED_TRACE(first);
        GameFolder folder("english-stores");
        const std::string other = std::string(first) == "--lang=en" ? "--lang=ja" : "--lang=en";
        const RunEnd saved = folder.run(rebuild + saveAndQuit, {first, "--seed=3"});
        ASSERT_EQ(saved.status, 0) << saved.describe();
        std::vector<fs::path> saves;
        for (const auto& entry : fs::directory_iterator(folder.dir / "SAVE"))
            if (entry.path().extension() == ".DAT") saves.push_back(entry.path());
        ASSERT_EQ(saves.size(), 1u);
        const std::string bytes = readAll(saves[0]);
        const RunEnd again = folder.run(continueStore + saveAndQuit, {other});
        ASSERT_EQ(again.status, 0) << again.describe();
        EXPECT_TRUE(readAll(saves[0]) == bytes) << "saved again in the other language, the file changed";
    }
}

}  // namespace

namespace {

// L on the title menu switches the language, and again back; headless runs
// start in Japanese without --lang.
TEST(EnglishScreens, LOnTheTitleSwitchesTheLanguage) {
    GameFolder folder("english-switch");
    const struct {
        const char* keys;
        const char* extra;
        bool english;
    } cases[] = {{"", nullptr, false}, {"L", nullptr, true}, {"LL", nullptr, false}, {"l", "--lang=en", false},
                 {"", "--lang=en", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " " + (c.extra ? c.extra : ""));
        const RunEnd end = c.extra ? folder.run(c.keys, {c.extra}) : folder.run(c.keys);
        ASSERT_EQ(end.status, 3) << end.describe();
        const bool english = end.screen.find("Opening a New Hall") != std::string::npos;
        EXPECT_EQ(english, c.english) << end.screen;
        EXPECT_EQ(firstJapanese(end.screen).empty(), c.english) << end.screen;
    }
}

}  // namespace
