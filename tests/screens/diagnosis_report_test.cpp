// SPDX-License-Identifier: MIT
#include "screens/diagnosis_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "storage/item_writer.h"
#include "texts/language.h"
#include "../support/day_screen_support.h"
#include "machine/sound.h"
#include "texts/language.h"

using namespace day_screen_test;

namespace {

// Checks the daily business report, both the text block that is appended to an archive file and
// the viewer that pages through that archive on screen. The fixture sets up a hall with fixed
// figures. Each test then changes a few of them, compares the block with hand-computed rows, or
// runs writer and viewer with scripted keys and looks at the file, the screen cells and the sound.
// The block is built from the current game state, so a test that needs an earlier day's block must
// take it before it changes the date or the funds. Strings count two bytes for a full-width
// character, which makes byte lengths equal to screen columns.
const std::string kBlank30(30, ' ');

class DiagnosisReport : public testing::Test {
protected:
    ReportFolder reports;

    // Tests rely on these values without repeating them: weekday 0 is Monday, and opening times
    // are minutes from midnight, so 600 and 1380 come out as 10:00 and 23:00.
    void SetUp() override {
        prepareHall();
        game.reportFileName = reports.file();
        game.storeName = "テスト店                ";  // 24 bytes, as the game keeps it
        game.year = 1995, game.month = 4, game.day = 10, game.weekday = 0, game.dayType = DayType::weekday;
        game.openingMinutes[openDayIndex(DayType::weekday)] = 600;
        game.closingMinutes[openDayIndex(DayType::weekday)] = 1380;
        game.funds = 1000000;
        // Blank names make the islands a test leaves alone print 14 blanks in the name column.
        for (int i = 0; i < kIslandCount; ++i) game.islandModelName[i] = kBlank30;
    }

    // The block's lines without their CR LF; fails when a line end is missing.
    static std::vector<std::string> linesOf(const std::string& block) {
        std::vector<std::string> lines;
        size_t start = 0;
        // Each search starts behind the last CR LF, so two line ends in a row give an empty
        // string; that is how the block's closing empty line becomes entry 23.
        for (size_t end; (end = block.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(block.substr(start, end - start));
        // EXPECT is needed here, since the ASSERT macros only compile in functions that return
        // void.
        EXPECT_EQ(start, block.size()) << "bytes after the last line end";
        return lines;
    }

    // Every block 1762 bytes: 22 lines of 78 bytes and an empty line.
    static void expectBlockShape(const std::string& block) {
        // 22 lines of 78 + 2 bytes are 1760, and the bare CR LF of the empty line makes 1762. A
        // failing ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(block.size(), 1762u);
        const std::vector<std::string> lines = linesOf(block);
        // Must stop here on a wrong count, because the checks below index up to lines[22].
        ASSERT_EQ(lines.size(), 23u);
        for (int k = 0; k < 22; ++k) EXPECT_EQ(lines[k].size(), 78u) << "line " << k + 1 << ": " << utf8(lines[k]);
        EXPECT_EQ(lines[22], "");
    }
};

// One rule line: 39 characters of two bytes each give the 78 bytes of a row.
std::string rule() {
    std::string line;
    for (int k = 0; k < 39; ++k) line += "━";
    return line;
}

// The figures of an island without any business: widths 9, 9, 8, 8, 10, 10 and 10 are 64 columns,
// which with the 14 of the name fill the 78 of a row.
const std::string kZeroFigures = std::string("        0") + "        0" + "    0.0%" + "    0.0%" + "         0" +
                                 "         0" + "         0";

}  // namespace

TEST_F(DiagnosisReport, BlockOfADay) {
    // Padded to 30 bytes, 8 for the four characters and 22 blanks. In the row the katakana turn
    // half-width, so the name takes 3 + 2 columns and 9 blanks follow.
    game.islandModelName[0] = "テスト台" + std::string(22, ' ');
    // 12340 out for 10000 lent gives the 123.4% of the first row, and the attendance of 0.5 its
    // 50.0%.
    game.islandDailyBallsOut[0][0] = 12340;
    game.islandDailyBallsIn[0][0] = 10000;
    game.islandAttendance[0][0] = 0.5f;
    game.islandSales[0][0] = 40000;
    game.islandExpenses[0][0] = 30000;
    // 30 columns of full-width katakana: their half-width forms, 14 of them.
    game.islandModelName[1] = "アイウエオカキクケコサシスセソ";
    // A kanji on columns 14 and 15: cut before it, one blank fills column 14.
    game.islandModelName[2] = "ABCDEFGHIJKLM漢字" + std::string(13, ' ');
    game.islandSales[2][0] = 123456789;
    // Ten digits fill the sales column completely, so the figure touches the one before it. The
    // profit is 1234567890 - 234567890 = 1000000000, also ten digits.
    game.islandSales[3][0] = 1234567890;
    game.islandExpenses[3][0] = 234567890;
    // Costs without sales: the profit column has to show a minus sign, -5000.
    game.islandExpenses[4][0] = 5000;
    // Set apart from the islands' own figures on purpose: island 0 alone paid out 12340, yet the
    // total row must show 126, which proves that it reads the day's totals and does not add up the
    // rows.
    game.dayBallsPaidOut = 126;  // 10.5 a island: written as 11
    game.dayBallsLent = 10000;
    game.dailySales[0] = 1234567890;
    game.dailyExpenses[0] = 987654321;
    game.dailySales[1] = 5;  // only today counts
    // Yesterday's sales of island 0; its row must still show 40000.
    game.islandSales[0][1] = 7;

    const std::string block = reportBlock();
    expectBlockShape(block);
    const std::vector<std::string> lines = linesOf(block);
    // The parts add up to 78 bytes: 24 for the name, 20 for the date, 7 and 7 for the hours, 6 for
    // the funds label, 8 for the amount and 6 blanks.
    const std::string heading = std::string("テスト店                ") + "1995年04月10日(月)  " + "10:00～" + "23:00  " +
                                " 資金 " + " 1000000" + "      ";
    std::vector<std::string> expected = {
        rule(),
        heading,
        rule(),
        "  機  種  名    出  玉   貸  玉   出玉率  客付度    売 上    経 費    利 益   ",
        rule(),
        std::string("ﾃｽﾄ台         ") + "    12340" + "    10000" + "  123.4%" + "   50.0%" + "     40000" +
            "     30000" + "     10000",
        "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾ" + kZeroFigures,
        std::string("ABCDEFGHIJKLM ") + "        0" + "        0" + "    0.0%" + "    0.0%" + " 123456789" +
            "         0" + " 123456789",
        std::string("              ") + "        0" + "        0" + "    0.0%" + "    0.0%" + "1234567890" +
            " 234567890" + "1000000000",
        std::string("              ") + "        0" + "        0" + "    0.0%" + "    0.0%" + "         0" +
            "      5000" + "     -5000",
    };
    // Islands 0 to 4 are written out above; the rest have blank names and zero figures.
    for (int i = 5; i < kIslandCount; ++i) expected.push_back(std::string(14, ' ') + kZeroFigures);
    expected.push_back(rule());
    // Averages over the 12 islands: 126 / 12 = 10.5 gives 11, 10000 / 12 gives 833, and the single
    // attendance of 50% gives 50 / 12 = 4.2%.
    expected.push_back(std::string("Average       ") + "       11" + "      833" + "   ---- " + "    4.2%" +
                       "    経費合計には固定経費含む  ");
    expected.push_back(rule());
    // The payout is 126 / 10000 = 1.26%, rounded to 1.3%, and the profit 1234567890 - 987654321 =
    // 246913569.
    expected.push_back(std::string("Total         ") + "      126" + "    10000" + "    1.3%   ---- " + "1234567890" +
                       " 987654321" + " 246913569");
    expected.push_back(rule());
    expected.push_back("");
    // Guards expected[k] in the loop below against running past its end.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(utf8(lines[k]), utf8(expected[k])) << "line " << k + 1;
}

TEST_F(DiagnosisReport, DayWithoutCustomers) {
    game.islandModelName[0] = "テスト台" + std::string(22, ' ');
    const std::string block = reportBlock();
    expectBlockShape(block);
    const std::vector<std::string> lines = linesOf(block);
    // The payout rate starts at column 14 + 9 + 9 = 32. With no balls lent there is nothing to
    // divide by, and the row must read 0.0%.
    for (int i = 0; i < kIslandCount; ++i) EXPECT_EQ(lines[5 + i].substr(32, 8), "    0.0%") << "island " << i;
    EXPECT_EQ(lines[18].substr(14), std::string("        0") + "        0" + "   ---- " + "    0.0%" +
                                        "    経費合計には固定経費含む  ");
    // Only the first 34 columns behind the label, 9 + 9 + 8 + 8, are compared; the money columns
    // are left out.
    EXPECT_EQ(lines[20].substr(14, 34), std::string("        0") + "        0" + "    0.0%   ---- ");
}

TEST_F(DiagnosisReport, HeadingKeepsItsLength) {
    // A long negative amount runs past column 78 and is cut there.
    game.funds = -123456789012345.0;
    game.dayType = DayType::secondNewOpening;
    // The hours are kept per kind of day, so they must be set under the same day type as the one
    // in force or the heading would show others.
    game.openingMinutes[openDayIndex(DayType::secondNewOpening)] = 570;
    game.closingMinutes[openDayIndex(DayType::secondNewOpening)] = 1290;
    game.weekday = 6;
    game.month = 12, game.day = 3;
    const std::string line = linesOf(reportBlock())[1];
    ASSERT_EQ(line.size(), 78u);
    EXPECT_EQ(utf8(line), utf8(std::string("テスト店                ") + "1995年12月03日(日)  " + "9:30～" + "21:30  " +
                               " 資金 " + "-12345678901234"));
}

TEST_F(DiagnosisReport, WriterAppendsOneBlockADay) {
    EXPECT_FALSE(reports.exists());
    diagnosisReport(kWriteReport);
    const std::string first = reportBlock();
    EXPECT_EQ(reports.contents(), first) << "created with the day's block";
    game.day = 11, game.weekday = 1;
    game.funds = 2000000;
    diagnosisReport(kWriteReport);
    const std::string file = reports.contents();
    // Stops the test before substr(1762) could throw on a file that is too short.
    ASSERT_EQ(file.size(), 2u * 1762u);
    EXPECT_EQ(file.substr(0, 1762), first);
    EXPECT_EQ(file.substr(1762), reportBlock());
    // Makes sure the two days differ; otherwise the comparisons above could not tell an appended
    // block from a repeated one.
    EXPECT_NE(first, reportBlock());
}

// A new store that took over another store's file name: the old archive
// is not shown, the first report replaces it, the later ones join it.
TEST_F(DiagnosisReport, ArchiveOfAnotherStoreStartsAfreshAtTheFirstReport) {
    std::string older;
    for (int k = 0; k < 3; ++k) older += reportBlock();
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the viewer looks at it.
    std::ofstream(reports.file(), std::ios::binary) << older;
    game.reportStartsAfresh = true;
    resetSound();
    // runKeys gives -1 when the function returned by itself and 3 when it was still waiting for a
    // key after the script ran out.
    EXPECT_EQ(runKeys("", [] { diagnosisReport(kViewReports); }), -1) << "nothing of this store to show";
    EXPECT_FALSE(soundIdle());
    EXPECT_EQ(reports.contents(), older);

    game.storeName = "新しい店                ";
    diagnosisReport(kWriteReport);
    const std::string first = reportBlock();
    EXPECT_EQ(reports.contents(), first);
    // The writer has to clear the flag itself; if it stayed set, the report of the next day would
    // replace this one instead of joining it.
    EXPECT_FALSE(game.reportStartsAfresh);
    game.day = 11, game.weekday = 1;
    diagnosisReport(kWriteReport);
    EXPECT_EQ(reports.contents(), first + reportBlock());
}

// A missing report folder is made at the first report; a folder that cannot
// be made or used is shown in a window, and the day goes on.
TEST_F(DiagnosisReport, WriterMakesAMissingFolderAndShowsAnyOtherFailure) {
    // Counts on a file name of exactly eight characters; another length in the support class would
    // cut the folder in the wrong place.
    const std::string base = reports.file().substr(0, reports.file().size() - 8);  // the folder, with "/"
    test_support::writeHostFile(base + "FILE", "not a folder");
    struct Case {
        std::string fileName;
        bool written;
        std::string message;  // the window's text
    };
    // One missing folder level is made, two are not, and a plain file in the place of the folder
    // fails only when the report itself is opened.
    const Case cases[] = {
        {base + "REPORT/TEST.KLT", true, ""},
        {base + "NO/REPORT/TEST.KLT", false, "フォルダを作れません: " + base + "NO/REPORT/: No such file or directory"},
        {base + "FILE/TEST.KLT", false, "ファイルに書き込めません: " + base + "FILE/TEST.KLT: Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        game.reportFileName = c.fileName;
        resetScreen();
        resetSound();
        // Must be paired with GetCapturedStderr in every round, as GoogleTest allows one capture
        // at a time. An ASSERT between the two would leave the capture open.
        testing::internal::CaptureStderr();
        EXPECT_EQ(runKeys("", [] { diagnosisReport(kWriteReport); }), c.written ? -1 : 3);
        if (!c.written) {
            EXPECT_EQ(test_support::messageWindowText(), utf8("経営診断書を書き込めませんでした " + c.message));
            EXPECT_FALSE(soundIdle()) << "a beep";
            // The write is tried again and fails again, this time with a key ready to close the
            // window. The successful case skips this, so its file holds one block.
            EXPECT_EQ(runKeys("<Return>", [] { diagnosisReport(kWriteReport); }), -1) << "a key, and the day goes on";
        }
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(readHostFile(c.fileName), c.written ? reportBlock() : "");
    }
    // The failed attempt must not leave the upper folder behind half made.
    EXPECT_FALSE(std::filesystem::exists(base + "NO"));
    EXPECT_EQ(readHostFile(base + "FILE"), "not a folder");
}

TEST_F(DiagnosisReport, WeeklyReportOnTheDayBeforeTheRegularHoliday) {
    struct Case {
        int mode, holiday, weekday, dayType;
        bool due;
    };
    // Mode 0 gives no report and mode 1 gives one on both days tried. Mode 2 is due when the next
    // weekday is the holiday, wrapping at the week's end: holiday 0 is due on weekday 6.
    const Case cases[] = {
        {0, 2, 1, 3, false}, {1, 2, 1, 3, true},  {1, 2, 4, 4, true},  {2, 2, 1, 3, true},
        {2, 2, 2, 3, false}, {2, 2, 0, 3, false}, {2, 0, 6, 4, true},  {2, 0, 5, 3, false},
        {2, 3, 2, 4, true},  // the day before is a national holiday: still reported
        {2, 6, 5, 3, true},  {2, 6, 6, 4, false},
    };
    for (const Case& c : cases) {
        game.autoReportMode = static_cast<int16_t>(c.mode);
        game.regularHoliday = static_cast<int16_t>(c.holiday);
        game.weekday = static_cast<int16_t>(c.weekday);
        game.dayType = static_cast<DayType>(c.dayType);
        EXPECT_EQ(reportDueToday(), c.due) << "mode " << c.mode << " holiday " << c.holiday << " weekday " << c.weekday;
    }
}

TEST_F(DiagnosisReport, ViewerPagesThroughTheArchive) {
    diagnosisReport(kWriteReport);
    const std::vector<std::string> older = linesOf(reportBlock());
    game.day = 11, game.weekday = 1;
    diagnosisReport(kWriteReport);
    const std::vector<std::string> newer = linesOf(reportBlock());

    struct Case {
        const char* keys;
        bool showsNewer;
    };
    // The viewer opens on the newest block and stops at both ends. In the third case the second Up
    // finds no older block and is not counted, so a single Down is enough to return to the newest.
    const Case cases[] = {
        {"", true}, {"<Up>", false}, {"<Up><Up>", false}, {"<Up><Up><Down>", true}, {"<Down>", true},
        {"x<Return><Left>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        resetScreen();
        // A run that ends while the viewer waits leaves page 1 in use, so each case has to start
        // from page 0 again.
        game.displayPage = 0;
        // The viewer still waits after the script: the screen shows its page.
        EXPECT_EQ(runKeys(c.keys, [] { diagnosisReport(kViewReports); }), 3);
        const std::vector<std::string>& lines = c.showsNewer ? newer : older;
        for (int k = 0; k < 23; ++k) EXPECT_EQ(textAt(2 + k, 2, static_cast<int>(lines[k].size())), utf8(lines[k])) << "row " << 2 + k;
        EXPECT_EQ(cellColour(3, 2), 0);
        EXPECT_EQ(game.displayPage, 1);
        EXPECT_EQ(screen.shownPage, 1);
        EXPECT_EQ(screen.windowTop, 2);
    }
}

// The file holds the Japanese block in every language; the English viewer
// shows the heading's date and the fixed labels in English over it, and a
// heading not of the writer's form as it is.
TEST_F(DiagnosisReport, ViewerInEnglishTranslatesTheFixedTextsOnly) {
    // Restores Japanese in the destructor, so a failed ASSERT that leaves the test early does not
    // carry English into the tests that follow.
    struct English {
        English() { setTextLanguage(Language::english); }
        ~English() { setTextLanguage(Language::japanese); }
    } english;
    struct Case {
        const char* what;
        std::string storeName;
        std::string heading;  // the row shown, its blanks to 78 bytes left off
    };
    // The stored heading has no blank between name and date, so "Hall 2001" runs straight into
    // 1995. The third name contains a year and month itself, and the viewer must take the date
    // behind it.
    const Case cases[] = {
        {"a name as the game keeps it", "テスト店                ",
         "テスト店                  Mon 10 Apr 1995  10:00-23:00   Funds  1000000"},
        {"a name ending in digits", "Hall 2001", "Hall 2001  Mon 10 Apr 1995  10:00-23:00   Funds  1000000"},
        {"a name with the year's mark", "1995年04月ホール",
         "1995年04月ホール  Mon 10 Apr 1995  10:00-23:00   Funds  1000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the writer would append, and the check for 23 lines would fail from the
        // second case on.
        std::filesystem::remove(reports.file());
        game.storeName = c.storeName;
        diagnosisReport(kWriteReport);
        const std::string stored = reports.contents();
        const std::vector<std::string> lines = linesOf(stored);
        ASSERT_EQ(lines.size(), 23u);
        resetScreen();
        EXPECT_EQ(runKeys("", [] { diagnosisReport(kViewReports); }), 3);
        EXPECT_EQ(reports.contents(), stored) << "the file as written";
        // Comparing all 78 columns also shows that nothing of the longer Japanese heading is left
        // at the right.
        EXPECT_EQ(textAt(3, 2, 78), utf8(c.heading + std::string(78 - c.heading.size(), ' ')));
        EXPECT_EQ(textAt(5, 2, 78), "  Model        Paid out     Lent  Payout Attend.     Sales     Costs    Profit");
        EXPECT_EQ(textAt(20, 2 + 48, 30), "    Total costs incl. fixed   ");
        for (int k : {0, 2, 4, 5, 16, 17, 19, 20, 21})
            EXPECT_EQ(textAt(2 + k, 2, 78), utf8(lines[k] + std::string(78 - lines[k].size(), ' '))) << "row " << 2 + k;
    }

    // A heading of another form, a damaged file's, is shown as stored.
    std::string damaged = reports.contents();
    const size_t heading = damaged.find("\r\n") + 2;
    // Both replacements keep the length, so the file is still one whole block. The last case's
    // name has 16 bytes: this one breaks the date inside the name, and ABCD falls on the month's
    // mark and the day.
    damaged.replace(heading, 8, "Hall 123");
    damaged.replace(heading + 24, 4, "ABCD");
    {
        // The inner block closes the stream before the viewer reads, and binary mode keeps each CR
        // LF as it is.
        std::ofstream out(reports.file(), std::ios::binary);
        out << damaged;
    }
    resetScreen();
    EXPECT_EQ(runKeys("", [] { diagnosisReport(kViewReports); }), 3);
    EXPECT_EQ(textAt(3, 2, 78), utf8(linesOf(damaged)[1]));
}

TEST_F(DiagnosisReport, ViewerLeavesOnEsc) {
    diagnosisReport(kWriteReport);
    locate(1, 1);
    printText("TITLE");
    fillBox(0, 100, 639, 399, 5);
    // Up first, so that leaving is tested from an older page and not just from the one shown at
    // the start.
    EXPECT_EQ(runKeys("<Up><Esc>", [] { diagnosisReport(kViewReports); }), -1);
    EXPECT_EQ(game.displayPage, 0);
    EXPECT_EQ(screen.shownPage, 0);
    EXPECT_EQ(screen.drawPage, 0);
    EXPECT_EQ(shownPixel(10, 200), 5) << "the picture from before";
    EXPECT_EQ(screen.windowTop, 1);
    EXPECT_EQ(screen.windowBottom, kTextRows);
    EXPECT_EQ(bytesAt(1, 1, 5), "TITLE");
    // Row 3 held the report's heading; its text must be gone, while the title in row 1, outside
    // the viewer's text window, stays.
    EXPECT_EQ(bytesAt(3, 1, 80), std::string(80, ' '));
}

TEST_F(DiagnosisReport, ViewerBeepsWithoutAReport) {
    struct Case {
        const char* what;
        size_t bytes;  // of the file; npos: no file
    };
    // 1761 is one byte less than a block, the longest file that still has no report to show.
    const Case cases[] = {{"missing file", std::string::npos}, {"empty file", 0}, {"shorter than a block", 1761}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSound();
        resetScreen();
        game.displayPage = 0;
        std::filesystem::remove(reports.file());
        if (c.bytes != std::string::npos) {
            std::ofstream out(reports.file(), std::ios::binary);
            out << std::string(c.bytes, 'x');
        }
        EXPECT_EQ(runKeys("", [] { diagnosisReport(kViewReports); }), -1) << "returns without waiting for a key";
        EXPECT_FALSE(soundIdle()) << "a beep";
        EXPECT_EQ(game.displayPage, 0);
        EXPECT_EQ(screen.shownPage, 0);
        EXPECT_EQ(readRow(2), std::string(80, ' '));
    }
}

// The viewer shows an island's model name as written in the language in
// use: in English a model's Japanese name, cut to the row's 14 columns, by
// the model's English name; the file keeps what the writer wrote.
TEST_F(DiagnosisReport, ViewerShowsModelNamesInTheLanguageInUse) {
    game.modelCount = 2;
    game.modelName[1] = padToBytes("ＣＲスーパー竜宮パラダイス", 30);
    game.modelEnglishName[1] = padToBytes("CR Super Dragon Palace", 30);
    // Model 2 gets no English name here, so island 4 must keep its Japanese one in both languages.
    game.modelName[2] = padToBytes("花月", 30);
    game.islandModelName[3] = game.modelName[1];
    game.islandModelName[4] = game.modelName[2];
    diagnosisReport(kWriteReport);
    const std::vector<std::string> lines = linesOf(reportBlock());
    EXPECT_EQ(reports.contents(), reportBlock());
    for (Language language : {Language::japanese, Language::english}) {
        SCOPED_TRACE(languageCode(language));
        setTextLanguage(language);
        resetScreen();
        EXPECT_EQ(runKeys("", [] { diagnosisReport(kViewReports); }), 3);
        // The islands' rows (the heading, the labels and the average row
        // are the viewer's texts, their own tests' business).
        for (int k = 5; k < 5 + kIslandCount; ++k) {
            std::string line = lines[k];
            if (k == 8 && language == Language::english) line = "CR Super Drago" + line.substr(14);
            EXPECT_EQ(textAt(2 + k, 2, static_cast<int>(line.size())), utf8(line)) << "row " << 2 + k;
        }
    }
    // Reached even after a failure, because the loop uses only EXPECT; an ASSERT in it could leave
    // English set for later tests.
    setTextLanguage(Language::japanese);
    EXPECT_EQ(reports.contents(), reportBlock());
}
