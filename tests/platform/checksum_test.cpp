// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/checksum.h"

namespace {

// Checks extendChecksum against zlib's crc32, with zlibSum as the reference for the same start and
// bytes. The inputs run from empty through each single byte value to long random strings, summed
// both whole and in two parts.
uint32_t zlibSum(uint32_t sum, const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(sum, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace

// The sums are zlib's, for any bytes and any starting sum, and a sum extended
// part by part is the sum of the whole.
TEST(Checksum, SumsAsZlibDoes) {
    std::vector<std::string> inputs = {
        "", "a", "123456789", std::string(1, '\0'), std::string(3, '\xFF'), "---  END OF STORE DATA  ---\r\n"};
    for (int byte = 0; byte < 256; ++byte) inputs.emplace_back(1, static_cast<char>(byte));
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(32);
    for (size_t length : {2u, 7u, 64u, 255u, 1000u, 65537u}) {
        std::string bytes(length, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        inputs.push_back(bytes);
    }
    // A fixed constant, so this check does not depend on zlib.
    EXPECT_EQ(extendChecksum(0, "123456789"), 0xCBF43926u) << "the CRC-32 check value";
    for (const std::string& bytes : inputs) {
        SCOPED_TRACE(bytes.size());
        for (uint32_t start : {0u, 1u, 0xCBF43926u, 0xFFFFFFFFu, static_cast<uint32_t>(random())})
            ASSERT_EQ(extendChecksum(start, bytes), zlibSum(start, bytes)) << start;
        // The cuts at 0 and at the full size leave one part empty, which must not change the sum.
        for (size_t cut : {size_t{0}, bytes.size() / 3, bytes.size()})
            ASSERT_EQ(extendChecksum(extendChecksum(0, bytes.substr(0, cut)), bytes.substr(cut)), zlibSum(0, bytes))
                << cut;
    }
}
