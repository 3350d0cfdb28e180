// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "machine/number_text.h"

namespace {

// Starts from NaN, which equals nothing, so a refused text also fails the caller's comparison. The
// check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
double parsed(const std::string& text) {
    double value = std::nan("");
    EXPECT_TRUE(parseNumber(text, value)) << text;
    return value;
}

}  // namespace

// Singles are written with at most seven digits, and a space takes the place of the plus sign.
// Plain notation lasts while seven digits suffice: .0000001 stays plain, but .01234567 would need
// eight decimals and becomes 1.234567E-02.
TEST(NumberText, SingleForms) {
    struct Case {
        float value;
        const char* text;
        bool readsBack;  // a form of at most 7 digits exists
    };
    const Case cases[] = {
        {0.0f, " 0", true},
        {-0.0f, " 0", true},
        {0.5f, " .5", true},
        {-1.5f, "-1.5", true},
        {100.0f, " 100", true},
        {95.3f, " 95.3", true},
        {0.1f, " .1", true},
        {9999999.0f, " 9999999", true},
        {1e7f, " 1E+07", true},
        {-2.5e20f, "-2.5E+20", true},
        {12345678.0f, " 1.234568E+07", false},
        {1234567.5f, " 1234568", false},
        {123.4567f, " 123.4567", true},
        {0.0001f, " .0001", true},
        {0.0000001f, " .0000001", true},
        {0.00000001f, " 1E-08", true},
        {0.01234567f, " 1.234567E-02", true},
        {1.0f / 3.0f, " .3333333", false},
        {2147483647.0f, " 2.147484E+09", false},
        {FLT_MAX, " 3.402823E+38", false},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = singleText(c.value);
        EXPECT_EQ(text, c.text);
        // Reads through a double and then narrows; parseSingle has its own tests below.
        float back = static_cast<float>(parsed(text));
        if (c.readsBack) EXPECT_EQ(back, c.value);
        else EXPECT_NEAR(back, c.value, std::fabs(c.value) * 1e-6);
    }
}

// Doubles get sixteen digits and a D exponent: 9999999999999998 still fits in plain form, while
// 1e16 needs a seventeenth digit and switches.
TEST(NumberText, DoubleForms) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, " 0"},
        {0.1, " .1"},
        {-0.5, "-.5"},
        {1.0 / 3.0, " .3333333333333333"},
        {50000000.0, " 50000000"},
        {-1234.56, "-1234.56"},
        {123456789.25, " 123456789.25"},
        {9999999999999998.0, " 9999999999999998"},
        {1e16, " 1D+16"},
        {-2.5e20, "-2.5D+20"},
        {0.00001, " .00001"},
        {1.5e-20, " 1.5D-20"},
        {std::numeric_limits<double>::denorm_min(), " 4.940656458412465D-324"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(doubleText(c.value), c.text);
        // Exact equality is right here, since sixteen digits are enough to identify each of these
        // values.
        EXPECT_EQ(parsed(c.text), c.value);
    }
}

TEST(NumberText, IntegerForms) {
    EXPECT_EQ(integerText(0), " 0");
    EXPECT_EQ(integerText(12), " 12");
    EXPECT_EQ(integerText(-12), "-12");
    EXPECT_EQ(integerText(2147483647), " 2147483647");
    EXPECT_EQ(integerText(-32768), "-32768");
    // The magnitude of this value does not fit in int64_t, so a conversion that negates first
    // would overflow.
    EXPECT_EQ(integerText(INT64_MIN), "-9223372036854775808");
}

// A value read from its text keeps its value over every later write and
// read, so loading and saving a store again changes no value.
TEST(NumberText, TextReadBackIsStable) {
    std::mt19937 random(12345);
    // The exponents span the singles from the smallest subnormal to the largest value.
    std::uniform_int_distribution<int> exponent(-45, 38);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        // A single read from a decimal of six digits.
        char decimal[32];
        // Five decimals after the leading digit give about six significant digits, which a
        // seven-digit text can carry without loss.
        std::snprintf(decimal, sizeof decimal, "%s%.5fe%d", i % 2 ? "-" : "", mantissa(random), exponent(random));
        float single = std::strtof(decimal, nullptr);
        // At exponent 38 a mantissa above about 3.4 exceeds the largest single and reads as
        // infinity, which has no number form to test.
        if (std::isinf(single)) continue;
        std::string text = singleText(single);
        float back = 0;
        ASSERT_TRUE(parseSingle(text, back)) << text;
        ASSERT_EQ(back, single) << decimal << " -> " << text;
        ASSERT_EQ(singleText(back), text);

        // Multiplying the exponent by 8 stretches it to -360 through 304, so the doubles cover
        // nearly their whole range, with underflow to zero at the low end.
        double any = mantissa(random) * std::pow(10.0, exponent(random) * 8);
        std::string doubleForm = doubleText(any);
        double again = parsed(doubleForm);
        // The first write may round a value that needs seventeen digits, so a tiny relative error
        // is allowed on this trip.
        ASSERT_NEAR(again, any, std::fabs(any) * 1e-15) << doubleForm;
        // From the second trip on nothing may move: the value read back must survive another write
        // and read exactly.
        ASSERT_EQ(parsed(doubleText(again)), again) << doubleForm;
    }
}

TEST(ParseNumber, SinglesRoundOnceAndStayInRange) {
    // The value -99 is none of the expected results, so it shows whether a call wrote to its
    // output.
    float value = -99;
    EXPECT_TRUE(parseSingle(" 1.401298E-45", value));
    EXPECT_EQ(value, std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(parseSingle("-2.5E+20", value));
    EXPECT_EQ(value, -2.5e20f);
    // Too small a number is accepted as zero, while too large a one, such as 3.5E+38 below, is
    // refused.
    EXPECT_TRUE(parseSingle("1E-50", value));
    EXPECT_EQ(value, 0.0f);
    // A tie between two singles that a trip through a double would break
    // the wrong way: 1 + 2^-24 + 2^-60 lies just above the halfway point.
    EXPECT_TRUE(parseSingle("1.000000059604644776257986737988", value));
    // The expected result is the next single above 1. Rounding to a double first would drop the
    // 2^-60, leave an exact tie and round it to the even neighbour, 1.
    EXPECT_EQ(value, 1.0f + std::numeric_limits<float>::epsilon());
    value = -99;
    EXPECT_FALSE(parseSingle("3.5E+38", value));
    EXPECT_FALSE(parseSingle("x", value));
    EXPECT_EQ(value, -99);
}

// Spaces are allowed around a number but not inside it, E and D work in either case, and an
// exponent letter needs digits after it. Hexadecimal, nan and inf are refused, although the C
// library's strtod would take them.
TEST(ParseNumber, AcceptsTheWrittenFormsAndRefusesOthers) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {" 12 ", true, 12},
        {"-12", true, -12},
        {"+3", true, 3},
        {" .5", true, 0.5},
        {"-.25", true, -0.25},
        {"5.", true, 5},
        {"1.25", true, 1.25},
        {" 1E+07", true, 1e7},
        {"1e7", true, 1e7},
        {"-2.5D+20", true, -2.5e20},
        {"1d-3", true, 0.001},
        {"1E-999", true, 0},  // underflow reads as zero
        {"", false, 0},
        {"   ", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1E", false, 0},
        {"1E+", false, 0},
        {"E5", false, 0},
        {"1.2.3", false, 0},
        {"12abc", false, 0},
        {"1 2", false, 0},
        {"--1", false, 0},
        {"0x10", false, 0},
        {"1E999", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"+", false, 0},
        {"+-5", false, 0},
        {"-+5", false, 0},
        {"+.5 ", true, 0.5},
        {"-1D-999", true, 0},
        {"1D999", false, 0},
        {"3D", false, 0},
        {" 7e+1 ", true, 70},
    };
    for (const Case& c : cases) {
        // The quotes make leading and trailing spaces visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        double value = -99;
        EXPECT_EQ(parseNumber(c.text, value), c.ok);
        if (c.ok) EXPECT_EQ(value, c.value);
        else EXPECT_EQ(value, -99) << "a refused text leaves the value alone";
    }
}

// Reading a number never changes errno, not even on overflow or underflow,
// so a file error reported after a read names its own cause.
TEST(ParseNumber, LeavesErrnoAsItWas) {
    // The list has forms out of range for both types, such as 1D999, and for singles alone, such
    // as 1E-46 and 3.5E+38, besides an ordinary number and a refused text.
    for (const char* text : {"1.5", "1E-400", "1D999", "4.9D-324", "1E-46", "3.5E+38", "x"}) {
        SCOPED_TRACE(text);
        double number = 0;
        float single = 0;
        // EBADF is not an error that number conversion reports, so any change made by either call
        // shows up.
        errno = EBADF;
        // Both results are ignored on purpose; some of these texts are refused, and errno must
        // hold in that case too.
        parseNumber(text, number);
        parseSingle(text, single);
        EXPECT_EQ(errno, EBADF);
    }
}

#if defined(__cpp_lib_to_chars)
namespace {

// The reader of the number forms before it moved to strtod_l (std::from_chars
// with the out-of-range rule): the reading must not change by one bit.
template <typename Number>
bool charconvRead(const std::string& form, Number& value) {
    Number result = 0;
    auto [last, error] = std::from_chars(form.data(), form.data() + form.size(), result);
    if (error == std::errc::result_out_of_range) {
        // std::from_chars gives the same error for too large and too small, so the magnitude as a
        // long double decides: 1e400 is at least 1 and is refused, 1e-400 lies below 1 and becomes
        // zero.
        if (std::fabs(std::strtold(form.c_str(), nullptr)) >= 1) return false;
        // Keeps the sign of an underflowed number, so -1e-400 reads as negative zero.
        result = form[0] == '-' ? -Number(0) : Number(0);
    } else if (error != std::errc() || last != form.data() + form.size()) {
        // Stopping before the end of the text counts as a refusal, just like a text with no number
        // in it.
        return false;
    }
    // Assigned on success alone, so a refused form leaves the caller's value as it was.
    value = result;
    return true;
}

template <typename Number>
void expectSameReading(const std::string& form, bool (*parse)(std::string_view, Number&)) {
    // Both start at the same value, so after a refusal the comparison below checks that the parser
    // left its output alone.
    Number expected = 7, got = 7;
    const bool expectedOk = charconvRead(form, expected);
    const bool gotOk = parse(form, got);
    ASSERT_EQ(gotOk, expectedOk) << form;
    // Comparing bytes tells -0 from 0, which == would treat as equal.
    ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << form << ": " << got << " against " << expected;
}

// Every form goes through both types, so an edge case for doubles also tests overflow, underflow
// or rounding for singles.
void expectSameReadings(const std::string& form) {
    expectSameReading<double>(form, parseNumber);
    expectSameReading<float>(form, parseSingle);
}

}  // namespace

// Forms at the edges of both types: the largest and smallest values, the
// halfway points that round to even, subnormals, overflow and underflow,
// long mantissas and exponents.
TEST(ParseNumber, ReadsBitForBitAsTheCharconvReader) {
    // Several entries sit on or beside a tie. 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and rounds to the even ...992; the same number with a distant final 1 must round up
    // to ...994. 16777217, or 2^24 + 1, does the same for singles.
    const char* const forms[] = {
        "0", "-0", "0.0", "-.0", "0e999999", "-0e-999999", "1", "-1", ".5", "5.", "00000000000000000001.5000000000000",
        "0.1", "0.2", "0.3", "123456789012345678901234567890", "9007199254740992", "9007199254740993",
        "9007199254740993.000000000000000000000000001", "9007199254740995", "16777216", "16777217", "16777217.0001",
        "16777219", "1.7976931348623157e308", "1.7976931348623158e308", "1.797693134862315807e308",
        "1.7976931348623159e308", "-1.7976931348623159e308", "1e308", "1e309", "-1e309", "1e400", "1e99999999999",
        "2.2250738585072014e-308", "2.2250738585072011e-308", "2.2250738585072009e-308", "4.9406564584124654e-324",
        "-4.9406564584124654e-324", "2.4703282292062328e-324", "2.4703282292062327e-324",
        ("2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828"
         "2347722293178846e-324"),
        "1e-324", "-1e-324", "1e-400", "-1e-400", "1e-99999999999", "3.4028234663852886e38", "3.4028235e38",
        "3.40282356779733661e38", "3.4028236e38", "3.5e38", "-3.5e38", "1.17549435e-38", "1.1754942e-38",
        "1.4012984643e-45", "7.0064923216240862e-46", "7.006492321624085354618647916449580656e-46", "7.00649232e-46",
        "1e-46", "-1e-46", "1e-50", "1.000000059604644776257986737988", "1.00000005960464477539062500000",
        "1.000000059604644775390625000000000000001", "2.5e20", "-2.5e-20", "1e23", "8.589973e9", "8.589972e9",
        "4.35679716e-10", "7.0e-10", "123.4567", "95.3", "1.234567e-02", "9999999", "99999999999999999",
        "0.000000000000000000000000000000000000000000000000000000000000000000000000000001",
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        expectSameReadings(form);
    }
}

// Random decimals of up to 40 digits over both types' whole range and past
// it, and the exact halfway points between neighbouring doubles and singles.
TEST(ParseNumber, ReadsRandomFormsAsTheCharconvReader) {
    std::mt19937_64 random(29);
    // The exponents reach past the doubles on both sides, so overflow and underflow occur as well.
    std::uniform_int_distribution<int> length(1, 40), digit(0, 9), exponent(-420, 420);
    for (int i = 0; i < 40000; ++i) {
        std::string form = i % 3 == 0 ? "-" : "";
        const int digits = length(random);
        // A position of -1 or digits matches no k below, so those forms have no point; 0 puts the
        // point in front of the first digit.
        const int point = std::uniform_int_distribution<int>(-1, digits)(random);
        for (int k = 0; k < digits; ++k) {
            if (k == point) form += '.';
            form += static_cast<char>('0' + digit(random));
        }
        // One form in four has no exponent. Odd i use the full exponent range, and the other even
        // ones use -42 to 42, close to the range of singles.
        if (i % 4 != 0) form += "e" + std::to_string(i % 2 ? exponent(random) : exponent(random) / 10);
        expectSameReadings(form);
    }
    for (int i = 0; i < 20000; ++i) {
        // Clears the sign bit. Random bits, unlike random values, spread evenly over the binary
        // exponents and so reach very large and very small numbers alike.
        uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFull;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // Bit patterns with all exponent bits set are infinities or NaNs and have no neighbour to
        // be halfway to.
        if (!std::isfinite(value)) continue;
        // The midpoint needs one bit more than a double holds, hence the long double; computed as
        // a double it would round to one of the two neighbours.
        const long double halfway = (static_cast<long double>(value) + std::nextafter(value, INFINITY)) / 2;
        char form[128];
        std::snprintf(form, sizeof form, "%.70Le", halfway);
        expectSameReadings(form);
        // With the sign bit cleared, the shift leaves 23 bits, so the fraction is below 0.5.
        // Scaling by 2^-150 to 2^129 then reaches down to subnormals and zero but stays below
        // 2^128, so the single is finite.
        const float single = std::ldexp(static_cast<float>(bits >> 40) / 16777216.0f, static_cast<int>(bits % 280) - 150);
        // A double has room for the extra bit of a midpoint between singles, so no long double is
        // needed here.
        std::snprintf(form, sizeof form, "%.60e",
                      (static_cast<double>(single) + std::nextafter(single, INFINITY)) / 2);
        expectSameReadings(form);
        // Nine significant digits are enough to identify any single, so this form lies close to
        // the value itself rather than to a tie.
        std::snprintf(form, sizeof form, "%.9g", single);
        expectSameReadings(form);
    }
}
#endif
