// SPDX-License-Identifier: MIT
#include "machine/player_files.h"

#include "platform/host_files.h"

// Passes each call unchanged to its counterpart in platform/host_files.h, so results and error
// numbers reach the caller as the host layer gave them. An output opened here is a plain FILE*,
// which the write, length and cut-back calls then take.
void preparePlayerWrites() { prepareHostWrites(); }

int readPlayerInput(const std::string& utf8Path, size_t maxBytes, std::string& bytes) {
    return readHostInput(utf8Path, maxBytes, bytes);
}

std::FILE* openPlayerOutput(const std::string& utf8Path, bool append) { return openHostOutput(utf8Path, append); }

bool writePlayerOutput(std::FILE* file, std::string_view bytes) { return writeHostOutput(file, bytes); }

void closePlayerOutputCutBack(std::FILE* file, long long length) { closeHostOutputCutBack(file, length); }

long long playerOutputLength(std::FILE* file) { return hostFileLength(file); }

int checkPlayerOutputTarget(const std::string& utf8Path) { return checkHostOutputTarget(utf8Path); }

std::string playerOutputError(int error) { return hostOutputError(error); }
