#include "core/random.h"

#include "ui/clock.h"

namespace {

// xoshiro128** state, seeded through splitmix64.
uint32_t state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};

uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t next() {
    const uint32_t result = rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 11);
    return result;
}

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

float rnd() {
    // 24 random bits: every value is exact in a float and the largest is 1 - 2^-24.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

void seedRandom(uint64_t seed) {
    uint64_t x = seed;
    for (auto& word : state) word = static_cast<uint32_t>(splitmix64(x));
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
}

void reseedRandom() { seedRandom(nextRandomSeed()); }
