/*
 * Checks that the seeded generator gives repeatable, evenly spread floats from 0 up to but
 * excluding 1.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Random, StaysBelowOneAndIsUniform) {
    seedRandom(12345);
    int buckets[15] = {};
    constexpr int kDraws = 150000;
    for (int i = 0; i < kDraws; ++i) {
        const float r = rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const int seat = static_cast<int>(std::floor(r * 15));
        ASSERT_LT(seat, 15);
        buckets[seat]++;
    }
    // Each bucket expects 150000 / 15 = 10000 draws and may be off by 1000.
    for (int count : buckets) EXPECT_NEAR(count, kDraws / 15, kDraws / 15 / 10);
}

// The largest value the source can return still seats a customer on the
// island it was drawn for.
TEST(Random, LargestValueStaysOnItsIsland) {
    const float largest = 1.0f - 1.0f / 16777216.0f;
    EXPECT_LT(largest, 1.0f);
    // The exact product, 15 - 15/2^24, rounds to the float 15 - 2^-20 rather than up to 15, so
    // floor gives 14.
    EXPECT_EQ(static_cast<int>(std::floor(largest * 15)), 14);
}

TEST(Random, SameSeedSameSequence) {
    seedRandom(7);
    const float a = rnd(), b = rnd();
    seedRandom(7);
    EXPECT_EQ(rnd(), a);
    EXPECT_EQ(rnd(), b);
    seedRandom(8);
    EXPECT_NE(rnd(), a);
}
