// SPDX-License-Identifier: MIT
#include "platform/posix/memory_files.h"

#include "platform/host_files.h"

#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Bytes by path, matched on the exact spelling of the path. The map is a function's static, so it
// exists from the first call on, whichever file calls first.
std::map<std::string, std::shared_ptr<const std::string>>& memoryFiles() {
    static std::map<std::string, std::shared_ptr<const std::string>> files;
    return files;
}

// One open stream and its position. A stream for reading shares the path's
// bytes (new bytes for the path leave it as it was); an update works on a
// copy of its own.
struct MemoryStream {
    // Set for a stream opened "rb", null for an update. It keeps the bytes alive after
    // setMemoryFile puts others under the path.
    std::shared_ptr<const std::string> shared;
    std::string own;
    size_t position = 0;
    std::FILE* file = nullptr;
    char buffer[1024];  // the stream's buffer, so that opening one allocates little

    // The choice rests on the pointer, not on the length: an empty file opened for reading still
    // has a non-null shared.
    const std::string& bytes() const { return shared ? *shared : own; }
};

// The streams open for reading now, by their FILE.
std::map<std::FILE*, MemoryStream*>& openStreams() {
    static std::map<std::FILE*, MemoryStream*> streams;
    return streams;
}

ssize_t readStream(void* cookie, char* buffer, size_t size) {
    auto* stream = static_cast<MemoryStream*>(cookie);
    const std::string& bytes = stream->bytes();
    // A position past the end counts as the end, so the subtraction can't wrap: with 10 bytes and
    // position 12 it gives 10 - 10 = 0, which stdio takes as end of file.
    const size_t count = std::min(size, bytes.size() - std::min(stream->position, bytes.size()));
    std::memcpy(buffer, bytes.data() + stream->position, count);
    stream->position += count;
    return static_cast<ssize_t>(count);
}

ssize_t writeStream(void* cookie, const char* buffer, size_t size) {
    auto* stream = static_cast<MemoryStream*>(cookie);
    if (stream->shared) return -1;
    // Writing past the end grows the copy, and resize fills a gap with zeros: 4 bytes, position 6
    // and a write of 2 give 8 bytes, with bytes 4 and 5 zero.
    if (stream->own.size() < stream->position + size) stream->own.resize(stream->position + size);
    std::memcpy(stream->own.data() + stream->position, buffer, size);
    stream->position += size;
    return static_cast<ssize_t>(size);
}

int seekStream(void* cookie, off64_t* offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(cookie);
    const off64_t base = whence == SEEK_SET   ? 0
                         : whence == SEEK_CUR ? static_cast<off64_t>(stream->position)
                                              : static_cast<off64_t>(stream->bytes().size());
    // Refuses a target before the start and leaves the position alone: from base 10, -10 goes to 0
    // and -11 fails. A target past the end is accepted.
    if (*offset < -base) return -1;
    stream->position = static_cast<size_t>(base + *offset);
    *offset = static_cast<off64_t>(stream->position);
    return 0;
}

int closeStream(void* cookie) {
    auto* stream = static_cast<MemoryStream*>(cookie);
    // The entry must go before the stream does: a later FILE may get the same address, and
    // memoryFileLength would then find a deleted stream. An update has a null file and no entry,
    // so nothing is erased for it.
    openStreams().erase(stream->file);
    delete stream;
    return 0;
}

}  // namespace

void setMemoryFile(const std::string& path, std::string_view bytes) {
    // Replaces the pointer and never the string behind it, which open readers may still share.
    memoryFiles()[path] = std::make_shared<const std::string>(bytes);
}

std::FILE* openMemoryFile(const std::string& path, const char* mode) {
    const auto& files = memoryFiles();
    const bool memoryMode = std::strcmp(mode, "rb") == 0 || std::strcmp(mode, "r+b") == 0;
    auto found = files.empty() || !memoryMode ? files.end() : files.find(path);
    if (found == files.end()) return nullptr;
    const bool update = mode[1] == '+';
    auto* stream = new MemoryStream;
    if (update) stream->own = *found->second;
    else stream->shared = found->second;
    // From here the stream belongs to the FILE, and closeStream deletes it on fclose. Only when no
    // FILE was made must it be deleted here.
    std::FILE* file = fopencookie(stream, update ? "r+" : "r", {readStream, writeStream, seekStream, closeStream});
    if (!file) {
        delete stream;
        return nullptr;
    }
    std::setvbuf(file, stream->buffer, _IOFBF, sizeof stream->buffer);
    if (!update) {  // the length of an update can wait in the stream's buffer
        stream->file = file;
        openStreams()[file] = stream;
    }
    return file;
}

long long memoryFileLength(std::FILE* file) {
    const auto& streams = openStreams();
    auto found = streams.empty() ? streams.end() : streams.find(file);
    return found == streams.end() ? -1 : static_cast<long long>(found->second->bytes().size());
}

std::FILE* openHostFile(const std::string& path, const char* mode) {
    if (std::FILE* memory = openMemoryFile(path, mode)) return memory;
    return std::fopen(path.c_str(), mode);
}
