// Carrier-gas tables: viscosity lines of the flow model derived from the viscosity grid, the preset
// lines, the diffusion coefficients by n-alkane position, and reads that stay inside the tables.
#include "state/gas_tables.h"

#include <gtest/gtest.h>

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
