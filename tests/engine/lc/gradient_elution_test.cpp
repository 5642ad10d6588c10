// Migration of compounds along isocratic and gradient programs: plate numbers, retention times (min,
// stored in s), retention factors and %B at elution, and peak widths (s).
#include "lc/gradient_elution.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

#include "lc/dead_times.h"
#include "lc/lc_simulation.h"
#include "lc_test_support.h"
#include "walk_seeds.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

class GradientElution : public lc_engine_test {};

TEST(PlateNumber, PackedColumnWorkedExample) {
    // 150 mm × 4.6 mm, 5 µm, 20 °C, 1 mL/min, efficiency 100 %, k = 2: H = A + B + C with
    // A = 0.003036, B = 0.0011866, C = 0.0030631 mm.
    const double n = packed_column_plates(1.0, 4.6, 5, 150, 20, 100, 2);
    EXPECT_NEAR(n, 150 / (0.003036 + 0.0011866 + 0.0030631), 2);
    // The same terms to ten digits: A = 0.003036, B = 0.00118657605885, C = 0.00306307199959 mm.
    EXPECT_NEAR(n, 20588.4224433, 1e-4);
    // Efficiency scales the plate number.
    EXPECT_NEAR(packed_column_plates(1.0, 4.6, 5, 150, 20, 50, 2), n / 2, 1e-9);
}

// A chilled column: the diffusion in the eluent falls with the temperature down to -15 °C (258 K) and
// keeps its value there at every temperature below it, where its straight line would reach nothing at
// -19 °C and give no plate number. The worked example above at -15 °C: d = 9.5 × (0.012 × 258 − 3.05)
// × 2.8 = 1.2236, v = 1.6714445 mm/s, A = 0.003036, B = 2 × 0.00008 × d / v = 0.00011713,
// C = 0.1396361 mm, so H = A + B + C × 2/9 = 0.0341834 mm and N = 150 / H = 4388.097. At k = 3,
// H = A + B + C × 3/16 = 0.0293349 mm and N = 5113.363; at -50 °C and below the base diffusion of 9.5
// would give B = 0.00090940, C × 3/16 = 0.0033722 and N = 20498, more than the 16778 of 0 °C.
TEST(PlateNumber, BelowMinus15CTheDiffusionKeepsItsValueThere) {
    const double n = packed_column_plates(1.0, 4.6, 5, 150, -15, 100, 2);
    EXPECT_NEAR(n, 4388.097, 1e-3);
    const double n3 = packed_column_plates(1.0, 4.6, 5, 150, -15, 100, 3);
    EXPECT_NEAR(n3, 5113.363, 1e-3);
    EXPECT_NEAR(packed_column_plates(1.0, 4.6, 5, 150, 0, 100, 3), 16777.590, 1e-3);
    // The lowest column temperatures the page takes: 30 °C below a library of -20 °C, and of -30 °C.
    for (const double t : {-18.8, -19.0, -20.0, -30.0, -49.0, -49.9, -50.0, -50.1, -60.0, -100.0, -273.0}) {
        SCOPED_TRACE(t);
        EXPECT_DOUBLE_EQ(packed_column_plates(1.0, 4.6, 5, 150, t, 100, 2), n);
        EXPECT_DOUBLE_EQ(packed_column_plates(1.0, 4.6, 5, 150, t, 100, 3), n3);
    }
    EXPECT_GT(packed_column_plates(1.0, 4.6, 5, 150, -14, 100, 2), n) << "above -15 °C the line holds";
}

// Any column below -15 °C has the plate number of the same column at -15 °C: a seeded walk over
// temperatures from -15 to -273 °C, columns, flows and retention factors.
TEST(PlateNumber, EveryColumnBelowMinus15CHasItsPlatesAtMinus15C) {
    for (const std::uint32_t seed : walk_seeds::or_own({43})) {
        std::mt19937 walk(seed);
        std::uniform_real_distribution<double> unit(0, 1);
        for (int step = 0; step < 2000; ++step) {
            const double t = -15 - 258 * unit(walk);
            const double flow = 0.05 + 5 * unit(walk);
            const double u = 1 + 9 * unit(walk);
            const double dp = 1.3 + 8.7 * unit(walk);
            const double length = 30 + 270 * unit(walk);
            const double k = 20 * unit(walk);
            const double at_floor = packed_column_plates(flow, u, dp, length, -15, 100, k);
            ASSERT_DOUBLE_EQ(packed_column_plates(flow, u, dp, length, t, 100, k), at_floor)
                << "seed " << seed << ", step " << step << ": " << t << " °C, " << flow << " mL/min, "
                << length << " × " << u << " mm, " << dp << " µm, k = " << k;
        }
    }
}

TEST(PlateNumber, UnretainedAndEndlesslyRetainedCompoundsSeeNoMassTransferTerm) {
    // C·k/(1 + k)² vanishes at k = 0 and as k grows without bound: N = 150 / (A + B) with the terms of
    // the worked example above, A + B = 0.003036 + 0.00118657605885 mm.
    for (const double k : {0.0, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(packed_column_plates(1.0, 4.6, 5, 150, 20, 100, k), 35523.3388125, 1e-4);
    }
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

// The isocratic worked example on a chilled column: at -15 °C and at every colder temperature the
// page takes (down to -50 °C below a library of -20 °C, -60 °C below one of -30 °C) the compound keeps
// its time and has N = 4023.31 at k = 0.74 (d = 1.2236), so 4 × 89.7426 s × 1.74 / √4024.31 + 0.12 s
// = 9.9661 s wide.
TEST_F(GradientElution, IsocraticWorkedExampleOnAChilledColumn) {
    for (const double t : {-15.0, -20.0, -49.9, -50.0, -60.0}) {
        SCOPED_TRACE(t);
        lc_test::set_column(1, 150, 4.6, 5, 1.0, t, 0.74);
        lc_test::set_isocratic(1, 50);
        lc_test::set_compounds(1, {{5, 10}});
        extra_column_volume[1] = 2;
        simulate_lc_chromatogram();
        const common_stuff& cs = *engine_state;
        EXPECT_NEAR(cs.ret_comp[1][1], 2.60254 * 60, 1e-3);
        EXPECT_NEAR(cs.plate_comp[1][1], 1 + 4023.31, 0.01);
        EXPECT_NEAR(cs.width_comp[1][1], 9.9661, 5e-4);
    }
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
        EXPECT_NEAR(engine_state->ret_comp[1][1], (1 + k) * t0 * 60, 1e-9 * (1 + k) * t0 * 60);
    }
}

// A library compound held beyond 1000 min never elutes in the run: it shows at 1000 min with a
// retention factor of 10, and the other compounds keep their times. On a 100 mm × 3.0 mm column at
// 0.5 mL/min (t0 = 0.848 min) k = 0.63 e^10 = 13877 would take 11770 min; one that leaves at 900 min
// is shown there.
TEST_F(GradientElution, ACompoundThatNeverElutesShowsAtAThousandMinutes) {
    lc_test::set_column(1, 100, 3.0, 2.7, 0.5, 30, 0.63);
    lc_test::set_isocratic(1, 30);
    const double t0 = std::numbers::pi * 1.5 * 1.5 * 100 * 0.6 / 0.5 / 1000;
    const double k_900 = 900 / t0 - 1; // the compound leaving at 900 min
    lc_test::set_compounds(1, {{1, 0}, {10, 0}, {std::log(k_900 / 0.63), 0}});
    simulate_lc_chromatogram();
    const common_stuff& cs = *engine_state;
    EXPECT_NEAR(method_table->level_dead_time[1][1], t0, 1e-12);
    EXPECT_NEAR(cs.ret_comp[1][1], (1 + 0.63 * std::exp(1.0)) * t0 * 60, 1e-6);
    EXPECT_EQ(cs.ret_comp[1][2], 1000 * 60);
    EXPECT_EQ(cs.final_k_value[1][2], 10);
    EXPECT_NEAR(cs.ret_comp[1][3], 900 * 60, 1e-6);
    EXPECT_NEAR(cs.final_k_value[1][3], k_900, 1e-6 * k_900);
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

// A linear gradient on a compound with one straight ln k line has the closed-form retention time
// tR = (t0 / b) ln(b (k0 − tD / t0) + 1) + t0 + tD, b = t0 Δφ S / tG, for a compound that is still in
// the column when the gradient front reaches it and leaves before the end of the ramp reaches the
// outlet; it leaves at the %B of the program tR − tD − t0 after the start of the gradient.
// 150 × 4.6 mm at 1 mL/min (t0 = 1.4957123 min), column factor 0.74, 5 → 95 %B in 20 min; the
// expected times were evaluated from the closed form by hand, not by the engine.
TEST_F(GradientElution, LinearGradientMeetsTheClosedFormForEveryDwell) {
    struct row {
        double dwell_mL;
        double intercept, slope; // ln k = intercept − slope φ (before the column factor)
        double t_min;
        double elution_pct;
    };
    const row rows[] = {
        {0, 1.0, 10, 2.827903, 10.9949}, {0, 2.5, 10, 4.925398, 20.4336}, {0, 6, 12, 10.556526, 45.7737},
        {0, 10, 15, 14.767688, 64.7239}, {0, 13, 16, 18.124878, 79.8312}, {1, 1.0, 10, 3.197208, 8.1567},
        {1, 2.5, 10, 5.700754, 19.4227}, {1, 6, 12, 11.549011, 45.7398},  {1, 10, 15, 15.767559, 64.7233},
        {1, 13, 16, 19.124872, 79.8312}, {3, 2.5, 10, 7.169173, 17.0306}, {3, 6, 12, 13.533888, 45.6718},
        {3, 10, 15, 17.767302, 64.7222}, {3, 13, 16, 21.124860, 79.8312},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << r.dwell_mL << " mL, ln k " << r.intercept << " − " << r.slope << " φ");
        lc_test::set_column(1, 150, 4.6, 5, 1.0, 30, 0.74);
        lc_test::set_gradient(1, {{5, 20}, {95, 25}});
        lc_test::set_compounds(1, {{r.intercept, r.slope}});
        engine_state->dwell_volume[1] = r.dwell_mL;
        simulate_lc_chromatogram();
        EXPECT_NEAR(engine_state->ret_comp[1][1] / 60, r.t_min, 1e-4 * r.t_min);
        EXPECT_NEAR(engine_state->elution_b[1][1], r.elution_pct, 0.01);
    }
}

// Two ramps of different lengths: 5 → 50 %B in 2 min, then 50 → 95 %B in 10 min, held to 15 min; no
// dwell, 150 × 4.6 mm at 1 mL/min (t0 = 1.4957123 min), column factor 0.74. Each ramp is crossed in
// closed form: on a ramp of slope s (φ per min) ln k falls by β = b s per min and the compound
// advances (e^{βσ} − 1) / (β k t0) in σ min. ln k 8 − 10 φ advances 0.019770 of the column in the
// first ramp (k 1338 at its start) and leaves 5.2893 min into the second (k 14.863 at 50 %B):
// tR = 2 + 5.2893 + t0 = 8.78488 min at 50 + 4.5 × 5.2893 = 73.801 %B. ln k 12 − 15 φ leaves
// 6.2523 min into the second ramp at 78.135 %B; ln k 16 − 16 φ is still in the column when the ramp
// ends and leaves on the 95 %B hold (k 1.6469) at 14.57094 min.
TEST_F(GradientElution, TwoRampsOfDifferentLengthsEachTakeTheirOwnTime) {
    struct row {
        double intercept, slope;
        double t_min, elution_pct;
    };
    const row rows[] = {{8, 10, 8.784882, 73.8013}, {12, 15, 9.747984, 78.1352}, {16, 16, 14.570942, 95}};
    lc_test::set_column(1, 150, 4.6, 5, 1.0, 30, 0.74);
    lc_test::set_gradient(1, {{5, 2}, {50, 12}, {95, 15}});
    lc_test::set_compounds(1, {{8, 10}, {12, 15}, {16, 16}});
    engine_state->dwell_volume[1] = 0;
    simulate_lc_chromatogram();
    for (int i = 1; i <= 3; ++i) {
        const row& r = rows[i - 1];
        SCOPED_TRACE(::testing::Message() << "ln k " << r.intercept << " − " << r.slope << " φ");
        EXPECT_NEAR(engine_state->ret_comp[1][i] / 60, r.t_min, 1e-4 * r.t_min);
        EXPECT_NEAR(engine_state->elution_b[1][i], r.elution_pct, 0.01);
    }
}

// One gradient, 0 → 100 %B in 10 min, written as 2, 4 or 16 levels on the same line gives the same
// chromatogram: each compound meets the same composition at the same time whatever the levels.
// 150 × 4.6 mm, 5 µm, 1 mL/min, 40 °C, column factor 0.63, 2.3 mL dwell, no extra-column volume;
// ln k = a − 11 φ. Compounds 4 to 6 are still in the column when the program ends and leave at
// 100 %B with the plates of the whole column (about 23,400 to 28,900), so the last pair decides the
// critical resolution. Expected values from an independent integration of dF/dt = 1 / ((1 + k) t0)
// in clock time (fourth-order steps of 0.0001 min) with the composition the compound meets,
// φ(t − tD − F t0), and plates dN = N(k) dF at the column's plate height (twice k on a ramp);
// width 4 t0 (1 + (2 − %B/100) k) / √N.
TEST_F(GradientElution, OneLineWrittenAsTwoFourOrSixteenLevelsGivesOneChromatogram) {
    struct compound {
        double a;
        double t_s, elution_pct, plates, width_s;
    };
    const compound expected[] = {
        {3, 389.1726, 26.9050, 23722.4, 4.97717},    {7, 611.4444, 63.9503, 23389.5, 4.29072},
        {10.5, 802.4247, 95.7803, 23376.8, 3.83512}, {11, 829.7338, 100, 23386.4, 3.82618},
        {14.5, 2645.4748, 100, 28726.7, 46.30423},   {14.6, 2842.3841, 100, 28909.7, 50.78982},
    };
    const double critical_rs = 3.87694; // (2842.3841 − 2645.4748) / 50.78982
    for (const int levels : {2, 4, 16}) {
        SCOPED_TRACE(::testing::Message() << levels << " levels");
        ASSERT_TRUE(lc_test::start_engine());
        lc_test::set_column(1, 150, 4.6, 5, 1.0, 40, 0.63);
        lc_test::set_gradient(1, {{0, 10}, {100, 12}});
        // Levels 1..levels on the line from 0 %B at 0 min to 100 %B at 10 min; the last holds to 12 min.
        for (int L = 1; L <= levels; ++L) {
            const double part = static_cast<double>(L - 1) / (levels - 1);
            method_table->level_setpoint[1][L] = 100 * part;
            method_table->level_time[1][L] = L < levels ? 10 * static_cast<double>(L) / (levels - 1) : 12;
        }
        engine_state->max_pres_level2[1] = levels;
        lc_test::set_compounds(1, {{3, 11}, {7, 11}, {10.5, 11}, {11, 11}, {14.5, 11}, {14.6, 11}});
        engine_state->dwell_volume[1] = 2.3;
        simulate_lc_chromatogram();
        const common_stuff& cs = *engine_state;
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            const compound& e = expected[i - 1];
            EXPECT_NEAR(cs.ret_comp[1][i], e.t_s, 1e-5 * e.t_s);
            EXPECT_NEAR(cs.elution_b[1][i], e.elution_pct, 1e-3);
            EXPECT_NEAR(cs.plate_comp[1][i], e.plates, 1e-3 * e.plates);
            EXPECT_NEAR(cs.width_comp[1][i], e.width_s, 1e-3 * e.width_s);
        }
        EXPECT_NEAR(cs.min_res1, critical_rs, 1e-3 * critical_rs);
    }
}

// A one-run model has no slope to follow the gradient: the compound crosses the whole column at the
// start composition and collects the plates of the whole column. The isocratic worked example's
// column and compound (k 0.74 at 50 %B) under a gradient from 50 %B: ret = 1.74 × 1.49571 min =
// 2.60254 min, N = 1 + 19,758.7, and with band compression (2 − 0.5) the width
// 4 × 89.7427 s × (1 + 1.5 × 0.74) / √19,759.7 = 5.38830 s.
TEST_F(GradientElution, OneRunModelCrossesTheWholeColumnAtTheStartComposition) {
    lc_test::set_column(1, 150, 4.6, 5, 1.0, 20, 0.74);
    lc_test::set_gradient(1, {{50, 10}, {95, 12}});
    lc_test::set_compounds(1, {{5, 10}});
    engine_state->lc_grad_runs[1] = 1;
    engine_state->dwell_volume[1] = 1;
    simulate_lc_chromatogram();
    const common_stuff& cs = *engine_state;
    EXPECT_NEAR(cs.ret_comp[1][1], 2.60254 * 60, 1e-3);
    EXPECT_NEAR(cs.plate_comp[1][1], 1 + 19758.7, 0.5);
    EXPECT_NEAR(cs.width_comp[1][1], 5.38830, 5e-5);
    EXPECT_DOUBLE_EQ(cs.elution_b[1][1], 50);

    // A programmed flow that doubles at the third level: the column is crossed at level 2's flow, with
    // its plates.
    lc_test::set_gradient(1, {{50, 10}, {95, 12}, {95, 15}});
    method_table->regulation_mode[1] = 2;
    method_table->level_flow[1][3] = 2.0;
    simulate_lc_chromatogram();
    EXPECT_NEAR(cs.ret_comp[1][1], 2.60254 * 60, 1e-3);
    EXPECT_NEAR(cs.plate_comp[1][1], 1 + 19758.7, 0.5);
}

// A weakly retained compound leaves within the first ln k step of a ramp. 0 → 100 %B in 10 min, no
// dwell, ln k = ln(0.05 / 0.74) − 10 φ on the column above (t0 = 1.49571226 min): β = 1 /min, and it
// leaves σ = ln(1 + β k t0) / β = 0.0721212 min into the ramp, at t0 + σ = 94.0700085 s. Its plates
// are those of twice the retention factor at the middle of that part, 2 × 0.05 e^(−βσ/2): 28151.52,
// with A = 0.003036, B = 0.00118658 and C = 0.0137838 mm × k/(1 + k)².
TEST_F(GradientElution, CompoundLeavingInTheFirstStepOfARamp) {
    lc_test::set_column(1, 150, 4.6, 5, 1.0, 20, 0.74);
    lc_test::set_gradient(1, {{0, 10}, {100, 12}});
    lc_test::set_compounds(1, {{std::log(0.05 / 0.74), 10}});
    engine_state->dwell_volume[1] = 0;
    simulate_lc_chromatogram();
    const common_stuff& cs = *engine_state;
    EXPECT_NEAR(method_table->level_dead_time[1][1], 1.4957122623741, 1e-12);
    EXPECT_NEAR(cs.ret_comp[1][1], 94.07000846447815, 1e-9);
    EXPECT_DOUBLE_EQ(cs.final_k_value[1][1], 0.1); // 0.0465 at elution, shown at its floor of 0.1
    EXPECT_NEAR(cs.plate_comp[1][1], 28151.519597970204, 1e-6);
}

// A level with less %B than the one before is the column's wash and re-equilibration: the program
// ends with the level before it. A compound still in the column then leaves at that level's %B,
// as in the two-level chromatogram above (ln k 14.5 − 11 φ: 2645.4748 s at 100 %B).
TEST_F(GradientElution, FallingLevelEndsTheProgram) {
    lc_test::set_column(1, 150, 4.6, 5, 1.0, 40, 0.63);
    lc_test::set_gradient(1, {{0, 10}, {100, 12}, {0, 15}, {0, 20}});
    lc_test::set_compounds(1, {{14.5, 11}});
    engine_state->dwell_volume[1] = 2.3;
    simulate_lc_chromatogram();
    EXPECT_NEAR(engine_state->ret_comp[1][1], 2645.4748, 1e-5 * 2645.4748);
    EXPECT_DOUBLE_EQ(engine_state->elution_b[1][1], 100);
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
