// SPDX-License-Identifier: MIT
#include "rules/random.h"

#include <cstddef>

#include "rules/splitmix64.h"

namespace {

// The state at program start, before the first reseed.
constexpr RandomState kStartState = {{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u}};

bool seedFixed = false;
uint32_t seedBase = 0;
uint64_t seedCounter = 0;

}  // namespace

RandomState randomState = kStartState;

void resetRandomSource() { randomState = kStartState; }

void seedRandom(uint64_t seed) {
    // The seed spread over the generator's state by a splitmix64 sequence.
    uint64_t x = seed;
    for (auto& word : randomState.s) {
        word = static_cast<uint32_t>(splitmix64(x));
        x += kSplitmix64Gamma;
    }
    if ((randomState.s[0] | randomState.s[1] | randomState.s[2] | randomState.s[3]) == 0) randomState.s[0] = 1;
}

// The old design reseeded from the clock's seconds, which gives every reseed
// within one second the same seed. Seeds here come from the nanoseconds of
// the steady clock mixed with a counter, so successive reseeds always differ.
uint32_t nextRandomSeed(uint64_t clockNanoseconds) {
    uint64_t k = seedCounter++;
    if (seedFixed) return static_cast<uint32_t>(splitmix64(seedBase + k) >> 32);
    return static_cast<uint32_t>(splitmix64(clockNanoseconds ^ splitmix64(k)) >> 32);
}

void setSeedBase(bool fixed, uint32_t base) {
    seedFixed = fixed;
    seedBase = base;
    seedCounter = 0;
}

void reseedRandom(uint64_t clockNanoseconds) { seedRandom(nextRandomSeed(clockNanoseconds)); }

DrawPlaces makeDrawPlaces(int n) {
    constexpr uint32_t kDraws = 1u << 24;
    DrawPlaces places;
    places.first.assign(static_cast<std::size_t>(n) + 1, kDraws);
    // drawBelow is monotonic in the draw: each first draw by bisection.
    for (int j = 1; j < n; ++j) {
        uint32_t low = 0, high = kDraws;
        while (low < high) {
            const uint32_t middle = low + (high - low) / 2;
            if (drawBelow(drawValue(middle), n) >= j)
                high = middle;
            else
                low = middle + 1;
        }
        places.first[static_cast<std::size_t>(j)] = low;
    }
    places.first[0] = 0;
    return places;
}
