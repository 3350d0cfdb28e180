// SPDX-License-Identifier: MIT
#include "rules/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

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
    for (int count : buckets) EXPECT_NEAR(count, kDraws / 15, kDraws / 15 / 10);
}

// The generator does return its largest value: a state whose next output
// has all bits set (the output function inverted: x 9, rotate by 7, x 5).
TEST(Random, LargestValueIsReturnedAndBelowOne) {
    const uint32_t wanted = 0xFFFFFFFFu * 0x38E38E39u;  // / 9
    const uint32_t unrotated = (wanted >> 7) | (wanted << 25);
    const RandomState saved = randomState;
    randomState = {{1, unrotated * 0xCCCCCCCDu, 2, 3}};  // / 5
    EXPECT_EQ(rnd(), kLargestRnd);
    randomState = saved;
    EXPECT_LT(kLargestRnd, 1.0f);
    EXPECT_EQ(kLargestRnd, std::nextafter(1.0f, 0.0f));  // the largest single below 1
}

// Every draw INT(RND * n + k) of the game, at the largest value and at 0:
// in single precision the sum rounds up past the range (INT(RND * 4 + 1)
// gives 5, INT(RND * 2 + 1) gives 3, RND + 1 gives 2), drawBelow does not.
TEST(Random, DrawsStayInTheirRangeAtTheLargestValue) {
    struct Case {
        int n;
        int k;
        bool sumRoundsUp;  // the single-precision sum leaves the range
    };
    const Case cases[] = {
        {4, 1, true},     // customer kind on a new-opening day
        {2, 1, true},     // altered-ROM offer
        {1, 1, true},     // jackpot with odds 1
        {15, 0, false},   // seat on an island
        {10, 0, false},   // customer kind on other days
        {100, 0, false},  // jackpot symbols
        {180, 0, false},  // processing order
        {6, 5, true},     // starting reputation samples, location 0
        {7, 4, true},     // location 1
        {8, 3, true},     // location 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "INT(RND * " << c.n << " + " << c.k << ")");
        const float sum = kLargestRnd * static_cast<float>(c.n) + static_cast<float>(c.k);
        EXPECT_EQ(static_cast<int>(std::floor(sum)) == c.n + c.k, c.sumRoundsUp);
        EXPECT_EQ(c.k + drawBelow(kLargestRnd, c.n), c.k + c.n - 1);
        EXPECT_EQ(c.k + drawBelow(0.0f, c.n), c.k);
    }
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

// The places found without floating point are drawBelow's for every one of
// the 2^24 draws: among the slots of the hall (where the product rounds up
// past its whole part), of an island, and a single place.
TEST(Random, PlacesOfDrawsAreDrawBelowsForEveryDraw) {
    for (int n : {180, 15, 1}) {
        SCOPED_TRACE(testing::Message() << "among " << n);
        const DrawPlaces places = makeDrawPlaces(n);
        ASSERT_EQ(places.first.size(), static_cast<size_t>(n) + 1);
        int roundedUp = 0;
        for (uint32_t u = 0; u < (1u << 24); ++u) {
            const int place = placeOfDraw(u, n, places.first.data());
            ASSERT_EQ(place, drawBelow(drawValue(u), n)) << "draw " << u;
            roundedUp += place != static_cast<int>((uint64_t{u} * static_cast<uint32_t>(n)) >> 24);
        }
        if (n == 180) {
            EXPECT_GT(roundedUp, 0) << "the product rounds up past the whole part for some draws";
        }
    }
}

namespace {

// Seeds taken at one clock reading: only the counter tells them apart.
std::vector<uint32_t> seeds(int count, uint64_t clockNanoseconds = 0) {
    std::vector<uint32_t> s;
    for (int i = 0; i < count; ++i) s.push_back(nextRandomSeed(clockNanoseconds));
    return s;
}

TEST(Seeds, FixedBaseRepeatsItsSequence) {
    setSeedBase(true, 12345);
    std::vector<uint32_t> first = seeds(20);
    setSeedBase(true, 12345);
    EXPECT_EQ(seeds(20, 999), first) << "a fixed sequence follows the base alone, whatever the clock";
    EXPECT_EQ(std::set<uint32_t>(first.begin(), first.end()).size(), first.size());
    setSeedBase(true, 12346);
    EXPECT_NE(seeds(20), first);
    setSeedBase(false, 0);
}

TEST(Seeds, ClockSeedsDifferEvenAtOneClockReading) {
    setSeedBase(false, 0);
    std::vector<uint32_t> s = seeds(1000, 987654321);
    EXPECT_EQ(std::set<uint32_t>(s.begin(), s.end()).size(), s.size());
}

}  // namespace
