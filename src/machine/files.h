// SPDX-License-Identifier: MIT
// A DOS-like view of the file system. Game paths are Shift-JIS and may use
// "\" or "/"; a leading drive "X:" is dropped; each path component matches
// without regard to case (an exact match first); names on disk are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Size of the caller-owned search buffer and its fields.
constexpr int searchBufferSize = 44;
constexpr int searchAttributeOffset = 21;
constexpr int searchTimeOffset = 22;
constexpr int searchDateOffset = 24;
constexpr int searchSizeOffset = 26;
constexpr int searchNameOffset = 30;
constexpr int searchNameBytes = 13;  // name, point, extension and the zero

// Attribute bits of a found entry.
constexpr int attributeReadOnly = 0x01;
constexpr int attributeHidden = 0x02;
constexpr int attributeFolder = 0x10;
constexpr int attributeArchive = 0x20;

// One step of a directory search. pattern: a path whose last part may hold
// "*" and "?", read only when counter is 0. searchBuffer: at least 44 bytes
// owned by the caller and kept between steps (attribute at offset 21, size
// at 26, the name at 30). Returns the bare upper-case name found, or the
// empty text when there is none or no more (counter back to 0, attribute 0).
//
// Files and folders match, never "." or "..", nor FIFOs, sockets or
// devices. Entries come sorted by name. Only names that lead back to the
// same entry are listed: a name that has no Shift-JIS form, or holds a "\",
// is left out.
// Names longer than 12 bytes are left out of wildcard searches; a search for
// the exact name still finds one and returns it whole (the buffer then holds
// as many whole characters as fit).
std::string findFile(const std::string& pattern, int& attribute, uint8_t* searchBuffer, int& counter);
// The CRC-32 of bytes that follow bytes whose CRC-32 is sum (0: no bytes),
// for a file that must tell whether it was changed.
uint32_t fileChecksum(uint32_t sum, std::string_view bytes);
// The search buffer that the game's existence tests and lists share, as the
// machine's DOS keeps one for the program (cleared by resetProgram).
extern std::array<uint8_t, searchBufferSize> sharedSearchBuffer;

// The host path (UTF-8) of a game path: components resolved case-insensitively
// against what exists; components that do not exist are kept as given.
// A relative game path is taken within the game folder (below).
std::string hostPath(const std::string& gamePath);
// Tells the host the folders of the path settings' saves and report files
// (game paths), whenever they are read or changed.
void tellStoreFolders(const std::string& saveGamePath, const std::string& reportGamePath);

// The folder of NEBO31.INT, a game path ending in a separator (itself
// relative to the current folder or absolute), or empty for the current
// folder: every relative game path is taken within it, so that the path
// settings' folders and files lie in the game's folder wherever the program
// was started.
void setGameFolder(const std::string& gameFolder);
const std::string& gameFolder();
// The byte offset of a game path's last part, just past its last separator
// (0 when it has none; the second byte of a double-byte character is none).
size_t fileNameStart(std::string_view gamePath);
// Whether a game path starts at the root (after a drive, if any).
bool isAbsoluteGamePath(std::string_view gamePath);

// Read: existing file from the start. Write: created or truncated.
// Append: created when missing, positioned at its end, every write appends.
// Update: existing file read and written in place, nothing truncated.
enum class FileMode { Read, Write, Append, Update };

// A text file of the game, opened, used and closed within one operation.
struct GameFile {
    std::FILE* handle = nullptr;
    std::string name;  // the game path, for messages
    bool writing = false;  // the last transfer was a write
    bool lineTooLong = false;  // the last readLine met a line longer than kMaxLineBytes
    std::string ahead;         // bytes read from handle that no readLine has taken yet
    size_t aheadAt = 0;        // the next of them
    long aheadStart = 0;       // the file position of ahead's first byte
    bool aheadFailed = false;  // the read that filled ahead met an error
};

// The longest line a file of the game may hold, without its line end.
constexpr size_t kMaxLineBytes = 64 * 1024;

// Every failing call sets lastFileError. Reading opens only a regular file
// (never waiting on a FIFO or reading a device). A path that the last search
// step returned opens the entry found, with no new look-up.
bool openGameFile(GameFile& file, const std::string& gamePath, FileMode mode);
// False when buffered output could not be written.
bool closeGameFile(GameFile& file);
// Reads one line without its line end (CR LF, LF or CR); false at end of
// file, or with lineTooLong set when the line exceeds kMaxLineBytes.
bool readLine(GameFile& file, std::string& line);
// The same, the line given as a view: into the bytes read ahead when the
// line and its end lie whole in them, else into copy. Good until the next
// read, move or close of the file.
bool readLine(GameFile& file, std::string_view& line, std::string& copy);
bool writeBytes(GameFile& file, std::string_view bytes);
long filePosition(GameFile& file);        // 0-based byte position
bool seekFile(GameFile& file, long position);
long fileLength(GameFile& file);          // -1 on failure

// Writes a whole file so that a failure or crash never loses the old one:
// a new file beside it, flushed to disk, then renamed over it. Refused while
// another game is saving the same file.
// backupGamePath, when given, keeps the file replaced (see replaceHostFile).
bool writeFileSafely(const std::string& gamePath, std::string_view bytes, const std::string& backupGamePath = {});
// Removes a file of the game; true also when there was none, false with
// the error when it could not.
bool removeGameFile(const std::string& gamePath);
// Creates the folder that the file gamePath goes into when that folder is
// missing and the one above it exists: a single level, so that a mistyped
// path never grows a tree of folders. True when nothing was missing or the
// folder was made; false, with the error naming the folder, otherwise.
bool makeFolderOfFile(const std::string& gamePath);
// Appends bytes to a file, created when missing; never through a symbolic
// link at the file itself, never to a FIFO or device. A failure part of the
// way leaves the file as it was: cut back to its old length, or removed when
// this call created it.
bool appendWhole(const std::string& gamePath, std::string_view bytes);

// The reason of the last failed file operation, Shift-JIS text naming the file.
std::string lastFileError();
