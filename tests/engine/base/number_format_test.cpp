// Number texts of the screen and the method texts: general, rounded and fixed forms.
#include "base/number_format.h"

#include "comma_locale.h"
#include "special_values.h"
#include "walk_seeds.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {
using special_values::inf;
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
    EXPECT_EQ(format_general(special_values::nan), "Nan");
}

struct rounded_row {
    double x;
    int n;
    const char* expect;
};
const rounded_row rounded_rows[] = {
    {33.3333, 2, "33.33"}, {2.5, 2, "2.5"}, {12, 2, "12"},     {0.125, 2, "0.12"},
    {0.375, 2, "0.38"},    {2.5, 0, "2"},   {3.5, 0, "4"},     {-2.5, 0, "-2"},
    {9.999, 2, "10"},      {1.005, 1, "1"}, {37.5, 2, "37.5"}, {-inf, 3, "-Inf"},
};

namespace {

// The general form worked out with the C library: 15 significant digits from printf's %.14e, then
// the layout of the general form.
std::string general_from_printf(double x) {
    if (!std::isfinite(x) || x == 0)
        return format_general(x); // "Nan", "+Inf", "-Inf", "0": no digits to compare
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    std::string digits{buf[0]};
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int n = static_cast<int>(digits.size());
    std::string out = x < 0 ? "-" : "";
    if (exponent < -5 || exponent >= 15)
        return out + digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "E" +
               std::to_string(exponent);
    if (exponent < 0)
        return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto int_digits = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= int_digits)
        return out + digits + std::string(int_digits - digits.size(), '0');
    return out + digits.substr(0, int_digits) + "." + digits.substr(int_digits);
}

} // namespace

// Every value of the method texts and most fields pass through the general form; it must keep the
// very digits of printf's correctly rounded %.14e: Doubles of every magnitude, values of the sizes the
// screen shows, and exact ties at the 16th significant digit, which go to the even neighbour
// (281474976710655.5 has 16 digits, the last a 5, as have the odd multiples of 5 from 10^15 to 2^53).
TEST(NumberForms, GeneralAgreesWithPrintf) {
    for (const std::uint32_t seed : walk_seeds::or_own({115})) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::mt19937_64 random(seed);
        std::vector<double> values = {5e-324, std::numeric_limits<double>::max(), 0.1, 1.0 / 3.0, 1e15, 1e-6};
        for (int i = 0; i < 20000; ++i) {
            const double x = std::bit_cast<double>(random());
            if (std::isfinite(x))
                values.push_back(x);
        }
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (double scale : {1e-6, 1e-3, 1.0, 100.0, 1e4, 1e9, 1e16})
            for (int i = 0; i < 2000; ++i)
                values.push_back(scale * unit(random));
        for (int i = 0; i < 2000; ++i) {
            const auto n = static_cast<double>(random() % 900000000000000 + 100000000000000);
            values.push_back(n + 0.5);                                      // 15 digits and a half
            values.push_back(std::floor(n / 10) + (i % 2 ? 0.25 : 0.75));   // 14 digits and a quarter
            values.push_back(n * 10 + 5 - static_cast<double>(i % 2) * 10); // 16 digits ending in 5
        }
        int mismatches = 0;
        for (double v : values)
            for (double x : {v, -v}) {
                const std::string expect = general_from_printf(x);
                const std::string got = format_general(x);
                if (got != expect && ++mismatches <= 10)
                    ADD_FAILURE() << std::hexfloat << x << ": " << got << " instead of " << expect;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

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
    {0.125, 0, 2, "0.13"}, // an exact half goes away from zero
    {-0.125, 0, 2, "-0.13"},
    {2.675, 0, 2, "2.67"}, // 2.675 is stored just below the half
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
    EXPECT_EQ(format_fixed(special_values::nan, 0, 1), "Nan");
}

namespace {

// The fixed form worked out the slow, plain way: the whole exact decimal expansion printed (a Double
// has at most 1074 decimals) and rounded by hand, halves away from zero.
std::string fixed_from_whole_expansion(double x, int width, int decimals) {
    std::vector<char> buf(1100 + 340);
    std::snprintf(buf.data(), buf.size(), "%.1100f", std::fabs(x));
    const std::string s(buf.data());
    const std::size_t point = s.find_first_not_of("0123456789"); // '.' or a desktop's ','
    std::string kept = s.substr(0, point) + s.substr(point + 1, static_cast<std::size_t>(decimals));
    if (s[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    const std::size_t int_len = kept.size() - static_cast<std::size_t>(decimals);
    std::string body = kept.substr(0, int_len);
    if (decimals > 0)
        body += "." + kept.substr(int_len);
    if (x < 0 && kept.find_first_not_of('0') != std::string::npos)
        body.insert(body.begin(), '-');
    if (static_cast<int>(body.size()) < width)
        body.insert(body.begin(), static_cast<std::size_t>(width) - body.size(), ' ');
    return body;
}

// A value and its two neighbouring Doubles, each with both signs.
void add_with_neighbours(std::vector<double>& values, double x) {
    for (double v : {std::nextafter(x, -inf), x, std::nextafter(x, inf)}) {
        values.push_back(v);
        values.push_back(-v);
    }
}

} // namespace

// The screen writes every number of the peak table and the trace labels in the fixed form; its fast
// conversion must give the very text of the whole exact expansion. The values: Doubles of every
// magnitude (random bit patterns, subnormals to the largest), numbers of the sizes the screen shows,
// exact halves of each number of decimals (odd multiples of 2^-(d+1)) and the Doubles beside them,
// the Doubles nearest to decimal halves ("2.675" is stored just below its half, "0.125" exactly on
// it), and values whose rounding carries through every digit (9.9995, 999.9999).
TEST(NumberForms, FixedAgreesWithTheWholeExactExpansion) {
    constexpr int most_decimals = 6; // the screen shows 0 to 4
    for (const std::uint32_t seed : walk_seeds::or_own({20240611})) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::mt19937_64 random(seed);
        std::vector<double> values = {0.0, -0.0, 5e-324, std::numeric_limits<double>::max(), 0.5, 1.5, 2.5};
        for (int i = 0; i < 6000; ++i) {
            const double x = std::bit_cast<double>(random());
            if (std::isfinite(x))
                values.push_back(x);
        }
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (double scale : {1e-3, 1e-1, 1.0, 10.0, 100.0, 1e4, 1e6})
            for (int i = 0; i < 500; ++i) {
                const double x = scale * unit(random);
                values.push_back(x);
                values.push_back(-x);
            }
        for (int d = 0; d <= most_decimals; ++d) {
            for (int i = 0; i < 150; ++i) {
                const auto odd = static_cast<double>(2 * (random() % (std::uint64_t{1} << 40)) + 1);
                add_with_neighbours(values, std::ldexp(odd, -(d + 1)));
            }
            for (int i = 0; i < 150; ++i) {
                // k + 0.5 units of the last decimal, written as a decimal text and read back.
                const std::string half = std::to_string(random() % 100000000) + "5e-" + std::to_string(d + 1);
                add_with_neighbours(values, std::strtod(half.c_str(), nullptr));
            }
            for (double whole : {1.0, 10.0, 100.0, 1000.0, 1e6}) {
                const std::string below = std::to_string(static_cast<long long>(whole)) + "e0";
                add_with_neighbours(values,
                                    std::strtod(below.c_str(), nullptr) - 5 * std::pow(10.0, -(d + 1)));
            }
        }
        add_with_neighbours(values, 9.9995);
        add_with_neighbours(values, 999.9999);
        add_with_neighbours(values, 2.675);
        add_with_neighbours(values, 0.125);

        // Far more decimals than any field shows, on some of the values: the long conversions.
        std::vector<std::pair<double, int>> long_forms;
        for (std::size_t i = 0; i < 400; ++i)
            long_forms.emplace_back(values[i * values.size() / 400], std::array{17, 80, 330, 1000}[i % 4]);
        for (int d : {80, 330, 1000}) // exact halves of so many decimals
            for (double odd : {1.0, 3.0, 12345.0})
                long_forms.emplace_back(std::ldexp(odd, -(d + 1)), d);

        int mismatches = 0;
        for (const auto& [x, d] : long_forms)
            if (format_fixed(x, 8, d) != fixed_from_whole_expansion(x, 8, d) && ++mismatches <= 10)
                ADD_FAILURE() << std::hexfloat << x << " with " << d << " decimals";
        for (double x : values)
            for (int d = 0; d <= most_decimals; ++d) {
                const std::string expect = fixed_from_whole_expansion(x, 8, d);
                const std::string got = format_fixed(x, 8, d);
                if (got != expect && ++mismatches <= 10)
                    ADD_FAILURE() << std::hexfloat << x << " with " << d << " decimals: " << got
                                  << " instead of " << expect;
            }
        EXPECT_EQ(mismatches, 0);
    }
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
    {"1.5", true, 1.5},  {" 42 ", true, 42}, {"+3", true, 3},      {"-0.25", true, -0.25},
    {".5", true, 0.5},   {"5.", true, 5},    {"1E-6", true, 1e-6}, {"2.5e3", true, 2500},
    {"", false, 0},      {"-", false, 0},    {".", false, 0},      {"1-2", false, 0},
    {"1.2.3", false, 0}, {"1,5", false, 0},  {"abc", false, 0},    {"1e", false, 0},
    {"--1", false, 0},   {"1 2", false, 0},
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

// A number beyond a Double's range reads as its figures and exponent stand. Written out in plain
// digits: 1 followed by 400 zeros is 1E400, far above the largest Double; 400 zeros behind the point
// before a 1 make 1E-401, far below the smallest; leading zeros before the point change nothing. With
// an exponent at the edge of a 64-bit integer, or past it: far above a Double an infinity, far below
// it 0, each with its sign, whatever the figures add to the power of ten (10e9223372036854775806 is
// 1e9223372036854775807).
TEST(NumberForms, TextsBeyondTheRangeReadAsInfinityOrZeroAsTheirFiguresStand) {
    const std::string zeros(400, '0');
    struct row {
        std::string text;
        double value;
    };
    const row rows[] = {
        {"1" + zeros, inf},
        {"-1" + zeros + ".5", -inf},
        {"0." + zeros + "1", 0},
        {"-0." + zeros + "1", -0.0},
        {zeros + "1e-400", 0},
        {zeros + "1e400", inf},
        {"1e9223372036854775807", inf},
        {"10e9223372036854775806", inf},
        {"100e9223372036854775806", inf},
        {"0.001e9223372036854775807", inf},
        {"-1e+9223372036854775807", -inf},
        {"1e9223372036854775808", inf},
        {"1e18446744073709551616", inf},
        {"1e-9223372036854775808", 0},
        {"0.001e-9223372036854775807", 0},
        {"0.01e-9223372036854775808", 0},
        {"1000e-9223372036854775808", 0},
        {"-0.01e-9223372036854775808", -0.0},
        {"1e-18446744073709551616", 0},
        {"0e9223372036854775807", 0},
        {"-0.000e-9223372036854775808", -0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text.size() > 40
                         ? r.text.substr(0, 8) + "… (" + std::to_string(r.text.size()) + " characters)"
                         : r.text);
        const auto v = parse_number(r.text);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, r.value);
        EXPECT_EQ(std::signbit(*v), std::signbit(r.value));
    }
}

// Texts beyond a Double's range read as infinity or zero with their sign, and every text reads and
// writes with the point on a desktop whose decimal separator is the comma as well.
TEST(NumberForms, ReadAndWrittenWithThePointUnderACommaLocale) {
    struct row {
        const char* text;
        double value;
    };
    const row rows[] = {
        {"1.5", 1.5},
        {"-0.25e2", -25},
        {"1.5e999", inf},
        {"-1.5E999", -inf},
        {"1797.7e305", inf},
        {"1.5e-999", 0},
        {"-2.5e-400", -0.0},
        {"0.00001e-319", 0},
        {"0.000e999", 0},
        {"12e99999999999999999", inf},
        {"+9.9e-99999999999999999", 0},
    };
    comma_locale german;
    if (!german.active())
        GTEST_SKIP() << german.why_not();
    for (const bool comma : {true, false}) {
        SCOPED_TRACE(comma ? "comma locale" : "C locale");
        if (comma)
            ASSERT_TRUE(comma_locale::use_comma());
        else
            comma_locale::use_c();
        for (const row& r : rows) {
            SCOPED_TRACE(r.text);
            const auto v = parse_number(r.text);
            ASSERT_TRUE(v.has_value());
            EXPECT_EQ(*v, r.value);
            EXPECT_EQ(std::signbit(*v), std::signbit(r.value));
        }
        EXPECT_EQ(format_general(-1.234e-6), "-1.234E-6");
        EXPECT_EQ(format_general(2.5), "2.5");
        EXPECT_EQ(format_fixed(1.005, 7, 2), "   1.00"); // stored as 1.00499999999999989...
        EXPECT_EQ(format_fixed(0.125, 0, 2), "0.13");
        EXPECT_EQ(as_shown(0.2 + 0.01), 0.21);
    }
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
    EXPECT_TRUE(std::isnan(as_shown(special_values::nan)));
    EXPECT_EQ(as_shown(inf), inf);
    EXPECT_EQ(as_shown(-inf), -inf);
}
