// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "machine/number_text.h"

namespace {

double parsed(const std::string& text) {
    double value = std::nan("");
    EXPECT_TRUE(parseNumber(text, value)) << text;
    return value;
}

}  // namespace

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
        float back = static_cast<float>(parsed(text));
        if (c.readsBack) EXPECT_EQ(back, c.value);
        else EXPECT_NEAR(back, c.value, std::fabs(c.value) * 1e-6);
    }
}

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
        EXPECT_EQ(parsed(c.text), c.value);
    }
}

TEST(NumberText, IntegerForms) {
    EXPECT_EQ(integerText(0), " 0");
    EXPECT_EQ(integerText(12), " 12");
    EXPECT_EQ(integerText(-12), "-12");
    EXPECT_EQ(integerText(2147483647), " 2147483647");
    EXPECT_EQ(integerText(-32768), "-32768");
    EXPECT_EQ(integerText(INT64_MIN), "-9223372036854775808");
}

// A value read from its text keeps its value over every later write and
// read, so loading and saving a store again changes no value.
TEST(NumberText, TextReadBackIsStable) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> exponent(-45, 38);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        // A single read from a decimal of six digits.
        char decimal[32];
        std::snprintf(decimal, sizeof decimal, "%s%.5fe%d", i % 2 ? "-" : "", mantissa(random), exponent(random));
        float single = std::strtof(decimal, nullptr);
        if (std::isinf(single)) continue;
        std::string text = singleText(single);
        float back = 0;
        ASSERT_TRUE(parseSingle(text, back)) << text;
        ASSERT_EQ(back, single) << decimal << " -> " << text;
        ASSERT_EQ(singleText(back), text);

        double any = mantissa(random) * std::pow(10.0, exponent(random) * 8);
        std::string doubleForm = doubleText(any);
        double again = parsed(doubleForm);
        ASSERT_NEAR(again, any, std::fabs(any) * 1e-15) << doubleForm;
        ASSERT_EQ(parsed(doubleText(again)), again) << doubleForm;
    }
}

TEST(ParseNumber, SinglesRoundOnceAndStayInRange) {
    float value = -99;
    EXPECT_TRUE(parseSingle(" 1.401298E-45", value));
    EXPECT_EQ(value, std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(parseSingle("-2.5E+20", value));
    EXPECT_EQ(value, -2.5e20f);
    EXPECT_TRUE(parseSingle("1E-50", value));
    EXPECT_EQ(value, 0.0f);
    // A tie between two singles that a trip through a double would break
    // the wrong way: 1 + 2^-24 + 2^-60 lies just above the halfway point.
    EXPECT_TRUE(parseSingle("1.000000059604644776257986737988", value));
    EXPECT_EQ(value, 1.0f + std::numeric_limits<float>::epsilon());
    value = -99;
    EXPECT_FALSE(parseSingle("3.5E+38", value));
    EXPECT_FALSE(parseSingle("x", value));
    EXPECT_EQ(value, -99);
}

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
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        double value = -99;
        EXPECT_EQ(parseNumber(c.text, value), c.ok);
        if (c.ok) EXPECT_EQ(value, c.value);
        else EXPECT_EQ(value, -99) << "a refused text leaves the value alone";
    }
}
