// SPDX-License-Identifier: MIT
#include "game/end_of_day.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "game/csv_log.h"
#include "rules/game_state.h"
#include "game/program_reset.h"
#include "machine/keyboard.h"
#include "rules/run_settings.h"

namespace {

class EndOfDay : public testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        // One file per test and process: ctest runs the tests in parallel.
        csvPath = std::string(NEBO_BINARY_DIR) + "/end_of_day_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                  std::to_string(getpid()) + ".csv";
        std::remove(csvPath.c_str());
        ASSERT_EQ(openCsvLog(csvPath), "");
        game.year = 1995, game.month = 4, game.day = 11, game.dayType = DayType::weekday;
        game.openingMinutes[openDayIndex(DayType::weekday)] = 600;
        game.closingMinutes[openDayIndex(DayType::weekday)] = 1320;
        game.clockMinutes = 1320;
        game.exchangeRate = 40;
        game.dailyFixedCost = 100000;
        game.popularityDivisor = 5000;
        game.funds = 500000;
        game.playMode = PlayMode::automatic;  // automatic play with positive funds: no result window
        game.reputationSamples.fill(0.5f);
        game.slotDailyBallsIn[0][0] = 2500;
        game.slotDailyBallsOut[0][0] = 2000;
        game.islandCustomerSteps[0] = 540;
        // Established models at popularity 0.5; island 0's base is above its
        // satisfaction, so its popularity falls.
        for (int i = 0; i < kIslandCount; ++i) {
            game.islandModelAge[i] = 3;
            game.islandPopularity[i][0] = 0.5f;
        }
        game.islandPopularityBase[0] = 43;
    }
    void TearDown() override {
        closeCsvLog();
        std::remove(csvPath.c_str());
    }
    std::string csvText() const {
        std::ifstream in(csvPath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string csvPath;
};

}  // namespace

TEST_F(EndOfDay, SettlesTheDayAndLogsIt) {
    setDayKeyEvents(true);
    runEndOfDay();
    EXPECT_FALSE(dayKeyEventsOn());
    EXPECT_EQ(game.clockMinutes, 1330);
    // Sales 10000, expenses 100000 + 2000 x 40 x 1.028 / 10 = 108224.
    EXPECT_EQ(game.dailySales[0], 10000);
    EXPECT_EQ(game.dailyExpenses[0], 108224);
    EXPECT_DOUBLE_EQ(game.funds, 500000 + 10000 - 108224);
    // Reputation: 29 samples of 0.5 and 3^0.8; attendance 0.5 on one island.
    // Popularity: island 0's satisfaction is 14 empty seats + 3^(-2000/5000)
    // = 14.644, so it falls by (14.644 - 43) / 280 to 0.39873; the mean of
    // the twelve islands is 0.491561. The second day lends nothing: its
    // sample repeats 3^0.8, and island 0 falls by (15 - 43) / 280 again (mean
    // 0.483227 in single precision).
    const std::string line = "1995-04-11,3,401776,10000,108224,-98224,2000,2500,0.563607,0.041667,0.491561\n";
    EXPECT_EQ(csvText(), csvHeaderLine() + line);

    // The next day appends below, without a second header.
    game.day = 12, game.dayType = DayType::sundayOrHoliday;
    game.openingMinutes[openDayIndex(DayType::sundayOrHoliday)] = 600;
    game.closingMinutes[openDayIndex(DayType::sundayOrHoliday)] = 1320;
    game.slotDailyBallsIn[0][0] = 0;
    game.slotDailyBallsOut[0][0] = 0;
    game.islandCustomerSteps[0] = 0;
    game.dayBallsLent = game.dayBallsPaidOut = 0;  // cleared by the main loop
    runEndOfDay();
    const std::string text = csvText();
    EXPECT_EQ(text.rfind(csvHeaderLine(), 0), 0u);
    EXPECT_EQ(text.find("date", 1), std::string::npos);
    EXPECT_NE(text.find(line + "1995-04-12,4,301776,0,100000,-100000,0,0,0.627215,0.000000,0.483227\n"), std::string::npos);
}

TEST_F(EndOfDay, NoCsvWithoutTheOption) {
    closeCsvLog();
    std::remove(csvPath.c_str());
    runEndOfDay();
    EXPECT_TRUE(csvText().empty());
    EXPECT_DOUBLE_EQ(game.funds, 500000 + 10000 - 108224);
}
