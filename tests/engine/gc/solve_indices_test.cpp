// GC elution along oven programs (retention times in s against tM (1 + k) and a fine integration), the
// two-run fit of a compound's (a, b) of k = a (4 df/d) exp(b/T), and the index solve's contract: the
// measured times copied and put back, the simulated times of runs 1 and 2, the flags it clears.
#include "gc/solve_indices.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gc/carrier_gas.h"
#include "gc/gc_elution.h"
#include "gc_scenarios.h"

using namespace engine;

namespace {

class GcRuns : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gc_test::start_engine());
        // Runs 1 and 2 on one 30 m x 0.25 mm x 0.25 µm helium column, 100 kPa: run 1 isothermal at
        // 100 °C, run 2 from 50 °C (1 min) at 10 °C/min to 250 °C. Run 3 the same at 20 °C/min.
        for (int s = 1; s <= 3; ++s)
            gc_test::set_gc_column(s, 1, 30, 0.25, 0.25, 100, 100);
        set_oven(1, {100}, {600}, {});
        set_oven(2, {50, 250}, {60, 300}, {10});
        set_oven(3, {50, 250}, {60, 300}, {20});
    }
    void TearDown() override { shutdown_engine(); }
    static common_stuff& cs() { return *engine_state; }

    static void set_oven(int s, std::initializer_list<double> temps, std::initializer_list<double> holds,
                         std::initializer_list<double> ramps) {
        method_table_block& mt = *method_table;
        int l = 0;
        for (double t : temps)
            mt.level_temp[s][++l] = t;
        cs().max_level2[s] = l;
        l = 0;
        for (double h : holds)
            mt.level_hold[s][++l] = h;
        l = 0;
        for (double r : ramps)
            mt.level_ramp[s][++l] = r;
    }
    static gc_run run_of(int s) {
        column_slot = s;
        calc_carrier_gas(method_table->regulation_mode[s]);
        return build_gc_run(s);
    }
    // Compounds of slot 1 with known parameters, their "measured" times the simulated ones.
    static void measure(std::initializer_list<std::pair<double, double>> compounds) {
        int i = 0;
        for (const auto& [a, b] : compounds) {
            ++i;
            cs().ak[1][i] = a;
            cs().bk[1][i] = b;
        }
        cs().comp_no[1] = i;
        measured_runs->peak_count = i;
        for (int r = 1; r <= 3; ++r) {
            const gc_run run = run_of(r);
            for (int c = 1; c <= i; ++c) {
                const gc_elution e =
                    elute_compound(run, std::log(cs().ak[1][c] * phase_ratio_factor(r)), cs().bk[1][c]);
                measured_runs->peak_time[r][c] = e.time_s;
            }
        }
    }
};

TEST_F(GcRuns, IsothermalElutionIsHoldUpTimesOnePlusK) {
    const gc_run run = run_of(1);
    const double tM = cs().tdf_initial[1] * 60;
    EXPECT_NEAR(run.start_hold_up_s, tM, 1e-9);
    // exp(b/T) comes from the nearest point of the large exponential table (grid step 0.0012 of b/T):
    // k lies within exp(±0.0006) of its exact value.
    for (const double k : {0.0, 0.5, 3.0, 25.0}) {
        SCOPED_TRACE(k);
        const double b = 4000;
        const gc_elution e = elute_compound(run, std::log(k) - b / 373.0, b);
        ASSERT_TRUE(e.eluted);
        EXPECT_NEAR(e.time_s, tM * (1 + k), 6.001e-4 * tM * k + 1e-9 * tM);
        EXPECT_NEAR(e.k_end, k, 6.001e-4 * k);
        EXPECT_NEAR(e.hold_up_s, tM, 1e-9);
        EXPECT_EQ(e.temp_K, 373.0);
    }
}

TEST_F(GcRuns, ProgrammedElutionAgainstAFineIntegration) {
    const gc_run run = run_of(2);
    const double a = 2e-6 * 4;
    const double b = 5000;
    const gc_elution e = elute_compound(run, std::log(a), b);
    ASSERT_TRUE(e.eluted);
    // ∫ dt / (tM(T) (1 + k(T))) = 1 with the oven at 50 °C for 60 s, then +10 °C/min; the inlet held.
    const gc_column c = column_of_slot(2);
    const double pi = cs().pi[2];
    double moved = 0;
    double t = 0;
    const double dt = 0.001;
    while (moved < 1) {
        const double T = (t < 60 ? 50 : std::fmin(250, 50 + (t - 60) / 6)) + 273;
        moved += dt / (c.hold_up_s(T, pi) * (1 + a * std::exp(b / T)));
        t += dt;
    }
    EXPECT_NEAR(e.time_s, t, 0.05);
    EXPECT_NEAR(e.temp_K, 273 + 50 + (t - 60) / 6, 0.1);
}

TEST_F(GcRuns, PreExponentialFactorForARetentionTimeRoundTrips) {
    for (int s : {1, 2}) {
        const gc_run run = run_of(s);
        for (const double t : {200.0, 700.0, 1234.5}) {
            SCOPED_TRACE(t);
            const double ln_a = ln_a_for_retention_time(run, 6000, t);
            const gc_elution e = elute_compound(run, ln_a, 6000);
            ASSERT_TRUE(e.eluted);
            EXPECT_NEAR(e.time_s, t, 1e-6);
        }
        // Before the hold-up time, or beyond the run, no factor places a compound.
        EXPECT_TRUE(std::isnan(ln_a_for_retention_time(run, 6000, cs().tdf_initial[s] * 30)));
        EXPECT_TRUE(std::isnan(ln_a_for_retention_time(run, 6000, 1e9)));
    }
}

// Late compounds too: exponents b from 3000 to 12000 K, retention times from 150 s (past the hold-up
// time) through the ramp, the 5 min hold at 250 °C (from 660 s at 20 °C/min, from 1260 s at
// 10 °C/min) and on into the run's end, where the last level is kept. The factor found for each time
// elutes the compound at that time to within a microsecond.
TEST_F(GcRuns, PreExponentialFactorRoundTripsIntoTheFinalHold) {
    const struct {
        int slot;
        double last_s;
    } runs[] = {{3, 1800}, {2, 2400}};
    for (const auto& r : runs) {
        const gc_run run = run_of(r.slot);
        for (double b = 3000; b <= 12000; b += 500) {
            for (double t = 150; t <= r.last_s; t += 5) {
                const double ln_a = ln_a_for_retention_time(run, b, t);
                const gc_elution e = elute_compound(run, ln_a, b);
                ASSERT_TRUE(e.eluted) << "run " << r.slot << ", b " << b << " K, t " << t << " s";
                ASSERT_NEAR(e.time_s, t, 1e-6) << "run " << r.slot << ", b " << b << " K";
            }
        }
    }
}

TEST_F(GcRuns, FitRecoversTheParametersOfTwoRuns) {
    const std::pair<double, double> compounds[] = {{2e-6, 5000}, {5e-5, 3500}, {1e-7, 7000}};
    measure({compounds[0], compounds[1], compounds[2]});
    const gc_run run1 = run_of(1);
    const gc_run run2 = run_of(2);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        double a = 0;
        double b = 0;
        ASSERT_TRUE(fit_retention_parameters(run1, phase_ratio_factor(1), run2, phase_ratio_factor(2),
                                             measured_runs->peak_time[1][i], measured_runs->peak_time[2][i],
                                             a, b));
        EXPECT_NEAR(b, compounds[i - 1].second, 1e-4 * compounds[i - 1].second);
        EXPECT_NEAR(std::log(a), std::log(compounds[i - 1].first), 1e-3);
    }
    // A start estimate near the answer, or one far off (the search then falls back to the full range),
    // finds the same compound.
    for (const double start : {4800.0, 40000.0}) {
        SCOPED_TRACE(start);
        double a = 0;
        double b = 0;
        ASSERT_TRUE(fit_retention_parameters(run1, phase_ratio_factor(1), run2, phase_ratio_factor(2),
                                             measured_runs->peak_time[1][1], measured_runs->peak_time[2][1],
                                             a, b, start));
        EXPECT_NEAR(b, 5000, 2);
    }
    // Two runs with the same program cannot tell a from b.
    double a = 0;
    double b = 0;
    EXPECT_FALSE(fit_retention_parameters(run1, 1, run1, 1, 300, 300, a, b));
}

TEST_F(GcRuns, IndexSolveFitsSimulatesAndKeepsItsContract) {
    measure({{2e-6, 5000}, {5e-5, 3500}});
    const double t1 = measured_runs->peak_time[1][1];
    const double t2 = measured_runs->peak_time[2][2];
    const double t3 = measured_runs->peak_time[3][1];
    cs().ak[1][1] = 1;
    cs().bk[1][1] = 0; // not yet known: not eluted
    cs().ak[1][2] = 1e-5;
    cs().bk[1][2] = 3000;
    second_fit_phase = true;
    verification_run = true;
    index_fit_started = true;
    two_run_fit_active = true;
    column_slot = 5;
    solve_indices();
    EXPECT_EQ(cs().calc_error, 0);
    // exp(b/T) read from the table's nearest point (±0.06 % in k) leaves b settled to about 0.04 %.
    EXPECT_NEAR(cs().bk[1][1], 5000, 2);
    EXPECT_NEAR(cs().bk[3][1], cs().bk[1][1], 1e-12); // slot 1's compounds went to run 3
    EXPECT_NEAR(fit_run_copy[1][1], t1, 1e-5);
    EXPECT_NEAR(fit_run_copy[2][2], t2, 1e-5);
    EXPECT_NEAR(cs().ret_comp[3][1], t3, 0.05); // the verification run, predicted
    EXPECT_EQ(measured_runs->saved_peak_time[1][1], t1);
    EXPECT_EQ(measured_runs->peak_time[1][1], t1);
    EXPECT_FALSE(index_fit_started);
    EXPECT_FALSE(two_run_fit_active);
    EXPECT_FALSE(cs().match);
    EXPECT_FALSE(solver_running);
    EXPECT_EQ(column_slot, 1);
}

TEST_F(GcRuns, FitRestoresRunOnesInletAgainstItsOwnAtmosphere) {
    // The user's atmosphere of 95 kPa does not reach the fit: run 1's inlet comes back as the saved
    // gauge pressure plus 101.325 kPa.
    measure({{2e-6, 5000}});
    cs().atm_pres[1] = 95;
    cs().gauge_pi[1] = 120;
    // Run 1's hold-up time, velocity and flow as the user left them, whatever the runs compute.
    cs().tdf_initial[1] = 2.5;
    cs().linear_initial[1] = 33;
    cs().flow_initial[1] = 1.2;
    second_fit_phase = true;
    solve_indices();
    EXPECT_NEAR(cs().pi[1], 221.325, 1e-12);
    EXPECT_EQ(cs().gauge_pi[1], 120);
    EXPECT_EQ(cs().tdf_initial[1], 2.5);
    EXPECT_EQ(cs().linear_initial[1], 33);
    EXPECT_EQ(cs().flow_initial[1], 1.2);
    EXPECT_NEAR(cs().gauge_pi[2], 100, 1e-9); // run 2 keeps its own inlet
    EXPECT_EQ(cs().temp_set[1], 100);         // run 1's first oven level
    EXPECT_EQ(cs().type_regulation[1], 1);
}

// A run whose calculation type the flow model refuses stays reported (error 155) when the runs after
// it are computed without error.
TEST_F(GcRuns, ARefusedRunStaysReportedAfterTheRunsThatFollow) {
    measure({{2e-6, 5000}});
    method_table->regulation_mode[1] = 9;
    second_fit_phase = false;
    solve_indices();
    EXPECT_EQ(cs().calc_error, 155);
}

TEST_F(GcRuns, MeasuredPeaksAreScoredAgainstRunOne) {
    measure({{2e-6, 5000}, {5e-5, 3500}, {1e-5, 4000}});
    measured_runs->peak_time[1][2] += 45; // 45 s off the simulated time
    measured_runs->peak_time[1][3] = 0;   // not measured in run 1
    measured_peaks_block& peaks = *measured_peaks;
    peaks.measured_peak_count = 5;
    const int compound[] = {1, 2, 7, 0, 3};                     // 7: not a compound of run 1
    measured_runs->peak_time[1][7] = cs().ret_comp[1][7] = 300; // what a longer list before left
    for (int k = 1; k <= 5; ++k) {
        peaks.peak_compound[k] = compound[k - 1];
        peaks.match_quality[k] = 1;
    }
    second_fit_phase = false;
    solve_indices();
    EXPECT_EQ(peaks.match_quality[1], 2);
    EXPECT_EQ(peaks.match_quality[2], 1);
    EXPECT_EQ(peaks.match_quality[3], 0);
    EXPECT_EQ(peaks.match_quality[4], 0);
    EXPECT_EQ(peaks.match_quality[5], 0);
    EXPECT_TRUE(measured_runs->thirty_second_flag);

    // Without a peak list nothing is scored.
    peaks.measured_peak_count = 0;
    peaks.match_quality[1] = 1;
    solve_indices();
    EXPECT_EQ(peaks.match_quality[1], 1);
}

TEST_F(GcRuns, WithoutTheFitTheRunsAreSimulatedWithThePresentParameters) {
    measure({{2e-6, 5000}, {5e-5, 3500}});
    cs().bk[1][2] = 0;
    second_fit_phase = false;
    solve_indices();
    EXPECT_EQ(cs().ak[1][1], 2e-6);
    EXPECT_NEAR(fit_run_copy[1][1], measured_runs->peak_time[1][1], 1e-9);
    EXPECT_EQ(fit_run_copy[1][2], 0.0); // b not above 0: not eluted
    EXPECT_EQ(fit_run_copy[2][2], 0.0);
    EXPECT_NEAR(cs().ret_comp[1][0], cs().tdf_initial[1] * 60, 1e-9);
    EXPECT_EQ(column_slot, 1);
}

TEST_F(GcRuns, CompoundWithoutASolutionIsCode200AndKeepsItsParameters) {
    measure({{2e-6, 5000}});
    set_oven(2, {100}, {600}, {}); // run 2 the same as run 1
    measured_runs->peak_time[2][1] = measured_runs->peak_time[1][1] * 1.5;
    second_fit_phase = true;
    solve_indices();
    EXPECT_EQ(cs().calc_error, 200);
    EXPECT_EQ(cs().ak[1][1], 2e-6);
    EXPECT_EQ(cs().bk[1][1], 5000);
}

// A compound whose fit fails is marked −1 for run 2 and left out of run 2, while run 1 still elutes
// it; once a fit succeeds it takes part again. The verification run elutes every compound.
// A compound measured in run 1 only gives the fit nothing to fit: it keeps its a and b.
TEST_F(GcRuns, ACompoundMeasuredInOneRunKeepsItsParameters) {
    measure({{2e-6, 5000}, {5e-5, 3500}});
    measured_runs->peak_time[2][2] = 0;
    cs().ak[1][2] = 4e-5;
    cs().bk[1][2] = 3600;
    second_fit_phase = true;
    solve_indices();
    EXPECT_EQ(cs().calc_error, 0);
    EXPECT_EQ(cs().ak[1][2], 4e-5);
    EXPECT_EQ(cs().bk[1][2], 3600);
    EXPECT_NEAR(cs().bk[1][1], 5000, 2); // the compound of both runs is fitted
}

TEST_F(GcRuns, RunTwoLeavesOutACompoundWhoseFitFailed) {
    measure({{2e-6, 5000}, {5e-5, 3500}});
    const double t2_measured = measured_runs->peak_time[2][2];
    measured_runs->peak_time[2][2] = 1e6; // far beyond the end of run 2: no (a, b) gives it
    second_fit_phase = true;
    verification_run = true;
    solve_indices();
    EXPECT_EQ(cs().calc_error, 200);
    EXPECT_EQ(cs().select_comp_to_use[2][1], 1);
    EXPECT_EQ(cs().select_comp_to_use[2][2], -1);
    EXPECT_EQ(cs().select_comp_to_use[1][2], 1); // run 1's entries are not the fit's
    // The table's exponentials leave the refitted run-2 times within a fraction of a second.
    EXPECT_NEAR(fit_run_copy[2][1], measured_runs->peak_time[2][1], 0.5);
    EXPECT_EQ(fit_run_copy[2][2], 0.0);
    EXPECT_EQ(cs().ret_comp[2][2], 0.0);
    EXPECT_NEAR(fit_run_copy[1][2], measured_runs->peak_time[1][2], 1e-5);
    EXPECT_GT(cs().ret_comp[3][2], 0.0);

    // A later simulation without the fit still leaves it out of run 2.
    second_fit_phase = false;
    solve_indices();
    EXPECT_EQ(fit_run_copy[2][2], 0.0);
    EXPECT_GT(fit_run_copy[1][2], 0.0);

    // Fitted again from a time run 2 can give, it takes part once more.
    measured_runs->peak_time[2][2] = t2_measured;
    second_fit_phase = true;
    solve_indices();
    EXPECT_EQ(cs().calc_error, 0);
    EXPECT_EQ(cs().select_comp_to_use[2][2], 1);
    EXPECT_NEAR(fit_run_copy[2][2], t2_measured, 0.5);
}

TEST_F(GcRuns, EmptyOrOverfullMeasuredRunsEndQuietly) {
    measured_runs->peak_count = 0;
    cs().comp_no[1] = 0;
    second_fit_phase = true;
    solve_indices();
    EXPECT_EQ(cs().calc_error, 0);
    measured_runs->peak_count = 5000;
    cs().comp_no[1] = -3;
    solve_indices();
    EXPECT_EQ(column_slot, 1);
}

} // namespace
