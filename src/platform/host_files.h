// SPDX-License-Identifier: MIT
// The operating system's side of the game's files: host paths (UTF-8, "/"),
// POSIX calls behind them. Failures return the error number (0: none), or
// false with errno set. The DOS view of files (machine/files.h) is built on these.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Makes every write fail with an error number instead of ending the
// program: beyond the file-size limit (EFBIG, no SIGXFSZ) or to a pipe whose
// reader has gone (EPIPE, no SIGPIPE). The calls below that write do it
// themselves; the start-up does it for every other write.
void prepareHostWrites();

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

// Errors of the game's own, beside the error numbers (which are positive).
constexpr int hostNotRegularFile = -1;    // a FIFO, socket or device
constexpr int hostSymbolicLink = -2;      // a link where a file is written
constexpr int hostStoreBeingSaved = -3;   // another game is saving the same file

// Opens an existing file for reading without ever blocking: only a regular
// file or a folder opens (a FIFO, socket or device gives hostNotRegularFile).
// A path given bytes in memory (platform/posix/memory_files.h) opens over those.
// Null with error set on failure.
std::FILE* openHostFileForReading(const std::string& path, int& error);

// Opens a file as std::fopen does; a path given bytes in memory
// (platform/posix/memory_files.h) opens over those.
std::FILE* openHostFile(const std::string& path, const char* mode);
// Whether an open file is a folder.
bool hostFileIsFolder(std::FILE* file);
// The length of an open file, its buffered output written first; -1 (errno
// set) on failure.
long long hostFileLength(std::FILE* file);

// Writes a whole file so that a failure or crash never loses the old one:
// a new file beside it (with the old one's permissions), flushed to disk,
// then renamed over it. The new file is ".NAME.XXXXXX.saving", locked from
// its creation until the rename. Such files that no one holds locked are
// what killed saves left and are removed; one that is locked means another
// game is saving the same file, and the save is refused
// (hostStoreBeingSaved) with the old file kept.
// backupPath, when given, gets the file that is replaced (a link to it, or a
// copy where links cannot be made), just before the replacement; a backup
// that cannot be made does not stop the replacement.
int replaceHostFile(const std::string& path, std::string_view bytes, const std::string& backupPath = {});
// Makes what the calls above changed lasting where the files live in a
// storage that is written apart from them (the browser's); 0 once it is
// kept, else the error number (ENOSPC: the storage is full). The calls
// above that change files end with it; on an operating system's disk the
// file's own sync has done it.
int confirmHostWrites();
// Where the game keeps its saves and its report files now (host folders,
// UTF-8), for a host that lists and moves stores beside the game (the
// page's store buttons); nothing on the desktop.
void announceStoreFolders(const std::string& saves, const std::string& reports);
// Removes a file (never a folder); 0 also when there was none.
int removeHostFile(const std::string& path);
// Creates one folder.
int makeHostFolder(const std::string& path);
// Appends bytes to a file, created when missing; never through a symbolic
// link at the file's own name (hostSymbolicLink) nor to anything but a
// regular file (hostNotRegularFile). A failure part of the way
// leaves the file as it was: cut back to its old length, or removed when
// this call created it. The error is the write's, whether or not the cut
// succeeds.
int appendHostFile(const std::string& path, std::string_view bytes);

// --- the player's own files named on the command line ---
// Host paths as the player typed them (UTF-8, "/"): a regular file, a device
// such as /dev/stdout, or a FIFO. Opening a FIFO waits for a program to read
// it for at most a few seconds, never for ever (then ENXIO); a reader that
// goes away makes the next write fail with EPIPE instead of ending the
// program.

// Reads the whole of an input the player named (a key script): a regular
// file, a device or a FIFO. A FIFO is waited on for its writer, and any input
// for its next bytes, at most five seconds (then ETIMEDOUT); an input longer
// than maxBytes gives EFBIG (bytes then holds its first maxBytes + 1 bytes).
// 0 or the error number.
int readHostInput(const std::string& path, size_t maxBytes, std::string& bytes);

// Opens path for writing, appending or from its start, created when missing;
// nullptr with errno set.
std::FILE* openHostOutput(const std::string& path, bool append);
// Writes bytes to an output and flushes them; false with errno set.
bool writeHostOutput(std::FILE* file, std::string_view bytes);
// Closes an output after a failed write, cutting a regular file back to
// length (what it held before that write) so that no part of the write stays.
void closeHostOutputCutBack(std::FILE* file, long long length);
// Writes a whole output file from its start; false with errno set.
bool writeHostOutputFile(const std::string& path, std::string_view bytes);
// Whether a file can be written at path later, without touching it: the
// error number (0: none) of a missing folder, a file where the folder
// should be, a folder at the path itself, or no permission.
int checkHostOutputTarget(const std::string& path);
// The reason for an error number of the calls above, in words for the player.
std::string hostOutputError(int error);
