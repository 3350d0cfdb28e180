// SPDX-License-Identifier: MIT
#include "machine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

#include "../support/screen_text.h"
#include "game/program_reset.h"
#include "platform/posix/memory_files.h"

namespace fs = std::filesystem;

namespace {

using test_support::utf8;

// A fresh folder per test, made the current folder for the test's time.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgram();  // the machine's texts, as the game hands them in
        char pattern[] = "/tmp/nebo_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        previous = fs::current_path();
        fs::current_path(root);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(root);
    }

    // Path relative to the test folder, UTF-8.
    void put(const std::string& path, const std::string& bytes = "x") {
        fs::path p = fs::path(root) / path;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string contents(const std::string& path) {
        std::ifstream in(fs::path(root) / path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> folderNames(const std::string& path = ".") {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(root) / path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root;
    fs::path previous;
};

struct Step {
    std::string name;
    int attribute;
};

// Runs a search from its start until the first empty result.
std::vector<Step> listAll(const std::string& pattern, uint8_t* buffer) {
    std::vector<Step> steps;
    int counter = 0, attribute = -1;
    for (int i = 0; i < 50; ++i) {
        std::string name = findFile(pattern, attribute, buffer, counter);
        if (name.empty()) {
            EXPECT_EQ(counter, 0);
            EXPECT_EQ(attribute, 0);
            break;
        }
        EXPECT_EQ(counter, i + 1);
        steps.push_back({name, attribute});
    }
    return steps;
}

std::vector<std::string> namesOf(const std::vector<Step>& steps) {
    std::vector<std::string> names;
    for (const Step& s : steps) names.push_back(s.name);
    return names;
}

uint32_t sizeField(const uint8_t* buffer) {
    return buffer[26] | buffer[27] << 8 | buffer[28] << 16 | static_cast<uint32_t>(buffer[29]) << 24;
}

}  // namespace

TEST_F(FilesTest, FindExactNameThenEndThenStartOver) {
    put("nebo31.int", "12345");
    uint8_t buffer[44] = {};
    int counter = 0, attribute = 0;
    EXPECT_EQ(findFile("nebo31.int", attribute, buffer, counter), "NEBO31.INT");
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(attribute, 0x20);
    EXPECT_EQ(buffer[21], 0x20);
    EXPECT_EQ(sizeField(buffer), 5u);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer + 30), "NEBO31.INT");

    EXPECT_EQ(findFile("nebo31.int", attribute, buffer, counter), "");
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(attribute, 0);

    // After the failed step the next one starts over.
    EXPECT_EQ(findFile("NEBO31.INT", attribute, buffer, counter), "NEBO31.INT");
    EXPECT_EQ(counter, 1);
}

TEST_F(FilesTest, WildcardListsSortedMixedCaseWithFoldersAndStartsOverAfterEnd) {
    put("b.dat");
    put("A.DAT");
    put("c.Dat");
    put("x.txt");
    put("nodat");
    fs::create_directory(fs::path(root) / "d.dat");  // a folder named like a save file
    uint8_t buffer[44] = {};
    std::vector<Step> steps = listAll("*.DAT", buffer);
    ASSERT_EQ(namesOf(steps), (std::vector<std::string>{"A.DAT", "B.DAT", "C.DAT", "D.DAT"}));
    EXPECT_EQ(steps[0].attribute, 0x20);
    EXPECT_EQ(steps[3].attribute, 0x10);
    EXPECT_EQ(sizeField(buffer), 0u);

    // "*" takes every name, "." and ".." never; "*.*" also names without a point.
    std::vector<std::string> every{"A.DAT", "B.DAT", "C.DAT", "D.DAT", "NODAT", "X.TXT"};
    EXPECT_EQ(namesOf(listAll("*", buffer)), every);
    EXPECT_EQ(namesOf(listAll("*.*", buffer)), every);
    EXPECT_EQ(namesOf(listAll("?.DAT", buffer)), (std::vector<std::string>{"A.DAT", "B.DAT", "C.DAT", "D.DAT"}));
    EXPECT_EQ(namesOf(listAll("*D*", buffer)), (std::vector<std::string>{"A.DAT", "B.DAT", "C.DAT", "D.DAT", "NODAT"}));
}

TEST_F(FilesTest, ContinuingFollowsTheSearchOfTheBufferWhateverThePattern) {
    put("A.DAT");
    put("B.DAT");
    put("C.MCS");
    put("D.MCS");
    uint8_t saves[44] = {}, music[44] = {};
    int savesCounter = 0, musicCounter = 0, attribute = 0;
    EXPECT_EQ(findFile("*.DAT", attribute, saves, savesCounter), "A.DAT");
    EXPECT_EQ(findFile("*.MCS", attribute, music, musicCounter), "C.MCS");
    EXPECT_EQ(findFile("*.MCS", attribute, saves, savesCounter), "B.DAT");
    EXPECT_EQ(findFile("*.DAT", attribute, music, musicCounter), "D.MCS");
    EXPECT_EQ(savesCounter, 2);

    // Starting anew in a buffer abandons its search.
    savesCounter = 0;
    EXPECT_EQ(findFile("*.MCS", attribute, saves, savesCounter), "C.MCS");
    EXPECT_EQ(findFile("", attribute, saves, savesCounter), "D.MCS");
    EXPECT_EQ(findFile("", attribute, saves, savesCounter), "");

    // A copy of a buffer whose search has ended does not continue a later one.
    uint8_t copy[44];
    savesCounter = 0;
    EXPECT_EQ(findFile("*.DAT", attribute, saves, savesCounter), "A.DAT");
    std::memcpy(copy, saves, sizeof copy);
    EXPECT_EQ(findFile("", attribute, saves, savesCounter), "B.DAT");
    EXPECT_EQ(findFile("", attribute, saves, savesCounter), "");
    uint8_t other[44] = {};
    int otherCounter = 0;
    EXPECT_EQ(findFile("*.MCS", attribute, other, otherCounter), "C.MCS");
    int copyCounter = 1;
    EXPECT_EQ(findFile("", attribute, copy, copyCounter), "");
    EXPECT_EQ(copyCounter, 0);

    // A buffer that never held a search does not continue one.
    uint8_t blank[44] = {};
    int counter = 3;
    attribute = 7;
    EXPECT_EQ(findFile("*.DAT", attribute, blank, counter), "");
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(attribute, 0);
}

TEST_F(FilesTest, SearchesThatFindNothing) {
    put("SUB/A.DAT");
    for (const char* pattern : {"NOPE\\*.DAT", "NOPE\\A.DAT", "*.XYZ", "MISSING.DAT", "", "SUB\\", "SUB\\A.DAT\\*"}) {
        SCOPED_TRACE(pattern);
        uint8_t buffer[44] = {};
        int counter = 0, attribute = 5;
        EXPECT_EQ(findFile(pattern, attribute, buffer, counter), "");
        EXPECT_EQ(counter, 0);
        EXPECT_EQ(attribute, 0);
    }
}

TEST_F(FilesTest, FolderPrefixesWithDriveAndEitherSeparator) {
    put("Music/Sub/one.mcs");
    put("Music/Sub/TWO.MCS");
    std::vector<std::string> both{"ONE.MCS", "TWO.MCS"};
    for (const std::string& pattern : {std::string("MUSIC\\SUB\\*.MCS"), std::string("C:music/sub/*.mcs"),
                                       "A:" + root + "\\music\\SUB\\*.MCS"}) {
        SCOPED_TRACE(pattern);
        uint8_t buffer[44] = {};
        EXPECT_EQ(namesOf(listAll(pattern, buffer)), both);
    }
}

TEST_F(FilesTest, AttributeAndSizeFields) {
    put("ro.dat", "abc");
    chmod((root + "/ro.dat").c_str(), 0444);
    put("big.dat");
    fs::resize_file(fs::path(root) / "big.dat", 5'000'000'000ULL);  // sparse
    uint8_t buffer[44] = {};
    int counter = 0, attribute = 0;
    EXPECT_EQ(findFile("RO.DAT", attribute, buffer, counter), "RO.DAT");
    EXPECT_EQ(attribute, 0x21);
    EXPECT_EQ(sizeField(buffer), 3u);
    counter = 0;
    EXPECT_EQ(findFile("BIG.DAT", attribute, buffer, counter), "BIG.DAT");
    EXPECT_EQ(sizeField(buffer), 0xFFFFFFFFu);
}

TEST_F(FilesTest, DoubleByteNamesMatchWholeCharacters) {
    put(utf8(u8"英.dat"));      // 英 = 0x89 0x70: the second byte is "p"
    put(utf8(u8"ア.dat"));      // ア = 0x83 0x41: the second byte is "A"
    put("ba.dat");
    put(utf8(u8"ソフト.DAT"));  // ソ = 0x83 0x5C: the second byte is "\"
    uint8_t buffer[44] = {};

    std::vector<Step> all = listAll("*.DAT", buffer);
    // Sorted by Shift-JIS bytes: BA < ア (0x83 0x41) < ソフト (0x83 0x5C) < 英 (0x89).
    ASSERT_EQ(namesOf(all), (std::vector<std::string>{"BA.DAT", "ア.DAT", "ソフト.DAT", "英.DAT"}));
    EXPECT_EQ(all[3].name, std::string("\x89\x70.DAT"));  // the trail byte stays lower case

    EXPECT_EQ(namesOf(listAll("?.DAT", buffer)), (std::vector<std::string>{"ア.DAT", "英.DAT"}));
    EXPECT_EQ(namesOf(listAll("*A.DAT", buffer)), (std::vector<std::string>{"BA.DAT"}));
    EXPECT_EQ(namesOf(listAll("ソフト.dat", buffer)), (std::vector<std::string>{"ソフト.DAT"}));
    EXPECT_EQ(namesOf(listAll("英.DAT", buffer)), (std::vector<std::string>{"英.DAT"}));
}

TEST_F(FilesTest, FolderWithBackslashTrailByte) {
    put(utf8(u8"ソフト/表.mcs"));  // 表 = 0x95 0x5C
    uint8_t buffer[44] = {};
    EXPECT_EQ(namesOf(listAll("ソフト\\*.MCS", buffer)), (std::vector<std::string>{"表.MCS"}));
    EXPECT_EQ(namesOf(listAll("ソフト/表.MCS", buffer)), (std::vector<std::string>{"表.MCS"}));
}

TEST_F(FilesTest, ListedNamesLeadBackToTheirFiles) {
    put("LongName1234.dat", "long");  // 16 bytes: no 8.3 name
    put(utf8(u8"😀.dat"));            // no Shift-JIS form
    put("a\\b.dat");                  // holds a separator of the game
    put("ab.dat", "lower");
    put("AB.DAT", "upper");
    put("Ab.dat", "mixed");
    uint8_t buffer[44] = {};
    // Names differing only in case show once, as the name resolving to the upper-case one.
    EXPECT_EQ(namesOf(listAll("*.DAT", buffer)), (std::vector<std::string>{"AB.DAT"}));

    int counter = 0, attribute = 0;
    std::string name = findFile("longname1234.dat", attribute, buffer, counter);
    EXPECT_EQ(name, "LONGNAME1234.DAT");
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer + 30), "LONGNAME1234");
    EXPECT_EQ(buffer[42], 0);
    for (const std::string& found : {name, std::string("AB.DAT")}) {
        GameFile file;
        ASSERT_TRUE(openGameFile(file, found, FileMode::Read)) << found;
        std::string line;
        ASSERT_TRUE(readLine(file, line));
        EXPECT_EQ(line, found == "AB.DAT" ? "upper" : "long");
        closeGameFile(file);
    }
}

TEST_F(FilesTest, HostPathResolvesEachComponentWithoutCase) {
    put("Data/Sub/File.txt");
    put("Data/ab.dat");
    put("Data/AB.dat");
    put(utf8(u8"ソフト/表.txt"));
    struct Case {
        std::string game, host;
    } cases[] = {
        {"DATA\\SUB\\FILE.TXT", "Data/Sub/File.txt"},
        {"data/sub/file.txt", "Data/Sub/File.txt"},
        {"C:Data\\sub/FILE.txt", "Data/Sub/File.txt"},
        {"DATA\\ab.dat", "Data/ab.dat"},  // the exact name wins
        {"DATA\\AB.dat", "Data/AB.dat"},
        {"DATA\\Ab.DAT", "Data/AB.dat"},  // else the first in order
        {"DATA\\NEW\\X.DAT", "Data/NEW/X.DAT"},
        {"DATA\\", "Data/"},
        {"ソフト\\表.TXT", utf8(u8"ソフト/表.txt")},
        {"ソフト\\新規.TXT", utf8(u8"ソフト/新規.TXT")},
        {"\\" + root.substr(1) + "\\DATA\\sub", root + "/Data/Sub"},
        {"D:" + root + "/data", root + "/Data"},
        {"DATA\\..\\DATA\\SUB", "Data/../Data/Sub"},
    };
    for (const Case& c : cases) EXPECT_EQ(hostPath(c.game), c.host) << c.game;
}

// Relative game paths lie in the game folder, found without case like the
// rest; absolute ones stay where they are; searches list the game folder.
TEST_F(FilesTest, RelativePathsLieInTheGameFolder) {
    put("Hall/Save/A.DAT");
    put("Save/B.DAT");
    setGameFolder("HALL\\");
    const struct {
        std::string game, host;
    } cases[] = {
        {"SAVE\\A.DAT", "Hall/Save/A.DAT"},
        {"C:SAVE\\A.DAT", "Hall/Save/A.DAT"},
        {"", "Hall/"},
        {"\\" + root.substr(1) + "\\SAVE\\B.DAT", root + "/Save/B.DAT"},
        {"C:" + root + "/save", root + "/Save"},
    };
    for (const auto& c : cases) EXPECT_EQ(hostPath(c.game), c.host) << c.game;
    uint8_t buffer[searchBufferSize] = {};
    int attribute = 0, counter = 0;
    EXPECT_EQ(findFile("SAVE\\*.DAT", attribute, buffer, counter), "A.DAT");
    EXPECT_EQ(findFile("SAVE\\*.DAT", attribute, buffer, counter), "");
    GameFile file;
    EXPECT_TRUE(openGameFile(file, "save/a.dat", FileMode::Read)) << lastFileError();
    closeGameFile(file);
    setGameFolder("");
    EXPECT_EQ(hostPath("SAVE\\B.DAT"), "Save/B.DAT");
}

TEST_F(FilesTest, ReadLinesWithEveryLineEnd) {
    put("T.TXT", "a\r\nb\nc\rd\r\n\r\nlast");
    GameFile file;
    ASSERT_TRUE(openGameFile(file, "t.txt", FileMode::Read));
    std::vector<std::string> lines;
    std::string line;
    while (readLine(file, line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "", "last"}));
    EXPECT_EQ(filePosition(file), 16);
    EXPECT_EQ(fileLength(file), 16);
    ASSERT_TRUE(seekFile(file, 7));
    ASSERT_TRUE(readLine(file, line));
    EXPECT_EQ(line, "d");
    EXPECT_TRUE(closeGameFile(file));
}

// Lines of every length around the reader's blocks come back whole, any
// byte but a line end included.
TEST_F(FilesTest, LongLinesReadWholeWithEveryByte) {
    std::vector<std::string> written;
    std::vector<long> after;  // the file position after each line
    std::string text;
    const char* const ends[] = {"\r\n", "\n", "\r"};
    int k = 0;
    // a CR LF across 4096, then short lines up to a CR LF across 10240
    for (size_t length : {4095u, 255u, 256u, 257u, 511u, 512u, 1000u, 0u, 3000u, 326u, 1u, 2u, 1u, 0u, 2u, 1u, 1u}) {
        std::string line;
        for (size_t i = 0; i < length; ++i) {
            char c = static_cast<char>((i * 7 + length) % 256);
            line += c == '\r' || c == '\n' ? '\0' : c;
        }
        written.push_back(line);
        text += line + ends[k++ % 3];
        after.push_back(static_cast<long>(text.size()));
    }
    written.push_back(std::string(300, '\x82'));  // the last line, without its end
    text += written.back();
    after.push_back(static_cast<long>(text.size()));
    put("L.TXT", text);
    for (bool view : {false, true}) {  // a line as text of its own, or as a view
        GameFile file;
        ASSERT_TRUE(openGameFile(file, "L.TXT", FileMode::Read));
        std::string copy;
        const auto next = [&](std::string& line) {
            if (!view) return readLine(file, line);
            std::string_view seen;
            const bool read = readLine(file, seen, copy);
            line = seen;
            return read;
        };
        std::vector<std::string> lines;
        std::vector<long> positions;
        std::string line;
        while (next(line)) {
            lines.push_back(line);
            positions.push_back(filePosition(file));
        }
        EXPECT_EQ(lines, written) << view;
        EXPECT_EQ(positions, after) << view;
        EXPECT_FALSE(file.lineTooLong);
        // A move lands on its byte, whatever was read ahead.
        ASSERT_TRUE(seekFile(file, after[2]));
        ASSERT_TRUE(next(line));
        EXPECT_EQ(line, written[3]) << view;
        closeGameFile(file);
    }
}

// A file given bytes in memory reads them, not the file on disk; a stream
// open for reading keeps its bytes when the path is given new ones, and an
// update changes only its own copy.
TEST_F(FilesTest, FilesInMemoryReadTheirBytes) {
    put("MEMORY.TXT", "on disk\r\n");
    setMemoryFile("MEMORY.TXT", "first\r\nsecond\r\n");
    GameFile early, file;
    std::string line;
    ASSERT_TRUE(openGameFile(early, "memory.txt", FileMode::Read));
    EXPECT_EQ(fileLength(early), 15);
    ASSERT_TRUE(readLine(early, line));
    EXPECT_EQ(line, "first");

    setMemoryFile("MEMORY.TXT", "new\r\n");
    ASSERT_TRUE(readLine(early, line));
    EXPECT_EQ(line, "second");
    EXPECT_FALSE(readLine(early, line));
    closeGameFile(early);

    ASSERT_TRUE(openGameFile(file, "MEMORY.TXT", FileMode::Update));
    ASSERT_TRUE(writeBytes(file, "NEW"));
    EXPECT_EQ(fileLength(file), 5);
    ASSERT_TRUE(seekFile(file, 0));
    ASSERT_TRUE(readLine(file, line));
    EXPECT_EQ(line, "NEW");
    closeGameFile(file);
    ASSERT_TRUE(openGameFile(file, "MEMORY.TXT", FileMode::Read));
    ASSERT_TRUE(readLine(file, line));
    EXPECT_EQ(line, "new");
    closeGameFile(file);
    EXPECT_EQ(contents("MEMORY.TXT"), "on disk\r\n");
}

TEST_F(FilesTest, UpdateRewritesTheHeaderInPlace) {
    std::string body = "HEADER ONE\r\nrest stays where it was\r\n";
    put("NEBO31.INT", body);
    GameFile file;
    ASSERT_TRUE(openGameFile(file, "nebo31.int", FileMode::Update));
    std::string line;
    ASSERT_TRUE(readLine(file, line));
    EXPECT_EQ(line, "HEADER ONE");
    ASSERT_TRUE(seekFile(file, 0));
    ASSERT_TRUE(writeBytes(file, "header two\r\n"));
    ASSERT_TRUE(readLine(file, line));  // reading on after a write
    EXPECT_EQ(line, "rest stays where it was");
    EXPECT_EQ(fileLength(file), static_cast<long>(body.size()));
    ASSERT_TRUE(closeGameFile(file));
    EXPECT_EQ(contents("NEBO31.INT"), "header two\r\nrest stays where it was\r\n");

    // Writing right after reading lands where the reading stopped.
    ASSERT_TRUE(openGameFile(file, "NEBO31.INT", FileMode::Update));
    ASSERT_TRUE(readLine(file, line));
    ASSERT_TRUE(writeBytes(file, "REST"));
    ASSERT_TRUE(closeGameFile(file));
    EXPECT_EQ(contents("NEBO31.INT"), "header two\r\nREST stays where it was\r\n");

    EXPECT_FALSE(openGameFile(file, "MISSING.INT", FileMode::Update));
    EXPECT_EQ(lastFileError().rfind("ファイルを開けません: MISSING.INT: ", 0), 0u) << lastFileError();
    EXPECT_FALSE(fs::exists(fs::path(root) / "MISSING.INT"));
}

TEST_F(FilesTest, WriteTruncatesAndAppendAddsAtTheEnd) {
    put("REPORT.KLT", "0123456789");
    GameFile file;
    ASSERT_TRUE(openGameFile(file, "report.klt", FileMode::Append));
    EXPECT_EQ(filePosition(file), 10);
    ASSERT_TRUE(seekFile(file, 0));  // appending writes go to the end all the same
    ASSERT_TRUE(writeBytes(file, "AB"));
    ASSERT_TRUE(closeGameFile(file));
    EXPECT_EQ(contents("REPORT.KLT"), "0123456789AB");

    ASSERT_TRUE(openGameFile(file, "NEW.KLT", FileMode::Append));
    EXPECT_EQ(filePosition(file), 0);
    ASSERT_TRUE(writeBytes(file, "x"));
    ASSERT_TRUE(closeGameFile(file));
    EXPECT_EQ(contents("NEW.KLT"), "x");

    ASSERT_TRUE(openGameFile(file, "Report.KLT", FileMode::Write));
    ASSERT_TRUE(writeBytes(file, "new"));
    ASSERT_TRUE(closeGameFile(file));
    EXPECT_EQ(contents("REPORT.KLT"), "new");
}

TEST_F(FilesTest, OpenFailuresNameTheFile) {
    fs::create_directory(fs::path(root) / "Folder");
    GameFile file;
    EXPECT_FALSE(openGameFile(file, "NOPE.DAT", FileMode::Read));
    EXPECT_EQ(lastFileError().rfind("ファイルを開けません: NOPE.DAT: ", 0), 0u) << lastFileError();
    EXPECT_FALSE(openGameFile(file, "FOLDER", FileMode::Read));
    EXPECT_NE(lastFileError().find("FOLDER"), std::string::npos);
    EXPECT_FALSE(openGameFile(file, "NOWHERE\\X.DAT", FileMode::Write));
    EXPECT_NE(lastFileError().find("NOWHERE\\X.DAT"), std::string::npos);
    EXPECT_EQ(file.handle, nullptr);
}

TEST_F(FilesTest, WriteFileSafelyReplacesOrKeepsTheOldFile) {
    put("Save/STORE.DAT", "old");
    chmod((root + "/Save/STORE.DAT").c_str(), 0640);
    ASSERT_TRUE(writeFileSafely("SAVE\\store.dat", "new contents"));
    EXPECT_EQ(contents("Save/STORE.DAT"), "new contents");
    EXPECT_EQ(fs::status(fs::path(root) / "Save/STORE.DAT").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folderNames("Save"), (std::vector<std::string>{"STORE.DAT"}));

    // A target that is a folder: the rename fails after the data was written.
    put("Save/BUSY.DAT/inside", "kept");
    EXPECT_FALSE(writeFileSafely("SAVE\\BUSY.DAT", "lost"));
    EXPECT_EQ(lastFileError().rfind("ファイルに書き込めません: SAVE\\BUSY.DAT: ", 0), 0u) << lastFileError();
    EXPECT_EQ(contents("Save/BUSY.DAT/inside"), "kept");
    EXPECT_EQ(folderNames("Save"), (std::vector<std::string>{"BUSY.DAT", "STORE.DAT"}));

    // A folder that does not exist.
    EXPECT_FALSE(writeFileSafely("GONE\\STORE.DAT", "x"));
    EXPECT_NE(lastFileError().find("GONE\\STORE.DAT"), std::string::npos);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"Save"}));
}

// A save killed half-way leaves its temporary file; the next save of the
// same file clears it, and leaves other files' alone.
TEST_F(FilesTest, WriteFileSafelyRemovesWhatKilledSavesLeft) {
    put("Save/STORE.DAT", "old");
    put("Save/.STORE.DAT.a1B2c3.saving", "half");
    put("Save/.OTHER.DAT.a1B2c3.saving", "another file's");
    // A player's own files, whatever their names look like, are kept.
    put("Save/.STORE.DAT.backup", "mine");
    put("Save/.STORE.DAT.a1B2c3", "mine too");
    ASSERT_TRUE(writeFileSafely("SAVE\\STORE.DAT", "new"));
    EXPECT_EQ(folderNames("Save"), (std::vector<std::string>{".OTHER.DAT.a1B2c3.saving", ".STORE.DAT.a1B2c3",
                                                             ".STORE.DAT.backup", "STORE.DAT"}));
    EXPECT_EQ(contents("Save/.STORE.DAT.backup"), "mine");
    put(".TOP.DAT.zzzzzz.saving", "half");
    ASSERT_TRUE(writeFileSafely("TOP.DAT", "new"));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"Save", "TOP.DAT"}));
}

// A new file that another game holds locked is a save going on: this save
// is refused with a message saying so, and both files are left alone; once
// the lock is gone the file is what a killed save left, and goes.
TEST_F(FilesTest, WriteFileSafelyRefusedWhileAnotherGameSaves) {
    put("STORE.DAT", "old");
    put(".STORE.DAT.q9W8e7.saving", "being written");
    const int other = open((root + "/.STORE.DAT.q9W8e7.saving").c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    EXPECT_FALSE(writeFileSafely("STORE.DAT", "new"));
    EXPECT_EQ(lastFileError(), "ファイルに書き込めません: STORE.DAT: ほかのゲームが同じファイルを保存しているところです");
    EXPECT_EQ(contents("STORE.DAT"), "old");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{".STORE.DAT.q9W8e7.saving", "STORE.DAT"}));
    close(other);
    ASSERT_TRUE(writeFileSafely("STORE.DAT", "new"));
    EXPECT_EQ(contents("STORE.DAT"), "new");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"STORE.DAT"}));
}

// FIFOs, sockets and devices are no files of the game: the search leaves
// them out (a link is taken as what it leads to), and opening one to read
// fails at once, naming it, instead of waiting on the FIFO or reading the
// device for ever.
TEST_F(FilesTest, SpecialFilesAreNeitherListedNorRead) {
    put("A.DAT", "a save");
    fs::create_directory(fs::path(root) / "FOLDER.DAT");
    ASSERT_EQ(mkfifo((root + "/FIFO.DAT").c_str(), 0666), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s/SOCKET.DAT", root.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("/dev/zero", fs::path(root) / "ZERO.DAT");
    fs::create_symlink("FIFO.DAT", fs::path(root) / "TOFIFO.DAT");
    fs::create_symlink("A.DAT", fs::path(root) / "TOSAVE.DAT");

    std::vector<std::string> found;
    uint8_t buffer[searchBufferSize] = {};
    int attribute = 0, counter = 0;
    for (std::string name; !(name = findFile("*.DAT", attribute, buffer, counter)).empty();) found.push_back(name);
    EXPECT_EQ(found, (std::vector<std::string>{"A.DAT", "FOLDER.DAT", "TOSAVE.DAT"}));

    for (const char* special : {"FIFO.DAT", "SOCKET.DAT", "ZERO.DAT", "TOFIFO.DAT"}) {
        SCOPED_TRACE(special);
        GameFile file;
        EXPECT_FALSE(openGameFile(file, special, FileMode::Read));
        EXPECT_EQ(lastFileError(), std::string("ファイルを開けません: ") + special + ": 通常のファイルではありません");
        EXPECT_EQ(file.handle, nullptr);
    }
    close(sock);
}

// A line is read up to kMaxLineBytes; a longer one is refused with the file
// named, after reading no more than that (a file of no line ends, however
// large, is never read whole).
TEST_F(FilesTest, LinesLongerThanTheLimitAreRefused) {
    const std::string longest(kMaxLineBytes, 'x');
    put("FIT.TXT", longest + "\r\nnext\r\n");
    put("LONG.TXT", std::string(1024 * 1024, 'x'));
    put("LONGLATER.TXT", "first\n" + longest + "y\n");
    GameFile file;
    std::string line;
    ASSERT_TRUE(openGameFile(file, "FIT.TXT", FileMode::Read));
    EXPECT_TRUE(readLine(file, line));
    EXPECT_EQ(line, longest);
    EXPECT_TRUE(readLine(file, line));
    EXPECT_EQ(line, "next");
    closeGameFile(file);
    struct Case {
        const char* name;
        int goodLines;
    } cases[] = {{"LONG.TXT", 0}, {"LONGLATER.TXT", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openGameFile(file, c.name, FileMode::Read));
        for (int k = 0; k < c.goodLines; ++k) EXPECT_TRUE(readLine(file, line));
        EXPECT_FALSE(readLine(file, line));
        EXPECT_TRUE(file.lineTooLong);
        EXPECT_EQ(lastFileError(), std::string("ファイルを読めません: ") + c.name + ": 行が長すぎます");
        EXPECT_LE(filePosition(file), static_cast<long>(2 * kMaxLineBytes));
        closeGameFile(file);
    }
}

// The report is appended to the file itself, never through a link in its
// place nor to a FIFO: the link's target outside keeps its bytes. A linked
// FOLDER on the way to the file is the player's choice and works.
TEST_F(FilesTest, AppendNeverWritesThroughALinkAtTheFile) {
    put("outside/target.txt", "untouched");
    put("outside/reports/OLD.KLT", "old ");
    fs::create_directory(fs::path(root) / "game");
    fs::create_symlink(fs::path(root) / "outside/target.txt", fs::path(root) / "game/REPORT.KLT");
    fs::create_symlink(fs::path(root) / "outside/nowhere.txt", fs::path(root) / "game/DANGLING.KLT");
    fs::create_symlink(fs::path(root) / "outside/reports", fs::path(root) / "game/linked");
    ASSERT_EQ(mkfifo((root + "/game/FIFO.KLT").c_str(), 0666), 0);
    struct Case {
        const char* path;
        const char* reason;
    } refused[] = {
        {"GAME\\REPORT.KLT", "シンボリックリンクを通しては書き込みません"},
        {"GAME\\DANGLING.KLT", "シンボリックリンクを通しては書き込みません"},
        {"GAME\\FIFO.KLT", "通常のファイルではありません"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(appendWhole(c.path, "report"));
        EXPECT_EQ(lastFileError(), std::string("ファイルに書き込めません: ") + c.path + ": " + c.reason);
    }
    EXPECT_EQ(contents("outside/target.txt"), "untouched");
    EXPECT_FALSE(fs::exists(fs::path(root) / "outside/nowhere.txt"));
    EXPECT_TRUE(appendWhole("GAME\\LINKED\\OLD.KLT", "new"));
    EXPECT_EQ(contents("outside/reports/OLD.KLT"), "old new");
    // A report that starts afresh replaces the link itself.
    EXPECT_TRUE(writeFileSafely("GAME\\REPORT.KLT", "fresh"));
    EXPECT_EQ(contents("outside/target.txt"), "untouched");
    EXPECT_FALSE(fs::is_symlink(fs::path(root) / "game/REPORT.KLT"));
    EXPECT_EQ(contents("game/REPORT.KLT"), "fresh");
}

// The folder of a file is made one level deep at most: a missing parent is
// refused, so a mistyped path grows no tree; an existing folder is found
// whatever its case; a file in the folder's place is left to the write.
TEST_F(FilesTest, MakeFolderOfFileMakesOneMissingLevel) {
    put("Top/file");
    ASSERT_TRUE(makeFolderOfFile("TOP\\A\\X.DAT"));
    EXPECT_TRUE(fs::is_directory(fs::path(root) / "Top/A"));
    EXPECT_TRUE(makeFolderOfFile("top/a/Y.DAT"));  // already there
    EXPECT_TRUE(makeFolderOfFile("X.DAT"));        // the current folder
    EXPECT_TRUE(makeFolderOfFile("TOP\\FILE\\X.DAT"));
    EXPECT_FALSE(fs::is_directory(fs::path(root) / "Top/file"));
    EXPECT_FALSE(makeFolderOfFile("TOP\\B\\C\\X.DAT"));
    EXPECT_EQ(lastFileError().rfind("フォルダを作れません: TOP\\B\\C\\: ", 0), 0u) << lastFileError();
    EXPECT_FALSE(fs::exists(fs::path(root) / "Top/B"));
}
