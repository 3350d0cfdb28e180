// SPDX-License-Identifier: MIT
// The game's files on POSIX.
#include "platform/host_files.h"
#include "platform/posix/memory_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

namespace {

// How long opening a FIFO waits for a program to read it, and reading an
// input waits for its next bytes.
constexpr int kReaderWaitMs = 5000;
constexpr int kWriterWaitMs = 5000;
constexpr int kReaderPollMs = 20;

// A save's new file: ".NAME." + six characters of mkstemps + this.
constexpr char kSavingSuffix[] = ".saving";
constexpr int kSavingSuffixLength = sizeof kSavingSuffix - 1;
constexpr int kUniqueLength = 6;

bool isSavingFileOf(const std::string& name, const std::string& base) {
    const std::string prefix = "." + base + ".";
    return name.size() == prefix.size() + kUniqueLength + kSavingSuffixLength &&
           name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - kSavingSuffixLength, kSavingSuffixLength, kSavingSuffix) == 0;
}

// Whether the name still names the open file.
bool namesFile(const std::string& path, int fd) {
    struct stat byName, open;
    return lstat(path.c_str(), &byName) == 0 && fstat(fd, &open) == 0 && byName.st_dev == open.st_dev &&
           byName.st_ino == open.st_ino;
}

// Goes through the other new files of saves of the same file: one that no
// one holds locked was left by a killed save and is removed; true when one
// is locked, by a game saving right now.
bool otherSaveGoesOn(const std::string& folder, const std::string& base, const std::string& own) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return false;
    bool busy = false;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isSavingFileOf(name, base) || name == own) continue;
        const std::string path = (folder == "." ? std::string() : folder) + name;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                if (namesFile(path, fd)) unlink(path.c_str());
            } else if (errno == EWOULDBLOCK) {
                busy = true;
            }
        }
        close(fd);
    }
    closedir(dir);
    return busy;
}

// Creates the new file of a save, locked. A clean-up of another game may
// take a file between its creation and the lock; then a fresh one is made.
int createSavingFile(const std::string& folderPrefix, const std::string& base, std::string& temp) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp = folderPrefix + "." + base + ".XXXXXX" + kSavingSuffix;
        const int fd = mkstemps(temp.data(), kSavingSuffixLength);
        if (fd < 0) return -1;
        if (flock(fd, LOCK_EX) != 0) {
            const int error = errno;
            close(fd);
            unlink(temp.c_str());
            errno = error;
            return -1;
        }
        if (namesFile(temp, fd)) return fd;
        close(fd);
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

void prepareHostWrites() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool hostEntryExists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool hostEntryInfo(const std::string& path, HostEntryInfo& info) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    info = HostEntryInfo{};
    info.folder = S_ISDIR(st.st_mode);
    info.regular = S_ISREG(st.st_mode);
    info.ownerWritable = st.st_mode & S_IWUSR;
    info.size = static_cast<long long>(st.st_size);
    std::tm local{};
    time_t stamp = st.st_mtime;
    if (localtime_r(&stamp, &local)) {
        info.year = local.tm_year + 1900;
        info.month = local.tm_mon + 1;
        info.day = local.tm_mday;
        info.hour = local.tm_hour;
        info.minute = local.tm_min;
        info.second = local.tm_sec;
    }
    return true;
}

bool listHostFolder(const std::string& folder, std::vector<std::string>& names) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return true;
}

std::FILE* openHostFileForReading(const std::string& path, int& error) {
    if (std::FILE* memory = openMemoryFile(path, "rb")) return memory;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENXIO ? hostNotRegularFile : errno;  // ENXIO: a socket, or a device without its unit
        return nullptr;
    }
    struct stat st;
    const bool known = fstat(fd, &st) == 0;
    if (!known || (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))) {
        error = known ? hostNotRegularFile : errno;
        close(fd);
        return nullptr;
    }
    std::FILE* file = nullptr;
    if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) file = fdopen(fd, "rb");
    if (file == nullptr) {
        error = errno;
        close(fd);
    }
    return file;
}

bool hostFileIsFolder(std::FILE* file) {
    struct stat st;
    return fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode);
}

long long hostFileLength(std::FILE* file) {
    if (fileno(file) < 0) {  // a stream over memory
        const long long length = memoryFileLength(file);
        if (length >= 0) return length;
        const long here = std::ftell(file);
        if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
        const long end = std::ftell(file);
        return std::fseek(file, here, SEEK_SET) == 0 ? end : -1;
    }
    struct stat st;
    if (std::fflush(file) != 0 || fstat(fileno(file), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

namespace {

// The file at path as it is, kept at backup: a second name for it, or a
// copy where the file system has no links.
void keepBackup(const std::string& path, const std::string& backup) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (unlink(backup.c_str()) != 0 && errno != ENOENT) return;
    if (link(path.c_str(), backup.c_str()) == 0) return;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    std::string bytes;
    char buffer[65536];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(got));
    close(fd);
    if (got == 0) replaceHostFile(backup, bytes);
}

}  // namespace

int removeHostFile(const std::string& path) {
    if (unlink(path.c_str()) == 0) return confirmHostWrites();
    return errno == ENOENT ? 0 : errno;
}

int replaceHostFile(const std::string& path, std::string_view bytes, const std::string& backupPath) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) return EISDIR;
    prepareHostWrites();
    std::string temp;
    int fd = createSavingFile(slash == std::string::npos ? std::string() : folder, base, temp);
    if (fd < 0) return errno;
    // The lock is held until the new file has its name.
    auto fail = [&](int error) {
        unlink(temp.c_str());
        close(fd);
        return error;
    };
    const std::string own = temp.substr(temp.rfind('/') + 1);
    if (otherSaveGoesOn(folder, base, own)) return fail(hostStoreBeingSaved);
    // The new file gets the old one's permissions, or the usual ones.
    struct stat old;
    mode_t permissions;
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        permissions = old.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        permissions = 0666 & ~mask;
    }
    if (fchmod(fd, permissions) != 0) return fail(errno);
    for (size_t done = 0; done < bytes.size();) {
        ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<size_t>(written);
    }
    if (fsync(fd) != 0) return fail(errno);
    if (!backupPath.empty()) keepBackup(path, backupPath);
    if (rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    close(fd);  // written and synced: nothing is left for the close to report
    // The rename itself reaches the disk with the folder.
    int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return confirmHostWrites();
}

int makeHostFolder(const std::string& path) { return mkdir(path.c_str(), 0777) == 0 ? confirmHostWrites() : errno; }

int appendHostFile(const std::string& path, std::string_view bytes) {
    prepareHostWrites();
    bool created = false;
    // No link is followed at the file's name, and a FIFO never blocks.
    constexpr int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = open(path.c_str(), flags);
    if (fd < 0 && errno == ENOENT) {
        fd = open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        created = fd >= 0;
    }
    if (fd < 0) {
        if (errno == ELOOP && hostEntryExists(path)) return hostSymbolicLink;
        return errno == ENXIO ? hostNotRegularFile : errno;  // ENXIO: a FIFO no one reads
    }
    struct stat st;
    int error = fstat(fd, &st) == 0 ? 0 : errno;
    if (error == 0 && !S_ISREG(st.st_mode)) {
        close(fd);
        return hostNotRegularFile;
    }
    const off_t oldLength = error == 0 ? st.st_size : 0;
    for (size_t done = 0; error == 0 && done < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno != EINTR) error = errno;
        } else if (written == 0) {
            error = ENOSPC;
        } else {
            done += static_cast<size_t>(written);
        }
    }
    if (error != 0) {
        [[maybe_unused]] const int cut = created ? unlink(path.c_str()) : ftruncate(fd, oldLength);
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
        [[maybe_unused]] const int cut = created ? unlink(path.c_str()) : truncate(path.c_str(), oldLength);
    }
    // Written, but not kept until the storage says so: a refusal leaves the
    // file as the storage holds it.
    if (error == 0 && (error = confirmHostWrites()) != 0) {
        [[maybe_unused]] const int cut = created ? unlink(path.c_str()) : truncate(path.c_str(), oldLength);
    }
    return error;
}

int readHostInput(const std::string& path, size_t maxBytes, std::string& bytes) {
    bytes.clear();
    // Opening a FIFO without O_NONBLOCK would wait for its writer for ever.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st;
    const int statError = fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (statError != 0) {
        close(fd);
        return statError;
    }
    // A FIFO whose writer has not come yet reads as ended: its first bytes
    // (or its writer's close) are waited for before the first read.
    bool wait = S_ISFIFO(st.st_mode);
    int error = 0;
    char buffer[65536];
    while (error == 0) {
        if (wait) {
            pollfd ready{fd, POLLIN, 0};
            const int polled = poll(&ready, 1, kWriterWaitMs);
            if (polled == 0) error = ETIMEDOUT;
            if (polled < 0 && errno != EINTR) error = errno;
            if (polled <= 0) continue;
            wait = false;
        }
        const size_t room = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
        const ssize_t got = read(fd, buffer, room);
        if (got > 0) {
            bytes.append(buffer, static_cast<size_t>(got));
            if (bytes.size() > maxBytes) error = EFBIG;
        } else if (got == 0) {
            break;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            wait = true;
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    close(fd);
    return error;
}

std::FILE* openHostOutput(const std::string& path, bool append) {
    // A FIFO or pipe whose reader has gone fails the write (EPIPE).
    prepareHostWrites();
    // Without O_NONBLOCK, opening a FIFO that no one reads would block for ever.
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    int fd = -1;
    for (int waited = 0;; waited += kReaderPollMs) {
        fd = open(path.c_str(), flags, 0666);
        if (fd >= 0 || errno != ENXIO || waited >= kReaderWaitMs) break;
        const timespec poll{0, kReaderPollMs * 1000000L};
        nanosleep(&poll, nullptr);
    }
    if (fd < 0) return nullptr;
    const int mode = fcntl(fd, F_GETFL);
    std::FILE* file = nullptr;
    if (mode != -1 && fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) == 0) file = fdopen(fd, append ? "ab" : "wb");
    if (file == nullptr) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return file;
}

bool writeHostOutput(std::FILE* file, std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
    return std::fflush(file) == 0;
}

void closeHostOutputCutBack(std::FILE* file, long long length) {
    // The stream's close writes what its buffer still holds: the cut comes after it.
    const int fd = dup(fileno(file));
    std::fclose(file);
    if (fd < 0) return;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && length >= 0 && st.st_size > length) {
        [[maybe_unused]] const int cut = ftruncate(fd, static_cast<off_t>(length));
    }
    close(fd);
}

bool writeHostOutputFile(const std::string& path, std::string_view bytes) {
    std::FILE* file = openHostOutput(path, false);
    if (file == nullptr) return false;
    const bool written = writeHostOutput(file, bytes);
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) errno = error;
    return written && closed;
}

int checkHostOutputTarget(const std::string& path) {
    if (path.empty() || path.back() == '/') return EISDIR;
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        return access(path.c_str(), W_OK) == 0 ? 0 : errno;
    }
    if (errno != ENOENT) return errno;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (stat(folder.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    return access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

std::string hostOutputError(int error) {
    if (error == ENXIO) return "no program reads the FIFO";
    return std::strerror(error);
}
