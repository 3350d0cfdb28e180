// SPDX-License-Identifier: MIT
#include "game/csv_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "rules/game_state.h"
#include "game/program_reset.h"

// Funds of any size are written whole: the largest double takes 309 digits.
TEST(CsvLog, DayLineHoldsFundsOfAnySizeWhole) {
    for (double funds : {12345.0, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
        resetProgram();
        game.year = 1995, game.month = 4, game.day = 11, game.dayType = DayType::weekday;
        game.funds = funds;
        game.dailySales[0] = 2000000;
        const std::string line = csvDayLine();
        // The longest case, the negative one, needs 311 bytes: a sign, 309 digits and the
        // terminating null.
        char digits[400];
        std::snprintf(digits, sizeof digits, "%.0f", funds);
        EXPECT_EQ(line.substr(0, 13), "1995-04-11,3,");
        // The date, day type and their commas fill indexes 0 to 12, so funds start at 13; for
        // 12345 the next comma is at 18, giving length 5.
        EXPECT_EQ(line.substr(13, line.find(',', 13) - 13), digits);
        EXPECT_EQ(line.substr(line.find(',', 13), 9), ",2000000,");  // the fields after the funds follow
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 10);
        // Calling back() on an empty string is undefined, so this check must end the test first.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\n');
    }
}
