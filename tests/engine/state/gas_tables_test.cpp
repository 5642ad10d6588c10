// Carrier-gas tables: viscosity lines of the flow model derived from the viscosity grid, the preset
// lines, the diffusion coefficients by n-alkane position, and reads that stay inside the tables.
#include "state/gas_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "init/engine_start.h"
#include "state/common_stuff.h"

namespace engine {
namespace {

class GasTables : public ::testing::Test {
protected:
    void SetUp() override {
        shutdown_engine();
        ASSERT_TRUE(initialise_engine());
    }
    void TearDown() override { shutdown_engine(); }
};

TEST_F(GasTables, ViscosityLines) {
    const common_stuff& s = *engine_state;
    for (int g = 1; g <= 4; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(s.dead_tmpp[g][1], 253.0);
        EXPECT_EQ(s.dead_tmpp[g][25], 733.0);
        EXPECT_EQ(s.dead_tmpp[g][26], 0.0);
        EXPECT_EQ(s.dead_aa[g][26], 0.0);
        // Each segment starts at the viscosity term of its column and reaches the next one 20 K on.
        for (int seg = 1; seg <= 24; ++seg) {
            const double at_end = s.dead_aa[g][seg] * (s.dead_tmpp[g][seg] + 20.0) + s.dead_bb[g][seg];
            EXPECT_NEAR(at_end, 1.28 * gas_viscosity_table[g][seg] / 30.0, 1e-12);
        }
    }
    EXPECT_NEAR(s.dead_aa[1][1], 0.002048, 1e-15);
    EXPECT_NEAR(s.dead_bb[1][1], 0.235776, 1e-12);
    EXPECT_NEAR(s.dead_aa[1][1] * 253.0 + s.dead_bb[1][1], 0.75392, 1e-12);
    EXPECT_NEAR(s.dead_aa[1][25], 0.000704, 1e-15); // half the chord slope of 460..470 °C
    EXPECT_EQ(s.dead_aa[5][1], 0.596);              // preset argon line
    EXPECT_EQ(s.dead_tmpp[6][7], 763.0);            // preset nitrogen line
    EXPECT_EQ(s.dead_tmpp[6][8], 0.0);
    EXPECT_EQ(s.dead_aa[7][1], 0.0);
    EXPECT_EQ(viscosity_temperature_grid[24], 460.0);
    EXPECT_EQ(viscosity_temperature_grid[25], 470.0);
}

// A mistyped viscosity shows against its neighbours: every gas grows more viscous with temperature
// along a gently bent curve, so each entry lies within 0.04 µPa·s of the straight line through its
// two neighbours at their temperatures (−20, 0, ..., 460 °C, then 470 °C), the first and last of the
// line through the next two; the table's rounding and bend stay below 0.031 µPa·s.
TEST_F(GasTables, EveryViscosityFollowsItsNeighbours) {
    auto temp_C = [](int c) { return c < 25 ? -20.0 + 20 * c : 470.0; };
    auto line = [&](int g, int a, int b, int c) {
        const auto& v = gas_viscosity_table[g];
        return v[a] + (v[b] - v[a]) * (temp_C(c) - temp_C(a)) / (temp_C(b) - temp_C(a));
    };
    for (int g = 1; g <= 4; ++g) {
        for (int c = 0; c <= 25; ++c) {
            SCOPED_TRACE(testing::Message() << "gas " << g << " at " << temp_C(c) << " °C");
            const double expect = c == 0    ? line(g, 1, 2, 0)
                                  : c == 25 ? line(g, 23, 24, 25)
                                            : line(g, c - 1, c + 1, c);
            EXPECT_NEAR(gas_viscosity_table[g][c], expect, 0.04);
            if (c > 0) {
                EXPECT_GT(gas_viscosity_table[g][c], gas_viscosity_table[g][c - 1]);
            }
        }
    }
}

// Diffusion coefficients fall as the solute's n-alkane position grows, for every gas, apart from
// the two entries listed as stored: helium's 0.94 and 0.89 at positions 50 and 55. From position 20
// on the fall is smooth: each entry within 5 % of the geometric mean of its neighbours.
TEST_F(GasTables, EveryDiffusionCoefficientFollowsItsNeighbours) {
    for (int g = 1; g <= 4; ++g) {
        const auto& d = gas_diffusion_table[g];
        const int last = g == 1 ? 9 : 11; // helium's positions 50 and 55 hold the listed values
        for (int c = 1; c <= last; ++c) {
            SCOPED_TRACE(testing::Message() << "gas " << g << " at position " << 5 * c);
            EXPECT_LT(d[c], d[c - 1]);
            if (c >= 4 && c < last) {
                EXPECT_NEAR(std::log(d[c] / std::sqrt(d[c - 1] * d[c + 1])), 0.0, 0.05);
            }
        }
    }
    EXPECT_EQ(gas_diffusion_table[1][10], 0.94);
    EXPECT_EQ(gas_diffusion_table[1][11], 0.89);
}

// The preset lines of argon (row 5) and nitrogen (row 6), in micropoise over kelvin: each segment
// meets the next at their shared breakpoint within 0.05 µP (the printed lines meet within 0.04), and
// at every breakpoint inside the viscosity grid the line lies within 3 % of the same gas's viscosity
// there (µPa·s = µP / 10): argon at 293 K reads 218.3 µP against 22.28 µPa·s at 20 °C.
TEST_F(GasTables, PresetLinesAreContinuousAndAgreeWithTheViscosityGrid) {
    const common_stuff& s = *engine_state;
    struct preset {
        int row, gas;
    } const presets[] = {{5, 4}, {6, 3}};
    for (const auto& p : presets) {
        for (int seg = 1; seg <= 7; ++seg) {
            SCOPED_TRACE(testing::Message() << "row " << p.row << " segment " << seg);
            const double t_K = s.dead_tmpp[p.row][seg];
            const double line_uP = s.dead_aa[p.row][seg] * t_K + s.dead_bb[p.row][seg];
            if (seg > 1) {
                EXPECT_NEAR(s.dead_aa[p.row][seg - 1] * t_K + s.dead_bb[p.row][seg - 1], line_uP, 0.05);
            }
            const double t_C = t_K - 273;
            if (t_C < -20 || t_C > 460)
                continue;
            const int c = static_cast<int>((t_C + 20) / 20);
            const auto& v = gas_viscosity_table[p.gas];
            const double grid_uPa_s = v[c] + (v[c + 1] - v[c]) * (t_C - (-20.0 + 20 * c)) / 20;
            EXPECT_NEAR(line_uP / 10, grid_uPa_s, 0.03 * grid_uPa_s);
        }
    }
}

TEST_F(GasTables, DiffusionCoefficientPerGas) {
    const common_stuff& s = *engine_state;
    const double expect[12] = {0.201, 0.26, 0.061, 0.054, 0.05, 0.05, 0, 0, 0, 0, 0, 0};
    for (int g = 1; g <= 11; ++g)
        EXPECT_EQ(s.gas_dg[g], expect[g - 1]) << g;
}

struct diffusion_row {
    int gas;
    double position, expect_cm2_s;
};
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr diffusion_row diffusion_rows[] = {
    {1, 12.0, 0.2136},
    {1, 10.0, 0.232},
    {1, 47.0, 0.436}, // the stored 0.94 of position 50
    {1, 0.0, 0.5},
    {2, 55.0, 0.117}, // the last column itself
    {3, 52.5, 0.028},
    // Mended: no read outside the tables.
    {1, 60.0, 0.89}, // beyond position 55: the last value
    {4, -3.0, 0.14}, // below 0: the first value
    {1, nan, 0.5},   // NaN position reads as 0
    {2, inf, 0.117},
    {2, -inf, 0.55},
    {0, 10.0, 0.232}, // no gas chosen: helium
    {9, 10.0, 0.061}, // above 4: argon, the last row
};

TEST_F(GasTables, DiffusionByNAlkanePosition) {
    for (const auto& r : diffusion_rows) {
        SCOPED_TRACE(testing::Message() << "gas " << r.gas << " position " << r.position);
        EXPECT_NEAR(gas_diffusion_coefficient(r.gas, r.position), r.expect_cm2_s, 1e-12);
    }
    EXPECT_EQ(carrier_gas_row(0), 1);
    EXPECT_EQ(carrier_gas_row(-5), 1);
    EXPECT_EQ(carrier_gas_row(3), 3);
    EXPECT_EQ(carrier_gas_row(5), 4);
}

} // namespace
} // namespace engine
