// SPDX-License-Identifier: MIT
#include "machine/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "machine/charset.h"
#include "machine/machine_texts.h"
#include "platform/checksum.h"
#include "platform/host_files.h"

namespace {

std::string fileErrorText;

std::string errorReason(int error) {
    switch (error) {
        case hostNotRegularFile: return machineTexts().notRegularFile;
        case hostSymbolicLink: return machineTexts().symbolicLink;
        case hostStoreBeingSaved: return machineTexts().storeBeingSaved;
        default: return utf8ToSjis(std::strerror(error));
    }
}

void setFileErrorText(const std::string& what, const std::string& name, const std::string& reason) {
    fileErrorText = what + ": " + name + ": " + reason;
}

void setFileError(const std::string& what, const std::string& name, int error) {
    setFileErrorText(what, name, errorReason(error));
}

// The entry that a search step returned last: its game path as the search
// names it, and its name on disk, so that opening it needs no new look-up.
struct LastFound {
    std::string gamePath, host;
} lastFound;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Byte length of the Shift-JIS character at text[i], without relying on the
// text being well formed.
size_t unitLength(std::string_view text, size_t i) {
    return isLeadByte(static_cast<uint8_t>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// Drops a leading drive "X:".
std::string_view withoutDrive(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        path.remove_prefix(2);
    return path;
}

// Byte offset just past the last real separator (0 when there is none); a
// 0x5C that is the second byte of a double-byte character is no separator.
size_t lastComponentStart(std::string_view path) {
    size_t start = 0;
    for (size_t i = 0; i < path.size(); i += unitLength(path, i))
        if (isSeparator(path[i])) start = i + 1;
    return start;
}

bool holdsSeparator(std::string_view sjis) { return lastComponentStart(sjis) != 0; }

std::string upperAsciiUtf8(std::string_view utf8) {
    std::string out(utf8);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string joinHost(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// The name on disk that a component (UTF-8) stands for: the exact name when
// it exists, else the first name equal to it with a-z taken as A-Z; empty
// when there is none.
std::string resolveComponent(const std::string& folder, const std::string& component) {
    if (hostEntryExists(joinHost(folder, component))) return component;
    std::vector<std::string> names;
    if (!listHostFolder(folder, names)) return {};
    std::string key = upperAsciiUtf8(component);
    for (const std::string& name : names)
        if (upperAsciiUtf8(name) == key) return name;
    return {};
}

// DOS-style match of a name against a pattern, both upper case Shift-JIS:
// "*" takes any run of whole characters, "?" exactly one character; a
// pattern ending in ".*" also takes a name without a point.
bool wildcardMatch(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    size_t starPattern = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
            continue;
        }
        if (p < pattern.size()) {
            size_t pl = unitLength(pattern, p), nl = unitLength(name, n);
            if (pattern[p] == '?' || pattern.substr(p, pl) == name.substr(n, nl)) {
                p += pl;
                n += nl;
                continue;
            }
        }
        if (starPattern == std::string_view::npos) return false;
        starName += unitLength(name, starName);
        n = starName;
        p = starPattern;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool patternMatches(std::string_view pattern, std::string_view name) {
    if (wildcardMatch(pattern, name)) return true;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos)
        return wildcardMatch(pattern.substr(0, pattern.size() - 2), name);
    return false;
}

struct FoundEntry {
    std::string name;  // upper case Shift-JIS
    std::string host;  // the host path
    uint8_t attribute = 0;
    uint16_t time = 0, date = 0;
    uint32_t size = 0;
};

// DOS dates start in 1980.
constexpr int kFirstDosYear = 1980;

FoundEntry describeEntry(const std::string& upperName, const std::string& hostName, const HostEntryInfo& info) {
    FoundEntry entry;
    entry.name = upperName;
    entry.host = hostName;
    entry.attribute = info.folder ? attributeFolder : attributeArchive;
    if (!info.ownerWritable) entry.attribute |= attributeReadOnly;
    if (hostName[0] == '.') entry.attribute |= attributeHidden;
    if (!info.folder) entry.size = static_cast<uint32_t>(std::min<long long>(info.size, 0xFFFFFFFFLL));
    if (info.year >= kFirstDosYear) {
        entry.time = static_cast<uint16_t>((info.hour << 11) | (info.minute << 5) | (info.second / 2));
        entry.date = static_cast<uint16_t>(((info.year - kFirstDosYear) << 9) | (info.month << 5) | info.day);
    }
    return entry;
}

// Every entry that a pattern names, sorted by its upper case name. Names
// that differ only in case give one entry: the one the name resolves to.
std::vector<FoundEntry> collectMatches(const std::string& pattern) {
    std::vector<FoundEntry> found;
    std::string path(withoutDrive(pattern));
    size_t start = lastComponentStart(path);
    std::string last = upperCaseAscii(std::string_view(path).substr(start));
    if (last.empty()) return found;
    std::string folder = hostPath(path.substr(0, start));
    std::vector<std::string> names;
    if (!listHostFolder(folder, names)) return found;
    bool wildcard = last.find_first_of("*?") != std::string::npos;

    struct Candidate {
        std::string upper, host;
    };
    std::vector<Candidate> candidates;
    for (const std::string& host : names) {
        std::string sjis = utf8ToSjis(host);
        if (sjisToUtf8(sjis) != host || holdsSeparator(sjis)) continue;  // could not be named back
        std::string upper = upperCaseAscii(sjis);
        if (wildcard && upper.size() > searchNameBytes - 1) continue;
        if (patternMatches(last, upper)) candidates.push_back({std::move(upper), host});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.upper < b.upper; });
    // Of names that differ only in case, the first in order is the one the
    // upper-case name resolves to: the upper-case name itself sorts first.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0 && candidates[i].upper == candidates[i - 1].upper) continue;
        HostEntryInfo info;
        const std::string host = joinHost(folder, candidates[i].host);
        // FIFOs, sockets and devices are no files of the game.
        if (hostEntryInfo(host, info) && (info.folder || info.regular)) {
            found.push_back(describeEntry(candidates[i].upper, candidates[i].host, info));
            found.back().host = host;
        }
    }
    return found;
}

// The searches in progress. A buffer names its search by a slot and the
// generation the slot had when the search started, so a buffer whose search
// was abandoned or pushed out never continues another one. When every slot
// is taken, a new search pushes out the one used longest ago.
struct LiveSearch {
    uint64_t generation = 0;  // 0: free
    uint64_t lastUse = 0;
    std::vector<FoundEntry> entries;
    size_t next = 0;
    std::string folder;  // the pattern up to its last part, as given
};
constexpr int liveSearchCount = 16;
LiveSearch liveSearches[liveSearchCount];
uint64_t searchGenerations = 0;
uint64_t searchUses = 0;
constexpr uint8_t searchMagic[2] = {'N', 'F'};

LiveSearch* searchOfBuffer(const uint8_t* buffer) {
    if (buffer[0] != searchMagic[0] || buffer[1] != searchMagic[1] || buffer[2] >= liveSearchCount) return nullptr;
    uint64_t generation = 0;
    for (int i = 0; i < 8; ++i) generation |= static_cast<uint64_t>(buffer[4 + i]) << (8 * i);
    LiveSearch& search = liveSearches[buffer[2]];
    return search.generation != 0 && search.generation == generation ? &search : nullptr;
}

void bindBuffer(uint8_t* buffer, int slot, uint64_t generation) {
    std::memset(buffer, 0, searchAttributeOffset);
    buffer[0] = searchMagic[0];
    buffer[1] = searchMagic[1];
    buffer[2] = static_cast<uint8_t>(slot);
    for (int i = 0; i < 8; ++i) buffer[4 + i] = static_cast<uint8_t>(generation >> (8 * i));
}

LiveSearch& freeSlot(uint8_t* buffer, int& slot) {
    if (LiveSearch* own = searchOfBuffer(buffer)) {
        slot = static_cast<int>(own - liveSearches);
        return *own;
    }
    slot = 0;
    for (int i = 0; i < liveSearchCount; ++i) {
        if (liveSearches[i].generation == 0) {
            slot = i;
            break;
        }
        if (liveSearches[i].lastUse < liveSearches[slot].lastUse) slot = i;
    }
    return liveSearches[slot];
}

void putLE(uint8_t* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void fillBuffer(uint8_t* buffer, const FoundEntry& entry) {
    buffer[searchAttributeOffset] = entry.attribute;
    putLE(buffer + searchTimeOffset, entry.time, 2);
    putLE(buffer + searchDateOffset, entry.date, 2);
    putLE(buffer + searchSizeOffset, entry.size, 4);
    size_t length = 0;
    while (length < entry.name.size()) {
        size_t unit = unitLength(entry.name, length);
        if (length + unit > searchNameBytes - 1) break;
        length += unit;
    }
    std::memset(buffer + searchNameOffset, 0, searchNameBytes);
    std::memcpy(buffer + searchNameOffset, entry.name.data(), length);
}

}  // namespace

uint32_t fileChecksum(uint32_t sum, std::string_view bytes) { return extendChecksum(sum, bytes); }

std::array<uint8_t, searchBufferSize> sharedSearchBuffer{};

std::string findFile(const std::string& pattern, int& attribute, uint8_t* searchBuffer, int& counter) {
    LiveSearch* search = nullptr;
    if (counter <= 0) {
        int slot = 0;
        LiveSearch& fresh = freeSlot(searchBuffer, slot);
        fresh.generation = ++searchGenerations;
        fresh.entries = collectMatches(pattern);
        fresh.folder = pattern.substr(0, lastComponentStart(pattern));
        fresh.next = 0;
        bindBuffer(searchBuffer, slot, fresh.generation);
        counter = 0;
        search = &fresh;
    } else {
        search = searchOfBuffer(searchBuffer);
    }
    if (!search || search->next >= search->entries.size()) {
        if (search) {
            search->generation = 0;
            search->entries.clear();
        }
        std::memset(searchBuffer, 0, searchAttributeOffset);
        attribute = 0;
        counter = 0;
        return {};
    }
    search->lastUse = ++searchUses;
    const FoundEntry& entry = search->entries[search->next++];
    fillBuffer(searchBuffer, entry);
    lastFound = {search->folder + entry.name, entry.host};
    attribute = searchBuffer[searchAttributeOffset];
    ++counter;
    return entry.name;
}

namespace {

std::string gameFolderPath;

}  // namespace

void setGameFolder(const std::string& folder) {
    gameFolderPath = folder;
    lastFound = {};
}

const std::string& gameFolder() { return gameFolderPath; }

size_t fileNameStart(std::string_view gamePath) { return lastComponentStart(gamePath); }

bool isAbsoluteGamePath(std::string_view gamePath) {
    const std::string_view path = withoutDrive(gamePath);
    return !path.empty() && isSeparator(path[0]);
}

void tellStoreFolders(const std::string& saveGamePath, const std::string& reportGamePath) {
    announceStoreFolders(hostPath(saveGamePath), hostPath(reportGamePath));
}

std::string hostPath(const std::string& gamePath) {
    if (!lastFound.gamePath.empty() && gamePath == lastFound.gamePath && hostEntryExists(lastFound.host))
        return lastFound.host;
    std::string_view path = withoutDrive(gamePath);
    std::string inGameFolder;
    if (!gameFolderPath.empty() && !isAbsoluteGamePath(path)) {
        inGameFolder = gameFolderPath + std::string(path);
        path = withoutDrive(inGameFolder);
    }
    std::string result;
    if (!path.empty() && isSeparator(path[0])) result = "/";
    bool onDisk = true;  // the folder built so far exists
    std::string part;
    auto takePart = [&] {
        if (part.empty()) return;
        std::string component = sjisToUtf8(part);
        std::string name = component;
        if (onDisk && component != "." && component != "..") {
            name = resolveComponent(result, component);
            if (name.empty()) {
                onDisk = false;
                name = component;
            }
        }
        result = joinHost(result, name);
        part.clear();
    };
    for (size_t i = 0; i < path.size();) {
        size_t unit = unitLength(path, i);
        if (unit == 1 && isSeparator(path[i])) takePart();
        else part.append(path.substr(i, unit));
        i += unit;
    }
    takePart();
    if (!path.empty() && isSeparator(path.back()) && !result.empty() && result.back() != '/') result += '/';
    return result;
}

namespace {

// Bytes of the file that readLine reads from the handle at a time.
constexpr size_t kReadBlock = 1024;

size_t aheadLeft(const GameFile& file) { return file.ahead.size() - file.aheadAt; }

void dropAhead(GameFile& file) {
    file.ahead.clear();
    file.aheadAt = 0;
}

// Moves the handle back to the first byte no readLine has taken, so that a
// write or a move starts where the reader stands.
void returnAhead(GameFile& file) {
    if (aheadLeft(file) > 0) std::fseek(file.handle, file.aheadStart + static_cast<long>(file.aheadAt), SEEK_SET);
    dropAhead(file);
}

// Reads the next block of the file; false at its end or on an error.
bool fillAhead(GameFile& file) {
    file.aheadStart = std::ftell(file.handle);
    file.ahead.resize(kReadBlock);
    file.ahead.resize(std::fread(file.ahead.data(), 1, kReadBlock, file.handle));
    file.aheadAt = 0;
    file.aheadFailed = std::ferror(file.handle) != 0;
    return !file.ahead.empty();
}

}  // namespace

bool openGameFile(GameFile& file, const std::string& gamePath, FileMode mode) {
    if (file.handle) closeGameFile(file);
    file.name = gamePath;
    file.writing = false;
    dropAhead(file);
    std::string host = hostPath(gamePath);
    static const char* const modes[] = {"rb", "wb", "ab", "r+b"};
    int error = 0;
    std::FILE* handle = mode == FileMode::Read ? openHostFileForReading(host, error)
                                               : openHostFile(host, modes[static_cast<int>(mode)]);
    if (!handle) {
        setFileError(machineTexts().cannotOpen, gamePath, mode == FileMode::Read ? error : errno);
        return false;
    }
    if (hostFileIsFolder(handle)) {
        std::fclose(handle);
        setFileError(machineTexts().cannotOpen, gamePath, EISDIR);
        return false;
    }
    if (mode == FileMode::Append && std::fseek(handle, 0, SEEK_END) != 0) {
        setFileError(machineTexts().cannotOpen, gamePath, errno);
        std::fclose(handle);
        return false;
    }
    file.handle = handle;
    return true;
}

bool closeGameFile(GameFile& file) {
    dropAhead(file);
    if (!file.handle) return true;
    bool ok = std::fclose(file.handle) == 0;
    if (!ok) setFileError(machineTexts().cannotWrite, file.name, errno);
    file.handle = nullptr;
    file.writing = false;
    return ok;
}

namespace {

// A stream that switches between reading and writing needs a positioning
// call in between.
void switchDirection(GameFile& file, bool writing) {
    if (file.writing != writing) {
        std::fseek(file.handle, 0, SEEK_CUR);
        file.writing = writing;
    }
}

}  // namespace

bool readLine(GameFile& file, std::string& line) {
    line.clear();
    file.lineTooLong = false;
    if (!file.handle) return false;
    switchDirection(file, false);
    bool started = false;
    while (true) {
        if (aheadLeft(file) == 0 && !fillAhead(file)) {
            if (std::ferror(file.handle)) {
                setFileError(machineTexts().cannotRead, file.name, errno);
                return false;
            }
            return started;  // the end of the file ends the last line
        }
        started = true;
        const char* begin = file.ahead.data() + file.aheadAt;
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', aheadLeft(file)));
        size_t length = lf ? static_cast<size_t>(lf - begin) : aheadLeft(file);
        const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', length));
        if (cr) length = static_cast<size_t>(cr - begin);
        if (line.size() + length > kMaxLineBytes) {
            file.aheadAt += kMaxLineBytes - line.size() + 1;
            file.lineTooLong = true;
            setFileErrorText(machineTexts().cannotRead, file.name, machineTexts().lineTooLong);
            return false;
        }
        line.append(begin, length);
        file.aheadAt += length;
        if (!cr && !lf) continue;
        // CR LF, LF or CR: a CR takes the LF right after it.
        const char end = file.ahead[file.aheadAt++];
        if (end == '\r' && (aheadLeft(file) > 0 || fillAhead(file)) && file.ahead[file.aheadAt] == '\n') ++file.aheadAt;
        if (std::ferror(file.handle)) {
            setFileError(machineTexts().cannotRead, file.name, errno);
            return false;
        }
        return true;
    }
}

bool readLine(GameFile& file, std::string_view& line, std::string& copy) {
    // Nothing read from the handle since the block was filled, so its error
    // state is the one the fill left.
    if (file.handle && !file.writing && !file.aheadFailed && aheadLeft(file) > 0) {
        const char* begin = file.ahead.data() + file.aheadAt;
        const char* blockEnd = file.ahead.data() + file.ahead.size();
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', aheadLeft(file)));
        const char* end = lf ? lf : blockEnd;
        const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<size_t>(end - begin)));
        if (cr) end = cr;
        // A line end found, and for a CR the byte after it is in the block too.
        if ((cr && cr + 1 < blockEnd) || (!cr && lf)) {
            const size_t length = static_cast<size_t>(end - begin);
            if (length <= kMaxLineBytes) {
                file.lineTooLong = false;
                line = std::string_view(begin, length);
                file.aheadAt += length + (cr && cr[1] == '\n' ? 2 : 1);
                return true;
            }
        }
    }
    const bool read = readLine(file, copy);
    line = copy;
    return read;
}

bool writeBytes(GameFile& file, std::string_view bytes) {
    if (!file.handle) {
        setFileError(machineTexts().cannotWrite, file.name, EBADF);
        return false;
    }
    returnAhead(file);
    switchDirection(file, true);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.handle) != bytes.size()) {
        setFileError(machineTexts().cannotWrite, file.name, errno);
        return false;
    }
    return true;
}

long filePosition(GameFile& file) {
    if (!file.handle) return -1;
    return aheadLeft(file) > 0 ? file.aheadStart + static_cast<long>(file.aheadAt) : std::ftell(file.handle);
}

bool seekFile(GameFile& file, long position) {
    dropAhead(file);
    if (!file.handle || std::fseek(file.handle, position, SEEK_SET) != 0) {
        setFileError(machineTexts().cannotSeek, file.name, file.handle ? errno : EBADF);
        return false;
    }
    file.writing = false;
    return true;
}

long fileLength(GameFile& file) {
    const long long length = file.handle ? hostFileLength(file.handle) : -1;
    if (length < 0) {
        setFileError(machineTexts().lengthUnknown, file.name, file.handle ? errno : EBADF);
        return -1;
    }
    return static_cast<long>(length);
}

bool writeFileSafely(const std::string& gamePath, std::string_view bytes, const std::string& backupGamePath) {
    const int error =
        replaceHostFile(hostPath(gamePath), bytes, backupGamePath.empty() ? std::string() : hostPath(backupGamePath));
    if (error != 0) {
        setFileError(machineTexts().cannotWrite, gamePath, error);
        return false;
    }
    return true;
}

bool removeGameFile(const std::string& gamePath) {
    const int error = removeHostFile(hostPath(gamePath));
    if (error != 0) {
        setFileError(machineTexts().cannotRemove, gamePath, error);
        return false;
    }
    return true;
}

bool makeFolderOfFile(const std::string& gamePath) {
    const std::string host = hostPath(gamePath);
    const size_t slash = host.rfind('/');
    if (slash == std::string::npos || slash == 0) return true;  // the current or the root folder
    const std::string folder = host.substr(0, slash);
    HostEntryInfo info;
    if (hostEntryInfo(folder, info)) return true;  // a file there fails at the write, naming the file
    const int error = makeHostFolder(folder);
    if (error == 0 || error == EEXIST) return true;
    setFileError(machineTexts().cannotMakeFolder, gamePath.substr(0, lastComponentStart(gamePath)), error);
    return false;
}

bool appendWhole(const std::string& gamePath, std::string_view bytes) {
    const int error = appendHostFile(hostPath(gamePath), bytes);
    if (error != 0) {
        setFileError(machineTexts().cannotWrite, gamePath, error);
        return false;
    }
    return true;
}

std::string lastFileError() { return fileErrorText; }
