// SPDX-License-Identifier: MIT
// Runs the real program headless in a private copy of the shipped game folder,
// with a bounded run time, and tells how it ended.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "menu_keys.h"
#include "screen_text.h"

namespace release_test {

namespace fs = std::filesystem;

// The shared test helpers, by their plain names.
using namespace test_support;

inline std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// How one run ended.
struct RunEnd {
    bool exited = false;   // by exit(), with status
    int status = -1;
    int signal = 0;        // the signal that ended it, when not exited
    bool timedOut = false; // killed after the time limit
    std::string err;       // what it wrote on stderr
    std::string screen;    // the text dump, when one was written

    std::string describe() const {
        std::string how = timedOut ? "hang (killed after the time limit)"
                          : exited ? "exit status " + std::to_string(status)
                                   : "signal " + std::to_string(signal);
        return how + "\n--- stderr ---\n" + err + "\n--- screen ---\n" + screen;
    }
};

// A sanitizer's report in the text.
inline bool hasSanitizerReport(const std::string& err) {
    for (const char* mark : {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"})
        if (err.find(mark) != std::string::npos) return true;
    return false;
}

// A private game folder: a fresh copy of the build's game folder, removed
// with the object.
class GameFolder {
public:
    explicit GameFolder(const std::string& tag) {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "nebo-" + tag + "-" + std::to_string(getpid()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(fs::path(NEBO_BINARY_DIR) / "game", dir, fs::copy_options::recursive | fs::copy_options::skip_symlinks);
    }
    ~GameFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    // Runs nebo headless in the folder with the key script and the extra
    // arguments; killed when it runs longer than limitMs.
    RunEnd run(const std::string& keys, const std::vector<std::string>& extra = {}, int limitMs = 20000) const {
        writeAll(dir / "keys.txt", keys);
        fs::remove(dir / "screen.txt");
        std::vector<std::string> args = {NEBO_EXECUTABLE, "--headless", "--keys=keys.txt", "--dump-screen=screen"};
        args.insert(args.end(), extra.begin(), extra.end());
        return runArgs(args, limitMs);
    }

    // Runs the program with exactly these arguments (the first the program).
    // inChild, when given, runs in the child in the folder just before the
    // program starts (limits, mounts); its non-zero result becomes the status
    // without the program.
    RunEnd runArgs(const std::vector<std::string>& args, int limitMs = 20000,
                   const std::function<int()>& inChild = {}) const {
        RunEnd end;
        const fs::path errPath = dir / "err.log";
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            int out = open("out.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = open("err.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0) _exit(127);
            dup2(out, 1);
            dup2(err, 2);
            if (inChild)
                if (const int status = inChild()) _exit(status);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (pid < 0) {
            end.err = "fork failed";
            return end;
        }
        int raw = 0;
        const timespec tick{0, 2000000};
        for (int waited = 0;; waited += 2) {
            pid_t done = waitpid(pid, &raw, WNOHANG);
            if (done == pid) break;
            if (waited >= limitMs) {
                kill(pid, SIGKILL);
                waitpid(pid, &raw, 0);
                end.timedOut = true;
                break;
            }
            nanosleep(&tick, nullptr);
        }
        if (!end.timedOut) {
            end.exited = WIFEXITED(raw);
            end.status = end.exited ? WEXITSTATUS(raw) : -1;
            end.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
        }
        end.err = readAll(errPath);
        end.screen = readAll(dir / "screen.txt");
        return end;
    }

    fs::path dir;
};

}  // namespace release_test
