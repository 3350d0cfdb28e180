// SPDX-License-Identifier: MIT
// The one uniform random source of the game.
#pragma once

#include <cstdint>
#include <vector>

// The generator's state (xoshiro128**). It lives here so that draws are
// inlined into the business day's inner loops; a hot loop may work on a
// local copy (rndFrom) and store it back afterwards.
struct RandomState {
    uint32_t s[4];
};
extern RandomState randomState;

// The generator's next 32-bit output.
inline uint32_t nextBits(RandomState& state) {
    uint32_t* s = state.s;
    const uint32_t x = s[1] * 5;
    const uint32_t result = ((x << 7) | (x >> 25)) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = (s[3] << 11) | (s[3] >> 21);
    return result;
}

// A draw u of 24 random bits as the uniform value u * 2^-24: every value is
// exact in a float and the largest is 1 - 2^-24.
inline float drawValue(uint32_t u) { return static_cast<float>(u) * (1.0f / 16777216.0f); }

inline float rndFrom(RandomState& state) { return drawValue(nextBits(state) >> 8); }

// Uniform in [0, 1) in single precision; never 1.0, so INT(rnd() * n) always
// stays below n. (Adding an offset before the INT is not safe in single
// precision: rnd() * 15 + 165 can round up to 180.)
inline float rnd() { return rndFrom(randomState); }

// The largest value the source returns.
constexpr float kLargestRnd = 1.0f - 1.0f / 16777216.0f;

// INT(r * n) for a draw r, kept within 0 ... n - 1 (n >= 1). A draw of
// INT(RND * n + k) is k + drawBelow(r, n): the sum in single precision
// rounds up to n + k at the largest draw.
inline int drawBelow(float r, int n) {
    const int k = static_cast<int>(r * static_cast<float>(n));  // r >= 0: truncation is INT
    return k < 0 ? 0 : k >= n ? n - 1 : k;
}

// The places of the 24-bit draws u among n (1 <= n <= 256) as
// drawBelow(drawValue(u), n) gives them, found without floating point: the
// exact product u * n / 2^24 has the whole part q, and the product in single
// precision rounds up to q + 1 from the draw first[q + 1] on (it never rounds
// below q, a whole number it can represent). first[j] is the first draw that
// drawBelow puts at j or beyond; first[n] = 2^24, beyond every draw.
struct DrawPlaces {
    std::vector<uint32_t> first;
};
DrawPlaces makeDrawPlaces(int n);
inline int placeOfDraw(uint32_t u, int n, const uint32_t* first) {
    const uint32_t q = (u * static_cast<uint32_t>(n)) >> 24;
    return static_cast<int>(q) + (u >= first[q + 1]);
}

// The state at program start.
void resetRandomSource();
void seedRandom(uint64_t seed);
// A new seed for each reseed: from a fine clock reading that the caller
// hands in (nanoseconds), mixed with a counter so that reseeds within the
// same second differ; with a fixed base (--seed=N) a sequence derived from N
// alone, so a run repeats exactly.
uint32_t nextRandomSeed(uint64_t clockNanoseconds);
void setSeedBase(bool fixed, uint32_t base);
// Reseeds from the clock reading (each reseed differs; the fixed sequence
// with a fixed base).
void reseedRandom(uint64_t clockNanoseconds);
