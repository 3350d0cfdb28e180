// SPDX-License-Identifier: MIT
#include "machine/options.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Checks how command-line arguments become Options, how settings-file text becomes
// WindowPreferences and back, and how the two combine for a single run. The option tests hand a
// list of arguments to parse, which lays them out as main would receive them, then compare the
// fields or the error text. The settings tests compare whole preference sets through describe,
// which folds them into one line. Two tests reach beyond their own locals: one needs a real
// directory on disk, the other changes environment variables of the process and puts them back at
// the end.
bool parse(std::vector<std::string> args, Options& o, std::string& error) {
    // The caller's arguments must start at argv[1], as argv[0] holds the program name. An empty
    // list therefore still gives an argc of 1.
    args.insert(args.begin(), "nebo");
    std::vector<const char*> argv;
    // These pointers refer to the strings inside args, so they are collected after the insert,
    // which moves the strings, and hold only until this function returns. No null pointer closes
    // the array; the parser has to go by argc.
    for (const std::string& a : args) argv.push_back(a.c_str());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

TEST(Options, ParsesEveryOption) {
    Options o;
    std::string error;
    // 4294967295 is 2^32 - 1, the largest seed taken; one more is refused in
    // RefusesBadCommandLines. A step of 0 is a valid value, and --help does not keep the --version
    // after it from being read.
    ASSERT_TRUE(parse({"--headless", "--keys=k.txt", "--dump-screen=out/p", "--seed=4294967295", "--step-ms=0",
                       "--days=3", "--scale=2", "--aspect", "--fullscreen", "--mute", "--audio-out=a.wav",
                       "--csv=c.csv", "--help", "--version"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless && o.aspect && o.fullscreen && o.mute && o.help && o.version);
    EXPECT_EQ(o.keysFile, "k.txt");
    EXPECT_EQ(o.dumpPrefix, "out/p");
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 4294967295UL);
    EXPECT_EQ(o.stepMs, 0);
    EXPECT_EQ(o.days, 3);
    EXPECT_EQ(o.scale, 2);
    EXPECT_EQ(o.audioOut, "a.wav");
    EXPECT_EQ(o.csvFile, "c.csv");
    EXPECT_EQ(o.folder, "");
}

TEST(Options, DefaultsAndStepMsByMode) {
    Options o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.seedGiven);
    // What stays when the option is absent. A scale of 0 cannot be confused with a given one,
    // since --scale=0 is refused.
    EXPECT_EQ(o.days, -1);
    EXPECT_EQ(o.scale, 0);
    // With no --step-ms the step depends on the mode: kWindowStepMs here, 0 once --headless is
    // given. A step given outright, 250 below, replaces the mode's own.
    EXPECT_EQ(effectiveStepMs(o), kWindowStepMs);
    ASSERT_TRUE(parse({"--headless"}, o, error));
    EXPECT_EQ(effectiveStepMs(o), 0);
    ASSERT_TRUE(parse({"--step-ms=250"}, o, error));
    EXPECT_EQ(effectiveStepMs(o), 250);
}

TEST(Options, RefusesBadCommandLines) {
    // Numbers just outside their range (scale 0 and 17, volume 101, seed 2^32), numbers with
    // something after them (1.5), empty or missing values, and values given to plain switches.
    // Names of rule sets and languages are case-sensitive. --s could be --seed, --scale or
    // --step-ms, and -hx fails for its x although -h is valid. --audio-out is refused on its own,
    // while the full command line of ParsesEveryOption accepts it. The -- in front of a and b does
    // not lift the limit of one operand.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--seed=x"},
        {"--seed=-1"},
        {"--seed=4294967296"},
        {"--scale=0"},
        {"--scale=17"},
        {"--days="},
        {"--step-ms=1.5"},
        {"--keys="},
        {"--headless=1"},
        {"--dump-screen"},
        {"a", "b"},
        {"--audio-out=x.wav"},
        {"-x"},
        {"-hx"},
        {"--keys"},
        {"--seed"},
        {"--", "a", "b"},
        {"--s=1"},
        {"--volume=101"},
        {"--volume="},
        {"--volume=-5"},
        {"--no-guide=1"},
        {"--integer-scale=on"},
        {"--rules"},
        {"--rules="},
        {"--rules=Revised"},
        {"--rules=new"},
        {"--lang"},
        {"--lang=fr"},
        {"--lang=EN"},
    };
    for (const auto& args : bad) {
        // Fresh for each case, so that an error text left by the one before cannot satisfy the
        // check that a message was given.
        Options o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    EXPECT_NE(usageText().find("--keys=FILE"), std::string::npos);
}

// The rule set of new stores: original unless revised is asked for; the last
// one given counts, as for every option.
// GNU forms: a value as the next argument, short -h and -V, unique
// abbreviations, -- before operands that look like options, operands
// anywhere; each case's options as one line of what they set.
TEST(Options, TakesTheGnuForms) {
    // Flags come out in this fixed order whatever their order on the command line. A seed that was
    // not given shows as "-", and a language that was not given adds nothing. Options missing from
    // this line, such as days or mute, go unchecked by the cases below.
    const auto describe = [](const Options& o) {
        return std::string(o.help ? "help " : "") + (o.version ? "version " : "") + (o.headless ? "headless " : "") +
               "keys=" + o.keysFile + " scale=" + std::to_string(o.scale) + " seed=" +
               (o.seedGiven ? std::to_string(o.seed) : "-") + " rules=" + (o.revisedRules ? "revised" : "original") +
               " folder=" + o.folder +
               (o.language == Options::Language::english    ? " lang=en"
                : o.language == Options::Language::japanese ? " lang=ja"
                                                            : "");
    };
    // An option that needs a value takes the next argument even if it looks like an option: --keys
    // --headless sets keysFile to "--headless" and leaves headless off. A lone - is an operand,
    // and after -- so is -h. The expected folders carry no slash, which holds while the working
    // directory has no directory of that name; an existing one would gain a separator.
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {{"--scale", "2", "--keys", "k.txt"}, "keys=k.txt scale=2 seed=- rules=original folder="},
        {{"--keys", "--headless"}, "keys=--headless scale=0 seed=- rules=original folder="},
        {{"-h"}, "help keys= scale=0 seed=- rules=original folder="},
        {{"-V"}, "version keys= scale=0 seed=- rules=original folder="},
        {{"-hV"}, "help version keys= scale=0 seed=- rules=original folder="},
        {{"--head", "--se=7", "--rul", "revised"}, "headless keys= scale=0 seed=7 rules=revised folder="},
        {{"--", "--headless"}, "keys= scale=0 seed=- rules=original folder=--headless"},
        {{"-"}, "keys= scale=0 seed=- rules=original folder=-"},
        {{"store", "--headless", "--seed", "3"}, "headless keys= scale=0 seed=3 rules=original folder=store"},
        {{"--seed=1", "--", "-h"}, "keys= scale=0 seed=1 rules=original folder=-h"},
        {{"--lang", "en"}, "keys= scale=0 seed=- rules=original folder= lang=en"},
        {{"--lang=en", "--lang=ja"}, "keys= scale=0 seed=- rules=original folder= lang=ja"},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        ASSERT_TRUE(parse(c.args, o, error)) << testing::PrintToString(c.args) << ": " << error;
        EXPECT_EQ(describe(o), c.expected) << testing::PrintToString(c.args);
    }
}

// Each refusal names the option as typed and what is wrong with it.
TEST(Options, RefusalsNameTheOption) {
    // An unknown option is named without its value, so --colour=red gives --colour, but --=x has
    // no name before the = and is shown whole. A missing value and an empty one get the same text,
    // with the form to use. Of two operands the second is the one named.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--colour"}, "unknown option --colour"},
        {{"--colour=red"}, "unknown option --colour"},
        {{"-q"}, "unknown option -q"},
        {{"--s=1"}, "ambiguous option --s"},
        {{"--=x"}, "unknown option --=x"},
        {{"--headless=1"}, "option --headless takes no value"},
        {{"--keys"}, "option --keys needs a value: --keys=FILE"},
        {{"--seed"}, "option --seed needs a value: --seed=N"},
        {{"--keys="}, "option --keys needs a value: --keys=FILE"},
        {{"--scale", "x"}, "bad value for --scale: \"x\" (a whole number 1-16)"},
        {{"a", "b"}, "more than one FOLDER: b"},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error)) << c.args[0];
        // The whole text is compared, so a change of wording in the parser has to be made here
        // too.
        EXPECT_EQ(error, c.message) << testing::PrintToString(c.args);
    }
}

TEST(Options, RulesAreOriginalUnlessRevisedIsGiven) {
    const struct {
        std::vector<std::string> args;
        bool revised;
    } cases[] = {
        {{}, false},
        {{"--rules=original"}, false},
        {{"--rules=revised"}, true},
        {{"--rules=revised", "--rules=original"}, false},
        {{"--headless", "--rules=revised", "--seed=3"}, true},
    };
    for (const auto& c : cases) {
        Options o;
        // Starts from the opposite of the expected value, so a parser that merely left the field
        // alone would fail: with no arguments it begins as true and must come back false.
        o.revisedRules = !c.revised;  // parsing starts afresh
        std::string error;
        ASSERT_TRUE(parse(c.args, o, error)) << error;
        EXPECT_EQ(o.revisedRules, c.revised) << testing::PrintToString(c.args);
    }
    std::string error;
    Options o;
    EXPECT_FALSE(parse({"--rules=Revised"}, o, error));
    // The message has to list the accepted names, since the refused one differs by a capital
    // letter alone.
    EXPECT_NE(error.find("original or revised"), std::string::npos) << error;
    for (const char* text : {"--rules=SET", "original", "revised"})
        EXPECT_NE(usageText().find(text), std::string::npos) << text;
}

TEST(Options, FolderGetsSeparatorOnlyWhenItIsAFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path base = fs::temp_directory_path() / ("nebo-options-" + std::to_string(::getpid()));
    // Creates base as well as the folder inside it. Both must exist before parse runs, because the
    // result depends on what is on disk. The Japanese name checks that a path with multi-byte
    // characters is recognised as a folder too.
    fs::create_directories(base / u8"店データ");
    std::string dir = base.string();
    // A directory given without a separator gets a slash. A path that already ends in a slash or a
    // backslash stays as it is, so nothing is doubled.
    struct Case {
        std::string arg, folder;
    } cases[] = {
        {dir, dir + "/"},
        {dir + "/", dir + "/"},
        {dir + "\\", dir + "\\"},
        {dir + "/NEBO", dir + "/NEBO"},  // not a folder: a prefix as given
        {dir + reinterpret_cast<const char*>(u8"/店データ"), dir + "/店データ/"},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        ASSERT_TRUE(parse({c.arg}, o, error)) << error;
        EXPECT_EQ(o.folder, c.folder) << c.arg;
    }
    fs::remove_all(base);
}

TEST(Options, WindowOptionsGoOverTheRememberedSettingsForOneRun) {
    // Volume 30, pace 5, fullscreen, English and the 1100x700 window all differ from the defaults,
    // so a remembered setting lost on the way shows up in the cases below.
    WindowPreferences saved;
    saved.integerScale = false;
    saved.fullscreen = true;
    saved.mute = false;
    saved.volume = 30;
    saved.guideBar = true;
    saved.pace = 5;
    saved.english = true;
    saved.windowWidth = 1100;
    saved.windowHeight = 700;
    // The members with initialisers may be left out of a row and then expect the saved value, or
    // no aspect. Rows are filled by position, so a new member belongs at the end.
    struct Case {
        std::vector<std::string> args;
        bool integerScale, fullscreen, mute;
        int volume;
        bool guideBar;
        int pace;
        bool english = true;
        bool aspect = false;
        int windowWidth = 1100, windowHeight = 700;
    };
    // A switch that is not given leaves the saved setting alone: fullscreen stays on in rows
    // without --fullscreen. --volume=0 counts as given, replaces the 30 and does not turn mute on.
    const Case cases[] = {
        {{}, false, true, false, 30, true, 5},
        {{"--integer-scale", "--mute", "--no-guide"}, true, true, true, 30, false, 5},
        {{"--volume=0"}, false, true, false, 0, true, 5},
        {{"--volume=100", "--fullscreen"}, false, true, false, 100, true, 5},
        {{"--step-ms=40"}, false, true, false, 30, true, kNormalPace},  // the pace exactly as given
        {{"--lang=ja"}, false, true, false, 30, true, 5, false},
        {{"--aspect"}, false, true, false, 30, true, 5, true, true},
        // --scale sizes this run's window; the remembered size waits for the next.
        {{"--scale=2"}, false, true, false, 30, true, 5, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        ASSERT_TRUE(parse(c.args, o, error)) << error;
        const WindowPreferences p = preferencesForRun(saved, o);
        // The first case has no arguments, so there is no args[0] to show.
        SCOPED_TRACE(c.args.empty() ? "none" : c.args[0]);
        EXPECT_EQ(p.integerScale, c.integerScale);
        EXPECT_EQ(p.fullscreen, c.fullscreen);
        EXPECT_EQ(p.mute, c.mute);
        EXPECT_EQ(p.volume, c.volume);
        EXPECT_EQ(p.guideBar, c.guideBar);
        EXPECT_EQ(p.pace, c.pace);
        EXPECT_EQ(p.english, c.english);
        EXPECT_EQ(p.aspect, c.aspect);
        EXPECT_EQ(p.windowWidth, c.windowWidth);
        EXPECT_EQ(p.windowHeight, c.windowHeight);
    }
}

// Default settings read "sharp volume 100 guide pace 2"; switches that are off add nothing. The
// window is shown if either side is non-zero, so half a size would appear as "window 1366x0" and
// not pass for none. A new setting must be added here, or the tests that compare these lines will
// not notice it.
std::string describe(const WindowPreferences& p) {
    return std::string(p.integerScale ? "integer" : "sharp") + (p.fullscreen ? " full" : "") + (p.mute ? " mute" : "") +
           " volume " + std::to_string(p.volume) + (p.guideBar ? " guide" : "") + " pace " + std::to_string(p.pace) +
           (p.autosave ? " autosave" : "") + (p.english ? " en" : "") + (p.aspect ? " aspect" : "") +
           (p.windowWidth != 0 || p.windowHeight != 0
                ? " window " + std::to_string(p.windowWidth) + "x" + std::to_string(p.windowHeight)
                : "");
}

TEST(Options, SettingsFileRoundTrips) {
    // The first set stays at the defaults. The others take in the ends of the ranges: volume 0 and
    // 100, pace 0 and kFastestPace, window sides of 1 and kLargestWindowSide.
    std::vector<WindowPreferences> all(4);
    all[1].integerScale = true;
    all[1].mute = true;
    all[1].volume = 0;
    all[1].pace = 0;
    all[2].fullscreen = true;
    all[2].guideBar = false;
    all[2].volume = 55;
    all[2].pace = kFastestPace;
    all[3].pace = 4;
    all[3].volume = 100;
    all[3].autosave = true;
    all[3].english = true;
    all[1].aspect = true;
    all[1].windowWidth = 1366;
    all[1].windowHeight = 705;
    all[2].windowWidth = 1;
    all[2].windowHeight = kLargestWindowSide;
    for (const WindowPreferences& p : all) {
        std::vector<std::string> messages;
        const WindowPreferences back = parsePreferences(preferencesText(p), "nebo.ini", messages);
        EXPECT_EQ(describe(back), describe(p));
        // front() is evaluated only when the check fails, which means there is a message to show.
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
}

TEST(Options, BrokenSettingsLinesAreToldAndFallBackToDefaults) {
    const WindowPreferences defaults;
    struct Case {
        std::string text;
        std::string told;  // part of the message, naming file and line; empty: none
        std::string read;  // what the settings come to
    };
    // A bad value puts its setting back to the default even if an earlier line had set it:
    // volume=40 followed by volume=loud ends at 100. The lines after it are still read. A byte
    // order mark, CRLF line ends and blanks around the = are accepted. The text with a zero byte
    // is given its length, 9, as it would otherwise end at that byte. A row of = signs does
    // contain a =, so it counts as an unknown setting and not as a line without NAME=VALUE.
    const Case cases[] = {
        {"", "", describe(defaults)},
        {"# a comment\n\n; another\n", "", describe(defaults)},
        {"\xEF\xBB\xBFscale=integer\r\nmute = on \r\n", "", "integer mute volume 100 guide pace 2"},
        {"volume=40\nvolume=loud\n", "/cfg/nebo.ini line 2: bad value \"loud\" for volume", describe(defaults)},
        {"volume=101\n", "line 1: bad value \"101\" for volume", describe(defaults)},
        {"scale=blurry\nguide=off\n", "line 1: bad value \"blurry\" for scale", "sharp volume 100 pace 2"},
        {"guide=yes\n", "line 1: bad value \"yes\" for guide", describe(defaults)},
        {"pace=3x\nfullscreen=on\n", "line 1: bad value \"3x\" for pace", "sharp full volume 100 guide pace 2"},
        {"colour=red\nmute=on\n", "line 1: unknown setting \"colour\"", "sharp mute volume 100 guide pace 2"},
        {"just words\n", "line 1: not NAME=VALUE", describe(defaults)},
        {"autosave=on\n", "", "sharp volume 100 guide pace 2 autosave"},
        {"autosave=always\nmute=on\n", "line 1: bad value \"always\" for autosave", "sharp mute volume 100 guide pace 2"},
        {"lang=en\n", "", "sharp volume 100 guide pace 2 en"},
        {"lang=english\nlang=ja\n", "line 1: bad value \"english\" for lang", describe(defaults)},
        {"aspect=on\nwindow=1067x720\n", "", "sharp volume 100 guide pace 2 aspect window 1067x720"},
        {"window=auto\n", "", describe(defaults)},
        {"aspect=4:3\nmute=on\n", "line 1: bad value \"4:3\" for aspect", "sharp mute volume 100 guide pace 2"},
        // A damaged size is no half of one: the whole size falls back.
        {"window=800x600\nwindow=1366x\n", "line 2: bad value \"1366x\" for window", describe(defaults)},
        {"window=x768\n", "line 1: bad value \"x768\" for window", describe(defaults)},
        {"window=0x768\n", "line 1: bad value \"0x768\" for window", describe(defaults)},
        {"window=1366x40000\n", "line 1: bad value \"1366x40000\" for window", describe(defaults)},
        {"window=1366x768x2\n", "line 1: bad value \"1366x768x2\" for window", describe(defaults)},
        {"window=-1366x768\n", "line 1: bad value \"-1366x768\" for window", describe(defaults)},
        {"window=1366X768\n", "line 1: bad value \"1366X768\" for window", describe(defaults)},
        {std::string("mute=o\0n\n", 9), "line 1: bad value", describe(defaults)},
        {"\x81\x40=\xFF\xFE\n", "line 1: unknown setting", describe(defaults)},
        {std::string(100000, '='), "line 1: unknown setting", describe(defaults)},
    };
    for (const Case& c : cases) {
        // Cut short because one of the texts is 100000 characters long.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::vector<std::string> messages;
        const WindowPreferences p = parsePreferences(c.text, "/cfg/nebo.ini", messages);
        EXPECT_EQ(describe(p), c.read);
        if (c.told.empty()) {
            EXPECT_TRUE(messages.empty()) << messages.front();
        } else {
            // Stops the test here if the count is wrong, as messages[0] is read next. One broken
            // line gives exactly one message.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(c.told), std::string::npos) << messages[0];
            EXPECT_EQ(messages[0].rfind("/cfg/nebo.ini line ", 0), 0u) << messages[0];
        }
    }
}

TEST(Options, SettingsFileLivesInTheConfigFolder) {
    // A null pointer means the variable is unset, which is a different state from being set to an
    // empty string.
    struct Case {
        const char* config;
        const char* home;
        std::string path;
    };
    // An absolute XDG_CONFIG_HOME wins over HOME, and its closing slash is not doubled. An empty
    // or relative one is passed over for .config under HOME. With neither variable there is no
    // path, and the result is empty.
    const Case cases[] = {
        {"/xdg/conf", "/home/u", "/xdg/conf/nebo/nebo.ini"},
        {"/xdg/conf/", "/home/u", "/xdg/conf/nebo/nebo.ini"},
        {nullptr, "/home/u", "/home/u/.config/nebo/nebo.ini"},
        {"", "/home/u", "/home/u/.config/nebo/nebo.ini"},
        {"relative/conf", "/home/u", "/home/u/.config/nebo/nebo.ini"},  // not a folder of the convention
        {nullptr, nullptr, ""},
    };
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copies are needed because setenv and unsetenv may invalidate the text getenv returned. After
    // the loop the old pointers serve only to tell whether a variable was set.
    const std::string keepConfig = oldConfig ? oldConfig : "", keepHome = oldHome ? oldHome : "";
    for (const Case& c : cases) {
        if (c.config)
            setenv("XDG_CONFIG_HOME", c.config, 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(preferencesPath(), c.path) << (c.config ? c.config : "(none)");
    }
    // Restored for the tests that run later in the same process. A variable that was unset is
    // removed again, not left as an empty string.
    if (oldConfig)
        setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    if (oldHome)
        setenv("HOME", keepHome.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
