// Saving where it cannot succeed: a read-only, missing or full folder ends
// the program with the file error naming the save file, and the previous save
// stays as it was; a process killed while saving leaves the old or the new
// save, never a damaged one.
//
// Root ignores permission bits, so the read-only and full folders are small
// file systems of their own (a tmpfs in a private mount namespace of a child
// process); where the machine allows no mounts those cases are skipped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "../release/program_run.h"
#include "../release/saved_store.h"
#include "core/game_state.h"
#include "storage/store_file.h"
#include "ui/charset.h"
#include "ui/files.h"
#include "ui/platform.h"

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
        resetGameState();
    }
    std::string saveHost() const { return sjisToUtf8(game.storeFileName); }
};

// The child's account of a failed save: its status, whether the old save is
// unchanged, the folder's names after it and the message.
struct FailedSave {
    int status = -1;
    bool oldIntact = false;
    std::string namesAfter;
    std::string message;
};

FailedSave parseFailedSave(const std::string& text) {
    FailedSave result;
    size_t a = text.find('\n'), b = text.find('\n', a + 1), c = text.find('\n', b + 1);
    if (c == std::string::npos) return result;
    result.status = std::stoi(text.substr(0, a));
    result.oldIntact = text.substr(a + 1, b - a - 1) == "1";
    result.namesAfter = text.substr(b + 1, c - b - 1);
    result.message = text.substr(c + 1);
    return result;
}

// In the child, after the folder is prepared: saves a changed store and tells
// how it went.
int saveAndReport(int out, const std::string& folder, const std::string& oldText, const std::string& saveHost) {
    game.funds += 12345;
    int status = 0;
    try {
        saveStore();
    } catch (const ProgramEnd& end) {
        status = end.status;
    }
    std::string namesAfter;
    for (const std::string& name : names(folder)) namesAfter += name + " ";
    send(out, std::to_string(status) + "\n" + (readAll(saveHost) == oldText ? "1" : "0") + "\n" + namesAfter + "\n" +
                  sjisToUtf8(lastFileError()));
    return 0;
}

TEST_F(SaveFaults, ReadOnlyOrFullFolderEndsWithTheFileErrorAndKeepsTheOldSave) {
    struct Case {
        const char* name;
        bool readOnly;  // else full
        const char* reason;
    };
    for (const Case& c : {Case{"read-only", true, "Read-only file system"}, Case{"full", false, "No space left on device"}}) {
        SCOPED_TRACE(c.name);
        ChildEnd child = inChild([&](int out) {
            if (!mountSmallFolder(saveDir, 256)) return kNoMounts;
            saveStore();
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
        EXPECT_EQ(save.status, 1);
        EXPECT_TRUE(save.oldIntact);
        EXPECT_EQ(save.namesAfter, fs::path(saveHost()).filename().string() + " ") << "no half-written file is left";
        EXPECT_NE(save.message.find(saveHost()), std::string::npos) << save.message;
        EXPECT_NE(save.message.find(c.reason), std::string::npos) << save.message;
    }
}

// A save folder that is missing, or a file where the folder should be.
TEST_F(SaveFaults, MissingFolderEndsWithTheFileError) {
    fs::create_directories(dir / "notes");
    writeAll(dir / "notes" / "FILE", "not a folder");
    struct Case {
        std::string folder;
        const char* reason;
    };
    for (const Case& c : {Case{dir.string() + "/NOWHERE/", "No such file or directory"},
                          Case{dir.string() + "/notes/FILE/", "Not a directory"}}) {
        SCOPED_TRACE(c.folder);
        game.storeDataPath = c.folder;
        buildStoreFileNames();
        int status = 0;
        try {
            saveStore();
        } catch (const ProgramEnd& end) {
            status = end.status;
        }
        EXPECT_EQ(status, 1);
        const std::string message = sjisToUtf8(lastFileError());
        EXPECT_NE(message.find(c.folder), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_FALSE(fs::exists(dir / "NOWHERE"));
    }
    EXPECT_EQ(readAll(dir / "notes" / "FILE"), "not a folder");
}

// The player's own way: a continued store plays a day and is saved from the
// management menu into its folder, now read-only or full.
TEST_F(SaveFaults, TheProgramReportsAFailedSaveAndKeepsTheOldOne) {
    saveStore();
    const std::string oldText = readAll(saveHost());
    const std::string fileName = fs::path(saveHost()).filename().string();
    // 経営の続きをする, load, 営業を続ける, no report, データの保存.
    writeAll(dir / "keys.txt",
             "<Down><Down><Down><Return><Return><Esc><Down><Down><Down><Down><Down><Return>N<Esc><Down><Down><Down><Return>");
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
                execl(NEBO_EXECUTABLE, NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--seed=3", "--days=3",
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
        EXPECT_EQ(child.text.substr(0, 4), "1\n1\n") << child.text;  // status 1, the old save unchanged
        EXPECT_NE(child.text.find(utf8(u8"ファイルに書き込めません")), std::string::npos) << child.text;
        EXPECT_NE(child.text.find("SAVE"), std::string::npos) << child.text;
    }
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
    for (int round = 0; round < 25; ++round) {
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

}  // namespace
