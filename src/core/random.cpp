/*
 * Spreads one 64-bit seed over the four 32-bit words of the shared randomState; reseedRandom takes
 * that seed from nextRandomSeed.
 */
#include "core/random.h"

#include "ui/clock.h"

RandomState randomState = {{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u}};

namespace {

// splitmix64 spreads a seed over the generator's state.
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void seedRandom(uint64_t seed) {
    uint64_t x = seed;
    // Each call advances x through its reference, so the four words come from different steps.
    for (auto& word : randomState.s) word = static_cast<uint32_t>(splitmix64(x));
    // Seeding never leaves all four words zero.
    if ((randomState.s[0] | randomState.s[1] | randomState.s[2] | randomState.s[3]) == 0) randomState.s[0] = 1;
}

void reseedRandom() { seedRandom(nextRandomSeed()); }
