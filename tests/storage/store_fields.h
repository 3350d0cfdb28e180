// SPDX-License-Identifier: MIT
// The fields of a store, grouped by the block that saves them, and a filler
// that gives each of them its own values.
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "rules/game_state.h"
#include "storage/item_writer.h"

// Every field a save file holds, in no particular order.
#define STATUS_FIELDS(X)                                                                             \
    X(storeName) X(managerCharacter) X(funds) X(holidayFlag) X(regularHoliday) X(locationType)       \
    X(scenario) X(crIslandCount) X(crBoughtFlag) X(romOffer) X(clockMinutes) X(nailExperience)       \
    X(backgroundColour) X(year) X(month) X(day) X(weekday) X(dayType) X(newOpeningCounter)           \
    X(reputationSamples) X(reputationLevel) X(dailyExpenses) X(dailySales) X(islandJackpotsTotal)     \
    X(islandDayLabel) X(islandDailyMeasure) X(islandExpenses) X(islandSales) X(islandAttendance)     \
    X(islandDailyBallsOut) X(islandDailyBallsIn) X(slotOddsSetting) X(slotRomFlag)                    \
    X(slotJackpotsToday) X(slotDailyBallsOut) X(slotDailyBallsIn)
#define SETTINGS_FIELDS(X)                                                                           \
    X(nailLevel) X(exchangeRate) X(showMachineStates) X(autoReportMode) X(playMode)                   \
    X(openingMinutes) X(closingMinutes)
#define HALL_FIELDS(X)                                                                               \
    X(islandModelName) X(islandModelFeature) X(islandMachineType) X(islandModelAge)                   \
    X(islandPopularityBase) X(islandJackpotPayout) X(islandKakuhenCount) X(islandPopularity)          \
    X(islandSpinSeconds) X(islandJackpotSeconds) X(islandLuckyPercent) X(islandLuckyExchangeLimit)   \
    X(slotSpinsPer1000) X(slotSpinsTarget) X(slotJackpotOdds)
// The items after the hall block.
#define TRAILING_FIELDS(X) X(islandSpinsAfterJackpot) X(ruleSet)
#define SAVED_FIELDS(X) STATUS_FIELDS(X) SETTINGS_FIELDS(X) HALL_FIELDS(X) X(bgmFileName) TRAILING_FIELDS(X)

// Gives every element of a field its own value, the extremes of each type
// among them, so that a value read into the wrong place shows.
struct Filler {
    long n = 0;
    void fill(int16_t& v) {
        static const int16_t edges[] = {-32768, 32767, 0, -1};
        v = n < 4 ? edges[n] : static_cast<int16_t>((n * 7919) % 65536 - 32768);
        ++n;
    }
    void fill(int32_t& v) {
        static const int32_t edges[] = {-2147483647 - 1, 2147483647, 0, -1};
        v = n < 4 ? edges[n % 4] : static_cast<int32_t>(static_cast<uint32_t>(n * 2654435761UL));
        ++n;
    }
    // Singles of 6 significant digits and doubles of 15: values that a 7- or
    // 16-digit text holds exactly.
    void fill(float& v) {
        char text[40];
        std::snprintf(text, sizeof text, "%s%ld.%05ldE%+ld", n % 2 ? "-" : "", n % 9 + 1, (n * 7919) % 100000,
                      n % 31 - 15);
        v = std::strtof(text, nullptr);
        ++n;
    }
    void fill(double& v) {
        char text[40];
        std::snprintf(text, sizeof text, "%s%ld.%014ldE%+ld", n % 2 ? "-" : "", n % 9 + 1,
                      (n * 7919L * 104729L) % 100000000000000L, n % 41 - 20);
        v = std::strtod(text, nullptr);
        ++n;
    }
    // The codes of the game state by their numbers.
    template <typename Code>
        requires std::is_enum_v<Code>
    void fill(Code& v) {
        int16_t k = 0;
        fill(k);
        v = static_cast<Code>(k);
    }
    void fill(std::string& v) {
        v = "値" + std::to_string(n);
        ++n;
    }
    template <typename T, size_t N>
    void fill(std::array<T, N>& table) {
        for (T& element : table) fill(element);
    }
};

// Fills every saved field; texts get the forms the game gives them.
inline void fillSavedFields() {
    Filler filler;
#define FILL(field) filler.fill(game.field);
    SAVED_FIELDS(FILL)
#undef FILL
    // The coded fields keep values of their own, brought into the ranges the
    // game gives them (a save beyond them is a damaged one).
    const auto foldNumber = [](int16_t& v, int low, int high) {
        const int span = high - low + 1;
        v = static_cast<int16_t>(low + ((v - low) % span + span) % span);
    };
    const auto fold = [&](auto& field, int low, int high) {
        if constexpr (std::is_enum_v<std::remove_reference_t<decltype(field)>>) {
            auto v = static_cast<int16_t>(field);
            foldNumber(v, low, high);
            field = static_cast<std::remove_reference_t<decltype(field)>>(v);
        } else {
            foldNumber(field, low, high);
        }
    };
    fold(game.managerCharacter, 0, 3);
    fold(game.holidayFlag, -1, 0);
    fold(game.regularHoliday, 0, 4);
    fold(game.locationType, 0, 2);
    fold(game.scenario, 0, 2);
    fold(game.crBoughtFlag, -1, 0);
    fold(game.crIslandCount, -12, 12);
    fold(game.backgroundColour, 0, 0xFFF);
    fold(game.romOffer, 0, 2);
    fold(game.clockMinutes, 0, 1450);
    fold(game.year, 1995, 9999);
    fold(game.month, 1, 12);
    fold(game.day, 1, 28);
    fold(game.weekday, 0, 6);
    fold(game.dayType, 0, 5);
    fold(game.newOpeningCounter, 0, 3);
    for (int16_t& v : game.slotOddsSetting) fold(v, 0, 2);
    for (int16_t& v : game.slotRomFlag) fold(v, 0, 2);
    game.ruleSet = RuleSet::revised;  // an original store's save leaves its rules out
    fold(game.exchangeRate, 20, 40);
    fold(game.showMachineStates, 0, 1);
    fold(game.autoReportMode, 0, 2);
    fold(game.playMode, 0, 2);
    for (int16_t& v : game.openingMinutes) fold(v, 0, 1440);
    for (int16_t& v : game.closingMinutes) fold(v, 0, 1440);
    fold(game.nailLevel, 0, 20);
    // The hall: what a purchase and the machine window give an island and
    // its slots.
    for (int i = 0; i < kIslandCount; ++i) {
        fold(game.islandMachineType[i], 0, 8);
        fold(game.islandModelAge[i], 0, 3);
        fold(game.islandJackpotPayout[i], 0, 32767);
        fold(game.islandKakuhenCount[i], 0, 2);
        for (int16_t& v : game.islandSpinSeconds[i]) fold(v, 0, 32767);
        fold(game.islandJackpotSeconds[i], 0, 32767);
        fold(game.islandLuckyPercent[i], 0, 100);
        fold(game.islandLuckyExchangeLimit[i], game.islandLuckyPercent[i], 100);
        fold(game.islandSpinsAfterJackpot[i], 0, 131);
        game.islandPopularityBase[i] = std::fabs(game.islandPopularityBase[i]);
        for (int d = 0; d < kHistoryDays; ++d) {
            // Fractions of 6 digits below 1, each its own.
            char text[16];
            std::snprintf(text, sizeof text, "0.%02d%04d", i * kHistoryDays + d, (i * 7919 + d * 104729) % 10000);
            game.islandPopularity[i][d] = std::strtof(text, nullptr);
        }
    }
    for (int n = 0; n < kSlotCount; ++n) {
        // Spins of 0 only on an island without machines.
        const int fewest = game.islandMachineType[n / kSlotsPerIsland] == 0 ? 0 : 1;
        for (int16_t& v : game.slotSpinsPer1000[n]) fold(v, fewest, 250);
        for (int16_t& v : game.slotSpinsTarget[n]) fold(v, fewest, 250);
        for (auto& count : game.slotJackpotOdds[n])
            for (int16_t& v : count) fold(v, 0, 32767);
    }
    game.storeName = "大都会ホール";
    game.funds = 123456789.125;
    for (int i = 0; i < kIslandCount; ++i) {
        // Names filling all 30 bytes, and ones a blank short of them.
        std::string name = "ＣＲ機種" + std::to_string(i);
        if (i % 2 == 0) {
            name = "x";
            for (int k = 0; k < 15; ++k) name += "あ";  // 31 bytes: the last one does not fit
        }
        game.islandModelName[i] = padToBytes(name, kModelNameBytes);
        game.islandModelFeature[i] = padToBytes("よく回る  台 " + std::to_string(i), kModelFeatureBytes);
        for (int d = 0; d < kHistoryDays; ++d)
            game.islandDayLabel[i][d] = d == 6 ? "" : "04/" + std::to_string(10 + i + d);
    }
}
