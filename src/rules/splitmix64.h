// SPDX-License-Identifier: MIT
// splitmix64: one 64-bit value mixed into another, used to spread seeds.
// The steps of a sequence are x, x + kSplitmix64Gamma, x + 2 kSplitmix64Gamma, ...
#pragma once

#include <cstdint>

constexpr uint64_t kSplitmix64Gamma = 0x9E3779B97F4A7C15ull;

// The mix of x + kSplitmix64Gamma.
constexpr uint64_t splitmix64(uint64_t x) {
    x += kSplitmix64Gamma;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
