// A DOS-like view of the file system. Game paths are Shift-JIS and may use
// "\" or "/"; each path component matches without regard to case (an exact
// match first); names on disk are UTF-8.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// One step of a directory search. pattern: a path whose last part may hold
// "*" and "?", read only when counter is 0. searchBuffer: at least 44 bytes
// owned by the caller and kept between steps (attribute at offset 21, size
// at 26, the name at 30). Returns the bare upper-case name found, or the
// empty text when there is none or no more (counter back to 0, attribute 0).
std::string findFile(const std::string& pattern, int& attribute, uint8_t* searchBuffer, int& counter);

// The host path (UTF-8) of a game path: components resolved case-insensitively
// against what exists; components that do not exist are kept as given.
std::string hostPath(const std::string& gamePath);

enum class FileMode { Read, Write, Append, Update };

// A text file of the game, opened, used and closed within one operation.
struct GameFile {
    std::FILE* handle = nullptr;
    std::string name;  // the game path, for messages
};

bool openGameFile(GameFile& file, const std::string& gamePath, FileMode mode);
void closeGameFile(GameFile& file);
// Reads one line without its line end (CR LF, LF or CR); false at end of file.
bool readLine(GameFile& file, std::string& line);
bool writeBytes(GameFile& file, std::string_view bytes);
bool atEndOfFile(GameFile& file);
long filePosition(GameFile& file);        // 0-based byte position
bool seekFile(GameFile& file, long position);
long fileLength(GameFile& file);

// Writes a whole file so that a failure or crash never loses the old one:
// a new file beside it, flushed to disk, then renamed over it.
bool writeFileSafely(const std::string& gamePath, std::string_view bytes);
// Creates a folder (and missing parents); false on failure.
bool makeFolder(const std::string& gamePath);

// The reason of the last failed file operation, Shift-JIS text.
std::string lastFileError();
