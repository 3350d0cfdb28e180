// SPDX-License-Identifier: MIT
// Prints a digest of what the platform and the number forms give: character
// conversion of every CP932 byte pair and every code point, every glyph,
// the reading and writing of random number forms, the formatted fields, and
// the maths functions the game's rules and sound call. Built for the desktop
// and for the browser (run by node), the two must print the same lines
// (tools/web/check-host): the browser's tables, C library and maths give
// the desktop's results.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "machine/format.h"
#include "machine/number_text.h"
#include "platform/host.h"
#include "platform/utf8.h"

namespace {

// FNV-1a, 64 bits.
struct Digest {
    uint64_t value = 14695981039346656037ull;
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    void add(const std::string& text) {
        const uint64_t size = text.size();
        add(&size, sizeof size);
        add(text.data(), text.size());
    }
    void add(bool flag) { add(&flag, 1); }
};

void printConversions() {
    Digest digest;
    int taken = 0;
    for (int lead = 0; lead < 256; ++lead)
        for (int trail = 0; trail < 256; ++trail) {
            std::string out;
            const bool ok = convertCharacter(CharacterCodec::sjisToUtf8,
                                             std::string{static_cast<char>(lead), static_cast<char>(trail)}, out);
            taken += ok;
            digest.add(ok);
            digest.add(out);
        }
    std::printf("CP932 to UTF-8: %d taken, digest %016llx\n", taken, static_cast<unsigned long long>(digest.value));
    digest = Digest{};
    taken = 0;
    for (uint32_t c = 0; c <= 0x10FFFF; ++c) {
        std::string out;
        const bool ok = convertCharacter(CharacterCodec::utf8ToSjis, utf8Of(c), out);
        taken += ok;
        digest.add(ok);
        digest.add(out);
    }
    std::printf("UTF-8 to CP932: %d taken, digest %016llx\n", taken, static_cast<unsigned long long>(digest.value));
}

void printGlyphs() {
    const std::string error = loadFonts();
    Digest digest;
    for (int byte = 0; byte < 256; ++byte) digest.add(singleGlyph(static_cast<uint8_t>(byte)).rows, 32);
    for (int lead = 0x80; lead < 0x100; ++lead)
        for (int trail = 0; trail < 0x100; ++trail)
            digest.add(doubleGlyph(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)).rows, 32);
    std::printf("glyphs: \"%s\", digest %016llx\n", error.c_str(), static_cast<unsigned long long>(digest.value));
}

void readForm(const std::string& form, Digest& digest, int& taken) {
    double number = 0;
    float single = 0;
    const bool numberOk = parseNumber(form, number), singleOk = parseSingle(form, single);
    taken += numberOk + singleOk;
    digest.add(numberOk);
    digest.add(singleOk);
    digest.add(doubleText(number));
    digest.add(singleText(single));
    digest.add(&number, sizeof number);
    digest.add(&single, sizeof single);
}

// Forms at the edges of both types (the largest and smallest values, ties
// that round to even, subnormals, overflow and underflow), then random
// forms of up to 40 digits, E and D exponents over both types' range and
// past it (from the random source's raw output, the same in every C++
// library).
void printNumbers() {
    // clang-format off
    const char* const edges[] = {
        "0", "-0", "1", ".5", "5.", "0.1", "9007199254740993", "9007199254740993.000000000000000000000000001",
        "16777217", "16777217.0001", "1.7976931348623157E308", "1.7976931348623158E308", "1.7976931348623159E308",
        "1E309", "2.2250738585072014E-308", "2.2250738585072011E-308", "4.9406564584124654E-324",
        "2.4703282292062328E-324", "2.4703282292062327E-324", "1E-400", "3.4028234663852886E38", "3.4028235E38",
        "3.40282356779733661E38", "3.5E38", "1.17549435E-38", "1.4012984643E-45", "7.0064923216240862E-46",
        "7.006492321624085354618647916449580656E-46", "1E-46", "1.000000059604644776257986737988",
        "1.00000005960464477539062500000", "1.000000059604644775390625000000000000001", "8.589973E9", "1D23",
        "123.4567", "95.3", "-2.5D-20", " 1E+07", "+.5 ", "1E", "x"};
    // clang-format on
    Digest digest;
    int taken = 0;
    for (const char* form : edges) readForm(form, digest, taken);
    std::mt19937_64 random(29);
    for (int i = 0; i < 300000; ++i) {
        std::string form = i % 3 == 0 ? "-" : "";
        const int digits = static_cast<int>(random() % 40) + 1;
        const int point = static_cast<int>(random() % (digits + 2)) - 1;
        for (int k = 0; k < digits; ++k) {
            if (k == point) form += '.';
            form += static_cast<char>('0' + random() % 10);
        }
        const int exponent = static_cast<int>(random() % 841) - 420;
        if (i % 4 != 0) form += (i % 8 == 1 ? "D" : "E") + std::to_string(i % 2 ? exponent : exponent / 10);
        readForm(form, digest, taken);
    }
    std::printf("numbers: %d read, digest %016llx\n", taken, static_cast<unsigned long long>(digest.value));
}

// A double from the random source's raw bits: uniform in [0, 1).
double unit(std::mt19937_64& random) { return static_cast<double>(random() >> 11) * 0x1p-53; }

// Fields of every template form the screens use, over values of every size
// and the halfway points of their places.
void printFormats() {
    const char* const templates[] = {"#",     "###",   "#####",    "##########", "#.#",
                                     "##.##", "###.#", "####.###", "#####.####", ".##"};
    std::mt19937_64 random(31);
    Digest digest;
    for (int i = 0; i < 100000; ++i) {
        const int places = static_cast<int>(random() % 5);
        const double size = std::pow(10.0, static_cast<double>(random() % 24) - 6);
        double value = (unit(random) - 0.5) * size;
        if (i % 3 == 0) value = (std::floor(value * std::pow(10.0, places)) + 0.5) / std::pow(10.0, places);
        for (const char* form : templates) digest.add(formatUsing(form, {value}));
        digest.add(formatUsing("& & ##.#", {"ab", value}));
        digest.add(formatDecimal(static_cast<float>(value), places));
    }
    std::printf("formats: digest %016llx\n", static_cast<unsigned long long>(digest.value));
}

void printMaths() {
    std::mt19937_64 random(37);
    Digest digest;
    for (int i = 0; i < 200000; ++i) {
        // The rules keep 3^x as a single: glibc's pow (its FMA variant on a
        // processor with FMA) and the browser's differ in the last bit of
        // about one double in 1,600, which no single has shown.
        const float power = static_cast<float>(std::pow(3.0, (unit(random) - 0.5) * 100));
        const float twos = std::pow(2.0f, static_cast<float>(random() % 200000) / 1800.0f);
        const float nails = std::pow(1.58489f, static_cast<float>(random() % 400) - 100.0f);
        const double decay = std::exp(-1.0 / ((unit(random) + 0.001) * 1e6));
        const long double tens = std::pow(10.0L, static_cast<int>(random() % 12));
        const double tensValue = static_cast<double>(tens);
        digest.add(&power, sizeof power);
        digest.add(&twos, sizeof twos);
        digest.add(&nails, sizeof nails);
        digest.add(&decay, sizeof decay);
        digest.add(&tensValue, sizeof tensValue);
    }
    std::printf("maths: digest %016llx\n", static_cast<unsigned long long>(digest.value));
}

}  // namespace

int main() {
    printConversions();
    printGlyphs();
    printNumbers();
    printFormats();
    printMaths();
    return 0;
}
