// SPDX-License-Identifier: MIT
// The player's own files named on the command line (the CSV log, the screen
// dumps): host paths as typed (UTF-8, "/"), not the game's DOS names. A
// regular file, a device such as /dev/stdout, or a FIFO, which is waited
// for a few seconds at most.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Makes every write fail with an error number instead of ending the
// program (beyond the file-size limit, to a pipe whose reader has gone).
void preparePlayerWrites();
// Reads the whole of an input the player named (a key script): a regular
// file, a device or a FIFO, waited on for at most five seconds; longer than
// maxBytes gives EFBIG. 0 or the error number.
int readPlayerInput(const std::string& utf8Path, size_t maxBytes, std::string& bytes);
// Opens path for writing, appending or from its start, created when missing;
// nullptr with errno set.
std::FILE* openPlayerOutput(const std::string& utf8Path, bool append);
// Writes bytes to an output and flushes them; false with errno set.
bool writePlayerOutput(std::FILE* file, std::string_view bytes);
// Closes an output after a failed write, cutting a regular file back to
// length (what it held before that write) so that no part of the write stays.
void closePlayerOutputCutBack(std::FILE* file, long long length);
// The length of an open output; -1 (errno set) on failure.
long long playerOutputLength(std::FILE* file);
// Whether a file can be written at path later, without touching it: the
// error number (0: none) of a missing folder, a file where the folder
// should be, a folder at the path itself, or no permission.
int checkPlayerOutputTarget(const std::string& utf8Path);
// The reason for an error number of the calls above, in words for the player.
std::string playerOutputError(int error);
