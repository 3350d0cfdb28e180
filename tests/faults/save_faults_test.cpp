// SPDX-License-Identifier: MIT
// Saving where it cannot succeed: a read-only or full folder, or a file
// where the folder should be, shows the file error naming the save file in a
// window and the game goes on, with the previous save as it was; a missing
// store folder is made. A process killed while saving leaves the old or the
// new save, never a damaged one. A report that cannot be appended whole
// leaves the report file at its old length.
//
// Root ignores permission bits, so the read-only and full folders are small
// file systems of their own (a tmpfs in a private mount namespace of a child
// process); where the machine allows no mounts those cases are skipped. A
// file system that fills up in the middle of a write is a file size limit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../support/program_run.h"
#include "../support/saved_store.h"
#include "../support/screen_test_support.h"
#include "game/program_reset.h"
#include "machine/charset.h"
#include "machine/files.h"
#include "machine/machine.h"
#include "rules/game_state.h"
#include "screens/diagnosis_report.h"
#include "storage/store_file.h"

namespace {

using namespace release_test;

constexpr int kNoMounts = 77;  // a child's status: mounts are not allowed here

// Runs body in a child process; its status, and what it wrote to the pipe.
struct ChildEnd {
    int status = -1;
    std::string text;
};

ChildEnd inChild(const std::function<int(int out)>& body) {
    int pipeFds[2];
    ChildEnd end;
    if (pipe(pipeFds) != 0) return end;
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        int status = 1;
        try {
            status = body(pipeFds[1]);
        } catch (...) {
        }
        _exit(status);
    }
    close(pipeFds[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) end.text.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int raw = 0;
    waitpid(pid, &raw, 0);
    end.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return end;
}

void send(int out, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        ssize_t n = write(out, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// In the child: a private mount namespace and a tmpfs of sizeKb at folder.
bool mountSmallFolder(const std::string& folder, int sizeKb) {
    if (unshare(CLONE_NEWNS) != 0) return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string size = "size=" + std::to_string(sizeKb) + "k";
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

bool makeReadOnly(const std::string& folder) {
    return mount(folder.c_str(), folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Fills the file system of folder to the last byte.
void fillUp(const std::string& folder) {
    int fd = open((folder + "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
}

// The names in a folder other than the filler.
std::set<std::string> names(const std::string& folder) {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "filler") out.insert(entry.path().filename().string());
    return out;
}

class SaveFaults : public testing::Test {
protected:
    fs::path dir;
    std::string saveDir;  // ends in "/"

    void SetUp() override {
        resetProgram();  // the machine's texts, as the game hands them in
        dir = fs::temp_directory_path() / ("nebo-save-faults-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(fs::path(NEBO_BINARY_DIR) / "game", dir, fs::copy_options::recursive | fs::copy_options::skip_symlinks);
        saveDir = dir.string() + "/SAVE/";
        startStore(dir, saveDir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        resetProgram();
    }
    std::string saveHost() const { return sjisToUtf8(game.storeFileName); }
};

// The child's account of a failed save: whether saveStore returned (and
// what), whether the old save is unchanged, the folder's names after it and
// the message.
struct FailedSave {
    int status = -1;  // -1: saveStore returned, else the status the program ended with
    bool saved = true;
    bool oldIntact = false;
    std::string namesAfter;
    std::string message;
};

FailedSave parseFailedSave(const std::string& text) {
    FailedSave result;
    size_t a = text.find('\n'), b = text.find('\n', a + 1), c = text.find('\n', b + 1), d = text.find('\n', c + 1);
    if (d == std::string::npos) return result;
    result.status = std::stoi(text.substr(0, a));
    result.saved = text.substr(a + 1, b - a - 1) == "1";
    result.oldIntact = text.substr(b + 1, c - b - 1) == "1";
    result.namesAfter = text.substr(c + 1, d - c - 1);
    result.message = text.substr(d + 1);
    return result;
}

// Saves the store in the game state, a key at hand for the message window.
// Returns the status the program ended with, or -1 when saveStore returned.
int saveWithAKey(bool& saved) {
    saved = false;
    return test_support::runKeys("<Return>", [&] { saved = saveStore(); });
}

// In the child, after the folder is prepared: saves a changed store and tells
// how it went.
int saveAndReport(int out, const std::string& folder, const std::string& oldText, const std::string& saveHost) {
    game.funds += 12345;
    bool saved = false;
    testing::internal::CaptureStderr();
    const int status = saveWithAKey(saved);
    const std::string logged = testing::internal::GetCapturedStderr();
    std::string namesAfter;
    for (const std::string& name : names(folder)) namesAfter += name + " ";
    send(out, std::to_string(status) + "\n" + (saved ? "1" : "0") + "\n" + (readAll(saveHost) == oldText ? "1" : "0") +
                  "\n" + namesAfter + "\n" + logged);
    return 0;
}

TEST_F(SaveFaults, ReadOnlyOrFullFolderShowsTheFileErrorAndKeepsTheOldSave) {
    struct Case {
        const char* name;
        bool readOnly;  // else full
        const char* reason;
    };
    for (const Case& c : {Case{"read-only", true, "Read-only file system"}, Case{"full", false, "No space left on device"}}) {
        SCOPED_TRACE(c.name);
        ChildEnd child = inChild([&](int out) {
            if (!mountSmallFolder(saveDir, 256)) return kNoMounts;
            if (!saveStore()) return 2;
            const std::string oldText = readAll(saveHost());
            if (oldText.empty()) return 2;
            if (c.readOnly) {
                if (!makeReadOnly(saveDir)) return kNoMounts;
            } else {
                fillUp(saveDir);
            }
            return saveAndReport(out, saveDir, oldText, saveHost());
        });
        if (child.status == kNoMounts) GTEST_SKIP() << "this machine allows no private tmpfs mounts (unshare/mount refused)";
        ASSERT_EQ(child.status, 0) << child.text;
        FailedSave save = parseFailedSave(child.text);
        EXPECT_EQ(save.status, -1) << "the game goes on";
        EXPECT_FALSE(save.saved);
        EXPECT_TRUE(save.oldIntact);
        EXPECT_EQ(save.namesAfter, fs::path(saveHost()).filename().string() + " ") << "no half-written file is left";
        EXPECT_NE(save.message.find(saveHost()), std::string::npos) << save.message;
        EXPECT_NE(save.message.find(c.reason), std::string::npos) << save.message;
    }
}

// The store folder missing, missing with the folder above it, or a file.
TEST_F(SaveFaults, AMissingStoreFolderIsMadeAnyOtherIsShown) {
    fs::create_directories(dir / "notes");
    writeAll(dir / "notes" / "FILE", "not a folder");
    struct Case {
        std::string folder;
        bool saved;
        const char* message;  // what the window says, after the path
    };
    const Case cases[] = {
        {dir.string() + "/NEW/", true, ""},
        {dir.string() + "/NOWHERE/DEEP/", false, ": No such file or directory"},
        {dir.string() + "/notes/FILE/", false, "RANDOM.DAT: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        game.storeDataPath = c.folder;
        buildStoreFileNames();
        bool saved = false;
        testing::internal::CaptureStderr();
        EXPECT_EQ(saveWithAKey(saved), -1) << "the game goes on";
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(fs::exists(saveHost()), c.saved);
        if (c.saved) {
            EXPECT_EQ(readAll(saveHost()), storeFileText());
            EXPECT_EQ(logged, "");
        } else {
            EXPECT_NE(logged.find(c.folder + c.message), std::string::npos) << logged;
        }
    }
    EXPECT_FALSE(fs::exists(dir / "NOWHERE")) << "only the last folder level is made";
    EXPECT_EQ(readAll(dir / "notes" / "FILE"), "not a folder");
}

// The player's own way: a continued store plays a day and is saved from the
// management menu into its folder, now read-only or full; the error is shown
// and the player plays on.
TEST_F(SaveFaults, TheProgramShowsAFailedSaveKeepsTheOldOneAndGoesOn) {
    saveStore();
    const std::string oldText = readAll(saveHost());
    const std::string fileName = fs::path(saveHost()).filename().string();
    // 経営の続きをする, load, 営業を続ける, no report, データの保存, a key for
    // the error, 営業を続ける: the day limit ends the run at that second day.
    writeAll(dir / "keys.txt", titleKeys(TitleEntry::continueStore) + "<Return>" + menuKeys(MenuEntry::continueBusiness) + "N" +
                                   menuKeys(MenuEntry::save) + "<Return>" +
                                   menuKeysFrom(MenuEntry::save, MenuEntry::continueBusiness));
    for (bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        ChildEnd child = inChild([&](int out) {
            if (!mountSmallFolder(saveDir, 256)) return kNoMounts;
            writeAll(saveDir + fileName, oldText);
            // The store loads from the folder before the save fails there.
            if (!readOnly) fillUp(saveDir);
            else if (!makeReadOnly(saveDir)) return kNoMounts;
            pid_t pid = fork();
            if (pid == 0) {
                if (chdir(dir.c_str()) != 0) _exit(127);
                int err = open("err.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
                dup2(err, 2);
                execl(NEBO_EXECUTABLE, NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--seed=3", "--days=1",
                      static_cast<char*>(nullptr));
                _exit(127);
            }
            int raw = 0;
            waitpid(pid, &raw, 0);
            send(out, std::to_string(WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw)) + "\n" +
                          (readAll(saveDir + fileName) == oldText ? "1" : "0") + "\n" + readAll(dir / "err.log"));
            return 0;
        });
        if (child.status == kNoMounts) GTEST_SKIP() << "this machine allows no private tmpfs mounts (unshare/mount refused)";
        ASSERT_EQ(child.status, 0) << child.text;
        EXPECT_EQ(child.text.substr(0, 4), "0\n1\n") << child.text;  // played on to the day limit, the old save unchanged
        EXPECT_NE(child.text.find(utf8(u8"ファイルに書き込めません")), std::string::npos) << child.text;
        EXPECT_NE(child.text.find("SAVE\\" + fileName), std::string::npos) << child.text;
    }
}

// A report appended onto a file system that fills up part of the way
// through the block: the report file goes back to its old length (or away,
// when the report was its first), the error is shown and the day goes on.
TEST_F(SaveFaults, AReportThatFailsMidwayLeavesTheReportFileAsItWas) {
    game.reportFileName = dir.string() + "/REPORT/RANDOM.KLT";
    const std::string reportHost = sjisToUtf8(game.reportFileName);
    struct Case {
        const char* name;
        int blocksBefore;
        long room;  // bytes the file may grow by
    };
    for (const Case& c : {Case{"after two reports", 2, 618}, Case{"the first report", 0, 1000}}) {
        SCOPED_TRACE(c.name);
        fs::remove(reportHost);
        for (int k = 0; k < c.blocksBefore; ++k) diagnosisReport(kWriteReport);
        const std::string before = readAll(reportHost);
        ASSERT_EQ(before.size(), static_cast<size_t>(c.blocksBefore) * kReportBlockBytes);
        ChildEnd child = inChild([&](int out) {
            signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
            const rlimit limit{static_cast<rlim_t>(before.size() + c.room), RLIM_INFINITY};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
            testing::internal::CaptureStderr();
            const int status = test_support::runKeys("<Return>", [] { diagnosisReport(kWriteReport); });
            send(out, std::to_string(status) + "\n" + testing::internal::GetCapturedStderr());
            return 0;
        });
        ASSERT_EQ(child.status, 0) << child.text;
        EXPECT_EQ(child.text.substr(0, 3), "-1\n") << "the day goes on: " << child.text;
        EXPECT_NE(child.text.find(reportHost + ": File too large"), std::string::npos) << child.text;
        EXPECT_EQ(fs::exists(reportHost), c.blocksBefore > 0);
        EXPECT_TRUE(readAll(reportHost) == before) << readAll(reportHost).size() << " bytes";
        // The next report, with room again, lands on a whole block.
        diagnosisReport(kWriteReport);
        EXPECT_EQ(readAll(reportHost).size(), before.size() + kReportBlockBytes);
    }
}

// Under a file-size limit (ulimit -f) no signal ends the program: the day's
// report that does not fit is cut back to the whole reports before it, the
// save that does not fit is shown with the old save kept and no new file
// left, and the game goes on to its day limit.
TEST_F(SaveFaults, UnderAFileSizeLimitWritesFailAsOnAFullDisk) {
    game.autoReportMode = kDailyAutoReport;
    saveStore();
    const std::string oldText = readAll(saveHost());
    const fs::path report = dir / "REPORT" / "RANDOM.KLT";
    fs::create_directories(report.parent_path());
    const std::string oneReport(kReportBlockBytes, ' ');
    writeAll(report, oneReport);
    // 経営の続きをする, load, 営業を続ける, a key for the report's error at the
    // day's end, N for the day's result, データの保存, a key for the error, 営業を続ける: the day limit
    // ends it.
    const std::string keys = titleKeys(TitleEntry::continueStore) + "<Return>" + menuKeys(MenuEntry::continueBusiness) +
                             "<Return>N" + menuKeys(MenuEntry::save) + "<Return>" +
                             menuKeysFrom(MenuEntry::save, MenuEntry::continueBusiness);
    writeAll(dir / "keys.txt", keys);
    RunEnd end;
    {
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            const int err = open("err.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, 2);
            signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{static_cast<rlim_t>(kReportBlockBytes + 500), RLIM_INFINITY};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
            execl(NEBO_EXECUTABLE, NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--seed=3", "--days=1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int raw = 0;
        waitpid(pid, &raw, 0);
        end.exited = WIFEXITED(raw);
        end.status = end.exited ? WEXITSTATUS(raw) : -1;
        end.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
        end.err = readAll(dir / "err.log");
    }
    ASSERT_TRUE(end.exited && end.status == 0) << end.describe();
    EXPECT_EQ(readAll(saveHost()), oldText);
    EXPECT_EQ(names(saveDir), std::set<std::string>{"RANDOM.DAT"}) << "no half-written file is left";
    EXPECT_TRUE(readAll(report) == oneReport) << readAll(report).size() << " bytes";
    EXPECT_NE(end.err.find("RANDOM.KLT: File too large"), std::string::npos) << end.err;
    EXPECT_NE(end.err.find("SAVE\\RANDOM.DAT: File too large"), std::string::npos) << end.err;
}

// A game folder without its SAVE and REPORT folders: the first report and
// the first save make them.
TEST_F(SaveFaults, TheProgramMakesMissingStoreAndReportFolders) {
    GameFolder folder("save-folders");
    fs::remove_all(folder.dir / "SAVE");
    fs::remove_all(folder.dir / "REPORT");
    // パチンコ店再建物語 with the four dialogs' defaults, 営業を続ける, a report
    // (Y), データの保存, 営業終了.
    const RunEnd end = folder.run(titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>" +
                                      menuKeys(MenuEntry::continueBusiness) + "Y" + menuKeys(MenuEntry::save) +
                                      menuKeysFrom(MenuEntry::save, MenuEntry::endBusiness, Press::up),
                                  {"--seed=5"});
    ASSERT_TRUE(end.exited && end.status == 0) << end.describe();
    EXPECT_EQ(end.err, "");
    std::vector<fs::path> saves, reports;
    for (const auto& entry : fs::directory_iterator(folder.dir / "SAVE")) saves.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(folder.dir / "REPORT")) reports.push_back(entry.path());
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(saves[0].extension(), ".DAT");
    EXPECT_EQ(reports[0].stem(), saves[0].stem());
    EXPECT_EQ(fs::file_size(reports[0]), static_cast<uintmax_t>(kReportBlockBytes));
}

// A child saves two versions of the store in turn, as fast as it can; killed
// at random moments, it leaves exactly one of them behind.
TEST_F(SaveFaults, KilledWhileSavingLeavesTheOldOrTheNewSave) {
    const std::string textA = storeFileText();
    game.funds += 777;
    game.islandPopularity[3][0] += 0.5f;
    const std::string textB = storeFileText();
    ASSERT_NE(textA, textB);
    saveStore();

    std::mt19937 random(20240611);
    int killsMidSave = 0;
    // At least 25 rounds, and more (a bounded number) until a kill has landed
    // inside a save: on a loaded machine most kills fall between saves.
    for (int round = 0; round < 25 || (killsMidSave == 0 && round < 400); ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]);
            send(ready[1], "r");
            close(ready[1]);
            for (int n = 0;; ++n) {
                if (n % 2 == 0) game.funds -= 777; else game.funds += 777;
                game.islandPopularity[3][0] += n % 2 == 0 ? -0.5f : 0.5f;
                saveStore();
            }
        }
        close(ready[1]);
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        const timespec pause{0, static_cast<long>(random() % 20000000)};
        nanosleep(&pause, nullptr);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);

        const std::string text = readAll(saveHost());
        ASSERT_TRUE(text == textA || text == textB) << "round " << round << ": a damaged save of " << text.size() << " bytes";
        for (const auto& entry : fs::directory_iterator(saveDir))
            if (entry.path().filename().string()[0] == '.') {
                ++killsMidSave;  // the half-written new file, beside the intact save
                fs::remove(entry.path());
            }
    }
    EXPECT_GT(killsMidSave, 0) << "no kill landed inside a save";
}

// Two games saving one store at the same time: each save either replaces the
// file whole or, while the other game's save goes on, is refused with the
// message that says so; never another file error (one game's clean-up once
// took the other's new file in the middle of its write). A player's own
// file beside the save that looks like a left-over is never touched.
TEST_F(SaveFaults, TwoGamesSavingOneStoreNeverBreakEachOther) {
    ASSERT_TRUE(saveStore());
    const std::string backup = saveDir + "." + fs::path(saveHost()).filename().string() + ".backup";
    {
        std::ofstream(backup, std::ios::binary) << "the player's copy";
    }
    constexpr int kSaves = 400;
    std::string texts[2];
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    struct Child {
        pid_t pid = -1;
        int out = -1;
    } children[2];
    const std::string busy = "ほかのゲームが同じファイルを保存しているところです";
    for (int k = 0; k < 2; ++k) {
        game.funds += 1000 * (k + 1);
        texts[k] = storeFileText();
        int result[2];
        ASSERT_EQ(pipe(result), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            close(result[0]);
            char c;
            [[maybe_unused]] const ssize_t started = read(go[0], &c, 1);  // both start together
            int saved = 0, refused = 0;
            for (int n = 0; n < kSaves; ++n) {
                if (writeFileSafely(game.storeFileName, texts[k])) {
                    ++saved;
                } else if (lastFileError().find(busy) != std::string::npos) {
                    ++refused;
                } else {
                    send(result[1], "save " + std::to_string(n) + ": " + sjisToUtf8(lastFileError()));
                    _exit(1);
                }
            }
            send(result[1], std::to_string(saved) + " saved, " + std::to_string(refused) + " refused");
            _exit(0);
        }
        close(result[1]);
        children[k] = {pid, result[0]};
    }
    close(go[0]);
    close(go[1]);
    for (int k = 0; k < 2; ++k) {
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = read(children[k].out, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
        close(children[k].out);
        int raw = 0;
        waitpid(children[k].pid, &raw, 0);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "game " << k << ": " << text;
        EXPECT_EQ(text.find(" 0 saved"), std::string::npos) << "game " << k << ": " << text;
        RecordProperty("game" + std::to_string(k), text);
    }
    const std::string text = readAll(saveHost());
    EXPECT_TRUE(text == texts[0] || text == texts[1]) << "a damaged save of " << text.size() << " bytes";
    EXPECT_EQ(readAll(backup), "the player's copy");
    for (const auto& entry : fs::directory_iterator(saveDir))
        EXPECT_EQ(entry.path().filename().string().find(".saving"), std::string::npos) << entry.path();
}

}  // namespace

namespace {

// Starts the program as a window run with SDL's dummy drivers (no display or
// sound device needed), or on the X display given, in folder; its process id.
pid_t startWindowRun(const fs::path& folder, const std::vector<std::string>& args, const std::string& display = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int err = open("err.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, 2);
        if (display.empty()) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        } else {
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("DISPLAY", display.c_str(), 1);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(NEBO_EXECUTABLE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(NEBO_EXECUTABLE, argv.data());
        _exit(127);
    }
    return pid;
}

// Waits up to limitMs for ready(); false when it never came.
bool waitFor(const std::function<bool()>& ready, int limitMs) {
    const timespec tick{0, 10000000};
    for (int waited = 0; waited < limitMs; waited += 10) {
        if (ready()) return true;
        nanosleep(&tick, nullptr);
    }
    return false;
}

// The exit status of a process, or -1 when a signal ended it or it had not
// ended within limitMs (then it is killed).
int exitStatus(pid_t pid, int limitMs) {
    int raw = 0;
    if (!waitFor([&] { return waitpid(pid, &raw, WNOHANG) == pid; }, limitMs)) {
        kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
        return -1;
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The date items (year, month, day) of a save's text.
std::string savedDate(const std::string& text) {
    size_t start = 0;
    for (int line = 1; line < 15; ++line) start = text.find("\r\n", start) + 2;
    size_t end = start;
    for (int line = 0; line < 3; ++line) end = text.find("\r\n", end) + 2;
    return text.substr(start, end - start);
}

}  // namespace

// A window run that SIGTERM or SIGHUP ends in the middle of a business day
// with days that are not saved keeps the store as it stood before that day
// in RANDOM.RCV beside the save, never over it, and ends with 128 + the
// signal; the next continue dialog offers it. With nothing unsaved (a save
// just before the day) the run ends with that status and no recovery file.
TEST_F(SaveFaults, ASignalKeepsTheDaysNotSavedInARecoveryFile) {
    saveStore();
    const std::string oldText = readAll(saveHost());
    const fs::path recovery = saveDir + "RANDOM.RCV";
    const std::string automatic = "<Help><Return><Esc>";
    struct Case {
        const char* what;
        int signal;
        int status;
        bool saveFirst;
    };
    for (const Case& c : {Case{"SIGTERM", SIGTERM, 143, false}, Case{"SIGHUP", SIGHUP, 129, false},
                          Case{"SIGTERM after a save", SIGTERM, 143, true}}) {
        SCOPED_TRACE(c.what);
        writeAll(saveHost(), oldText);
        fs::remove(recovery);
        fs::remove(saveDir + "RANDOM.BAK");
        fs::remove(dir / "a.csv");
        // 経営の続きをする, load, (データの保存,) 営業を続ける, automatic play:
        // the days follow one another without keys.
        const std::string keys = titleKeys(TitleEntry::continueStore) + "<Return>" +
                                 (c.saveFirst ? menuKeys(MenuEntry::save) + menuKeysFrom(MenuEntry::save, MenuEntry::continueBusiness)
                                              : menuKeys(MenuEntry::continueBusiness)) +
                                 automatic;
        writeAll(dir / "keys.txt", keys);
        const pid_t pid = startWindowRun(dir, {"--keys=keys.txt", "--csv=a.csv", "--step-ms=50", "--mute", "--seed=3"});
        // The second day is under way once the first one's line is logged;
        // the save before the first day leaves its backup.
        const bool underWay = waitFor(
            [&] {
                if (c.saveFirst) return fs::exists(saveDir + "RANDOM.BAK");
                const std::string csv = readAll(dir / "a.csv");
                return std::count(csv.begin(), csv.end(), '\n') >= 2;
            },
            30000);
        kill(pid, c.signal);
        const int status = exitStatus(pid, 20000);
        ASSERT_TRUE(underWay) << readAll(dir / "err.log");
        EXPECT_EQ(status, c.status) << readAll(dir / "err.log");
        if (c.saveFirst) {
            EXPECT_FALSE(fs::exists(recovery));
            EXPECT_EQ(readAll(dir / "err.log"), "");
            continue;
        }
        EXPECT_EQ(readAll(saveHost()), oldText) << "the save is never written over";
        const std::string kept = readAll(recovery);
        ASSERT_FALSE(kept.empty()) << readAll(dir / "err.log");
        EXPECT_NE(readAll(dir / "err.log").find("RANDOM.RCV: the days not saved are kept there"), std::string::npos)
            << readAll(dir / "err.log");
        // The store after the first day: its date is the first day's.
        const std::string csv = readAll(dir / "a.csv");
        const std::string firstDay = csv.substr(csv.find('\n') + 1, 10);  // YYYY-MM-DD
        const std::string date = " " + firstDay.substr(0, 4) + " \r\n " + std::to_string(std::stoi(firstDay.substr(5, 2))) +
                                 " \r\n " + std::to_string(std::stoi(firstDay.substr(8, 2))) + " \r\n";
        EXPECT_EQ(savedDate(kept), date);
        for (const auto& entry : fs::directory_iterator(saveDir))
            EXPECT_NE(entry.path().filename().string()[0], '.') << "no half-written file is left";

        // The next continue dialog marks the store.
        writeAll(dir / "keys.txt", titleKeys(TitleEntry::continueStore));
        const pid_t next = fork();
        if (next == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            execl(NEBO_EXECUTABLE, NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--dump-screen=screen",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        EXPECT_EQ(exitStatus(next, 20000), 3);
        EXPECT_NE(readAll(dir / "screen.txt").find(utf8(u8"R 中断の記録あり")), std::string::npos)
            << readAll(dir / "screen.txt");
    }
}

// autosave=on in the window settings file saves the store at the end of
// every business day of a window run, the save it replaces kept as the
// backup; a headless run never does.
TEST_F(SaveFaults, AutosaveSavesEachBusinessDayOfAWindowRun) {
    saveStore();
    const std::string oldText = readAll(saveHost());
    fs::create_directories(dir / "nebo");
    writeAll(dir / "nebo" / "nebo.ini", "autosave=on\n");
    writeAll(dir / "keys.txt", titleKeys(TitleEntry::continueStore) + "<Return>" + menuKeys(MenuEntry::continueBusiness) +
                                   "<Help><Return><Esc>");
    for (bool window : {true, false}) {
        SCOPED_TRACE(window ? "window" : "headless");
        writeAll(saveHost(), oldText);
        fs::remove(saveDir + "RANDOM.BAK");
        fs::remove(dir / "a.csv");
        const std::vector<std::string> args = {"--keys=keys.txt", "--csv=a.csv", "--step-ms=0", "--mute", "--seed=3",
                                               "--days=3"};
        pid_t pid;
        if (window) {
            pid = startWindowRun(dir, args);
        } else {
            pid = fork();
            if (pid == 0) {
                if (chdir(dir.c_str()) != 0) _exit(127);
                setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
                execl(NEBO_EXECUTABLE, NEBO_EXECUTABLE, "--headless", args[0].c_str(), args[1].c_str(), args[2].c_str(),
                      args[3].c_str(), args[4].c_str(), args[5].c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
        }
        EXPECT_EQ(exitStatus(pid, 60000), 0);
        const std::string csv = readAll(dir / "a.csv");
        ASSERT_GE(std::count(csv.begin(), csv.end(), '\n'), 2) << csv;
        const std::string saved = readAll(saveHost());
        if (!window) {
            EXPECT_EQ(saved, oldText);
            EXPECT_FALSE(fs::exists(saveDir + "RANDOM.BAK"));
            continue;
        }
        // The save holds the last business day, and loads as intact.
        const size_t last = csv.rfind('\n', csv.size() - 2) + 1;
        const std::string day = csv.substr(last, 10);
        const std::string date = " " + day.substr(0, 4) + " \r\n " + std::to_string(std::stoi(day.substr(5, 2))) + " \r\n " +
                                 std::to_string(std::stoi(day.substr(8, 2))) + " \r\n";
        EXPECT_EQ(savedDate(saved), date);
        EXPECT_TRUE(fs::exists(saveDir + "RANDOM.BAK"));
        EXPECT_TRUE(loadStore(game.storeFileName).intact);
    }
}

// The X server going away under a window run (a lost display connection)
// ends it as a hang-up does: the days not saved are kept in the recovery
// file and the status is 129. Needs Xvfb (scripts/packages.txt).
TEST_F(SaveFaults, ALostDisplayKeepsTheDaysNotSavedAsAHangUpDoes) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb on this machine";
    saveStore();
    const std::string oldText = readAll(saveHost());
    // An X server on a display number of its own choosing, told on a pipe.
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t server = fork();
    if (server == 0) {
        close(told[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string fd = std::to_string(told[1]);
        execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(told[1]);
    std::string number;
    char c;
    while (read(told[0], &c, 1) == 1 && c != '\n') number += c;
    close(told[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    writeAll(dir / "keys.txt", titleKeys(TitleEntry::continueStore) + "<Return>" + menuKeys(MenuEntry::continueBusiness) +
                                   "<Help><Return><Esc>");
    const pid_t pid =
        startWindowRun(dir, {"--keys=keys.txt", "--csv=a.csv", "--step-ms=50", "--mute", "--seed=3"}, ":" + number);
    const bool underWay = waitFor(
        [&] {
            const std::string csv = readAll(dir / "a.csv");
            return std::count(csv.begin(), csv.end(), '\n') >= 2;
        },
        30000);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    const int status = exitStatus(pid, 20000);
    ASSERT_TRUE(underWay) << readAll(dir / "err.log");
    EXPECT_EQ(status, 129) << readAll(dir / "err.log");
    EXPECT_EQ(readAll(saveHost()), oldText);
    EXPECT_TRUE(fs::exists(saveDir + "RANDOM.RCV")) << readAll(dir / "err.log");
    EXPECT_TRUE(loadStore(game.storeFileName.substr(0, game.storeFileName.size() - 4) + ".RCV").intact);
}
