// Mobile-phase viscosity: the stored blocks of acetonitrile and methanol in water, their mean as
// solvent 3, and the reading by temperature (interpolated and extrapolated) and organic fraction.
#include "state/lc_viscosity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

class LcViscosity : public ::testing::Test {
protected:
    void SetUp() override { init_coefficient_table(); }
};

TEST_F(LcViscosity, StoredBlocksAndTheirMean) {
    const auto& t = lc_viscosity_table;
    EXPECT_EQ(t[1][1][1], 0.99); // water at 20 °C, both blocks
    EXPECT_EQ(t[2][1][1], 0.99);
    EXPECT_EQ(t[1][17][21], 0.08); // acetonitrile at 100 °C
    EXPECT_EQ(t[2][17][12], 0.48); // methanol at 100 °C and 55 %: above its 95 °C value 0.42
    EXPECT_EQ(t[2][16][12], 0.42);
    EXPECT_EQ(t[2][1][11], 1.79);
    EXPECT_EQ(t[3][1][1], 0.99);
    EXPECT_DOUBLE_EQ(t[3][1][11], (0.91 + 1.79) / 2); // 1.35
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(t[s][18][1], 0.0); // rows 18..20 and columns 22..25 stay empty
        EXPECT_EQ(t[s][1][22], 0.0);
    }
}

// A mistyped entry shows against its neighbours. The viscosity falls smoothly with temperature: each
// entry lies within 0.025 cP of the mean of the rows 5 °C below and above it, and the 20 °C and
// 100 °C rows within 0.035 cP of the straight line through the next two rows (the table's rounding
// to 0.01 cP and its bend reach 0.02 and 0.03 cP). Over the composition each entry lies within 0.05 cP
// of its neighbours' mean or line (the table bends most at 20 °C and 10 % acetonitrile: 0.045).
// The listed exception, methanol at 100 °C and 55 %, holds 0.48 where its neighbours lead to 0.38;
// it is checked as stored and its neighbours are predicted with 0.38 in its place.
TEST_F(LcViscosity, EveryStoredEntryFollowsItsNeighbours) {
    for (int s = 1; s <= 2; ++s) {
        double v[17][21];
        for (int r = 0; r < 17; ++r)
            for (int c = 0; c < 21; ++c)
                v[r][c] = lc_viscosity_table[s][r + 1][c + 1];
        if (s == 2) {
            EXPECT_EQ(v[16][11], 0.48) << "methanol at 100 °C and 55 %";
            v[16][11] = 0.38;
        }
        auto predicted = [](double a, double b, bool edge) { return edge ? 2 * a - b : (a + b) / 2; };
        for (int r = 0; r < 17; ++r) {
            for (int c = 0; c < 21; ++c) {
                SCOPED_TRACE(testing::Message()
                             << "solvent " << s << ", " << 20 + 5 * r << " °C, " << 5 * c << " %");
                const double by_temperature = r == 0    ? predicted(v[1][c], v[2][c], true)
                                              : r == 16 ? predicted(v[15][c], v[14][c], true)
                                                        : predicted(v[r - 1][c], v[r + 1][c], false);
                const double by_composition = c == 0    ? predicted(v[r][1], v[r][2], true)
                                              : c == 20 ? predicted(v[r][19], v[r][18], true)
                                                        : predicted(v[r][c - 1], v[r][c + 1], false);
                EXPECT_NEAR(v[r][c], by_temperature, r == 0 || r == 16 ? 0.035 : 0.025);
                EXPECT_NEAR(v[r][c], by_composition, 0.05);
                EXPECT_GT(v[r][c], 0.0);
            }
        }
    }
    // Pure water is the same in both blocks, and the third solvent is their mean, entry by entry.
    for (int r = 1; r <= 17; ++r) {
        EXPECT_EQ(lc_viscosity_table[1][r][1], lc_viscosity_table[2][r][1]) << 15 + 5 * r << " °C";
        for (int c = 1; c <= 21; ++c)
            EXPECT_DOUBLE_EQ(lc_viscosity_table[3][r][c],
                             (lc_viscosity_table[1][r][c] + lc_viscosity_table[2][r][c]) / 2);
    }
}

struct viscosity_row {
    int solvent;
    double temp_C, percent, expect_cP;
};
constexpr viscosity_row viscosity_rows[] = {
    {1, 20.0, 0.0, 0.99},              // row 1
    {1, 100.0, 0.0, 0.20},             // row 17
    {1, 22.5, 0.0, (0.99 + 0.89) / 2}, // mean of rows 1 and 2
    {1, 10.0, 0.0, 1.19},              // 3 × row 1 − 2 × row 2
    {1, 110.0, 0.0, 0.16},             // 3 × row 17 − 2 × row 16
    {3, 20.0, 50.0, 1.35},
    {2, 20.0, 52.5, (1.79 + 1.75) / 2}, // between two composition columns
    {1, 20.0, 100.0, 0.39},
    // Mended: readings outside the table take its nearest block or column.
    {0, 20.0, 0.0, 0.99},
    {7, 20.0, 50.0, 1.35},  // solvent 3
    {2, 20.0, -10.0, 0.99}, // 0 %
    {2, 20.0, 250.0, 0.62}, // 100 %
};

TEST_F(LcViscosity, ReadingByTemperatureAndComposition) {
    for (const auto& r : viscosity_rows) {
        SCOPED_TRACE(testing::Message() << r.solvent << " " << r.temp_C << " °C " << r.percent << " %");
        EXPECT_NEAR(eluent_viscosity(r.solvent, r.temp_C, r.percent), r.expect_cP, 1e-12);
    }
}

TEST_F(LcViscosity, NonFiniteArgumentsReadInsideTheTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_NEAR(eluent_viscosity(1, 20.0, nan), 0.99, 1e-12); // NaN composition reads 0 %
    EXPECT_NEAR(eluent_viscosity(1, 20.0, inf), 0.39, 1e-12);
    EXPECT_TRUE(std::isnan(eluent_viscosity(1, nan, 0.0))); // no table read outside, no crash
    EXPECT_FALSE(std::isfinite(eluent_viscosity(1, inf, 0.0)));
    EXPECT_FALSE(std::isfinite(eluent_viscosity(1, -inf, 0.0)));
}

} // namespace
} // namespace engine
