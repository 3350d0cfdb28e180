// The operating system's side of the game's files: host paths (UTF-8, "/"),
// POSIX calls behind them. Failures return the error number (0: none), or
// false with errno set. The DOS view of files (ui/files.h) is built on these.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

struct HostEntryInfo {
    bool folder = false;
    bool regular = false;
    bool ownerWritable = false;
    long long size = 0;
    // The last change in local time; year 0 when it cannot be told.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Whether the path names an entry; a symbolic link counts as itself.
bool hostEntryExists(const std::string& path);
// What the path names, links followed; false when nothing.
bool hostEntryInfo(const std::string& path, HostEntryInfo& info);
// The names in a folder ("" is the current one), sorted bytewise, without
// "." and "..".
bool listHostFolder(const std::string& folder, std::vector<std::string>& names);

// Opens a file as std::fopen does; a path given bytes in memory
// (ui/host/memory_files.h) opens over those.
std::FILE* openHostFile(const std::string& path, const char* mode);
// Whether an open file is a folder.
bool hostFileIsFolder(std::FILE* file);
// The length of an open file, its buffered output written first; -1 (errno
// set) on failure.
long long hostFileLength(std::FILE* file);

// Writes a whole file so that a failure or crash never loses the old one:
// a new file beside it (with the old one's permissions), flushed to disk,
// then renamed over it; what killed saves left beside it is removed.
int replaceHostFile(const std::string& path, std::string_view bytes);
// Creates one folder.
int makeHostFolder(const std::string& path);
// Appends bytes to a file, created when missing. A failure part of the way
// leaves the file as it was: cut back to its old length, or removed when
// this call created it. The error is the write's, whether or not the cut
// succeeds.
int appendHostFile(const std::string& path, std::string_view bytes);
