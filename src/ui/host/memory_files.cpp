/*
 * Lets chosen paths be read from bytes in memory through an ordinary FILE, so code using stdio
 * needs no second path. setMemoryFile stores bytes under a path; openHostFile looks there first
 * and goes to the disk when the path or the mode does not match. Each opened stream works on its
 * own copy through the four callbacks handed to fopencookie. Read streams are also listed by their
 * FILE until closed, which is how memoryFileLength finds their size.
 */
#include "ui/host/memory_files.h"

#include "ui/host/host_files.h"

#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// A static inside the function is built at its first use, so the map is ready even for a call made
// while other globals are still being set up.
std::map<std::string, std::string>& memoryFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

// One open stream: its own copy of the bytes and its position.
struct MemoryStream {
    std::string bytes;
    size_t position = 0;
    // Set only for streams listed in openStreams; it stays null for an update stream, whose erase
    // on closing then finds nothing.
    std::FILE* file = nullptr;
};

// The streams open for reading now, by their FILE.
std::map<std::FILE*, MemoryStream*>& openStreams() {
    static std::map<std::FILE*, MemoryStream*> streams;
    return streams;
}

ssize_t readStream(void* cookie, char* buffer, size_t size) {
    auto* stream = static_cast<MemoryStream*>(cookie);
    // The inner min keeps the subtraction from wrapping below zero when a seek went past the end;
    // the count is then 0, which stdio takes as end of file.
    const size_t count = std::min(size, stream->bytes.size() - std::min(stream->position, stream->bytes.size()));
    std::memcpy(buffer, stream->bytes.data() + stream->position, count);
    stream->position += count;
    return static_cast<ssize_t>(count);
}

ssize_t writeStream(void* cookie, const char* buffer, size_t size) {
    auto* stream = static_cast<MemoryStream*>(cookie);
    // Writing past the end grows the bytes, with zeros in any gap: 4 bytes written at position 12
    // of a 10-byte stream give 16 bytes, of which 10 and 11 are zero.
    if (stream->bytes.size() < stream->position + size) stream->bytes.resize(stream->position + size);
    std::memcpy(stream->bytes.data() + stream->position, buffer, size);
    stream->position += size;
    return static_cast<ssize_t>(size);
}

int seekStream(void* cookie, off64_t* offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(cookie);
    const off64_t base = whence == SEEK_SET   ? 0
                         : whence == SEEK_CUR ? static_cast<off64_t>(stream->position)
                                              : static_cast<off64_t>(stream->bytes.size());
    // Refuses a position before the start; one past the end is allowed, as in a disk file.
    if (*offset < -base) return -1;
    stream->position = static_cast<size_t>(base + *offset);
    *offset = static_cast<off64_t>(stream->position);
    return 0;
}

int closeStream(void* cookie) {
    auto* stream = static_cast<MemoryStream*>(cookie);
    openStreams().erase(stream->file);
    delete stream;
    return 0;
}

}  // namespace

void setMemoryFile(const std::string& path, std::string_view bytes) { memoryFiles()[path] = bytes; }

std::FILE* openMemoryFile(const std::string& path, const char* mode) {
    const auto& files = memoryFiles();
    // Modes that create, truncate or append are not served from memory, even for a stored path.
    const bool memoryMode = std::strcmp(mode, "rb") == 0 || std::strcmp(mode, "r+b") == 0;
    auto found = files.empty() || !memoryMode ? files.end() : files.find(path);
    if (found == files.end()) return nullptr;
    // The copy keeps an open stream independent of a later setMemoryFile, and writes change the
    // copy, not the stored bytes.
    auto* stream = new MemoryStream{found->second, 0};
    std::FILE* file = fopencookie(stream, mode[1] == '+' ? "r+" : "r",
                                  {readStream, writeStream, seekStream, closeStream});
    // No stream exists to call closeStream here, so the cookie is freed by hand.
    if (!file) {
        delete stream;
        return nullptr;
    }
    if (mode[1] != '+') {  // the length of an update can wait in the stream's buffer
        stream->file = file;
        openStreams()[file] = stream;
    }
    return file;
}

long long memoryFileLength(std::FILE* file) {
    const auto& streams = openStreams();
    auto found = streams.empty() ? streams.end() : streams.find(file);
    return found == streams.end() ? -1 : static_cast<long long>(found->second->bytes.size());
}

std::FILE* openHostFile(const std::string& path, const char* mode) {
    if (std::FILE* memory = openMemoryFile(path, mode)) return memory;
    return std::fopen(path.c_str(), mode);
}
