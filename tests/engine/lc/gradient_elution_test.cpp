// Migration of compounds along isocratic and gradient programs: plate numbers, retention times (min,
// stored in s), retention factors and %B at elution, and peak widths (s).
#include "lc/gradient_elution.h"

#include <cmath>

#include "lc/dead_times.h"
#include "lc/lc_simulation.h"
#include "lc_test_support.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

class GradientElution : public lc_engine_test {};

TEST(PlateNumber, PackedColumnWorkedExample) {
    // 150 mm × 4.6 mm, 5 µm, 20 °C, 1 mL/min, efficiency 100 %, k = 2: H = A + B + C with
    // A = 0.003036, B = 0.0011866, C = 0.0030631 mm.
    const double n = packed_column_plates(1.0, 4.6, 5, 150, 20, 100, 2);
    EXPECT_NEAR(n, 150 / (0.003036 + 0.0011866 + 0.0030631), 2);
    EXPECT_NEAR(n, 20588, 1);
    // Efficiency scales the plate number; a cold column below 223 K keeps the base diffusion term.
    EXPECT_NEAR(packed_column_plates(1.0, 4.6, 5, 150, 20, 50, 2), n / 2, 1e-9);
    EXPECT_GT(packed_column_plates(1.0, 4.6, 5, 150, -60, 100, 2), 0);
}

TEST_F(GradientElution, IsocraticWorkedExample) {
    lc_test::set_column(1, 150, 4.6, 5, 1.0, 20, 0.74);
    lc_test::set_isocratic(1, 50);
    lc_test::set_compounds(1, {{5, 10}});
    extra_column_volume[1] = 2;
    simulate_lc_chromatogram();
    const common_stuff& cs = *engine_state;
    EXPECT_NEAR(method_table->level_dead_time[1][1], 1.49571, 5e-6);
    EXPECT_NEAR(cs.final_k_value[1][1], 0.74, 1e-12);
    EXPECT_NEAR(cs.ret_comp[1][1], 2.60254 * 60, 1e-3);
    EXPECT_NEAR(cs.plate_comp[1][1], 1 + 19758.7, 0.5);
    EXPECT_NEAR(cs.width_comp[1][1], 4.5634, 5e-4);
    EXPECT_NEAR(cs.elution_b[1][1], 50, 1e-12);
}

// A compound whose retention does not depend on %B moves at one speed whatever the gradient does:
// it leaves at (1 + k) t0, wherever that falls in the program.
TEST_F(GradientElution, CompositionIndependentRetentionIgnoresTheGradient) {
    struct row {
        double intercept; // ln k with a slope of 0
        double dwell_mL;
    };
    const row rows[] = {{0.0, 0.5}, {1.5, 0.5}, {2.5, 0.0}, {3.0, 2.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.intercept);
        lc_test::set_column(1, 100, 3.0, 2.7, 0.5, 30, 0.63);
        lc_test::set_gradient(1, {{5, 10}, {95, 12}, {95, 15}});
        lc_test::set_compounds(1, {{r.intercept, 0}});
        engine_state->dwell_volume[1] = r.dwell_mL;
        simulate_lc_chromatogram();
        const double t0 = method_table->level_dead_time[1][1];
        const double k = 0.63 * std::exp(r.intercept);
        // On a ramp k comes from the tables: above ln k = 2 one grid step (0.12 %) high.
        EXPECT_NEAR(engine_state->ret_comp[1][1], (1 + k) * t0 * 60, 2e-3 * (1 + k) * t0 * 60);
    }
}

TEST_F(GradientElution, CompoundThatLeavesDuringTheDwellElutesAtTheStartComposition) {
    lc_test::set_column(1, 100, 3.0, 2.7, 0.5, 30, 0.63);
    lc_test::set_gradient(1, {{20, 10}, {90, 12}, {90, 15}});
    lc_test::set_compounds(1, {{1, 10}});
    engine_state->dwell_volume[1] = 5; // 10 min of dwell
    simulate_lc_chromatogram();
    const double t0 = method_table->level_dead_time[1][1];
    const double k = 0.63 * std::exp(1 - 0.2 * 10);
    EXPECT_NEAR(engine_state->ret_comp[1][1], (1 + k) * t0 * 60, 1e-9 * (1 + k) * t0 * 60);
    EXPECT_DOUBLE_EQ(engine_state->elution_b[1][1], 20);
}

TEST_F(GradientElution, RetainedCompoundsEluteInOrderDuringTheRamp) {
    lc_test::set_column(1, 150, 4.6, 5, 1.0, 30, 0.74);
    lc_test::set_gradient(1, {{5, 20}, {95, 22}, {95, 25}});
    lc_test::set_compounds(1, {{8, 14}, {10, 15}, {12, 16}});
    engine_state->dwell_volume[1] = 1;
    build_exp_tables();
    simulate_lc_chromatogram();
    const common_stuff& cs = *engine_state;
    double last = 0;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const double t_min = cs.ret_comp[1][i] / 60;
        EXPECT_GT(t_min, last);
        EXPECT_LT(t_min, 20 + 1 + 1.6); // before the end of the ramp reaches the detector
        EXPECT_GT(cs.elution_b[1][i], 5);
        EXPECT_LT(cs.elution_b[1][i], 95);
        // k at elution follows the line at the elution %B (the band is carried out on the ramp).
        EXPECT_NEAR(std::log(cs.final_k_value[1][i] / 0.74),
                    cs.lcw[1][1][i] - cs.lcs[1][1][i] * cs.elution_b[1][i] / 100, 0.2);
        EXPECT_GT(cs.plate_comp[1][i], 1000);
        EXPECT_TRUE(std::isfinite(cs.width_comp[1][i]));
        last = t_min;
    }
}

TEST_F(GradientElution, WidthCarriesBandCompressionAndTheExtraColumnTerm) {
    common_stuff& cs = *engine_state;
    method_table->level_flow[1][1] = 0.5;
    cs.final_tmf[1][1] = 60;
    cs.final_k_value[1][1] = 2;
    cs.plate_comp[1][1] = 10000;
    cs.elution_b[1][1] = 50;
    extra_column_term = 10; // µL: 10 / 1000 / 0.5 mL/min = 0.02 min
    cs.gradient[1] = true;
    calc_peak_width(1, 1);
    EXPECT_NEAR(cs.width_comp[1][1], 4 * 60 * (1 + 1.5 * 2) / 100.0 + 1.2, 1e-12);
    cs.gradient[1] = false;
    calc_peak_width(1, 1);
    EXPECT_NEAR(cs.width_comp[1][1], 4 * 60 * (1 + 2) / 100.0 + 1.2, 1e-12);
}

// Sixteen gradient levels use the whole level table: the dead time after the last level and the
// level after the last one are never taken from a 17th level (the next slot's first).
TEST_F(GradientElution, SixteenLevelsReadNoSeventeenthLevel) {
    lc_test::set_column(1, 150, 4.6, 5, 1.0, 30, 0.74);
    lc_test::set_gradient(1, {{5, 1},
                              {10, 2},
                              {15, 3},
                              {20, 4},
                              {25, 5},
                              {30, 6},
                              {35, 7},
                              {40, 8},
                              {45, 9},
                              {50, 10},
                              {55, 11},
                              {60, 12},
                              {65, 13},
                              {70, 14},
                              {75, 15},
                              {80, 16}});
    lc_test::set_compounds(1, {{2, 10}, {8, 14}, {30, 20}});
    method_table->level_dead_time[2][1] = -1; // would show up in a retention time if it were read
    simulate_lc_chromatogram();
    const common_stuff& cs = *engine_state;
    const double t0 = method_table->level_dead_time[1][16];
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(cs.ret_comp[1][i], 0);
        EXPECT_TRUE(std::isfinite(cs.width_comp[1][i]));
        EXPECT_DOUBLE_EQ(cs.final_tmf[1][i], t0 * 60);
    }
}

} // namespace
