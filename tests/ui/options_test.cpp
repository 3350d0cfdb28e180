/*
 * Checks how the command line becomes an Options value, which arguments are refused, and which
 * values hold when an option is left out. The tests pass their arguments through one helper that
 * builds an argc/argv pair for parseOptions, then look at the returned flag, the filled Options
 * and the error text. Only the folder test touches the disk, because its result depends on whether
 * the path exists as a folder.
 */
#include "ui/options.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Takes args by value so that the program name can go in front, where argv[0] belongs. That
// insertion must come before the pointers are gathered, since it moves the strings they point
// into. The pointers last only until this returns.
bool parse(std::vector<std::string> args, Options& o, std::string& error) {
    args.insert(args.begin(), "nebo");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

TEST(Options, ParsesEveryOption) {
    Options o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--keys=k.txt", "--dump-screen=out/p", "--seed=4294967295", "--step-ms=0",
                       "--days=3", "--scale=2", "--aspect", "--fullscreen", "--mute", "--audio-out=a.wav",
                       "--csv=c.csv", "--help", "--version"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless && o.aspect && o.fullscreen && o.mute && o.help && o.version);
    EXPECT_EQ(o.keysFile, "k.txt");
    EXPECT_EQ(o.dumpPrefix, "out/p");
    EXPECT_TRUE(o.seedGiven);
    // 4294967295 is 2^32 - 1, the largest seed accepted; one more is refused below.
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
    // -1 days and scale 0 mean "not given": a scale of 0 on the command line is itself refused.
    EXPECT_EQ(o.days, -1);
    EXPECT_EQ(o.scale, 0);
    EXPECT_EQ(effectiveStepMs(o), kWindowStepMs);
    ASSERT_TRUE(parse({"--headless"}, o, error));
    EXPECT_EQ(effectiveStepMs(o), 0);
    // A given step wins over the mode's default; without one, headless runs use 0 and windowed
    // runs kWindowStepMs.
    ASSERT_TRUE(parse({"--step-ms=250"}, o, error));
    EXPECT_EQ(effectiveStepMs(o), 250);
}

TEST(Options, RefusesBadCommandLines) {
    // Each row is a whole command line and needs at least one argument, as args[0] labels a
    // failure. --audio-out fails here on its own, though it passes above beside --headless and the
    // rest.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--seed=x"},     {"--seed=-1"},      {"--seed=4294967296"}, {"--scale=0"},
        {"--scale=17"},       {"--days="},      {"--step-ms=1.5"},  {"--keys="},           {"--headless=1"},
        {"--dump-screen"},    {"a", "b"},       {"--audio-out=x.wav"}, {"-h"},
        {"--rules"},          {"--rules="},     {"--rules=Revised"},   {"--rules=new"},
    };
    for (const auto& args : bad) {
        Options o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    EXPECT_NE(usageText().find("--keys=FILE"), std::string::npos);
}

// The rule set of new stores: original unless revised is asked for; the last
// one given counts, as for every option.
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
        // Starting from the opposite value makes a parser that leaves the field untouched fail,
        // even in the cases expecting false.
        o.revisedRules = !c.revised;  // parsing starts afresh
        std::string error;
        ASSERT_TRUE(parse(c.args, o, error)) << error;
        EXPECT_EQ(o.revisedRules, c.revised) << testing::PrintToString(c.args);
    }
    std::string error;
    Options o;
    EXPECT_FALSE(parse({"--rules=Revised"}, o, error));
    EXPECT_NE(error.find("original or revised"), std::string::npos) << error;
    for (const char* text : {"--rules=SET", "original", "revised"})
        EXPECT_NE(usageText().find(text), std::string::npos) << text;
}

TEST(Options, FolderGetsSeparatorOnlyWhenItIsAFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path base = fs::temp_directory_path() / ("nebo-options-" + std::to_string(::getpid()));
    fs::create_directories(base / u8"店データ");
    std::string dir = base.string();
    // An existing folder gains a "/" unless it already ends in a separator, and a closing
    // backslash stays as typed.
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

}  // namespace
