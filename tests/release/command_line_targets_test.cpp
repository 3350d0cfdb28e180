// SPDX-License-Identifier: MIT
// The files the player names on the command line (--csv, --dump-screen,
// --audio-out) from the real program: host paths taken byte for byte, a bad
// one refused before the game starts with its reason and status 1, devices
// and FIFOs written like files, and a write that fails at exit turning the
// status into 1 whatever it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../support/machines_fixture.h"
#include "../support/program_run.h"
#include "game/csv_log.h"
#include "machine/key_script.h"
#include "rules/game_state.h"

namespace {

using namespace release_test;

constexpr int kNoMounts = 77;  // a child's status: mounts are not allowed here

// A new store with a model on each of the twelve islands, then business in
// automatic play until --days ends the run.
std::string businessKeys() {
    std::string equip;
    for (int island = 0; island < kIslandCount; ++island) {
        if (island > 0) equip += "<Esc><Down>";
        equip += menuKeys(MenuEntry::replacement) + "<Return><Return>";
    }
    return "<Return><Return><Return><Return><Return>" + equip +
           menuKeysFrom(MenuEntry::replacement, MenuEntry::continueBusiness) + "<Help><Return><Return><Esc>";
}
const std::vector<std::string> kOneDay = {"--seed=5", "--step-ms=0", "--days=1"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

size_t lineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// In the child: a private mount namespace and a tmpfs at folder, read-only,
// or of 64 KiB and full.
int mountTmpfs(const fs::path& folder, bool readOnly) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, "size=64k") != 0)
        return kNoMounts;
    if (readOnly) return 0;
    const int fd = open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'x');
    while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0) close(fd);
    return 0;
}

// Reads a FIFO to its end on a thread of its own. release() lets a reader
// whose writer never came end.
class FifoReader {
public:
    explicit FifoReader(fs::path fifo) : path(std::move(fifo)) {
        mkfifo(path.c_str(), 0644);
        thread = std::thread([this] {
            const int fd = open(path.c_str(), O_RDONLY);
            char buffer[4096];
            for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
            if (fd >= 0) close(fd);
        });
    }
    std::string finish() {
        const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
        thread.join();
        return text;
    }

private:
    fs::path path;
    std::thread thread;
    std::string text;
};

}  // namespace

// Each target option with a path that cannot be written: refused before the
// game starts (the key script is empty, so a started game would end with 3,
// and the run's own screen dump would be written), nothing made on disk.
TEST(CommandLineTargets, BadTargetsAreRefusedBeforeTheGameStarts) {
    GameFolder folder("targets-bad");
    writeAll(folder.dir / "afile", "x");
    fs::create_directories(folder.dir / "afolder");
    fs::create_directories(folder.dir / "adump.txt");
    struct Option {
        const char* name;
        const char* ending;  // of the file the option writes
        const char* what;
    };
    struct Case {
        const char* path;
        const char* reason;
    };
    const std::set<fs::path> before(fs::directory_iterator(folder.dir), fs::directory_iterator());
    for (const Option& option : {Option{"--csv", "", "CSV file"}, Option{"--dump-screen", ".txt", "screen dump"},
                                 Option{"--audio-out", "", "WAV file"}}) {
        const std::string folderInTheWay = std::string(option.ending).empty() ? "afolder" : "adump";
        for (const Case& c : {Case{"missing/a", "No such file or directory"}, Case{"x\\y/a.csv", "No such file or directory"},
                              Case{"afile/a", "Not a directory"}, Case{folderInTheWay.c_str(), "Is a directory"},
                              Case{"afolder/", "Is a directory"}}) {
            const std::string arg = std::string(option.name) + "=" + c.path;
            SCOPED_TRACE(arg);
            if (std::string(option.ending).size() && std::string(c.path).back() == '/') continue;  // PREFIX/.txt is a file
            const RunEnd end = folder.run("", {"--headless", arg}, 10000);
            ASSERT_TRUE(end.exited && end.status == 1) << end.describe();
            EXPECT_NE(end.err.find(std::string(c.path) + option.ending + ": cannot write the " + option.what), std::string::npos)
                << end.err;
            EXPECT_NE(end.err.find(c.reason), std::string::npos) << end.err;
            EXPECT_EQ(end.screen, "") << "the game ran";
            std::set<fs::path> after(fs::directory_iterator(folder.dir), fs::directory_iterator());
            for (const char* own : {"keys.txt", "out.log", "err.log"}) after.erase(folder.dir / own);
            EXPECT_EQ(after, before);
        }
    }
}

// A folder that no one may write: refused at start with the reason.
TEST(CommandLineTargets, ReadOnlyFolderIsRefusedAtStart) {
    GameFolder folder("targets-ro");
    writeAll(folder.dir / "keys.txt", "");
    for (const char* arg : {"--csv=ro/a.csv", "--dump-screen=ro/d", "--audio-out=ro/a.wav"}) {
        SCOPED_TRACE(arg);
        const RunEnd end = folder.runArgs({NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", arg}, 10000,
                                          [&] { return mountTmpfs("ro", true); });
        if (end.status == kNoMounts) GTEST_SKIP() << "this machine allows no private tmpfs mounts";
        ASSERT_TRUE(end.exited && end.status == 1) << end.describe();
        EXPECT_NE(end.err.find("Read-only file system"), std::string::npos) << end.err;
    }
}

// UTF-8 names are the files' names byte for byte, as the player typed them.
TEST(CommandLineTargets, Utf8NamesMakeExactlyThoseFiles) {
    GameFolder folder("targets-utf8");
    const std::set<fs::path> before(fs::directory_iterator(folder.dir), fs::directory_iterator());
    writeAll(folder.dir / "keys.txt", businessKeys());
    const RunEnd played = folder.runArgs(with({NEBO_EXECUTABLE, "--headless", "--keys=keys.txt"}, with(kOneDay, {
                                                  utf8(u8"--csv=café.csv"), utf8(u8"--dump-screen=画面"), utf8(u8"--audio-out=音.wav")})),
                                         60000);
    ASSERT_TRUE(played.exited && (played.status == 0 || played.status == 3)) << played.describe();
    std::set<fs::path> made(fs::directory_iterator(folder.dir), fs::directory_iterator());
    for (const fs::path& old : before) made.erase(old);
    const std::set<fs::path> expected = {folder.dir / u8"café.csv", folder.dir / u8"画面.txt", folder.dir / u8"画面.png",
                                         folder.dir / u8"画面-guide.txt", folder.dir / u8"音.wav", folder.dir / "keys.txt",
                                         folder.dir / "out.log",          folder.dir / "err.log"};
    EXPECT_EQ(made, expected);
    const std::string csv = readAll(folder.dir / u8"café.csv");
    EXPECT_EQ(csv.rfind(csvHeaderLine(), 0), 0u) << csv;
    EXPECT_GE(lineCount(csv), 2u) << "a header and a business day:\n" << csv;
    EXPECT_NE(readAll(folder.dir / u8"画面.txt"), "");
    EXPECT_EQ(readAll(folder.dir / u8"画面.png").substr(1, 3), "PNG");
    EXPECT_EQ(readAll(folder.dir / u8"音.wav").substr(0, 4), "RIFF");
}

// /dev/stdout is a target like a file.
TEST(CommandLineTargets, StandardOutputIsATarget) {
    GameFolder folder("targets-stdout");
    writeAll(folder.dir / "keys.txt", businessKeys());
    const RunEnd csv = folder.runArgs(with({NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--csv=/dev/stdout"}, kOneDay), 60000);
    ASSERT_TRUE(csv.exited && (csv.status == 0 || csv.status == 3)) << csv.describe();
    const std::string out = readAll(folder.dir / "out.log");
    EXPECT_EQ(out.rfind(csvHeaderLine(), 0), 0u) << out;
    EXPECT_GE(lineCount(out), 2u) << out;

    writeAll(folder.dir / "keys.txt", "");
    const RunEnd wav = folder.runArgs({NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--audio-out=/dev/stdout"}, 20000);
    ASSERT_TRUE(wav.exited && wav.status == 3) << wav.describe();
    EXPECT_EQ(readAll(folder.dir / "out.log").substr(0, 4), "RIFF");
}

// FIFOs with a program reading them get what a file would; a FIFO that no one
// reads is refused at start after a short wait, never waited on for ever.
TEST(CommandLineTargets, FifosWithAReaderAreTargets) {
    GameFolder folder("targets-fifo");
    writeAll(folder.dir / "keys.txt", businessKeys());
    FifoReader csv(folder.dir / "log.csv"), wav(folder.dir / "sound.wav"), text(folder.dir / "dump.txt"),
        picture(folder.dir / "dump.png");
    const RunEnd end = folder.runArgs(
        with({NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--csv=log.csv", "--audio-out=sound.wav", "--dump-screen=dump"},
             kOneDay),
        60000);
    const std::string csvText = csv.finish(), wavBytes = wav.finish(), textDump = text.finish(), png = picture.finish();
    ASSERT_TRUE(end.exited && (end.status == 0 || end.status == 3)) << end.describe();
    EXPECT_EQ(csvText.rfind(csvHeaderLine(), 0), 0u) << csvText;
    EXPECT_GE(lineCount(csvText), 2u) << csvText;
    EXPECT_EQ(wavBytes.substr(0, 4), "RIFF");
    EXPECT_EQ(lineCount(textDump), 25u) << textDump;
    EXPECT_EQ(png.substr(1, 3), "PNG");

    mkfifo((folder.dir / "nobody.csv").c_str(), 0644);
    const RunEnd alone = folder.runArgs({NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--csv=nobody.csv"}, 20000);
    ASSERT_TRUE(alone.exited && alone.status == 1) << alone.describe();
    EXPECT_NE(alone.err.find("nobody.csv: cannot write the CSV file (no program reads the FIFO)"), std::string::npos)
        << alone.err;
}

// Writes that fail on a full file system: the message names the file and
// the status is 1, also where the used-up key script would have made it 3.
TEST(CommandLineTargets, FailedWritesMakeTheStatusOne) {
    GameFolder folder("targets-full");
    struct Case {
        const char* name;
        std::string keys;
        std::vector<std::string> args;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"the screen dump", "", {"--dump-screen=full/d"},
         {"full/d.png: cannot write the screen dump (No space left on device)"}},
        {"the sound", "", {"--audio-out=full/a.wav"}, {"full/a.wav: cannot write the WAV file (No space left on device)"}},
        {"the CSV log", businessKeys(), with(kOneDay, {"--csv=full/a.csv"}),
         {"full/a.csv: cannot write the CSV file (No space left on device)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(folder.dir / "keys.txt", c.keys);
        const RunEnd end = folder.runArgs(with({NEBO_EXECUTABLE, "--headless", "--keys=keys.txt"}, c.args), 60000,
                                          [&] { return mountTmpfs("full", false); });
        if (end.status == kNoMounts) GTEST_SKIP() << "this machine allows no private tmpfs mounts";
        ASSERT_TRUE(end.exited && end.status == 1) << end.describe();
        for (const std::string& message : c.messages) EXPECT_NE(end.err.find(message), std::string::npos) << end.err;
    }
}

// A CSV log that reaches the file-size limit (ulimit -f) part of the way
// through a line: no signal ends the program, the message names the file,
// the status is 1 and the file is cut back to its last whole line.
TEST(CommandLineTargets, ACsvLineThatDoesNotFitIsCutBack) {
    GameFolder folder("targets-limit");
    writeAll(folder.dir / "keys.txt", businessKeys());
    const rlim_t room = csvHeaderLine().size() + 150;  // the header, a line and part of the next
    const RunEnd end = folder.runArgs(
        {NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--csv=a.csv", "--seed=5", "--step-ms=0", "--days=4"}, 60000,
        [&] {
            signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{room, RLIM_INFINITY};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0 ? 0 : 126;
        });
    ASSERT_TRUE(end.exited && end.status == 1) << end.describe();
    EXPECT_NE(end.err.find("a.csv: cannot write the CSV file (File too large)"), std::string::npos) << end.err;
    const std::string csv = readAll(folder.dir / "a.csv");
    EXPECT_EQ(csv.rfind(csvHeaderLine(), 0), 0u) << csv;
    EXPECT_EQ(lineCount(csv), 2u) << csv;
    EXPECT_EQ(csv.back(), '\n') << csv;
}

// A model whose odds are all 1 (the lowest the model file's checks accept)
// wins every spin: the hall's figures of the day stop at their largest values
// instead of wrapping round to negative ones, and the expenses stay above the
// fixed cost.
TEST(CommandLineTargets, AModelThatWinsEverySpinNeverWrapsTheDaysFigures) {
    GameFolder folder("targets-odds");
    ModelRecord always = machines_test::model("ALWAYS", 1, 100000);
    for (int16_t& odds : always.jackpotOdds) odds = 1;
    always.jackpotPayout = INT16_MAX;
    always.jackpotSeconds = 0;
    writeAll(folder.dir / "SHINDAI.DAT", machines_test::modelFileText({always}));
    writeAll(folder.dir / "keys.txt", businessKeys());
    const RunEnd end = folder.runArgs(
        {NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--csv=a.csv", "--seed=5", "--step-ms=0", "--days=3"}, 60000);
    // The first day's expenses put the funds below zero: no second day.
    ASSERT_TRUE(end.exited && (end.status == 0 || end.status == 3)) << end.describe();
    const std::string csv = readAll(folder.dir / "a.csv");
    ASSERT_GE(lineCount(csv), 2u) << csv;
    size_t start = csv.find('\n') + 1;
    for (size_t next; (next = csv.find('\n', start)) != std::string::npos; start = next + 1) {
        std::vector<std::string> fields;
        for (size_t a = start, b; a <= next; a = b + 1) {
            b = std::min(csv.find(',', a), next);
            fields.push_back(csv.substr(a, b - a));
        }
        SCOPED_TRACE(csv.substr(start, next - start));
        ASSERT_EQ(fields.size(), 11u);
        EXPECT_GE(std::stoll(fields[4]), 480000) << "expenses";
        EXPECT_GE(std::stoll(fields[6]), 0) << "balls paid out";
        EXPECT_GE(std::stoll(fields[7]), 0) << "balls lent";
    }
}

// The folder of the screen dump goes away while the game runs (as soon as
// the CSV log, opened at the start, has its reader): the dump fails at exit
// and the status is 1, not the 0 of the ended days.
TEST(CommandLineTargets, DumpFolderRemovedDuringTheRunMakesTheStatusOne) {
    GameFolder folder("targets-gone");
    writeAll(folder.dir / "keys.txt", businessKeys());
    fs::create_directories(folder.dir / "dumps");
    const fs::path fifo = folder.dir / "log.csv";
    mkfifo(fifo.c_str(), 0644);
    std::string csv;
    // The log is opened after the dump's folder was checked, at the start.
    std::thread reader([&] {
        const int fd = open(fifo.c_str(), O_RDONLY);
        fs::remove_all(folder.dir / "dumps");
        char buffer[4096];
        for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;) csv.append(buffer, static_cast<size_t>(n));
        if (fd >= 0) close(fd);
    });
    const RunEnd end = folder.runArgs(
        with({NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--csv=log.csv", "--dump-screen=dumps/d"},
             {"--seed=5", "--step-ms=0", "--days=3"}),
        60000);
    const int release = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (release >= 0) close(release);
    reader.join();
    ASSERT_GE(lineCount(csv), 2u) << end.describe();
    ASSERT_TRUE(end.exited && end.status == 1) << end.describe();
    EXPECT_NE(end.err.find("dumps/d.txt: cannot write the screen dump (No such file or directory)"), std::string::npos)
        << end.err;
    EXPECT_NE(end.err.find("dumps/d.png: cannot write the screen dump (No such file or directory)"), std::string::npos)
        << end.err;
}

// Key scripts that would never end, or that are not UTF-8, are refused with
// status 2 before the game starts, within a few seconds: a device without an
// end, a file beyond the size limit, a FIFO that no program writes (given up
// after five seconds, as the output FIFOs are); a FIFO with a writer is read
// as a file is.
TEST(CommandLineTargets, KeyScriptsThatNeverEndAreRefused) {
    GameFolder folder("targets-keys");
    writeAll(folder.dir / "huge.txt", std::string(kKeyScriptMaxBytes + 1, 'a'));
    writeAll(folder.dir / "surrogate.txt", "a\xED\xA0\x80");
    writeAll(folder.dir / "overlong.txt", "<Down>\n\xE0\x80\x80");
    writeAll(folder.dir / "above.txt", "ab\xF4\x90\x80\x80");
    mkfifo((folder.dir / "silent").c_str(), 0644);
    struct Case {
        const char* keys;
        const char* message;
    };
    for (const Case& c : {Case{"/dev/zero", "/dev/zero: the key script is longer than 16 MiB"},
                          Case{"huge.txt", "huge.txt: the key script is longer than 16 MiB"},
                          Case{"silent", "silent: cannot read the key script (nothing came for five seconds)"},
                          Case{"surrogate.txt", "surrogate.txt:1:2: not UTF-8 text"},
                          Case{"overlong.txt", "overlong.txt:2:1: not UTF-8 text"},
                          Case{"above.txt", "above.txt:1:3: not UTF-8 text"}}) {
        SCOPED_TRACE(c.keys);
        const auto start = std::chrono::steady_clock::now();
        const RunEnd end = folder.runArgs({NEBO_EXECUTABLE, "--headless", std::string("--keys=") + c.keys}, 20000);
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(end.exited && end.status == 2) << end.describe();
        EXPECT_NE(end.err.find(c.message), std::string::npos) << end.err;
        EXPECT_LT(took, std::chrono::seconds(12));
    }

    // A writer that comes after a second and goes after its script.
    const fs::path fifo = folder.dir / "written";
    mkfifo(fifo.c_str(), 0644);
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const int fd = open(fifo.c_str(), O_WRONLY);
        const std::string script = "<Down>";
        if (fd >= 0 && write(fd, script.data(), script.size()) > 0) close(fd);
    });
    const RunEnd end = folder.runArgs({NEBO_EXECUTABLE, "--headless", "--keys=written", "--dump-screen=screen"}, 20000);
    writer.join();
    ASSERT_TRUE(end.exited && end.status == 3) << end.describe();
    EXPECT_NE(end.screen.find("NEBO Version 3.1"), std::string::npos) << end.screen;
}
