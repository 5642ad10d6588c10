// Number texts of the screen and the method texts: general, rounded and fixed forms.
#include "base/number_format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {
constexpr double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::nan("");
} // namespace

struct general_row {
    double x;
    const char* expect;
};
const general_row general_rows[] = {
    {0, "0"},
    {12, "12"},
    {-12, "-12"},
    {2.5, "2.5"},
    {0.1, "0.1"},
    {33.33, "33.33"},
    {1.0 / 3.0, "0.333333333333333"},
    {2.0 / 3.0, "0.666666666666667"},
    {100.0 / 3.0, "33.3333333333333"},
    {0.00001, "0.00001"},
    {0.0000123, "0.0000123"},
    {0.000001, "1E-6"},
    {-0.0000015, "-1.5E-6"},
    {123456789012345.0, "123456789012345"},
    {999999999999999.0, "999999999999999"},
    {1e15, "1E15"},
    {1.5e20, "1.5E20"},
    {1234567.125, "1234567.125"},
    {0.1 + 0.2, "0.3"},
    {inf, "+Inf"},
    {-inf, "-Inf"},
};

TEST(NumberForms, General) {
    for (const auto& r : general_rows) {
        SCOPED_TRACE(r.expect);
        EXPECT_EQ(format_general(r.x), r.expect);
    }
    EXPECT_EQ(format_general(nan_value), "Nan");
}

struct rounded_row {
    double x;
    int n;
    const char* expect;
};
const rounded_row rounded_rows[] = {
    {33.3333, 2, "33.33"}, {2.5, 2, "2.5"},  {12, 2, "12"},     {0.125, 2, "0.12"},
    {0.375, 2, "0.38"},    {2.5, 0, "2"},    {3.5, 0, "4"},     {-2.5, 0, "-2"},
    {9.999, 2, "10"},      {1.005, 1, "1"},  {37.5, 2, "37.5"}, {-inf, 3, "-Inf"},
};

TEST(NumberForms, RoundedHalvesToEven) {
    for (const auto& r : rounded_rows) {
        SCOPED_TRACE(r.expect);
        EXPECT_EQ(format_rounded(r.x, r.n), r.expect);
    }
}

struct fixed_row {
    double x;
    int w, d;
    const char* expect;
};
const fixed_row fixed_rows[] = {
    {37.5, 10, 2, "     37.50"},
    {9.999, 0, 2, "10.00"},
    {10, 0, 1, "10.0"},
    {0.125, 0, 2, "0.13"},     // an exact half goes away from zero
    {-0.125, 0, 2, "-0.13"},
    {2.675, 0, 2, "2.67"},     // 2.675 is stored just below the half
    {0.5, 0, 0, "1"},
    {1.5, 0, 0, "2"},
    {2.5, 0, 0, "3"},
    {-2.5, 5, 0, "   -3"},
    {123456.789, 4, 1, "123456.8"}, // never cut
    {-0.001, 6, 2, "  0.00"},       // no minus sign on a zero
    {0, 3, 0, "  0"},
    {99.95, 0, 1, "100.0"},
    {1e20, 0, 0, "100000000000000000000"},
    {inf, 6, 2, "  +Inf"},
    {-inf, 0, 2, "-Inf"},
};

TEST(NumberForms, FixedHalvesAwayFromZeroRightJustified) {
    for (const auto& r : fixed_rows) {
        SCOPED_TRACE(r.expect);
        EXPECT_EQ(format_fixed(r.x, r.w, r.d), r.expect);
    }
    EXPECT_EQ(format_fixed(nan_value, 0, 1), "Nan");
}

TEST(NumberForms, Trimmed) {
    EXPECT_EQ(trimmed("   37.50 "), "37.50");
    EXPECT_EQ(trimmed("    "), "");
    EXPECT_EQ(trimmed("a b"), "a b");
}

struct parse_row {
    const char* text;
    bool ok;
    double value;
};
const parse_row parse_rows[] = {
    {"1.5", true, 1.5},   {" 42 ", true, 42},   {"+3", true, 3},     {"-0.25", true, -0.25},
    {".5", true, 0.5},    {"5.", true, 5},      {"1E-6", true, 1e-6}, {"2.5e3", true, 2500},
    {"", false, 0},       {"-", false, 0},      {".", false, 0},     {"1-2", false, 0},
    {"1.2.3", false, 0},  {"1,5", false, 0},    {"abc", false, 0},   {"1e", false, 0},
    {"--1", false, 0},    {"1 2", false, 0},
};

TEST(NumberForms, ParseWithPointWhateverTheLocale) {
    for (const auto& r : parse_rows) {
        SCOPED_TRACE(r.text);
        const auto v = parse_number(r.text);
        ASSERT_EQ(v.has_value(), r.ok);
        if (r.ok) {
            EXPECT_DOUBLE_EQ(*v, r.value);
        }
    }
    EXPECT_EQ(parse_number("1e999"), inf);
}

TEST(NumberForms, GeneralTextReadsBackToTheSameValue) {
    for (double x : {0.1, 1.0 / 7.0, 123.456, 1e-7, 6.02e23, -2.5}) {
        SCOPED_TRACE(x);
        const auto back = parse_number(format_general(x));
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(*back, x, std::fabs(x) * 1e-14);
    }
}

// A limit built in floating point compares as the decimal it is written as; values with more
// digits than the general form shows keep only those it shows.
TEST(NumberForms, AsShownIsTheValueOfTheGeneralText) {
    struct row {
        double x, expect;
    };
    const row rows[] = {
        {0.2 + 0.01, 0.21},
        {0.6 - 0.2, 0.4},
        {2.2 + 0.1, 2.3},
        {-(0.1 + 0.2), -0.3},
        {1.0 / 3.0, 0.333333333333333},
        {1e-7 + 1e-8, 1.1e-7},
        {4000, 4000},
        {0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(as_shown(r.x), r.expect);
    }
    EXPECT_TRUE(std::isnan(as_shown(nan_value)));
    EXPECT_EQ(as_shown(inf), inf);
    EXPECT_EQ(as_shown(-inf), -inf);
}
