// SPDX-License-Identifier: MIT
// Business days per second, headless: (a) a hall with every slot occupied
// all day, with the machine-state display off and on (Shown), (b) a starting
// store, each beside the cost of the random draws alone that such a day
// needs (its floor: DrawFloor, and floorRatio = day time / floor time).
//
//   build/nebo_bench --benchmark_filter='BusinessDay|DrawFloor'
//
// The starting store is the shipped one when NEBO31.INT is found (game/
// beside the program, or below the current folder); else it is built here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/support/hall_layout.h"
#include "game/day_loop.h"
#include "game/end_of_day.h"
#include "game/program_reset.h"
#include "machine/keyboard.h"
#include "machine/screen.h"
#include "rules/game_state.h"
#include "rules/machine_play.h"
#include "rules/run_settings.h"
#include "screens/hall_display.h"
#include "storage/data_file.h"

namespace {

std::string shippedFolder;  // with a trailing separator, empty when not found

// Twelve islands of all eight machine types with plausible figures: odds of
// about 1/250 (1/35 in 確変), 28 to 30 spins per 1000 yen, 2300 balls a
// jackpot, a 10:00 to 22:00 weekday at 2.5 yen a ball.
void buildStore() {
    resetGameState();
    static const int types[kIslandCount] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 7};
    test_support::layOutStandardHall();
    for (int k = 0; k < kSlotCount; ++k) {
        game.slotOddsSetting[k] = static_cast<int16_t>(k % 3);
        game.slotSpinsPer1000[k] = {static_cast<int16_t>(28 + k % 3), 30, 30};
        game.slotJackpotOdds[k][0] = {220, 250, 280};
        game.slotJackpotOdds[k][1] = {30, 35, 40};
        game.slotJackpotOdds[k][2] = {30, 35, 40};
    }
    for (int i = 0; i < kIslandCount; ++i) {
        const int type = types[i];
        const bool cr = type == 4 || type == 5;
        game.islandMachineType[i] = static_cast<int16_t>(type);
        game.islandJackpotPayout[i] = static_cast<int16_t>(cr ? 1600 : 2300);
        game.islandKakuhenCount[i] = static_cast<int16_t>(type == 1 || type == 6 ? 0 : 2);
        game.islandSpinSeconds[i] = {6, 5, 5};
        game.islandJackpotSeconds[i] = 120;
        game.islandLuckyPercent[i] = static_cast<int16_t>(cr ? 50 : 15);
        game.islandLuckyExchangeLimit[i] = 60;
        game.islandSpinsAfterJackpot[i] = 2;
        game.islandPopularityBase[i] = 12;
        game.islandModelAge[i] = 3;
        game.islandPopularity[i].fill(0.8f);
        game.islandDailyMeasure[i].fill(15.0f);
    }
    game.exchangeRate = 25;
    game.openingMinutes.fill(600);
    game.closingMinutes.fill(1320);
    game.dailyFixedCost = 500000;
    game.popularityDivisor = 3000;
    game.dayTypeCustomerFactor = {2.5f, 2.2f, 2.0f, 1.0f, 1.4f};
    game.reputationSamples.fill(0.7f);
    game.funds = 50000000;
    // Pictures for the shown hall: a machine with its lamp inside a colour-8
    // outline, so that painting a lamp fills the lamp only.
    std::vector<uint8_t> pixels(40 * 74, 1);
    for (int y = 10; y <= 18; ++y)
        for (int x = 9; x <= 17; ++x) pixels[y * 40 + x] = (y == 10 || y == 18 || x == 9 || x == 17) ? 8 : 6;
    const std::vector<int16_t> block = makeImageBlock(40, 74, pixels);
    for (auto& image : game.machineImage) std::copy(block.begin(), block.end(), image.begin());
}

// The shipped starting store of パチンコ店再建物語, when the data file is there.
bool loadShippedStore() {
    if (shippedFolder.empty()) return false;
    resetGameState();
    runSettings.dataFolder = shippedFolder;
    loadDataFile();
    loadStartingStore(1);
    game.funds = 1000000;
    game.reputationSamples.fill(0.7f);
    return true;
}

void prepareDay(bool shown) {
    game.year = 1995, game.month = 4, game.day = 11, game.weekday = 1, game.dayType = DayType::weekday;
    game.showMachineStates = static_cast<int16_t>(shown ? 1 : 0);
    game.playMode = PlayMode::automatic;  // no day-result window waits for a key
}

// Main-loop morning reset and business-day clearing, then the day.
void runOneDay(bool fullHall) {
    game.slotKakuhenCount.fill(0);
    game.slotOccupant.fill(0);
    game.slotLamp.fill(0);
    game.crBoughtFlag = 0;
    game.dayBallsPaidOut = game.dayBallsLent = 0;
    game.slotBoxBalls.fill(0);
    game.slotJackpotsToday.fill(0);
    game.islandJackpotsTotal.fill(0);
    game.slotShownOccupant.fill(0);
    game.islandCustomerSteps.fill(0);
    runDayStart();
    if (fullHall) {
        for (int i = 0; i < kIslandCount; ++i) {
            game.islandArrivalMin[i] = {15, 15};
            game.islandArrivalMax[i] = {15, 15};
            game.islandStayFactor[i] = {7, 7};
        }
    }
    runBusinessDay();
    runEndOfDay();
}

// The folder of the shipped NEBO31.INT: game/ beside the benchmark program
// (the build folder), else game/ or build/game/ below the current folder.
std::string findShippedFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::string> candidates;
    if (!error) candidates.push_back((program.parent_path() / "game").string() + "/");
    candidates.push_back("game/");
    candidates.push_back("build/game/");
    for (const std::string& folder : candidates)
        if (std::filesystem::exists(folder + "NEBO31.INT")) return folder;
    return {};
}

// (<chrono> cannot be used under the program's execution character set.)
double nowSeconds() {
    std::timespec t{};
    std::timespec_get(&t, TIME_UTC);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

struct Scenario {
    bool fullHall;
    bool shown;
    bool shipped;
};

// Draws one day of the scenario needs, on average over a few seeds.
double drawsPerDay(const GameState& start, const Scenario& scenario) {
    constexpr int kDays = 16;
    const uint64_t before = drawHooks.drawCount;
    for (int d = 0; d < kDays; ++d) {
        game = start;
        seedRandom(1000 + d);
        runOneDay(scenario.fullHall);
    }
    return static_cast<double>(drawHooks.drawCount - before) / kDays;
}

bool setUp(const Scenario& scenario, GameState& start) {
    resetProgram();
    runSettings.stepMs = 0;
    if (scenario.shipped) {
        shippedFolder = findShippedFolder();
        if (!loadShippedStore()) buildStore();
    } else {
        buildStore();
    }
    prepareDay(scenario.shown);
    redrawHall();
    start = game;
    return true;
}

// Seconds the draws of one day take alone, over many days' worth.
double floorSeconds(int64_t draws) {
    constexpr int kDays = 200;
    seedRandom(5);
    int64_t low = 0;
    const double begin = nowSeconds();
    for (int d = 0; d < kDays; ++d)
        for (int64_t k = 0; k < draws; ++k) low += rnd() < 0.5f;
    const double end = nowSeconds();
    benchmark::DoNotOptimize(low);
    return (end - begin) / kDays;
}

// Each day starts from the same store (copied in untimed), with its own seed.
// floorRatio: the day's time over the time of its draws alone.
void BusinessDay(benchmark::State& state, Scenario scenario) {
    GameState start;
    setUp(scenario, start);
    const double draws = drawsPerDay(start, scenario);
    uint64_t seed = 1;
    int64_t seatSteps = 0;
    double daySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game = start;
        seedRandom(seed++);
        state.ResumeTiming();
        const double begin = nowSeconds();
        runOneDay(scenario.fullHall);
        daySeconds += nowSeconds() - begin;
        for (int i = 0; i < kIslandCount; ++i) seatSteps += game.islandCustomerSteps[i];
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["days/s"] = benchmark::Counter(iterations, benchmark::Counter::kIsRate);
    state.counters["draws/day"] = draws;
    state.counters["seatSteps/day"] = static_cast<double>(seatSteps) / iterations;
    state.counters["floorRatio"] = daySeconds / iterations / floorSeconds(static_cast<int64_t>(draws));
    if (scenario.shipped && shippedFolder.empty()) state.SetLabel("built store (no NEBO31.INT found)");
    if (scenario.shipped && !shippedFolder.empty()) state.SetLabel("shipped store " + shippedFolder);
}

// The random draws of one such day and nothing else.
void DrawFloor(benchmark::State& state, Scenario scenario) {
    GameState start;
    setUp(scenario, start);
    const int64_t draws = static_cast<int64_t>(drawsPerDay(start, scenario));
    seedRandom(5);
    for (auto _ : state) {
        int64_t low = 0;
        for (int64_t k = 0; k < draws; ++k) low += rnd() < 0.5f;
        benchmark::DoNotOptimize(low);
    }
    state.counters["days/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws/day"] = static_cast<double>(draws);
}

}  // namespace

// Single runs on a shared machine vary by a third: each figure is the
// median of five repetitions (the _median rows; mean and spread beside it).
constexpr int kRepetitions = 5;

BENCHMARK_CAPTURE(BusinessDay, FullHall, Scenario{true, false, false})->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(DrawFloor, FullHall, Scenario{true, false, false})->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BusinessDay, FullHallShown, Scenario{true, true, false})->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(DrawFloor, FullHallShown, Scenario{true, true, false})->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BusinessDay, StartingStore, Scenario{false, false, true})->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK_CAPTURE(DrawFloor, StartingStore, Scenario{false, false, true})->Repetitions(kRepetitions)->ReportAggregatesOnly();


// The one main() of the benchmark program (the other bench sources register only).
