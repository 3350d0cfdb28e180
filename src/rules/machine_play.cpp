// SPDX-License-Identifier: MIT
// Machine play: the ball budget of a step, the spins and the jackpot
// outcomes of the eight machine types.
#include "rules/machine_play.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "rules/game_state.h"

namespace {

enum Symbols { lucky, exchange, plain };

constexpr int kMaxSpinsPerStep = 32767;

// The actions of one outcome cell. n is the budget at the jackpot, p the
// payout of the island's model.
struct Jackpot {
    int s;
    int n;
    int p;
};

// The ball counters stop at the largest 32-bit count: a model that wins
// every spin would otherwise carry them past it within a few days.
int32_t addBalls(int32_t a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : sum);
}

void keep(const Jackpot& j) { game.slotBoxBalls[j.s] = addBalls(game.slotBoxBalls[j.s], int64_t{j.n} + j.p); }

void exchangeBalls(const Jackpot& j) {
    game.slotDailyBallsOut[j.s][0] =
        addBalls(game.slotDailyBallsOut[j.s][0], int64_t{j.n} + game.slotBoxBalls[j.s] + j.p);
}

void boxOn(const Jackpot& j) {
    if (game.slotOccupant[j.s] <= kWithBox) game.slotOccupant[j.s] += kWithBox;
}

void boxOff(const Jackpot& j) {
    if (game.slotOccupant[j.s] > kWithBox) {
        game.slotBoxBalls[j.s] = 0;
        game.slotOccupant[j.s] -= kWithBox;
    }
}

// The mode given when 確変 starts; the per-mode tables hold three entries,
// so a model value outside 0..2 is brought into that range.
void start(const Jackpot& j) {
    int count = game.islandKakuhenCount[game.slotIsland[j.s]];
    game.slotKakuhenCount[j.s] = static_cast<int16_t>(count < 0 ? 0 : count > 2 ? 2 : count);
}

void down(const Jackpot& j) { --game.slotKakuhenCount[j.s]; }

void lamp(const Jackpot& j, int value) { game.slotLamp[j.s] = static_cast<int16_t>(value); }

void boxTest(const Jackpot& j) {
    if (game.slotOccupant[j.s] <= kWithBox)
        exchangeBalls(j);
    else
        keep(j);
}

// Type 2, and the exchange and plain rows of types 3 to 5.
void typeTwo(const Jackpot& j, Symbols symbols, int m) {
    switch (symbols) {
    case lucky:
        if (m == 0) {
            keep(j); lamp(j, 4); start(j); boxOn(j);
        } else if (m == 1) {
            keep(j); lamp(j, 2); down(j);
        } else {
            keep(j); lamp(j, 4); down(j);
        }
        break;
    case exchange:
        if (m == 0) {
            lamp(j, 2); exchangeBalls(j); boxOff(j);
        } else if (m == 1) {
            lamp(j, 2); down(j); exchangeBalls(j); boxOff(j);
        } else {
            lamp(j, 4); down(j); keep(j);
        }
        break;
    case plain:
        if (m == 0) {
            lamp(j, 2); boxTest(j);
        } else if (m == 1) {
            lamp(j, 2); down(j); keep(j);
        } else {
            lamp(j, 4); down(j); keep(j);
        }
        break;
    }
}

void typeOne(const Jackpot& j, Symbols symbols) {
    switch (symbols) {
    case lucky: lamp(j, 2); keep(j); boxOn(j); break;
    case exchange: lamp(j, 2); exchangeBalls(j); boxOff(j); break;
    case plain: lamp(j, 2); boxTest(j); break;
    }
}

void typeThree(const Jackpot& j, Symbols symbols, int m) {
    if (symbols != lucky) return typeTwo(j, symbols, m);
    lamp(j, 4); keep(j); start(j);
    if (m == 0) boxOn(j);
}

void typeSeven(const Jackpot& j, Symbols symbols, int m) {
    if (symbols == lucky || m > 1) return typeTwo(j, symbols, m);
    if (symbols == exchange) {
        if (m == 0) {
            lamp(j, 4); start(j); keep(j);
            if (game.slotOccupant[j.s] > kWithBox) game.slotOccupant[j.s] -= kWithBox;
        } else {
            lamp(j, 2); down(j); exchangeBalls(j); boxOff(j);
        }
        return;
    }
    if (m == 0) {
        lamp(j, 4); start(j); keep(j);
    } else {
        lamp(j, 2); down(j);
        if (game.slotOccupant[j.s] <= kWithBox) {
            exchangeBalls(j);
            game.slotBoxBalls[j.s] = 0;
        } else {
            keep(j);
        }
    }
}

// Mode index for the per-mode tables: the mode only leaves 0..2 through a
// damaged model value, which start() already keeps in range.
int modeIndex(int s) {
    int m = game.slotKakuhenCount[s];
    return m < 0 ? 0 : m > 2 ? 2 : m;
}

// One jackpot: counts it, draws the symbols and applies the type's outcome.
// Returns the budget for the spins played on after it.
int jackpot(int s, int i, int n) {
    // The count stops at the largest its 16 bits hold.
    if (game.slotJackpotsToday[s] < INT16_MAX) ++game.slotJackpotsToday[s];
    game.slotTimeCredit[s] = movedTimeCredit(game.slotTimeCredit[s], -game.islandJackpotSeconds[i]);
    const int type = game.islandMachineType[i];
    if (type >= 1 && type <= 8) {
        const int r = static_cast<int>(std::floor(dayRnd() * 100.0f));
        const Symbols symbols = r < game.islandLuckyPercent[i]         ? lucky
                                : r < game.islandLuckyExchangeLimit[i] ? exchange
                                                                       : plain;
        const int m = game.slotKakuhenCount[s];
        const Jackpot j{s, n, game.islandJackpotPayout[i]};
        switch (type) {
        case 1:
        case 6: typeOne(j, symbols); break;
        case 2: typeTwo(j, symbols, m); break;
        case 3:
        case 4:
        case 5: typeThree(j, symbols, m); break;
        default: typeSeven(j, symbols, m); break;
        }
    }
    return static_cast<int16_t>(game.slotBallsPerSpin[s][modeIndex(s)] * game.islandSpinsAfterJackpot[i]);
}

}  // namespace

namespace {

// A spin's draw hits at these odds: INT(RND * odds + 1) = 1, taken as
// INT(RND * odds) = 0: the sum rounds up to 2 at the largest draw, which
// would make odds 1 miss. For odds >= 1 the product stays below odds, so the
// draw lies in 1 ... odds; odds of 0 or below keep their old meaning.
bool spinHits(float draw, float odds) {
    const float x = draw * odds;
    return x >= 0.0f && x < 1.0f;
}

int oddsSetting(int s) {
    const int setting = game.slotOddsSetting[s];
    return setting < 0 ? 0 : setting > 2 ? 2 : setting;
}

// The spins of one step with budget n, one draw at a time through dayRnd():
// the values a test forced first.
void playForcedSpins(int s, int i, int n) {
    const int setting = oddsSetting(s);
    int m = modeIndex(s);
    int spinSeconds = game.islandSpinSeconds[i][m];
    int ballsPerSpin = game.slotBallsPerSpin[s][m];
    float odds = static_cast<float>(game.slotJackpotOdds[s][m][setting]);
    int credit = game.slotTimeCredit[s];
    int spins = 0;
    // A model whose every spin wins and plays on would never end its step.
    while (n > 0 && spins < kMaxSpinsPerStep) {
        ++spins;
        credit = movedTimeCredit(credit, -spinSeconds);
        n = static_cast<int16_t>(n - ballsPerSpin);
        if (spinHits(dayRnd(), odds)) {
            game.slotTimeCredit[s] = static_cast<int16_t>(credit);
            n = jackpot(s, i, n);
            credit = game.slotTimeCredit[s];
            m = modeIndex(s);
            spinSeconds = game.islandSpinSeconds[i][m];
            ballsPerSpin = game.slotBallsPerSpin[s][m];
            odds = static_cast<float>(game.slotJackpotOdds[s][m][setting]);
        }
    }
    game.slotTimeCredit[s] = static_cast<int16_t>(credit);
}

// The 24-bit draws u that hit at these odds are those below one limit. For
// odds >= 1, u * odds is a whole number: below 2^24 it is exact in single
// precision, and from 2^24 up it rounds to 2^24 or more, so the spin's product
// u * 2^-24 * odds lies below 1 exactly when u < 2^24 / odds. Odds of 0 hit
// with every draw; odds below 0 only with u = 0 (the product is -0).
uint32_t hitLimit(int odds) {
    constexpr uint32_t kDraws = 1u << 24;
    if (odds > 0) return (kDraws + static_cast<uint32_t>(odds) - 1) / static_cast<uint32_t>(odds);
    return odds == 0 ? kDraws : 1;
}

// The limits of the odds met so far, by the low bits of the odds: a hall
// has a few odds, and a division for every run of spins is worth saving.
struct HitLimitEntry {
    int odds = INT_MIN;
    uint32_t limit = 0;
};
HitLimitEntry hitLimits[64];

uint32_t knownHitLimit(int odds) {
    HitLimitEntry& entry = hitLimits[odds & 63];
    if (entry.odds != odds) [[unlikely]]
        entry = {odds, hitLimit(odds)};
    return entry.limit;
}

// The spins a budget n allows when each spin takes ballsPerSpin from it (in
// 16 bits, as playForcedSpins counts): none for n <= 0; a spin that takes no
// balls never ends the run, and one that gives balls back ends it where n
// passes 32767 and wraps below 0.
int spinsInBudget(int n, int ballsPerSpin) {
    if (n <= 0) return 0;
    if (ballsPerSpin > 0) return (n + ballsPerSpin - 1) / ballsPerSpin;
    if (ballsPerSpin == 0) return kMaxSpinsPerStep;
    return (INT16_MAX - n) / -ballsPerSpin + 1;
}

// A slot's spin values in one mode: the spin's seconds and balls, the hit
// limit of its odds at the slot's setting as a limit of the generator's 32
// bits (u >> 8 < limit exactly when u < limit * 256), and ceil(2^32 / balls)
// for balls above 0 (0 otherwise), which counts the spins of a budget by a
// multiply.
struct SpinValues {
    int16_t seconds;
    int16_t balls;
    uint64_t bitsLimit;
    uint64_t reciprocal;
};
uint64_t bitsLimit(uint32_t limit) { return uint64_t{limit} << 8; }

// The spins a budget n allows, as spinsInBudget counts them. With balls b > 0
// and x = n + b - 1 < 2^16, r = ceil(2^32 / b) = (2^32 + e) / b with e < b:
// x * r / 2^32 exceeds x / b by less than x * e / (b * 2^32) < 1 / b, which
// never carries it past the next whole number, so the shift is ceil(n / b).
int spinsFor(int n, const SpinValues& v) {
    if (n <= 0) return 0;
    if (v.reciprocal != 0)
        return static_cast<int>((static_cast<uint64_t>(n + v.balls - 1) * v.reciprocal) >> 32);
    return spinsInBudget(n, v.balls);
}

// The spins of one step with budget n, the draws straight from the random
// source: the same steps as playForcedSpins, a run of spins at a time. Within
// a run (up to the next jackpot) the mode, and so the spin's values (from
// valuesOf(mode)), stay the same: the spins are counted against the budget
// and the hit limit of the odds, and the time credit and the budget are moved
// once for the whole run. The credit moves one way, so holding it in its
// range after each spin is holding the sum in range once.
template <class ValuesOf>
void playDrawnSpins(int s, int n, ValuesOf valuesOf) {
    RandomState local = randomState;  // kept in registers between jackpots
    int spins = 0;
    for (;;) {
        const SpinValues v = valuesOf(modeIndex(s));
        const int run = std::min(spinsFor(n, v), kMaxSpinsPerStep - spins);
        int left = run;
        bool hit = false;
        while (left > 0) {
            --left;
            if (nextBits(local) < v.bitsLimit) [[unlikely]] {
                hit = true;
                break;
            }
        }
        const int k = run - left;
        spins += k;
        game.slotTimeCredit[s] = saturate16(game.slotTimeCredit[s] - k * v.seconds);
        n = static_cast<int16_t>(n - k * v.balls);
        if (!hit) break;
        randomState = local;
        n = jackpot(s, game.slotIsland[s], n);
        local = randomState;
    }
    randomState = local;
    drawHooks.drawCount += spins;
}

// The spin values of every slot and mode, as preparePlay found them.
SpinValues preparedValues[kSlotCount][kKakuhenCounts];

// The ball budget of a step: lent when the box is empty, else up to 125
// balls taken from the box.
int stepBudget(int s) {
    int32_t& box = game.slotBoxBalls[s];
    if (box == 0) {
        const int n = game.slotBallsPerStep[s];
        game.slotDailyBallsIn[s][0] = addBalls(game.slotDailyBallsIn[s][0], n);
        return n;
    }
    if (box < 125) {
        const int n = box;
        box = 0;
        return n;
    }
    box -= 125;
    return 125;
}

}  // namespace

void playSlot(int s) {
    const int i = game.slotIsland[s];
    const int n = stepBudget(s);  // 16-bit
    if (drawHooks.forcedLeft > 0) [[unlikely]] {
        playForcedSpins(s, i, n);
        return;
    }
    const int setting = oddsSetting(s);
    playDrawnSpins(s, n, [s, i, setting](int m) {
        return SpinValues{game.islandSpinSeconds[i][m], game.slotBallsPerSpin[s][m],
                          bitsLimit(knownHitLimit(game.slotJackpotOdds[s][m][setting])), 0};
    });
}

void preparePlay() {
    for (int s = 0; s < kSlotCount; ++s) {
        const int i = game.slotIsland[s];
        const int setting = oddsSetting(s);
        for (int m = 0; m < kKakuhenCounts; ++m) {
            const int16_t balls = game.slotBallsPerSpin[s][m];
            const uint64_t b = balls > 0 ? static_cast<uint64_t>(balls) : 0;
            const uint64_t reciprocal = b > 0 ? ((uint64_t{1} << 32) + b - 1) / b : 0;
            preparedValues[s][m] = {game.islandSpinSeconds[i][m], balls,
                                    bitsLimit(hitLimit(game.slotJackpotOdds[s][m][setting])), reciprocal};
        }
    }
}

void playPreparedSlot(int s) {
    const int n = stepBudget(s);
    if (drawHooks.forcedLeft > 0) [[unlikely]] {
        playForcedSpins(s, game.slotIsland[s], n);
        return;
    }
    const SpinValues* values = preparedValues[s];
    playDrawnSpins(s, n, [values](int m) { return values[m]; });
}
