// Stepping of the GC elution: temperature steps of b/4000 K on rising oven ramps with k at the step
// fraction of the simulation coefficient table, midpoints on falling ramps and holds, exp(b/T) from the
// large exponential table; and retention times (s) against a fine integration of k = a·exp(b/T).
#include "gc/gc_elution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "gc/carrier_gas.h"
#include "gc_scenarios.h"
#include "tables/lookup_tables.h"

using namespace engine;

namespace {

class GcElution : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gc_test::start_engine());
        // 30 m x 0.25 mm x 0.25 µm, helium, inlet held at 100 kPa gauge.
        gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, 40, 100);
    }
    void TearDown() override { shutdown_engine(); }
    static common_stuff& cs() { return *engine_state; }

    static void set_oven(std::initializer_list<double> temps, std::initializer_list<double> holds_s,
                         std::initializer_list<double> ramps) {
        method_table_block& mt = *method_table;
        int l = 0;
        for (double t : temps)
            mt.level_temp[1][++l] = t;
        cs().max_level2[1] = l;
        l = 0;
        for (double h : holds_s)
            mt.level_hold[1][++l] = h;
        l = 0;
        for (double r : ramps)
            mt.level_ramp[1][++l] = r;
    }
    static gc_run run_of_slot_1() {
        column_slot = 1;
        calc_carrier_gas(1);
        return build_gc_run(1);
    }
};

// exp(b/T) as the table gives it: the nearest of its grid points exp(2 + 0.0012 j), j at most 40000
// (exp(50)); the table holds 15 significant digits.
void expect_table_value(double value, double b, double T) {
    const double expect = std::exp(2 + 0.0012 * std::fmin(40000, std::nearbyint((b / T - 2) / 0.0012)));
    EXPECT_NEAR(value, expect, 1e-14 * expect) << "b " << b << " T " << T;
}

// A run at constant inlet pressure works with the inlet the flow model solved, whatever pi kept: a held
// flow under calculation type 0 leaves pi alone, a held inlet below the outlet is computed with the
// outlet + 1 kPa. He 30 m x 0.25 mm x 0.25 µm at 100 °C into 101.325 kPa: 0.971368 mL/min takes
// 201.325 kPa and a hold-up time of 110.905 s; 102.325 kPa gives 10701.15 s.
TEST_F(GcElution, ConstantInletRunsUseTheSolvedInlet) {
    struct row {
        const char* what;
        int regulation, calc_type;
        double gauge_kPa, expect_hold_up_s;
    };
    const row rows[] = {
        {"held flow, type 0", 2, 0, 0, 110.904909783805},
        {"held inlet below the outlet", 1, 1, -20, 10701.1514651898},
    };
    set_oven({100}, {600}, {});
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, 100, r.gauge_kPa);
        cs().type_regulation[1] = r.regulation;
        method_table->regulation_mode[1] = r.calc_type;
        cs().flow_initial[1] = 0.971367838531639;
        cs().pi[1] = 400;
        column_slot = 1;
        calc_carrier_gas(r.calc_type);
        const gc_run run = build_gc_run(1);
        EXPECT_NEAR(run.start_hold_up_s, r.expect_hold_up_s, 1e-6 * r.expect_hold_up_s);
        EXPECT_NEAR(run.hold_up_at(300), r.expect_hold_up_s, 1e-6 * r.expect_hold_up_s);
    }
}

// A pressure-programmed run takes the programmed gauge pressure above the atmosphere, and the outlet
// + 1 kPa where the program falls below the outlet. The column of the test above at 100 °C: 100 kPa
// gauge, held 1 min, then down at 120 kPa/min to -20 kPa gauge, reached at 2 min.
// Between the half-second nodes of its grid the hold-up time is read on the straight line joining them;
// before the first node and beyond the last it keeps their values.
TEST(GcRunHoldUp, BetweenNodesOnTheStraightLine) {
    gc_run run;
    run.hold_up_grid_s = {10, 20, 40};
    const struct {
        double t_s, hold_up_s;
    } rows[] = {{-1, 10}, {0, 10}, {0.25, 15}, {0.5, 20}, {0.75, 30}, {1, 40}, {5, 40}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.t_s);
        EXPECT_DOUBLE_EQ(run.hold_up_at(r.t_s), r.hold_up_s);
    }
}

TEST_F(GcElution, PressureProgramRunsTakeTheProgrammedGaugePressure) {
    set_oven({100}, {600}, {});
    gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, 100, 100);
    method_table->regulation_mode[1] = 4;
    cs().max_pres_level2[1] = 2;
    method_table->level_setpoint[1][1] = 100;
    method_table->setpoint_hold[1][1] = 60;
    method_table->setpoint_ramp[1][1] = 120;
    method_table->level_setpoint[1][2] = -20;
    const gc_run run = build_gc_run(1);
    EXPECT_NEAR(run.start_hold_up_s, 110.904909783805, 1e-6 * 110.904909783805);
    EXPECT_NEAR(run.hold_up_at(30), 110.904909783805, 1e-6 * 110.904909783805);
    EXPECT_NEAR(run.hold_up_at(300), 10701.1514651898, 1e-6 * 10701.1514651898);
    EXPECT_DOUBLE_EQ(run.second_program_end_s, 120);
}

TEST_F(GcElution, RisingRampStepsByTheStepFractions) {
    // b = 20000 K from 278 K (reduced temperature 5): full steps of 5 K, the first evaluated at
    // θ = 0.4445, the second at 0.4464; the ramp of 10 °C/min from 5 °C to 22.5 °C ends with 2.5 K.
    set_oven({5, 22.5}, {0, 0}, {10});
    const gc_run run = run_of_slot_1();
    const auto steps = gc_elution_steps(run, 20000, 1e9);
    ASSERT_GE(steps.size(), 4u);
    const double thetas[] = {0.4445, 0.4464, 0.4482};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(steps[i].T0_K, 278 + 5 * i, 1e-9);
        EXPECT_NEAR(steps[i].dT_K, 5, 1e-12);
        EXPECT_NEAR(steps[i].dt_s, 30, 1e-9); // 5 K at 10 K/min
        EXPECT_NEAR(steps[i].T_eval_K, 278 + 5 * i + thetas[i] * 5, 1e-9);
        expect_table_value(steps[i].exp_b_over_T, 20000, steps[i].T_eval_K);
    }
    // The last, 2.5 K short step: θ = 0.5 × 0.499999 + 0.5 × 0.4482.
    EXPECT_NEAR(steps[3].T0_K, 293, 1e-9);
    EXPECT_NEAR(steps[3].dT_K, 2.5, 1e-9);
    EXPECT_NEAR(steps[3].dt_s, 15, 1e-9);
    EXPECT_NEAR(steps[3].T_eval_K, 293 + (0.5 * 0.499999 + 0.5 * 0.4482) * 2.5, 1e-9);
    // Then the final level is held: one step to the end of the run, two hours after the program.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_NEAR(steps[4].t0_s, 105, 1e-9);
    EXPECT_NEAR(steps[4].dt_s, 7200, 1e-9);
    EXPECT_EQ(steps[4].dT_K, 0);
}

TEST_F(GcElution, RetentionFactorIsReadFromTheNearestTablePoint) {
    // b = 5000 K held at 400 K: b/T = 12.5, the table's point j = 8750 exactly; at 401 K b/T =
    // 12.46883..., nearest point j = 8724 (12.4688), not the exact exponential.
    for (const double T_C : {127.0, 128.0}) {
        SCOPED_TRACE(T_C);
        set_oven({T_C}, {600}, {});
        const gc_run run = run_of_slot_1();
        const auto steps = gc_elution_steps(run, 5000, 1e9);
        ASSERT_EQ(steps.size(), 2u); // the hold, then the level kept to the end of the run
        const double x = T_C == 127.0 ? 12.5 : 12.4688;
        EXPECT_NEAR(steps[0].exp_b_over_T, std::exp(x), 1e-14 * std::exp(x));
    }
}

TEST_F(GcElution, FallingRampsAndHoldsAreTakenAtTheirMiddle) {
    // 200 °C held 1 min, down at 20 °C/min to 190 °C: b = 8000 K gives 2 K steps at their midpoints.
    set_oven({200, 190}, {60, 0}, {20});
    const gc_run run = run_of_slot_1();
    const auto steps = gc_elution_steps(run, 8000, 90);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_NEAR(steps[0].dt_s, 60, 1e-12);
    expect_table_value(steps[0].exp_b_over_T, 8000, 473);
    EXPECT_NEAR(steps[0].column_share, 60 / run.hold_up_at(30), 1e-12);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(steps[i].T0_K, 473 - 2 * (i - 1), 1e-9);
        EXPECT_NEAR(steps[i].dT_K, -2, 1e-9);
        EXPECT_NEAR(steps[i].dt_s, 6, 1e-9);
        EXPECT_NEAR(steps[i].T_eval_K, 473 - 2 * (i - 1) - 1, 1e-9);
        expect_table_value(steps[i].exp_b_over_T, 8000, 473 - 2 * (i - 1) - 1);
    }
}

TEST_F(GcElution, SmallExponentsLeaveTheCompoundUnretained) {
    // b / T at or below 2 all along: k = 1e-14, so the compound elutes with the carrier gas, and a
    // compound of b below 0.5 K is stepped as 0.5 K.
    set_oven({100}, {600}, {});
    const gc_run run = run_of_slot_1();
    for (const double b : {0.0, 0.3, 700.0}) {
        SCOPED_TRACE(b);
        const gc_elution e = elute_compound(run, std::log(1e6), b);
        ASSERT_TRUE(e.eluted);
        EXPECT_NEAR(e.time_s, run.start_hold_up_s, 1e-9);
        EXPECT_EQ(e.k_end, 1e-14);
    }
    EXPECT_TRUE(std::isnan(ln_a_for_retention_time(run, 700, 300)));
}

// Retention times against ∫ dt / (tM(T) (1 + a exp(b/T))) = 1, integrated with std::exp in steps of
// 0.01 s (midpoint rule) along 40 °C (2 min), 15 °C/min to 180 °C (1 min), 5 °C/min to 280 °C (10 min),
// the inlet held at 100 kPa.
TEST_F(GcElution, RetentionTimesAgreeWithAFineIntegration) {
    set_oven({40, 180, 280}, {120, 60, 600}, {15, 5});
    const gc_run run = run_of_slot_1();
    const gc_column column = column_of_slot(1);
    const double pi = cs().pi[1];
    const auto oven_K = [](double t) {
        if (t < 120)
            return 313.0;
        if (t < 680)
            return 313.0 + (t - 120) / 4;
        if (t < 740)
            return 453.0;
        return std::fmin(553.0, 453.0 + (t - 740) / 12);
    };
    // Pre-exponential factors (with the phase-ratio factor 4 of the column) and exponents of n-alkanes
    // from C6 to C36, eluting from the first hold to the last.
    const double phi = 4;
    const struct {
        double a, b;
    } compounds[] = {{4.16727e-07, 3907.53},     {2.15009e-07, 4714.99},     {1.488549e-07, 5908.91},
                     {3.037388e-08, 7419.13},    {1.0028629e-08, 8678.5},    {5.18414367e-09, 9661.06},
                     {4.49199573e-09, 10582.76}, {3.037963228e-09, 11503.34}};
    for (const auto& c : compounds) {
        SCOPED_TRACE(c.b);
        const gc_elution e = elute_compound(run, std::log(c.a * phi), c.b);
        ASSERT_TRUE(e.eluted);
        double moved = 0;
        double t = 0;
        const double dt = 0.01;
        double share = 0;
        for (;;) {
            const double T = oven_K(t + dt / 2);
            share = dt / (column.hold_up_s(T, pi) * (1 + c.a * phi * std::exp(c.b / T)));
            if (moved + share >= 1)
                break;
            moved += share;
            t += dt;
        }
        t += (1 - moved) / share * dt;
        // Reached: within 0.015 % of the retention time (0.006 s at 141 s, 0.06 s at 864 s, 0.31 s at
        // 2257 s in the final hold, where exp(b/T) keeps the ±0.06 % of the table's nearest point).
        EXPECT_NEAR(e.time_s, t, 1.5e-4 * t);
        EXPECT_NEAR(e.temp_K, oven_K(t), 0.01);
    }
}

} // namespace
