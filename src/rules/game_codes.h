// SPDX-License-Identifier: MIT
// The codes held in the fields of the game state (game_state.h), by name.
#pragma once

#include <cstdint>

// dayType: the three new-opening days after a machine replacement, an
// ordinary weekday, a Sunday or holiday, or closed; stored as these numbers.
// The business tables (openingMinutes, closingMinutes, dayTypeCustomerFactor)
// have an entry for each open type, 0 ... sundayOrHoliday.
enum class DayType : int16_t {
    firstNewOpening = 0,   // 新装初日
    secondNewOpening = 1,  // 新装２日目
    thirdNewOpening = 2,   // 新装３日目
    weekday = 3,           // 平日
    sundayOrHoliday = 4,   // 日曜祝日
    closed = 5,
};
constexpr int kOpenDayTypes = 5;
// The entry of a day type in the business tables: a closed day, or a value
// beyond the types that a damaged save could hold, takes the last one.
constexpr int openDayIndex(DayType type) {
    const int t = static_cast<int>(type);
    return t < 0 ? 0 : t >= kOpenDayTypes ? kOpenDayTypes - 1 : t;
}
// New-opening days given after a replacement (newOpeningCounter 0 ... 3).
constexpr int16_t kNewOpeningDays = 3;

// weekday: 0 Monday ... 6 Sunday.
constexpr int16_t kSunday = 6;

// playMode; stored as these numbers.
enum class PlayMode : int16_t {
    manual = 0,         // 手動
    automatic = 1,      // 自動
    semiAutomatic = 2,  // 半自動
};

// autoReportMode
constexpr int16_t kNoAutoReport = 0;      // しない
constexpr int16_t kDailyAutoReport = 1;   // 毎日
constexpr int16_t kWeeklyAutoReport = 2;  // 毎週

// scenario
constexpr int16_t kNewStoreScenario = 0;  // 新規開店物語
constexpr int16_t kRebuildScenario = 1;   // パチンコ店再建物語
constexpr int16_t kCrScenario = 2;        // ＣＲ機導入物語
constexpr int kScenarioCount = 3;

// romOffer and slotRomFlag: no altered ROM, or its version.
constexpr int16_t kNoRom = 0;
constexpr int16_t kKantoRom = 1;   // 関東バージョン
constexpr int16_t kKansaiRom = 2;  // 関西バージョン

// slotOccupant: 0 empty, 1 ... 4 the customer's kind, plus kWithBox while
// the customer has a ball box.
constexpr int16_t kEmptySlot = 0;
constexpr int16_t kWithBox = 4;

// holidayFlag and crBoughtFlag: 0 or -1.
constexpr int16_t kFlagSet = -1;

// The choices of the new-store dialogs: locationType, regularHoliday
// (a weekday, Monday ... Friday) and managerCharacter count from 0.
constexpr int16_t kLocationTypes = 3;
constexpr int16_t kRegularHolidays = 5;
constexpr int16_t kManagerCharacters = 4;

// ruleSet: the rules a store plays under, chosen when it is set up and kept
// with it. The original rules are the default; under the revised ones every
// lever has a price: satisfaction scales the arrivals, reputation samples are
// centred on a fair share paid back, an established model's popularity can
// also rise, a customer brings no time credit and leaves after losing long
// enough, an island that paid back few balls lately draws fewer customers,
// customers follow the time of day, a hall of few models draws fewer, and
// the fixed cost (by the open hours) and popularity limits are the rules' own
// (rules/business_day.cpp, rules/daily_accounts.cpp). A saved store's rule set
// means the revised rules of the release that plays it.
enum class RuleSet : int16_t { original = 0, revised = 1 };

// exchangeRate, in tenths of a yen per ball.
constexpr int16_t kExchangeRateMin = 20;
constexpr int16_t kExchangeRateMax = 40;

// Times of day in minutes since midnight; a business day moves its clock
// on in steps of kStepMinutes.
constexpr int16_t kDayMinutes = 1440;
constexpr int16_t kStepMinutes = 10;

// The machines. islandMachineType: 0 for an island without machines, else
// the type 1 ... kLargestMachineType of its model. The tables by 確変 count
// hold one entry for each count 0 ... kLargestKakuhenCount, those by odds
// setting one for each of the kOddsSettings settings.
constexpr int16_t kLargestMachineType = 8;
constexpr int16_t kLargestKakuhenCount = 2;
constexpr int16_t kOddsSettings = 3;
// The entries of a table by 確変 count, 0 ... kLargestKakuhenCount: a
// slot's play modes.
constexpr int kKakuhenCounts = kLargestKakuhenCount + 1;
// 1000 yen lends this many balls: the most spins 1000 yen can give (one
// ball a spin), and the most balls a spin can take (one spin per 1000 yen).
constexpr int16_t kBallsPer1000Yen = 250;
// nailLevel grows with the nails adjusted, up to this level.
constexpr int16_t kMaxNailLevel = 20;
// islandModelAge counts the business days of a new model up to this age,
// from which on the model is settled.
constexpr int16_t kSettledModelAge = 3;
// The daily update keeps islandPopularity within these bounds.
constexpr float kPopularityLow = 0.01f;
constexpr float kPopularityHigh = 1.2f;
