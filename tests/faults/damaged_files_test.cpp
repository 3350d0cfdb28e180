// SPDX-License-Identifier: MIT
// Damaged and truncated files of every kind the program reads, given to the
// real program: the program data file, a save file, the new-machine data
// file, music files, a report file and the key script. Each ends with a
// message naming the file and what is wrong, or, where the file is only
// shown or played, runs on; never a crash or a sanitizer report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/charset.h"
#include "../support/program_run.h"
#include "../support/saved_store.h"

namespace {

using namespace release_test;

using Damage = std::function<std::string(const std::string&)>;

Damage cutAt(double fraction) {
    return [fraction](const std::string& bytes) { return bytes.substr(0, static_cast<size_t>(bytes.size() * fraction)); };
}
// Cut at the end of the line in which that fraction of the bytes falls, so
// that the file ends before an item whatever the lengths of the lines before.
Damage cutAtLineEnd(double fraction) {
    return [fraction](const std::string& bytes) {
        const size_t end = bytes.find("\r\n", static_cast<size_t>(bytes.size() * fraction));
        return bytes.substr(0, end == std::string::npos ? bytes.size() : end + 2);
    };
}
// Cut a few bytes into the first line after that fraction of the bytes
// that starts with text, so that the cut falls inside a record's values
// whatever the lines around them.
Damage cutInLine(const std::string& text, double fraction) {
    return [=](const std::string& bytes) {
        return bytes.substr(0, bytes.find("\r\n" + text, static_cast<size_t>(bytes.size() * fraction)) + 6);
    };
}
Damage cutBytes(size_t count) {
    return [count](const std::string& bytes) { return bytes.substr(0, count); };
}
// Line number (1-based, CR LF lines) replaced by text.
Damage lineAs(int number, const std::string& text) {
    return [number, text](const std::string& bytes) {
        size_t start = 0;
        for (int k = 1; k < number; ++k) start = bytes.find("\r\n", start) + 2;
        return bytes.substr(0, start) + text + bytes.substr(bytes.find("\r\n", start));
    };
}
// The nth occurrence (1-based) of what replaced by text.
Damage replaced(const std::string& what, const std::string& text, int nth = 1) {
    return [=](const std::string& bytes) {
        size_t at = std::string::npos;
        for (int k = 0; k < nth; ++k) at = bytes.find(what, at + 1);
        return bytes.substr(0, at) + text + bytes.substr(at + what.size());
    };
}
Damage whole(const std::string& text) {
    return [text](const std::string&) { return text; };
}

// Pseudo-random bytes, the same every run.
std::string garbage(size_t count) {
    std::string out;
    uint32_t x = 12345;
    for (size_t k = 0; k < count; ++k) {
        x = x * 1103515245u + 12345u;
        out += static_cast<char>(x >> 16);
    }
    return out;
}

const std::string kContinue = titleKeys(TitleEntry::continueStore) + "<Return>";
const std::string kRebuild = titleKeys(TitleEntry::rebuildStore) + "<Return><Return><Return><Return>";
// The management menu's 新台の入れ替え, then through every model.
const std::string kBrowseModels = kRebuild + menuKeys(MenuEntry::replacement) + [] {
    std::string keys;
    for (int k = 0; k < 45; ++k) keys += "<Down>";
    return keys;
}();
// ＢＧＭの設定: the first music file, then a business day with it.
const std::string kPlayMusic =
    kContinue + menuKeys(MenuEntry::music) + "<Return>" + menuKeysFrom(MenuEntry::music, MenuEntry::continueBusiness) + "N";
// 経営診断書を見る, paging up and down.
const std::string kViewReports = kContinue + menuKeys(MenuEntry::diagnosis) + "<Up><Down><Down><Down><Up>";

struct Case {
    const char* name;
    std::string file;  // in the game folder; "BGM" is every music file
    Damage damage;
    std::string keys;
    int status;                      // 1 file error, 2 bad key script, 3 ran on
    std::vector<std::string> parts;  // in the message (UTF-8)
};

std::vector<Case> cases() {
    const std::string data = "NEBO31.INT", save = "SAVE/RANDOM.DAT", models = "SHINDAI.DAT";
    const std::string report = "REPORT/RANDOM.KLT";
    auto u = [](const char8_t* text) { return utf8(text); };
    return {
        {"DataFileEmpty", data, whole(""), "<Return>", 1, {u(u8"NEBO31.INTのデータが変更されています")}},
        {"DataFileGuardLineChanged", data, replaced("NEVER", "never"), "<Return>", 1,
         {u(u8"NEBO31.INTのデータが変更されています")}},
        {"DataFileCutInPathSettings", data, cutBytes(52), "<Return>", 1,
         {u(u8"NEBO31.INT の 2 行目: ファイルが終わっていて newMachineDataPath がありません")}},
        {"DataFileCutInPictures", data, cutAt(0.5), "<Return>", 1, {u(u8"NEBO31.INT の "), u(u8"ファイルが終わっていて")}},
        {"DataFileCutInStartingStore", data, cutAt(0.9), kRebuild, 1, {u(u8"NEBO31.INT の "), u(u8"ファイルが終わっていて")}},
        {"DataFileBadNumber", data, lineAs(2941, " zz "), "<Return>", 1,
         {u(u8"NEBO31.INT の 2941 行目: "), u(u8"の数値が読めません（zz）")}},
        {"SaveCutAfterName", save, lineAs(3, ""), kContinue, 1, {u(u8"RANDOM.DAT の 3 行目: "), u(u8"managerCharacter")}},
        {"SaveCutInHall", save, cutAtLineEnd(0.5), kContinue, 1, {u(u8"RANDOM.DAT の "), u(u8"ファイルが終わっていて")}},
        {"SaveCutBeforeTheLastLine", save, cutAt(0.999), kContinue, 1, {u(u8"RANDOM.DAT の ")}},
        // A save changed outside the game: a headless run has no one to ask
        // whether to load it anyway.
        {"SaveCutByItsLastFiveBytes", save, [](const std::string& b) { return b.substr(0, b.size() - 5); }, kContinue, 1,
         {u(u8"RANDOM.DAT の "), u(u8"最後の項目（検査値）がありません")}},
        {"SaveChangedOutsideTheGame", save, replaced(" 1000000 ", " 9000000 "), kContinue, 1,
         {u(u8"RANDOM.DAT の "), u(u8"検査値が前の行と合いません")}},
        {"SaveWithALineAfterItsEnd", save, [](const std::string& b) { return b + "x\r\n"; }, kContinue, 1,
         {u(u8"RANDOM.DAT の "), u(u8"最後の項目の後に行があります")}},
        {"SaveBadNumber", save, lineAs(28, " 1e40 "), kContinue, 1,
         {u(u8"RANDOM.DAT の 28 行目: "), u(u8"の数値が読めません（1e40）")}},
        // A line past the 64 KiB limit is a damaged file, found without reading it all.
        {"SaveLongLine", save, lineAs(28, std::string(1 << 20, '7')), kContinue, 1,
         {u(u8"RANDOM.DAT の 28 行目: 行が長すぎます")}},
        {"DataFileLongLine", data, lineAs(2941, std::string(1 << 20, ' ')), "<Return>", 1,
         {u(u8"NEBO31.INT の 2941 行目: 行が長すぎます")}},
        {"SaveGarbage", save, [](const std::string& b) { return b.substr(0, 60) + garbage(5000); }, kContinue, 1,
         {u(u8"RANDOM.DAT の ")}},
        // A save without its guard line is not offered: the title beeps and stays.
        {"SaveWithoutGuardLine", save, replaced("NEVER", "never"), kContinue, 3, {}},
        {"ModelFileCutInARecord", models, cutInLine(utf8ToSjis(u(u8"大当り確率（通常・設定２）")), 0.5), kBrowseModels, 1, {u(u8"SHINDAI.DAT の "), u(u8" 行目: ")}},
        {"ModelFileCutAtTheEnd", models, cutAtLineEnd(0.97), kBrowseModels, 1,
         {u(u8"SHINDAI.DAT の "), u(u8"ファイルが終わっていて")}},
        {"ModelFileBadPrice", models, replaced(" 2200000 ", " XY "), kBrowseModels, 1,
         {u(u8"SHINDAI.DAT の 5 行目: price の数値が読めません（XY）")}},
        {"ModelFileOddsOutOfRange", models, replaced(" 210 ", " 9999999999999 ", 3), kBrowseModels, 1,
         {u(u8"SHINDAI.DAT の "), u(u8"の数値が範囲外です（9999999999999）")}},
        {"ModelFileWithoutRecords", models, replaced("%", "#"), kBrowseModels, 3, {}},
        {"MusicGarbage", "BGM", whole(garbage(3000)), kPlayMusic, 3, {}},
        {"MusicLongLine", "BGM", whole("T120O4" + std::string(20000, 'C') + "\r\n"), kPlayMusic, 3, {}},
        {"MusicExtremeValues", "BGM",
         whole("T0O99L0N999C\r\nT255L64O0C-#+.....\r\nMBV99@99Q0\r\nT99999999999999999999C L99999999999 O-5 N-1\r\n" +
               std::string(200, '\n')),
         kPlayMusic, 3, {}},
        {"MusicEmpty", "BGM", whole(""), kPlayMusic, 3, {}},
        {"MusicWithoutLineEnds", "BGM", whole("T120O4" + std::string(1 << 20, 'C')), kPlayMusic, 3, {}},
        {"ReportGarbage", report, whole(garbage(3000)), kViewReports, 3, {}},
        {"ReportWithoutLineEnds", report, whole(std::string(1 << 20, 'x')), kViewReports, 3, {}},
        {"ReportShorterThanABlock", report, whole(std::string(100, 'x')), kViewReports, 3, {}},
        {"ReportBlockAndAHalf", report, whole(std::string(2000, '\n') + std::string(643, 'A')), kViewReports, 3, {}},
        {"KeysNotUtf8", "keys.txt", whole("ab\xff" "c"), "", 2, {"keys.txt:1:3: not UTF-8 text"}},
        {"KeysCutInAUtf8Character", "keys.txt", whole("\xe3\x81"), "", 2, {"keys.txt:1:1: not UTF-8 text"}},
        {"KeysCutInAKeyName", "keys.txt", whole("<Down>\n<Retu"), "", 2, {"keys.txt:2:1: "}},
        {"KeysUnknownName", "keys.txt", whole("<>"), "", 2, {"keys.txt:1:1: unknown key name <>"}},
        {"KeysControlCharacter", "keys.txt", whole(std::string("a\0b", 3)), "", 2, {"keys.txt:1:2: control character"}},
    };
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class DamagedFiles : public testing::TestWithParam<Case> {};

TEST_P(DamagedFiles, EndWithTheClearMessageOrRunOn) {
    const Case& c = GetParam();
    GameFolder folder("damaged");
    writeSavedStore(folder.dir);
    writeAll(folder.dir / "REPORT" / "RANDOM.KLT", "");
    std::vector<fs::path> targets;
    if (c.file == "BGM") {
        for (const auto& entry : fs::directory_iterator(folder.dir / "BGM")) targets.push_back(entry.path());
    } else if (c.file != "keys.txt") {
        targets.push_back(folder.dir / c.file);
    }
    for (const fs::path& target : targets) writeAll(target, c.damage(readAll(target)));

    RunEnd end;
    if (c.file == "keys.txt") {
        writeAll(folder.dir / "keys.txt", c.damage(""));
        end = folder.runArgs({NEBO_EXECUTABLE, "--headless", "--keys=keys.txt"});
    } else {
        end = folder.run(c.keys, {"--seed=5", "--days=2", "--audio-out=sound.wav"});
    }
    ASSERT_TRUE(end.exited) << end.describe();
    EXPECT_FALSE(hasSanitizerReport(end.err)) << end.describe();
    EXPECT_EQ(end.status, c.status) << end.describe();
    if (c.status == 3) {
        EXPECT_EQ(end.err, "") << end.describe();
    }
    for (const std::string& part : c.parts) EXPECT_NE(end.err.find(part), std::string::npos) << part << "\n" << end.describe();
    if (!c.parts.empty()) {
        EXPECT_EQ(end.err.compare(0, 6, "nebo: "), 0) << end.err;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedFiles, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// A folder given as the key script is a file that cannot be read, not a crash.
TEST(DamagedKeyScript, AFolderIsReportedAsUnreadable) {
    GameFolder folder("damaged");
    RunEnd end = folder.runArgs({NEBO_EXECUTABLE, "--headless", "--keys=BGM"});
    ASSERT_TRUE(end.exited) << end.describe();
    EXPECT_EQ(end.status, 2) << end.describe();
    EXPECT_NE(end.err.find("nebo: BGM: cannot read the key script"), std::string::npos) << end.err;
}

}  // namespace
