// Rounding, truncation, the byte-fill value and the 1-based arrays and short texts of the engine.
#include "base/indexed_array.h"
#include "base/numeric.h"
#include "base/short_string.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace engine;

// Checks the engine's numeric helpers: half-even rounding, truncation that saturates at the int
// limits, index rounding clamped into a table range, the byte-fill double, the 1-based indexed
// arrays and the fixed-capacity short texts. Each test builds its own inputs and reads no shared
// state.
struct round_row {
    double x, expect;
};
constexpr round_row round_rows[] = {
    {0.5, 0},  {1.5, 2},  {2.5, 2}, {3.5, 4},   {-0.5, 0}, {-1.5, -2},           {-2.5, -2},
    {0.49, 0}, {0.51, 1}, {2.4, 2}, {-2.6, -3}, {7, 7},    {1e17 + 2, 1e17 + 2},
};

TEST(Rounding, HalvesGoToEven) {
    for (const auto& r : round_rows) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(round_half_even(r.x), r.expect);
        // round_int is checked only where the value fits an int, so the 1e17 row tests
        // round_half_even alone.
        if (std::fabs(r.x) < 1e9) {
            EXPECT_EQ(round_int(r.x), static_cast<int>(r.expect));
        }
    }
}

TEST(Rounding, TruncationAndSaturation) {
    EXPECT_EQ(trunc_int(2.9), 2);
    EXPECT_EQ(trunc_int(-2.9), -2);
    // Out-of-range input saturates: NaN gives 0, +infinity gives the int maximum and -1e300 the
    // int minimum.
    EXPECT_EQ(round_int(std::nan("")), 0);
    EXPECT_EQ(round_int(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
    EXPECT_EQ(trunc_int(-1e300), std::numeric_limits<int>::min());
}

TEST(Rounding, IndexIsClampedIntoTheTable) {
    // Rounds half-even, then clamps into 1..10: 2.5 gives 2, while -3, NaN and -infinity give the
    // low bound 1 and 1e300 the high bound 10.
    EXPECT_EQ(round_index(2.5, 1, 10), 2);
    EXPECT_EQ(round_index(-3, 1, 10), 1);
    EXPECT_EQ(round_index(1e300, 1, 10), 10);
    EXPECT_EQ(round_index(std::nan(""), 1, 10), 1);
    EXPECT_EQ(round_index(-std::numeric_limits<double>::infinity(), 1, 10), 1);
    EXPECT_EQ(trunc_index(9.99, 1, 10), 9);
}

TEST(ByteFill, EveryByteIsOne) {
    EXPECT_EQ(byte_fill_double, 7.748604185489348e-304);
    double filled;
    // Every byte is set to 1, and the raw bit patterns must match, not just compare equal as
    // doubles.
    std::memset(&filled, 1, sizeof filled);
    EXPECT_EQ(std::memcmp(&filled, &byte_fill_double, sizeof filled), 0);
}

TEST(IndexedArray, OneBasedAndNested) {
    static per_slot<max_comp_reals> table{}; // slots 1..54 of compounds 0..300
    table[1][0] = 1.25;
    table[54][300] = 2.5;
    EXPECT_EQ(table[1][0], 1.25);
    EXPECT_EQ(table[54][300], 2.5);
    // Outer index 1 maps to items[0], while the inner index here starts at 0.
    EXPECT_EQ(&table[1][0], &table.items[0].items[0]);
    EXPECT_EQ(&table[54][300], &table.items[53].items[300]);
    EXPECT_EQ(per_slot<int>::size(), 54u);
    EXPECT_TRUE(per_level<double>::contains(16));
    EXPECT_FALSE(per_level<double>::contains(17));
    EXPECT_FALSE(per_compound<double>::contains(0));
}

#ifdef ENGINE_INDEX_CHECKS
TEST(IndexedArrayDeathTest, OutOfRangeIndexStopsTheProgram) {
    per_level<double> levels{};
    EXPECT_DEATH(levels[17] = 1.0, "index 17 outside 1..16");
    EXPECT_DEATH(levels[0] = 1.0, "index 0 outside 1..16");
}
#endif

// Assigning a longer text cuts it at capacity: 70 characters keep 55, and 100 keep 80.
TEST(ShortText, CutAtCapacity) {
    const std::string long_name(70, 'x');
    str55 name{};
    name = long_name;
    EXPECT_EQ(name.size(), 55u);
    str80 token{};
    token = std::string(100, 'y');
    EXPECT_EQ(token.size(), 80u);
    token = "Uracil";
    EXPECT_EQ(token, "Uracil");
    EXPECT_EQ(token.str(), "Uracil");
    str55 zeroed;
    std::memset(&zeroed, 0, sizeof zeroed);
    EXPECT_TRUE(zeroed.empty());
}
