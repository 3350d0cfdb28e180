// SPDX-License-Identifier: MIT
// Files held in memory, for programs that feed the game's readers thousands
// of inputs a second (the fuzz targets): a host path given bytes here opens
// as a stream over those bytes instead of the file on disk, so reading it
// costs no system call and no copy. Nothing in the game gives a path bytes, so the game
// opens every file from disk.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// From now on the path opens over (a copy of) these bytes, for reading ("rb";
// a stream already open goes on with the bytes it had) or for an update in place ("r+b": writes change the stream's copy, dropped when it closes);
// any other mode opens the file on disk. The name must also resolve as a host
// path, so a file of that name should exist on disk (its content is unused).
void setMemoryFile(const std::string& path, std::string_view bytes);
// The stream over a path's bytes, or null when the path has none (or the
// mode is not one of the two above).
std::FILE* openMemoryFile(const std::string& path, const char* mode);
// The length of the bytes under a stream that openMemoryFile gave for
// reading, without moving in it; -1 for any other stream.
long long memoryFileLength(std::FILE* file);
