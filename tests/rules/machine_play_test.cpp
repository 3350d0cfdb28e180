// SPDX-License-Identifier: MIT
#include "rules/machine_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

#include "rules/draw_hooks.h"
#include "rules/game_state.h"
#include "rules/random.h"

namespace {

constexpr int kSlot = 3;  // island 0
constexpr int kPayout = 1000;

// Odds 1/100, lucky below 30, exchange below 60, plain above; every spin
// uses 5 balls and 10 seconds, a jackpot 30 seconds; no spins after a
// jackpot, so a step ends with its first jackpot.
void setUpMachine(int type) {
    resetGameState();
    game.slotIsland[kSlot] = 0;
    game.islandMachineType[0] = static_cast<int16_t>(type);
    game.islandJackpotPayout[0] = kPayout;
    game.islandKakuhenCount[0] = 2;
    game.islandSpinSeconds[0] = {10, 10, 10};
    game.islandJackpotSeconds[0] = 30;
    game.islandLuckyPercent[0] = 30;
    game.islandLuckyExchangeLimit[0] = 60;
    game.islandSpinsAfterJackpot[0] = 0;
    game.slotBallsPerStep[kSlot] = 125;
    game.slotBallsPerSpin[kSlot] = {5, 5, 5};
    for (auto& mode : game.slotJackpotOdds[kSlot]) mode = {100, 100, 100};
}

constexpr float kJackpot = 0.0f;  // INT(0 * odds + 1) = 1
constexpr float kMiss = 0.99f;
constexpr float kLucky = 0.10f, kExchange = 0.45f, kPlain = 0.80f;

struct Outcome {
    int type;
    float symbols;
    int modeBefore, occupantBefore, boxBefore;
    int box, paidOut, mode, occupant, lamp;
};

// A box before the step of 300 gives a budget of 125 and leaves 175 in the
// box; either way the jackpot comes on the first spin with n = 120.
const Outcome kOutcomes[] = {
    // type 1 and 6 never change the mode
    {1, kLucky, 0, 1, 0, 1120, 0, 0, 5, 2},
    {1, kLucky, 1, 5, 0, 1120, 0, 1, 5, 2},
    {1, kExchange, 0, 5, 300, 0, 1295, 0, 1, 2},
    {6, kPlain, 0, 2, 0, 0, 1120, 0, 2, 2},
    {6, kPlain, 0, 6, 300, 1295, 0, 0, 6, 2},
    {6, kExchange, 2, 1, 0, 0, 1120, 2, 1, 2},
    // type 2
    {2, kLucky, 0, 1, 0, 1120, 0, 2, 5, 4},
    {2, kLucky, 1, 5, 300, 1295, 0, 0, 5, 2},
    {2, kLucky, 2, 5, 0, 1120, 0, 1, 5, 4},
    {2, kExchange, 0, 5, 300, 0, 1295, 0, 1, 2},
    {2, kExchange, 1, 1, 0, 0, 1120, 0, 1, 2},  // no box after a change of customer
    {2, kExchange, 1, 6, 300, 0, 1295, 0, 2, 2},
    {2, kExchange, 2, 5, 300, 1295, 0, 1, 5, 4},
    {2, kPlain, 0, 1, 0, 0, 1120, 0, 1, 2},
    {2, kPlain, 0, 7, 0, 1120, 0, 0, 7, 2},
    {2, kPlain, 1, 1, 0, 1120, 0, 0, 1, 2},
    {2, kPlain, 2, 5, 0, 1120, 0, 1, 5, 4},
    // types 3 to 5 restart the count on every lucky jackpot
    {3, kLucky, 0, 1, 0, 1120, 0, 2, 5, 4},
    {4, kLucky, 1, 5, 300, 1295, 0, 2, 5, 4},
    {5, kLucky, 1, 1, 0, 1120, 0, 2, 1, 4},
    {5, kLucky, 2, 8, 0, 1120, 0, 2, 8, 4},
    {4, kExchange, 0, 5, 300, 0, 1295, 0, 1, 2},
    {4, kExchange, 1, 5, 300, 0, 1295, 0, 1, 2},
    {3, kExchange, 2, 5, 0, 1120, 0, 1, 5, 4},
    {3, kPlain, 0, 6, 0, 1120, 0, 0, 6, 2},
    {5, kPlain, 1, 1, 0, 1120, 0, 0, 1, 2},
    {5, kPlain, 2, 5, 0, 1120, 0, 1, 5, 4},
    // types 7 and 8 enter 確変 on every jackpot in normal mode
    {7, kLucky, 0, 1, 0, 1120, 0, 2, 5, 4},
    {8, kLucky, 1, 5, 0, 1120, 0, 0, 5, 2},
    {8, kExchange, 0, 5, 300, 1295, 0, 2, 1, 4},  // the box balls stay
    {8, kExchange, 0, 2, 0, 1120, 0, 2, 2, 4},
    {7, kExchange, 1, 5, 300, 0, 1295, 0, 1, 2},
    {8, kExchange, 2, 5, 0, 1120, 0, 1, 5, 4},
    {8, kPlain, 0, 1, 0, 1120, 0, 2, 1, 4},
    {7, kPlain, 1, 1, 300, 0, 1295, 0, 1, 2},
    {8, kPlain, 1, 5, 0, 1120, 0, 0, 5, 2},
    {7, kPlain, 2, 1, 0, 1120, 0, 1, 1, 4},
    // no machines: the jackpot is counted and takes its time, nothing is paid
    {0, kLucky, 0, 1, 0, 0, 0, 0, 1, 0},
    {9, kLucky, 1, 5, 300, 175, 0, 1, 5, 0},
};

}  // namespace

TEST(MachinePlay, OutcomeTable) {
    for (const Outcome& row : kOutcomes) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " symbols " << row.symbols << " mode "
                                        << row.modeBefore << " occupant " << row.occupantBefore << " box "
                                        << row.boxBefore);
        setUpMachine(row.type);
        game.slotKakuhenCount[kSlot] = static_cast<int16_t>(row.modeBefore);
        game.slotOccupant[kSlot] = static_cast<int16_t>(row.occupantBefore);
        game.slotBoxBalls[kSlot] = row.boxBefore;
        forceDraws({kJackpot, row.symbols});
        playSlot(kSlot);
        EXPECT_EQ(game.slotBoxBalls[kSlot], row.box);
        EXPECT_EQ(game.slotDailyBallsOut[kSlot][0], row.paidOut);
        EXPECT_EQ(game.slotKakuhenCount[kSlot], row.mode);
        EXPECT_EQ(game.slotOccupant[kSlot], row.occupant);
        EXPECT_EQ(game.slotLamp[kSlot], row.lamp);
        EXPECT_EQ(game.slotJackpotsToday[kSlot], 1);
        EXPECT_EQ(game.slotTimeCredit[kSlot], -40);
        EXPECT_EQ(game.slotDailyBallsIn[kSlot][0], row.boxBefore == 0 ? 125 : 0);
        // Types outside 1..8 draw no symbols.
        const bool typed = row.type >= 1 && row.type <= 8;
        EXPECT_EQ(forcedDrawsRemaining(), typed ? 0 : 1);
    }
    forceDraws({});
}

TEST(MachinePlay, BudgetAndSpinsAfterJackpot) {
    // A jackpot on the last spin of a budget that went below zero pays P + n.
    setUpMachine(1);
    game.slotOccupant[kSlot] = 1;
    game.slotBallsPerSpin[kSlot] = {50, 50, 50};
    forceDraws({kMiss, kMiss, kJackpot, kExchange});
    playSlot(kSlot);
    EXPECT_EQ(game.slotDailyBallsOut[kSlot][0], kPayout - 25);
    EXPECT_EQ(forcedDrawsRemaining(), 0);

    // A box of fewer than 125 balls is played out whole without lending.
    setUpMachine(1);
    game.slotOccupant[kSlot] = 5;
    game.slotBoxBalls[kSlot] = 12;
    forceDraws({kMiss, kMiss, kMiss, kMiss});
    playSlot(kSlot);
    EXPECT_EQ(game.slotBoxBalls[kSlot], 0);
    EXPECT_EQ(game.slotDailyBallsIn[kSlot][0], 0);
    EXPECT_EQ(forcedDrawsRemaining(), 1);  // three spins of 5 balls
    EXPECT_EQ(game.slotTimeCredit[kSlot], -30);

    // After a jackpot the step plays on with the balls per spin of the new
    // mode: type 2 lucky starts 確変 (mode 2, 4 balls and 7 seconds a spin).
    setUpMachine(2);
    game.slotOccupant[kSlot] = 1;
    game.islandSpinsAfterJackpot[0] = 3;
    game.slotBallsPerSpin[kSlot] = {5, 6, 4};
    game.islandSpinSeconds[0] = {10, 8, 7};
    forceDraws({kJackpot, kLucky, kMiss, kMiss, kMiss, kMiss});
    playSlot(kSlot);
    EXPECT_EQ(forcedDrawsRemaining(), 1);  // 12 balls: three spins in mode 2
    EXPECT_EQ(game.slotTimeCredit[kSlot], -10 - 30 - 3 * 7);
    EXPECT_EQ(game.slotBoxBalls[kSlot], 120 + kPayout);
    EXPECT_EQ(game.slotKakuhenCount[kSlot], 2);
    forceDraws({});
}

TEST(MachinePlay, JackpotRateFollowsOdds) {
    // Unforced: odds 1/20 over many spins; each step ends at a jackpot.
    setUpMachine(1);
    for (auto& mode : game.slotJackpotOdds[kSlot]) mode = {20, 20, 20};
    game.slotBallsPerSpin[kSlot] = {1, 1, 1};
    game.slotBallsPerStep[kSlot] = 100;
    game.islandLuckyPercent[0] = 0;
    game.islandLuckyExchangeLimit[0] = 100;  // always exchanged: never a box
    seedRandom(99);
    const uint64_t before = drawHooks.drawCount;
    int jackpots = 0;
    for (int step = 0; step < 20000; ++step) {
        game.slotOccupant[kSlot] = 1;
        playSlot(kSlot);
        ASSERT_EQ(game.slotBoxBalls[kSlot], 0);
        ASSERT_EQ(game.slotOccupant[kSlot], 1);
    }
    jackpots = game.slotJackpotsToday[kSlot];
    const double spins = static_cast<double>(drawHooks.drawCount - before - jackpots);  // symbol draws excluded
    EXPECT_NEAR(jackpots / spins, 1.0 / 20, 0.003);
}

// INT(RND * odds + 1) = 1 at the edges of the draw: the largest value the
// source returns still hits with odds 1 (every spin must hit) and misses
// with larger odds; a draw just below 1 / odds hits, 1 / odds misses.
TEST(MachinePlay, JackpotDrawAtItsEdges) {
    struct Case {
        int16_t odds;
        float draw;
        bool jackpot;
    };
    const Case cases[] = {
        {1, kLargestRnd, true},  {1, 0.0f, true},           {2, kLargestRnd, false},
        {2, 0.5f, false},        {2, 0.49999997f, true},    {4, 0.25f, false},
        {4, 0.24999999f, true},  {300, kLargestRnd, false}, {32767, 0.0f, true},
        {32767, kLargestRnd, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "odds " << c.odds << " draw " << c.draw);
        setUpMachine(0);  // no symbols drawn
        game.slotOccupant[kSlot] = 1;
        game.slotBallsPerSpin[kSlot] = {125, 125, 125};  // one spin a step
        for (auto& mode : game.slotJackpotOdds[kSlot]) mode = {c.odds, c.odds, c.odds};
        forceDraws({c.draw});
        playSlot(kSlot);
        EXPECT_EQ(forcedDrawsRemaining(), 0);
        EXPECT_EQ(game.slotJackpotsToday[kSlot], c.jackpot ? 1 : 0);
    }
    forceDraws({});
}

// The time credit spent by spins and jackpots stops at the bottom of its
// 16-bit range instead of wrapping round to a large credit.
TEST(MachinePlay, TimeCreditSpentStopsAtTheBottomOfItsRange) {
    struct Case {
        int creditBefore;
        bool jackpot;  // on the first spin (30 s); otherwise 25 misses
        int jackpotSeconds;
        int creditAfter;
    };
    const Case cases[] = {
        {100, false, 30, 100 - 25 * 10},
        {-32700, false, 30, -32768},  // 250 s of spins
        {-32000, true, 900, -32768},  // a spin and a jackpot
        {-32000, true, 30, -32000 - 10 - 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "credit " << c.creditBefore << " jackpot " << c.jackpot);
        setUpMachine(0);
        game.slotOccupant[kSlot] = 1;
        game.slotTimeCredit[kSlot] = static_cast<int16_t>(c.creditBefore);
        game.islandJackpotSeconds[0] = static_cast<int16_t>(c.jackpotSeconds);
        forceDraws(c.jackpot ? std::vector<float>{kJackpot} : std::vector<float>(25, kMiss));
        playSlot(kSlot);
        EXPECT_EQ(forcedDrawsRemaining(), 0);
        EXPECT_EQ(game.slotTimeCredit[kSlot], c.creditAfter);
    }
    forceDraws({});
}

// A model with odds 1/1 wins every spin and plays on after each jackpot: the
// box and the balls paid out stop at the largest 32-bit count.
TEST(MachinePlay, BallCountersOfAModelThatAlwaysWinsStopAtTheirLargestValue) {
    struct Case {
        int luckyPercent;   // 100: every jackpot keeps the balls in the box
        int exchangeLimit;  // 100 with lucky 0: every jackpot pays them out
    };
    for (const Case c : {Case{100, 100}, Case{0, 100}}) {
        SCOPED_TRACE(c.luckyPercent);
        setUpMachine(1);
        for (auto& mode : game.slotJackpotOdds[kSlot]) mode = {1, 1, 1};
        game.islandJackpotPayout[0] = 32767;
        game.islandSpinsAfterJackpot[0] = 6000;  // 30000 balls played on
        game.islandJackpotSeconds[0] = 0;
        game.islandLuckyPercent[0] = static_cast<int16_t>(c.luckyPercent);
        game.islandLuckyExchangeLimit[0] = static_cast<int16_t>(c.exchangeLimit);
        seedRandom(5);
        for (int step = 0; step < 3; ++step) {
            game.slotOccupant[kSlot] = 1;
            game.slotTimeCredit[kSlot] = 32767;
            playSlot(kSlot);
        }
        const int32_t counter = c.luckyPercent == 100 ? game.slotBoxBalls[kSlot] : game.slotDailyBallsOut[kSlot][0];
        EXPECT_EQ(counter, INT32_MAX);
        EXPECT_GE(game.slotDailyBallsIn[kSlot][0], 0);
    }

    // The day's jackpot count stops at the largest 16-bit count.
    setUpMachine(1);
    for (auto& mode : game.slotJackpotOdds[kSlot]) mode = {1, 1, 1};
    game.islandJackpotSeconds[0] = 0;
    game.islandSpinsAfterJackpot[0] = 6000;
    game.slotJackpotsToday[kSlot] = INT16_MAX - 2;
    seedRandom(5);
    for (int step = 0; step < 3; ++step) {
        game.slotOccupant[kSlot] = 1;
        game.slotTimeCredit[kSlot] = 32767;
        playSlot(kSlot);
    }
    EXPECT_EQ(game.slotJackpotsToday[kSlot], INT16_MAX);
}

namespace {

// A state of the random source whose next output is the given 32 bits (the
// output function inverted: x 9, rotate by 7, x 5).
RandomState stateGiving(uint32_t output) {
    const uint32_t unrotated = output * 0x38E38E39u;  // / 9
    const uint32_t x = (unrotated >> 7) | (unrotated << 25);
    return {{0x1234567u, x * 0xCCCCCCCDu, 0x89ABCDEu, 0xF00DFACEu}};  // / 5
}

// What one step leaves of the slot, and the draws it took.
struct Played {
    int credit, box, paidOut, lent, jackpots, mode, occupant, lamp;
    uint64_t draws;
    bool operator==(const Played&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Played& p) {
    return out << "credit " << p.credit << " box " << p.box << " out " << p.paidOut << " in " << p.lent << " jackpots "
               << p.jackpots << " mode " << p.mode << " occupant " << p.occupant << " lamp " << p.lamp << " draws "
               << p.draws;
}

Played playedSlot(uint64_t drawsBefore) {
    return {game.slotTimeCredit[kSlot],      game.slotBoxBalls[kSlot],      game.slotDailyBallsOut[kSlot][0],
            game.slotDailyBallsIn[kSlot][0], game.slotJackpotsToday[kSlot], game.slotKakuhenCount[kSlot],
            game.slotOccupant[kSlot],        game.slotLamp[kSlot],          drawHooks.drawCount - drawsBefore};
}

// One step with the draws straight from the random source, and the same
// step with those draws queued, which takes them one by one.
std::pair<Played, Played> stepBothWays(const GameState& start, const RandomState& random) {
    game = start;
    randomState = random;
    uint64_t before = drawHooks.drawCount;
    playSlot(kSlot);
    const Played drawn = playedSlot(before);
    const RandomState after = randomState;

    // The same step from the values worked out beforehand for a business day.
    game = start;
    randomState = random;
    preparePlay();
    before = drawHooks.drawCount;
    playPreparedSlot(kSlot);
    EXPECT_EQ(playedSlot(before), drawn) << "from prepared values";
    EXPECT_TRUE(std::equal(std::begin(after.s), std::end(after.s), std::begin(randomState.s)));

    RandomState source = random;
    std::vector<float> draws(drawn.draws + 1);
    for (float& draw : draws) draw = rndFrom(source);
    game = start;
    forceDraws(draws);
    before = drawHooks.drawCount;
    playSlot(kSlot);
    const Played forced = playedSlot(before);
    forceDraws({});
    // The source goes on after the draws the step took.
    RandomState expected = random;
    for (uint64_t k = 0; k < drawn.draws; ++k) rndFrom(expected);
    EXPECT_TRUE(std::equal(std::begin(after.s), std::end(after.s), std::begin(expected.s)));
    return {drawn, forced};
}

}  // namespace

// The spins drawn from the random source play exactly as the same draws
// taken one at a time: the same jackpots, modes, credits, balls and number
// of draws, for ordinary models and for values at the edges (odds of 1, 0
// and below, spins that take no balls or give balls back, credits that
// stop at either end of their range, a step that reaches the spin limit).
TEST(MachinePlay, DrawnSpinsPlayAsTheSameDrawsOneByOne) {
    struct Case {
        const char* what;
        int type;
        int16_t odds;  // normal mode; 確変 one tenth of it
        int16_t ballsPerSpin;
        int16_t spinSeconds;
        int16_t creditBefore;
        int16_t spinsAfterJackpot;
        int32_t boxBefore;
    };
    const Case cases[] = {
        {"ordinary, 確変 types", 2, 250, 8, 6, 600, 3, 0},
        {"type 7 playing on from its box", 7, 90, 5, 5, 600, 20, 3000},
        {"type 1 with a small box", 1, 30, 4, 6, 600, 10, 70},
        {"odds 1: every spin wins", 3, 1, 5, 6, 600, 4, 0},
        {"odds 1 and long play: the spin limit", 1, 1, 1, 0, 32767, 30000, 0},
        {"odds 2", 8, 2, 5, 6, 600, 2, 0},
        {"odds 3", 5, 3, 7, 6, 600, 2, 0},
        {"odds 7", 6, 7, 3, 6, 600, 5, 0},
        {"odds 0", 1, 0, 25, 6, 600, 0, 0},
        {"odds below 0", 2, -40, 5, 6, 600, 0, 0},
        {"largest odds", 4, 32767, 1, 6, 600, 1, 0},
        {"no balls a spin: the spin limit", 1, 32767, 0, 1, 600, 1, 0},
        {"balls given back a spin", 2, 400, -9, 6, 600, 1, 0},
        {"the most balls given back", 2, 400, -32768, 6, 600, 1, 0},
        {"more balls a spin than the budget", 2, 50, 32767, 6, 600, 1, 0},
        {"the last spin on the budget's last ball", 3, 250, 31, 6, 600, 3, 0},
        {"credit at the bottom", 2, 60, 1, 900, -32000, 5, 0},
        {"credit at the top", 2, 60, 1, -900, 32000, 5, 0},
        {"the largest spin seconds", 7, 40, 2, 32767, 0, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setUpMachine(c.type);
        game.slotOccupant[kSlot] = 1;
        game.slotBallsPerSpin[kSlot] = {c.ballsPerSpin, c.ballsPerSpin, static_cast<int16_t>(c.ballsPerSpin / 2)};
        game.islandSpinSeconds[0] = {c.spinSeconds, c.spinSeconds, c.spinSeconds};
        const int16_t kakuhenOdds = static_cast<int16_t>(c.odds / 10);
        game.slotJackpotOdds[kSlot] = {{{c.odds, c.odds, c.odds}, {kakuhenOdds, kakuhenOdds, kakuhenOdds},
                                        {kakuhenOdds, kakuhenOdds, kakuhenOdds}}};
        game.slotOddsSetting[kSlot] = 1;
        game.slotTimeCredit[kSlot] = c.creditBefore;
        game.islandSpinsAfterJackpot[0] = c.spinsAfterJackpot;
        game.slotBoxBalls[kSlot] = c.boxBefore;
        seedRandom(41);
        for (int step = 0; step < 12; ++step) {
            SCOPED_TRACE(step);
            const GameState start = game;
            const RandomState random = randomState;
            const auto [drawn, forced] = stepBothWays(start, random);
            ASSERT_EQ(drawn, forced);
            game = start;  // on to the next step
            randomState = random;
            playSlot(kSlot);
        }
    }
}

// A spin's draw at and next to the edge 1 / odds of a jackpot, from the
// random source, hits exactly where the same value queued does.
TEST(MachinePlay, DrawnSpinAtTheEdgeOfAJackpot) {
    constexpr uint32_t kDraws = 1u << 24;
    for (const int16_t odds : {1, 2, 3, 5, 7, 11, 250, 999, 32767, 0, -1, -32768}) {
        const uint32_t edge = odds <= 0 ? 1 : (kDraws + static_cast<uint32_t>(odds) - 1) / static_cast<uint32_t>(odds);
        for (const uint32_t u : {0u, 1u, edge - 2, edge - 1, edge, edge + 1, kDraws - 1}) {
            if (u >= kDraws) continue;
            SCOPED_TRACE(testing::Message() << "odds " << odds << " draw " << u);
            setUpMachine(0);  // no symbols drawn; the step ends at a jackpot
            game.slotOccupant[kSlot] = 1;
            game.slotBallsPerSpin[kSlot] = {125, 125, 125};  // one spin a step
            for (auto& mode : game.slotJackpotOdds[kSlot]) mode = {odds, odds, odds};
            const GameState start = game;
            for (const uint32_t low : {0u, 0xFFu}) {  // the 8 bits below a draw do not count
                randomState = stateGiving(u << 8 | low);
                playSlot(kSlot);
                const int drawn = game.slotJackpotsToday[kSlot];
                game = start;
                forceDraws({drawValue(u)});
                playSlot(kSlot);
                EXPECT_EQ(game.slotJackpotsToday[kSlot], drawn);
                game = start;
            }
        }
    }
    forceDraws({});
}
