// SPDX-License-Identifier: MIT
// The one game state of the program: every screen and routine reads and
// writes these fields directly. Index ranges are inclusive; histories of 7
// (or 30) days keep today in [0] and the day k days earlier in [k].
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/game_codes.h"

constexpr int kSlotCount = 180;
constexpr int kIslandCount = 12;
constexpr int kSlotsPerIsland = 15;
// The slots of one hall page (four islands).
constexpr int kSlotsPerPage = 60;
constexpr int kHistoryDays = 7;
constexpr int kReputationSampleCount = 30;
// The two periods of a day's arrivals: until 17:50 and from 18:00.
constexpr int kArrivalPeriods = 2;
// The spin targets of a slot: normal play and 確変 play.
constexpr int kSpinTargets = 2;
constexpr int kMaxModels = 999;
constexpr int kMaxMusicLines = 99;
// The stored lengths of an island's model name and feature text.
constexpr int kModelNameBytes = 30;
constexpr int kModelFeatureBytes = 42;

// Word counts of the graphics blocks: 2 header words plus 4 bit planes.
constexpr int kMachineImageWords = 742;   // 40 x 74
constexpr int kStateMarkImageWords = 12;  // 8 x 5
constexpr int kCursorImageWords = 62;     // 40 x 6
constexpr int kIslandImageWords = 238;    // 16 x 59

template <typename T, int N>
using Table = std::array<T, N>;
template <typename T, int N, int M>
using Table2 = std::array<std::array<T, M>, N>;
template <typename T, int N, int M, int K>
using Table3 = std::array<std::array<std::array<T, K>, M>, N>;

struct GameState {
    // Store and settings (saved)
    std::string storeName;
    int16_t scenario = 0;
    int16_t locationType = 0;
    int16_t regularHoliday = 0;
    int16_t managerCharacter = 0;
    int16_t backgroundColour = 0;
    int16_t exchangeRate = 0;
    Table<int16_t, kOpenDayTypes> openingMinutes{};
    Table<int16_t, kOpenDayTypes> closingMinutes{};
    PlayMode playMode = PlayMode::manual;
    int16_t showMachineStates = 0;
    int16_t autoReportMode = 0;
    int16_t nailLevel = 0;
    float nailExperience = 0;
    std::string bgmFileName;
    int16_t romOffer = 0;
    int16_t crIslandCount = 0;
    int16_t crBoughtFlag = 0;
    RuleSet ruleSet = RuleSet::original;  // saved after the hall's machine values

    // Date and clock (saved)
    int16_t year = 0, month = 0, day = 0;
    int16_t weekday = 0;
    DayType dayType = DayType::firstNewOpening;
    int16_t newOpeningCounter = 0;
    int16_t holidayFlag = 0;
    int16_t clockMinutes = 0;

    // Money, reputation and store histories (saved, except the day's balls)
    double funds = 0;
    Table<int32_t, kHistoryDays> dailySales{};
    Table<int32_t, kHistoryDays> dailyExpenses{};
    Table<float, kReputationSampleCount> reputationSamples{};
    Table<float, kHistoryDays> reputationLevel{};
    int32_t dayBallsPaidOut = 0;
    int32_t dayBallsLent = 0;
    // The store's life (saved in one item after the rules): counted since
    // lifeSince (its opening, or for a save of an older release the day it
    // was loaded; year 0 while not counted), the business days since, and
    // the highest funds at the end of a day with their date.
    int16_t lifeSinceYear = 0, lifeSinceMonth = 0, lifeSinceDay = 0;
    bool lifeSinceOpening = false;
    int32_t lifeBusinessDays = 0;
    double lifeHighestFunds = 0;
    int16_t lifeHighestYear = 0, lifeHighestMonth = 0, lifeHighestDay = 0;

    // Islands
    Table<std::string, kIslandCount> islandModelName;     // 30 bytes
    Table<std::string, kIslandCount> islandModelFeature;  // 42 bytes
    Table<int16_t, kIslandCount> islandMachineType{};
    Table<int16_t, kIslandCount> islandJackpotPayout{};
    Table<int16_t, kIslandCount> islandKakuhenCount{};
    Table2<int16_t, kIslandCount, kKakuhenCounts> islandSpinSeconds{};
    Table<int16_t, kIslandCount> islandJackpotSeconds{};
    Table<int16_t, kIslandCount> islandLuckyPercent{};
    Table<int16_t, kIslandCount> islandLuckyExchangeLimit{};
    Table<int16_t, kIslandCount> islandSpinsAfterJackpot{};  // saved after the hall
    Table<float, kIslandCount> islandPopularityBase{};
    Table<int16_t, kIslandCount> islandModelAge{};
    Table2<float, kIslandCount, kHistoryDays> islandPopularity{};
    Table2<float, kIslandCount, kHistoryDays> islandDailyMeasure{};
    Table2<float, kIslandCount, kHistoryDays> islandAttendance{};
    Table2<std::string, kIslandCount, kHistoryDays> islandDayLabel;
    Table2<int32_t, kIslandCount, kHistoryDays> islandDailyBallsOut{};
    Table2<int32_t, kIslandCount, kHistoryDays> islandDailyBallsIn{};
    Table2<int32_t, kIslandCount, kHistoryDays> islandSales{};
    Table2<int32_t, kIslandCount, kHistoryDays> islandExpenses{};
    Table<int16_t, kIslandCount> islandJackpotsTotal{};
    Table<int16_t, kIslandCount> islandCustomerSteps{};           // not saved
    Table2<int16_t, kIslandCount, kArrivalPeriods> islandArrivalMin{};  // not saved
    Table2<int16_t, kIslandCount, kArrivalPeriods> islandArrivalMax{};  // not saved
    Table2<int16_t, kIslandCount, kArrivalPeriods> islandStayFactor{};  // not saved

    // Slots
    Table<int16_t, kSlotCount> slotIsland{};
    Table<int16_t, kSlotCount> slotX{};
    Table<int16_t, kSlotCount> slotY{};
    Table<std::string, kSlotCount> slotLabel;
    Table<int16_t, kSlotCount> slotOddsSetting{};
    Table<int16_t, kSlotCount> slotRomFlag{};
    Table2<int16_t, kSlotCount, kSpinTargets> slotSpinsTarget{};
    Table2<int16_t, kSlotCount, kKakuhenCounts> slotSpinsPer1000{};
    Table3<int16_t, kSlotCount, kKakuhenCounts, kOddsSettings> slotJackpotOdds{};  // [slot][kakuhen count][setting]
    Table<int16_t, kSlotCount> slotJackpotsToday{};
    Table2<int32_t, kSlotCount, kHistoryDays> slotDailyBallsOut{};
    Table2<int32_t, kSlotCount, kHistoryDays> slotDailyBallsIn{};
    Table<int16_t, kSlotCount> slotOccupant{};        // not saved
    Table<int16_t, kSlotCount> slotTimeCredit{};      // not saved
    Table<int32_t, kSlotCount> slotBoxBalls{};        // not saved
    Table<int16_t, kSlotCount> slotKakuhenCount{};    // not saved
    Table<int16_t, kSlotCount> slotLamp{};            // not saved
    Table<int16_t, kSlotCount> slotShownOccupant{};   // not saved
    Table<int16_t, kSlotCount> slotBallsPerStep{};    // not saved
    Table2<int16_t, kSlotCount, kKakuhenCounts> slotBallsPerSpin{};  // not saved
    Table2<int16_t, kSlotCount, kKakuhenCounts> slotStepSeconds{};   // not saved
    Table<int16_t, kSlotCount> processOrder{};        // not saved
    Table<int16_t, kSlotCount> slotPicked{};          // not saved

    // Hall view, cursor and music (not saved)
    int16_t hallPage = 0;
    int16_t cursorRow = 0;
    int16_t cursorColumn = 0;
    int16_t currentSlot = 0;
    int16_t displayPage = 0;
    Table<std::string, kMaxMusicLines + 1> musicLines;  // entries 1..99
    int16_t musicLineCount = 0;
    int16_t musicLineIndex = 0;

    // Run-wide tables and parameters, read at start-up
    int32_t dailyFixedCost = 0;
    int16_t popularityDivisor = 0;
    Table<float, kOpenDayTypes> dayTypeCustomerFactor{};
    int32_t crUnitCost = 0;
    Table<std::string, 7> weekdayName;
    Table2<int16_t, 5, kMachineImageWords> machineImage{};  // occupant 0..4
    Table<int16_t, kStateMarkImageWords> stateMarkImage{};
    Table<int16_t, kCursorImageWords> cursorImage{};
    Table<int16_t, kCursorImageWords> cursorOffImage{};
    Table<int16_t, kIslandImageWords> islandImage{};
    std::string newMachineDataPath;
    std::string bgmPath;
    std::string storeDataPath;
    std::string reportPath;
    std::string dataFileName;
    int32_t scenarioStorePosition = 0;  // 1-based byte position of the starting store
    std::string storeFileName;
    std::string reportFileName;
    std::string savedFileBase;        // base of the save file the store was loaded from; empty for a new store
    bool reportStartsAfresh = false;  // the next report replaces the report file instead of joining it
    // A date advance since the store was set up, loaded or last saved:
    // ending the program now would lose days.
    bool storeUnsaved = false;
    // From the day start to closing time: a day cannot be saved half-way.
    bool dayInProgress = false;
    int16_t modelCount = 0;
    Table<int32_t, kMaxModels + 1> modelFilePos{};  // entries 1..999
    // The name and feature of model k and their English forms (30 and 42
    // bytes; an English one empty when the record has none), found with the
    // index so that a stored name or feature can be shown in English.
    Table<std::string, kMaxModels + 1> modelName{};
    Table<std::string, kMaxModels + 1> modelEnglishName{};
    Table<std::string, kMaxModels + 1> modelFeature{};
    Table<std::string, kMaxModels + 1> modelEnglishFeature{};
};

extern GameState game;

// Puts the whole game state back to its program-start values (all zero or empty).
void resetGameState();
