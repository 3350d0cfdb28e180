// SPDX-License-Identifier: MIT
#include "rules/calendar.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "rules/game_state.h"

namespace {

void setDate(int y, int m, int d, int regularHoliday, int counter = 3, int flag = 0) {
    resetGameState();
    game.year = y;
    game.month = m;
    game.day = d;
    game.regularHoliday = regularHoliday;
    game.newOpeningCounter = counter;
    game.holidayFlag = flag;
}

}  // namespace

// Every day from 1995 to 2100 against the C library's own calendar.
TEST(Calendar, DatesAndWeekdaysFollowTheCLibrary) {
    setDate(1994, 12, 31, 0);
    std::tm tm{};
    tm.tm_year = 95;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_hour = 12;
    for (int i = 0; i < 38716; ++i) {
        std::tm probe = tm;
        probe.tm_mday += i;
        std::mktime(&probe);
        if (probe.tm_year + 1900 > 2100) break;
        advanceDate();
        ASSERT_EQ(game.year, probe.tm_year + 1900) << i;
        ASSERT_EQ(game.month, probe.tm_mon + 1) << i;
        ASSERT_EQ(game.day, probe.tm_mday) << i;
        ASSERT_EQ(game.weekday, (probe.tm_wday + 6) % 7) << game.year << "-" << game.month << "-" << game.day;
    }
    EXPECT_EQ(game.year, 2100);
    EXPECT_EQ(game.month, 12);
    EXPECT_EQ(game.day, 31);
}

TEST(Calendar, SerialDayConventions) {
    EXPECT_EQ(serialDay(1, 1, 1), 1);
    EXPECT_EQ((serialDay(1995, 4, 9) - 1) % 7, 6);   // Sunday
    EXPECT_EQ((serialDay(1995, 4, 10) - 1) % 7, 0);  // Monday
    EXPECT_EQ(serialDay(1995, 3, 0), serialDay(1995, 2, 28));
    EXPECT_EQ(serialDay(1996, 3, 0), serialDay(1996, 2, 29));
    EXPECT_EQ(serialDay(1995, 13, 0), serialDay(1995, 12, 31));
    EXPECT_EQ(serialDay(1995, 13, 1), serialDay(1996, 1, 1));
}

struct DayTypeCase {
    const char* what;
    int year, month, day;  // the date before the advance
    int regularHoliday, counter, flag;
    int expectedDayType, expectedFlag, expectedCounter;
};

TEST(Calendar, DayTypes) {
    const DayTypeCase cases[] = {
        {"ordinary weekday", 1995, 4, 10, 4, 3, 0, 3, 0, 3},
        {"regular closing day", 1995, 4, 13, 4, 3, 0, 5, 0, 3},   // Fri 14 April
        {"Sunday", 1995, 4, 15, 4, 3, 0, 4, 0, 3},                // Sun 16 April
        {"holiday on a weekday", 1995, 4, 28, 4, 3, 0, 4, 0, 3},  // Sat 29 April
        {"holiday opens the closing day", 1995, 4, 28, 5, 3, 0, 4, 0, 3},
        {"Sunday holiday keeps the flag", 1998, 5, 2, 0, 3, 0, 4, -1, 3},  // Sun 3 May 1998
        {"passed-on holiday on the closing Monday", 1996, 11, 3, 0, 3, -1, 4, 0, 3},  // Mon 4 Nov 1996
        {"new-opening day ignores the closing day", 1995, 4, 13, 4, 0, 0, 0, 0, 1},
        {"third new-opening day", 1995, 4, 13, 4, 2, 0, 2, 0, 3},
        {"holiday on a new-opening day is not remembered", 1995, 4, 28, 4, 1, 0, 1, 0, 2},
    };
    for (const auto& c : cases) {
        setDate(c.year, c.month, c.day, c.regularHoliday, c.counter, c.flag);
        advanceDate();
        EXPECT_EQ(static_cast<int>(game.dayType), c.expectedDayType) << c.what;
        EXPECT_EQ(game.holidayFlag, c.expectedFlag) << c.what;
        EXPECT_EQ(game.newOpeningCounter, c.expectedCounter) << c.what;
    }
}

// 3 May on a Sunday: Monday 4 and Tuesday 5 are holidays themselves, and
// Wednesday 6 is an ordinary day.
// The next closed day is the one the date advance comes to: past a
// closing day a holiday opens and past the new-opening days. The game's own
// date and day type stay as they were.
TEST(Calendar, NextClosedDayIsTheOneTheAdvanceReaches) {
    struct Case {
        const char* what;
        int year, month, day, regularHoliday, counter;
        int closedMonth, closedDay, closedWeekday;
    };
    const Case cases[] = {
        {"this week's closing day", 1995, 4, 10, 4, 3, 4, 14, 4},
        {"from a closing day: the next one", 1995, 4, 14, 4, 3, 4, 21, 4},
        {"a holiday opens the closing day", 1995, 4, 24, 5, 3, 5, 6, 5},  // Sat 29 April, then Golden Week
        {"new-opening days first", 1995, 4, 13, 4, 0, 4, 21, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDate(c.year, c.month, c.day, c.regularHoliday, c.counter);
        game.weekday = 2;
        game.dayType = DayType::weekday;
        CalendarDate closed;
        ASSERT_TRUE(nextClosedDay(closed));
        EXPECT_EQ(closed.year, c.year);
        EXPECT_EQ(closed.month, c.closedMonth);
        EXPECT_EQ(closed.day, c.closedDay);
        EXPECT_EQ(closed.weekday, c.closedWeekday);
        EXPECT_EQ(game.day, c.day);
        EXPECT_EQ(game.month, c.month);
        EXPECT_EQ(game.weekday, 2);
        EXPECT_EQ(game.dayType, DayType::weekday);
        EXPECT_EQ(game.newOpeningCounter, c.counter);
        EXPECT_EQ(game.holidayFlag, 0);
        // The same day as the advance reaches it, day by day.
        int days = 0;
        do {
            advanceDate();
            ++days;
        } while (game.dayType != DayType::closed && days < 366);
        EXPECT_EQ(game.day, c.closedDay);
    }
}

TEST(Calendar, GoldenWeekOnASunday) {
    setDate(1998, 5, 2, 4);
    const int expected[] = {4, 4, 4, 3};
    for (int dayType : expected) {
        advanceDate();
        EXPECT_EQ(static_cast<int>(game.dayType), dayType) << game.day;
    }
    EXPECT_EQ(game.day, 6);
    EXPECT_EQ(game.holidayFlag, 0);
}

TEST(Calendar, NewOpeningPeriodThenNormalRules) {
    setDate(1995, 4, 13, 4, 0);  // Friday 14 April, the closing day, comes first
    for (int expected : {0, 1, 2}) {
        advanceDate();
        EXPECT_EQ(static_cast<int>(game.dayType), expected) << game.day;
    }
    advanceDate();  // Monday 17 April: the normal rules again
    EXPECT_EQ(game.day, 17);
    EXPECT_EQ(game.dayType, DayType::weekday);
    EXPECT_EQ(game.newOpeningCounter, 3);
}

// The date advance counts its year in 32 bits: the last year that the
// 16-bit field holds is reached and never wrapped; its last day is where
// the calendar stops.
TEST(Calendar, TheLastYearOfTheFieldIsReachedAndNeverWrapped) {
    struct Case { int year, month, day, nextYear, nextMonth, nextDay; };
    const Case cases[] = {
        {9999, 12, 31, 10000, 1, 1},
        {32766, 12, 31, 32767, 1, 1},
        {32767, 12, 30, 32767, 12, 31},
        {32767, 12, 31, 32767, 12, 31},
    };
    for (const Case& c : cases) {
        setDate(c.year, c.month, c.day, 0);
        advanceDate();
        EXPECT_EQ(std::vector<int>({game.year, game.month, game.day}),
                  std::vector<int>({c.nextYear, c.nextMonth, c.nextDay}))
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_GE(game.weekday, 0);
        EXPECT_LE(game.weekday, kSunday);
    }
}
