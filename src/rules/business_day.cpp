// SPDX-License-Identifier: MIT
// The business day: arrival ranges and step limits at the day start, then
// the 10-minute steps with arrivals, play, the lamps and leaving.
#include "rules/business_day.h"

#include <cmath>

#include "rules/daily_accounts.h"
#include "rules/game_state.h"
#include "rules/machine_play.h"

namespace {

constexpr int kStepSeconds = 600;
constexpr int kMaxArrivals = 15;
// Under the revised rules a customer with an empty box who has lent this
// many balls (10,000 yen) since sitting down or since the last jackpot has
// had enough, as one whose time is spent.
constexpr int32_t kRevisedCustomerBudgetBalls = 2500;

// Day-local values: the time after which nobody arrives, per island the
// stay factor of the current step, and per slot the balls its customer has
// lent since sitting down or since the last jackpot (revised rules).
int arrivalCutoff = 0;
int stayFactor[kIslandCount];
int32_t ballsLentSinceJackpot[kSlotCount];

int clampIndex(int value, int high) { return value < 0 ? 0 : value > high ? high : value; }

// INT(x) into a 16-bit field; values beyond its range (a satisfaction that
// grew huge) saturate.
int16_t floorTo16(float x) {
    if (!(x == x)) return 0;
    const float f = std::floor(x);
    if (f >= 32767.0f) return 32767;
    if (f <= -32768.0f) return -32768;
    return static_cast<int16_t>(f);
}

// The revised rules' satisfaction of an island: the mean of the days of its
// seven-day history that have a record (a history starts at 0), and 15, the
// value of fifteen empty seats, when none has.
float recordedSatisfaction(int i) {
    float sum = 0;
    int days = 0;
    for (float measure : game.islandDailyMeasure[i]) {
        if (measure == 0.0f) continue;
        sum += measure;
        ++days;
    }
    return days > 0 ? sum / static_cast<float>(days) : 15.0f;
}

// The revised rules' minimum of an island whose arrivals came out below one
// customer a step: the draw INT(RND x (1 - min + 1) + min) then seats one
// customer with a chance of about x, the value before INT.
int16_t chanceMinimum(float x) {
    constexpr float kLowest = -32766.0f;  // a chance of 1 in 32,768
    const float m = x > 0.0f ? 2.0f - std::nearbyint(1.0f / x) : kLowest;
    return static_cast<int16_t>(m > 0.0f ? 0.0f : m < kLowest ? kLowest : m);
}

// Under the revised rules customers tell others how many balls an island
// gave back for the balls they lent: over its last kPaybackDays days, a
// ratio paid out / lent below kFairBallRatio scales the island's arrivals by
// ratio / kFairBallRatio, so tight nails are felt within days and not only
// through the month-long reputation. Factory nails give back 1.1 to 1.5
// balls a ball; the margin below 1 leaves room for an island of few
// customers that had three days without a jackpot. An island that gives
// back more, or has no record, keeps its arrivals.
constexpr int kPaybackDays = 3;
constexpr double kFairBallRatio = 0.75;

float paybackScale(int i) {
    int64_t out = 0;
    int64_t in = 0;
    for (int j = 0; j < kPaybackDays; ++j) {
        out += game.islandDailyBallsOut[i][j];
        in += game.islandDailyBallsIn[i][j];
    }
    if (in <= 0) return 1.0f;
    const double ratio = static_cast<double>(out < 0 ? 0 : out) / static_cast<double>(in) / kFairBallRatio;
    return ratio < 1.0 ? static_cast<float>(ratio) : 1.0f;
}

// Under the revised rules people follow people: a hall in which yesterday
// fewer than kBusyHallArrivals of the seats were taken (the mean over its
// islands) draws fewer customers on every island, so a hall that has lost
// its customers keeps losing them. Only half of them follow the others:
// with the whole arrivals scaled by the attendance an emptied hall never
// came back, whatever its rate and machines; with the floor a generous rate
// and new machines bring it back within weeks. A hall without a record (0:
// the history starts at 0) keeps its arrivals.
constexpr float kBusyHallArrivals = 0.4f;
constexpr float kBusyHallFloor = 0.5f;

float busyHallScale() {
    const float attendance = hallAttendance();
    const float share = attendance > 0.0f && attendance < kBusyHallArrivals ? attendance / kBusyHallArrivals : 1.0f;
    return kBusyHallFloor + (1.0f - kBusyHallFloor) * share;
}

// Whether two islands carry the same model: the values of the data file,
// not the name, which the player may change on purchase.
bool sameModel(int a, int b) {
    return game.islandMachineType[a] == game.islandMachineType[b] &&
           game.islandModelFeature[a] == game.islandModelFeature[b] &&
           game.islandJackpotPayout[a] == game.islandJackpotPayout[b] &&
           game.islandSpinSeconds[a] == game.islandSpinSeconds[b] &&
           game.islandPopularityBase[a] == game.islandPopularityBase[b];
}

// Under the revised rules customers like a choice of machines: a hall of
// fewer than kVarietyModels different models draws fewer customers on every
// island, kSingleModelArrivals of them with one model and evenly more with
// each further one. Without it a hall of twelve islands of the one best
// model beat every mix.
constexpr int kVarietyModels = 4;
constexpr float kSingleModelArrivals = 0.7f;

float hallVariety() {
    int models = 0;
    for (int i = 0; i < kIslandCount; ++i) {
        if (game.islandMachineType[i] == 0) continue;
        bool seen = false;
        for (int j = 0; j < i && !seen; ++j) seen = game.islandMachineType[j] != 0 && sameModel(i, j);
        models += !seen;
    }
    if (models >= kVarietyModels) return 1.0f;
    const float more = static_cast<float>(models > 1 ? models - 1 : 0) / static_cast<float>(kVarietyModels - 1);
    return kSingleModelArrivals + (1.0f - kSingleModelArrivals) * more;
}

// Under the revised rules an island's arrivals are this share of what its
// popularity, reputation and satisfaction give: at full weight a popular
// island drew up to 37 customers a step for its 15 seats, so it stayed full
// over a wide band of reputation and the stingiest rate kept it full. At
// 0.7 the share paid back, through the reputation, decides how full it is.
constexpr float kRevisedArrivalShare = 0.7f;

// Under the revised rules a day's customers follow the time of day: each
// hour's share of the customers of the busiest hours (10:00 to 20:00). Few
// come in the night and early morning and the evening thins out after
// 21:00, so opening longer is worth only the customers those hours bring
// (and costs every open hour, rules/daily_accounts.cpp).
constexpr float kRevisedHourlyArrivals[24] = {0.06f, 0.04f, 0.03f, 0.03f, 0.03f, 0.05f, 0.1f, 0.2f,
                                              0.4f,  0.7f,  1.0f,  1.0f,  1.0f,  1.0f,  1.0f, 1.0f,
                                              1.0f,  1.0f,  1.0f,  1.0f,  0.95f, 0.8f,  0.55f, 0.3f};

float timeOfDayScale(int minutes) { return kRevisedHourlyArrivals[clampIndex(minutes / 60, 23)]; }

void computeArrivalRanges() {
    const float r = reputationAverage();
    const float location = static_cast<float>(15 - 2 * game.locationType);
    const int type = openDayIndex(game.dayType);
    const bool revised = game.ruleSet == RuleSet::revised;
    const float busy = revised ? busyHallScale() * hallVariety() : 1.0f;
    for (int i = 0; i < kIslandCount; ++i) {
        float sum = 0;
        for (float measure : game.islandDailyMeasure[i]) sum += measure;
        const float s = sum / static_cast<float>(kHistoryDays);
        // Under the revised rules satisfaction scales the arrivals instead of
        // adding to them: S' / 15 is 1 for an island nobody played.
        const float recorded =
            revised ? recordedSatisfaction(i) * paybackScale(i) * busy * kRevisedArrivalShare : 0.0f;
        float revisedDraw[kArrivalPeriods] = {0.0f, 0.0f};  // the revised maxima before INT
        game.islandArrivalMin[i][0] = game.islandArrivalMin[i][1] = 0;
        if (game.islandModelAge[i] >= 0 && game.islandModelAge[i] < kSettledModelAge) {
            // A model installed less than three days ago draws by itself.
            const float factor = game.dayTypeCustomerFactor[type];
            revisedDraw[0] = revisedDraw[1] = location * factor * 2.0f * r * recorded / 15.0f;
            const int16_t v = revised ? floorTo16(revisedDraw[0]) : floorTo16(location * factor * 2.0f * r + s);
            game.islandArrivalMax[i][0] = game.islandArrivalMax[i][1] = v;
        } else {
            const float p = game.islandPopularity[i][0];
            // The weekday decides: a holiday on a weekday keeps the weekday factors.
            const bool weekend = game.weekday >= 5;
            const float early = game.dayTypeCustomerFactor[openDayIndex(weekend ? DayType::sundayOrHoliday : DayType::weekday)];
            const float late = game.dayTypeCustomerFactor[openDayIndex(weekend ? DayType::weekday : DayType::sundayOrHoliday)];
            if (revised) {
                revisedDraw[0] = p * location * r * early * recorded / 15.0f;
                revisedDraw[1] = p * location * r * late * recorded / 15.0f;
                game.islandArrivalMax[i][0] = floorTo16(revisedDraw[0]);
                game.islandArrivalMax[i][1] = floorTo16(revisedDraw[1]);
            } else {
                game.islandArrivalMax[i][0] = floorTo16(p * location * r * early + s);
                game.islandArrivalMax[i][1] = floorTo16(p * location * r * late + s);
            }
        }
        for (int period = 0; period < kArrivalPeriods; ++period) {
            const int v = game.islandArrivalMax[i][period];
            game.islandStayFactor[i][period] = floorTo16(static_cast<float>(v) / 5.0f + 1.0f);
            if (v < 1) {
                // Under the original rules the minimum is the value itself, so
                // an island at 0 still gets a customer every other step; under
                // the revised ones the chance follows the value.
                game.islandArrivalMin[i][period] =
                    revised ? chanceMinimum(revisedDraw[period]) : static_cast<int16_t>(v);
                game.islandArrivalMax[i][period] = 1;
                game.islandStayFactor[i][period] = 1;
            } else if (v > 30) {
                game.islandArrivalMax[i][period] = 30;
                game.islandStayFactor[i][period] = 7;
            }
        }
    }
}

// Seconds one step of spins takes in mode m for the slot's balls per step.
int16_t stepSeconds(int s, int m) {
    const int perSpin = game.slotBallsPerSpin[s][m];
    const float spins = perSpin != 0 ? static_cast<float>(game.slotBallsPerStep[s]) / static_cast<float>(perSpin) + 0.9f
                                     : 32767.0f;  // a spin that uses no balls
    const int seconds = game.islandSpinSeconds[game.slotIsland[s]][m] * floorTo16(spins) - 1;
    return saturate16(seconds);
}

void prepareSlot(int s) {
    for (int j = kHistoryDays - 1; j >= 1; --j) {
        game.slotDailyBallsOut[s][j] = game.slotDailyBallsOut[s][j - 1];
        game.slotDailyBallsIn[s][j] = game.slotDailyBallsIn[s][j - 1];
    }
    game.slotDailyBallsOut[s][0] = 0;
    game.slotDailyBallsIn[s][0] = 0;
    for (int m = 0; m < kKakuhenCounts; ++m) {
        const int spins = game.slotSpinsPer1000[s][m];
        if (spins <= 0) continue;  // keeps the values it had
        game.slotBallsPerStep[s] = 125;
        game.slotBallsPerSpin[s][m] = static_cast<int16_t>(250 / spins);
        game.slotStepSeconds[s][m] = stepSeconds(s, m);
        while (game.slotStepSeconds[s][m] > kStepSeconds && game.slotBallsPerStep[s] > 25) {
            game.slotBallsPerStep[s] -= 25;
            game.slotStepSeconds[s][m] = stepSeconds(s, m);
        }
    }
}

int16_t drawCustomerKind() {
    if (game.dayType <= DayType::thirdNewOpening) return static_cast<int16_t>(1 + drawBelow(dayRnd(), 4));  // INT(RND * 4 + 1)
    const int r = drawBelow(dayRnd(), 10);
    if (game.weekday <= 4) return r == 0 ? 1 : r <= 2 ? 2 : r <= 5 ? 3 : 4;
    return r == 0 ? 1 : r <= 3 ? 2 : r <= 6 ? 3 : 4;
}

void arrivals(int i) {
    const int t = game.clockMinutes;
    int a = 0;
    int period = -1;
    if (t > arrivalCutoff) {
        stayFactor[i] = 1;
    } else if (t >= 0 && t <= 1070) {
        period = 0;
    } else if (t >= 1080 && t <= 1440) {
        period = 1;
    } else {
        stayFactor[i] = 1;  // between the periods or outside the day: nobody comes
    }
    if (period >= 0) {
        const int low = game.islandArrivalMin[i][period];
        const int range = game.islandArrivalMax[i][period] - low + 1;
        const float draw = dayRnd() * static_cast<float>(range) + static_cast<float>(low);
        // Under the revised rules the step's draw follows the time of day.
        a = floorTo16(game.ruleSet == RuleSet::revised ? draw * timeOfDayScale(t) : draw);
        stayFactor[i] = game.islandStayFactor[i][period];
    }
    if (a > kMaxArrivals) a = kMaxArrivals;
    const int first = i * kSlotsPerIsland;
    int seated = 0;
    for (int s = first; s < first + kSlotsPerIsland; ++s) seated += game.slotOccupant[s] > kEmptySlot;
    a -= seated;
    game.islandCustomerSteps[i] += seated;
    while (a > 0) {
        // i * 15 + INT(RND * 15): the same seat as INT(RND * 15 + i * 15),
        // without the single-precision sum rounding up onto the next island.
        const int s = first + drawBelow(dayRnd(), kSlotsPerIsland);
        if (game.slotOccupant[s] != kEmptySlot) continue;
        --a;
        ++game.islandCustomerSteps[i];
        game.slotOccupant[s] = drawCustomerKind();
        // Under the original rules the seat's last credit passes to the new
        // customer; under the revised ones every customer starts afresh.
        if (game.ruleSet == RuleSet::revised) game.slotTimeCredit[s] = 0;
        ballsLentSinceJackpot[s] = 0;
    }
}

void drawProcessOrder() {
    if (game.showMachineStates != 1) {
        for (int k = 0; k < kSlotCount; ++k) game.processOrder[k] = static_cast<int16_t>(k);
        return;
    }
    // Each slot drawn until one not yet picked comes up. Without a branch on
    // the draw: every draw is written at the next place, which only a slot
    // not yet picked keeps (whether a draw repeats is a coin toss the
    // processor cannot foresee).
    if (drawHooks.forcedLeft > 0) [[unlikely]] {
        game.slotPicked.fill(0);
        for (int k = 0; k < kSlotCount;) {
            const int s = drawBelow(dayRnd(), kSlotCount);
            const bool fresh = game.slotPicked[s] == 0;
            game.processOrder[k] = static_cast<int16_t>(s);
            game.slotPicked[s] = -1;
            k += fresh;
        }
        return;
    }
    // The same draws straight from the source, the generator in registers
    // and the slots picked so far in bytes of their own: about a thousand
    // draws a step, most of them late, when nearly every slot is picked.
    static const DrawPlaces slots = makeDrawPlaces(kSlotCount);
    const uint32_t* first = slots.first.data();
    RandomState local = randomState;
    uint8_t picked[kSlotCount] = {};
    int draws = 0;
    for (int k = 0; k < kSlotCount; ++draws) {
        const int s = placeOfDraw(nextBits(local) >> 8, kSlotCount, first);
        const int fresh = picked[s] ^ 1;
        game.processOrder[k] = static_cast<int16_t>(s);
        picked[s] = 1;
        k += fresh;
    }
    randomState = local;
    drawHooks.drawCount += static_cast<uint64_t>(draws);
    game.slotPicked.fill(-1);
}

void processSlot(int s, void (*drawSlot)(int)) {
    bool leaves = false;
    if (game.slotOccupant[s] > kEmptySlot) {
        game.slotTimeCredit[s] = movedTimeCredit(game.slotTimeCredit[s], kStepSeconds);
        const int credit = game.slotTimeCredit[s];
        if (credit > 0) {
            const int m = clampIndex(game.slotKakuhenCount[s], kLargestKakuhenCount);
            const int factor = stayFactor[game.slotIsland[s]];
            const bool revised = game.ruleSet == RuleSet::revised;
            const bool hadEnough = credit <= game.slotStepSeconds[s][m] ||
                                   (revised && ballsLentSinceJackpot[s] >= kRevisedCustomerBudgetBalls);
            if (game.slotBoxBalls[s] == 0 && hadEnough && std::floor(dayRnd() * static_cast<float>(factor)) == 0.0f) {
                leaves = true;
            } else if (revised) {
                const int32_t lent = game.slotDailyBallsIn[s][0];
                const int16_t jackpots = game.slotJackpotsToday[s];
                playPreparedSlot(s);
                ballsLentSinceJackpot[s] = game.slotJackpotsToday[s] != jackpots
                                               ? 0
                                               : ballsLentSinceJackpot[s] + (game.slotDailyBallsIn[s][0] - lent);
            } else {
                playPreparedSlot(s);
            }
        }
    }
    updateSlot(s, drawSlot);
    if (leaves) {
        game.slotTimeCredit[s] = 0;
        game.slotOccupant[s] = kEmptySlot;
    }
}

void noSlotDrawn(int) {}
bool noEvents() { return true; }
void noStepEnd() {}

}  // namespace

const DayHooks kNoDayHooks = {noSlotDrawn, noEvents, noStepEnd};

void startBusinessDay() {
    computeArrivalRanges();
    const int type = openDayIndex(game.dayType);
    const int closing = game.closingMinutes[type];
    arrivalCutoff = game.dayType <= DayType::secondNewOpening ? closing - 10 : closing - 60;
    for (int i = 0; i < kIslandCount; ++i) stayFactor[i] = 1;
    for (int32_t& balls : ballsLentSinceJackpot) balls = 0;
    for (int s = 0; s < kSlotCount; ++s) prepareSlot(s);
    game.clockMinutes = game.openingMinutes[type];
}

void simulateBusinessDay(const DayHooks& hooks) {
    const int type = openDayIndex(game.dayType);
    preparePlay();  // the day changes no model, odds setting or balls per spin
    // The clock is counted in int: a closing time near the top of the 16-bit
    // range would otherwise wrap it and the day would never end.
    for (int clock = game.clockMinutes; clock < game.closingMinutes[type]; clock = game.clockMinutes) {
        for (int i = 0; i < kIslandCount; ++i) arrivals(i);
        drawProcessOrder();
        // Once the events are quiet, those after the step's other slots
        // would find nothing: the slots touch no key and no clock.
        bool quiet = false;
        for (int k = 0; k < kSlotCount; ++k) {
            processSlot(game.processOrder[k], hooks.drawSlot);
            if (!quiet) quiet = hooks.takeEvents();
        }
        if (clock + kStepMinutes > INT16_MAX) break;
        game.clockMinutes = static_cast<int16_t>(clock + kStepMinutes);
        hooks.stepEnded();
    }
}
