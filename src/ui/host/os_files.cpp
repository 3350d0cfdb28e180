// The game's files on POSIX.
#include "ui/host/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace {

// Removes what saves of the same file that were killed half-way left behind:
// ".NAME.XXXXXX" files beside it (the new file is already in place).
void removeStaleTempFiles(const std::string& folder, const std::string& base) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::string prefix = "." + base + ".";
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // mkstemp puts six characters in place of the X's, so only names of exactly that length
        // match: for SAVE.DAT the prefix has 10 characters and a leftover such as .SAVE.DAT.a1B2c3
        // has 16.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            unlink(((folder == "." ? std::string() : folder) + name).c_str());
    }
    closedir(dir);
}

}  // namespace

bool hostEntryExists(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as an entry.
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

bool hostFileIsFolder(std::FILE* file) {
    struct stat st;
    // A stream over memory has no descriptor, so fstat fails and the answer is false.
    return fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode);
}

long long hostFileLength(std::FILE* file) {
    // fstat cannot serve such a stream, so the length is the position at its end; the caller's
    // position is put back afterwards.
    if (fileno(file) < 0) {  // a stream over memory
        const long here = std::ftell(file);
        if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
        const long end = std::ftell(file);
        return std::fseek(file, here, SEEK_SET) == 0 ? end : -1;
    }
    struct stat st;
    // Output still in the stdio buffer is not in the file's size yet, hence the flush before
    // fstat.
    if (std::fflush(file) != 0 || fstat(fileno(file), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

int replaceHostFile(const std::string& path, std::string_view bytes) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path that ends in "/" names a folder, which cannot be replaced by a file.
    if (base.empty()) return EISDIR;
    std::string temp = (slash == std::string::npos ? std::string() : folder) + "." + base + ".XXXXXX";
    // The temporary file lies in the target's own folder because rename cannot move a file across
    // file systems.
    int fd = mkstemp(temp.data());
    if (fd < 0) return errno;
    // The error arrives by value, so close and unlink cannot overwrite the errno being reported.
    auto fail = [&](int error) {
        if (fd >= 0) close(fd);
        unlink(temp.c_str());
        return error;
    };
    // The new file gets the old one's permissions, or the usual ones.
    struct stat old;
    mode_t permissions;
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        permissions = old.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set and put straight back. A mask of 022
        // gives 0644.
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
        // write may take fewer bytes than asked; the loop goes on from where it stopped.
        done += static_cast<size_t>(written);
    }
    // The bytes have to be on disk before the rename, or a crash could leave the name on an
    // incomplete file.
    if (fsync(fd) != 0) return fail(errno);
    int closing = close(fd);
    // Marks the descriptor as closed, so that fail does not close it a second time.
    fd = -1;
    if (closing != 0) return fail(errno);
    if (rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    removeStaleTempFiles(folder, base);
    // The rename itself reaches the disk with the folder.
    int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // The new file is already in place, so a failure to flush the folder is not reported.
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return 0;
}

int makeHostFolder(const std::string& path) { return mkdir(path.c_str(), 0777) == 0 ? 0 : errno; }

int appendHostFile(const std::string& path, std::string_view bytes) {
    bool created = false;
    int fd = open(path.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0 && errno == ENOENT) {
        // O_EXCL makes created true only when this very call made the file, since a failure later
        // removes a created file. If another process makes it in between, the call returns EEXIST.
        fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666);
        created = fd >= 0;
    }
    if (fd < 0) return errno;
    struct stat st;
    int error = fstat(fd, &st) == 0 ? 0 : errno;
    const off_t oldLength = error == 0 ? st.st_size : 0;
    for (size_t done = 0; error == 0 && done < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            // After an interrupted call error stays 0, so the loop tries the same bytes again.
            if (errno != EINTR) error = errno;
        } else if (written == 0) {
            // A write that takes nothing would repeat forever, so it is counted as a full disk.
            error = ENOSPC;
        } else {
            done += static_cast<size_t>(written);
        }
    }
    // A failing close counts as a failed append, but does not hide an earlier error.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0) return 0;
    // With 100 bytes before and 40 of 60 new ones written, the file is cut from 140 back to 100.
    [[maybe_unused]] const int cut = created ? unlink(path.c_str()) : truncate(path.c_str(), oldLength);
    return error;
}
