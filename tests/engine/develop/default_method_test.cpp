// The method developer on the LC simulation with the built-in default method: the scratch slots
// simulate like the method itself, the design-point search and its number of simulations, the scores
// stored against a fresh simulation of each point, refinements that never lose resolution, and the
// ruggedness study of the default method, gradient and isocratic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "default_method_slot.h"
#include "develop/complex_gradients.h"
#include "develop/design_grid.h"
#include "develop/design_store.h"
#include "develop/robust_point.h"
#include "develop/ruggedness.h"
#include "develop/trial_simulation.h"
#include "lc/lc_simulation.h"

using namespace engine;
using namespace develop_support;

namespace {

class DefaultMethod : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(load_default_method());
        ASSERT_EQ(developer_simulation, &simulate_lc_chromatogram);
        developer_trial_count = 0;
    }
    void TearDown() override { shutdown_engine(); }

    // |critical resolution| of slot 1 after loading design point n of optimisation level 1.
    static double resimulated_score(int n) {
        column_slot = 1;
        load_design_point(n);
        simulate_lc_chromatogram();
        return std::fabs(engine_state->min_res1);
    }
};

// Everything a trial in slot 41 simulates is copied there: the scratch slot gives the method's own
// retention times, widths and critical resolution.
TEST_F(DefaultMethod, ScratchSlotsSimulateLikeTheMethod) {
    for (const bool four_factors : {false, true}) {
        SCOPED_TRACE(four_factors ? "four-factor model" : "one condition");
        if (four_factors)
            use_four_factor_model();
        common_stuff& cs = *engine_state;
        column_slot = 1;
        simulate_lc_chromatogram();
        const double rs = cs.min_res1;
        copy_slot_to_scratch();
        column_slot = trial_slot;
        simulate_lc_chromatogram();
        EXPECT_EQ(column_slot, trial_slot);
        EXPECT_EQ(cs.min_res1, rs);
        for (int i = 1; i <= cs.comp_no[1]; ++i) {
            EXPECT_EQ(cs.ret_comp[trial_slot][i], cs.ret_comp[1][i]) << i;
            EXPECT_EQ(cs.width_comp[trial_slot][i], cs.width_comp[1][i]) << i;
        }
        column_slot = 1;
    }
}

// No factor of the default method's model can vary: one simulation per point and pass, 101 points
// 0.5 min apart over 10 to 60 min; each score is the critical resolution of that gradient.
TEST_F(DefaultMethod, DesignPointSearch) {
    calc_design_points();
    EXPECT_EQ(developer_trial_count, 9 * 101);
    EXPECT_EQ(column_slot, 1);
    EXPECT_EQ(gradient_step[1], 5);
    ASSERT_EQ(design_point_count[1], 101);
    for (int n : {1, 37, 101}) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(point_level_time(1, 1, 1, n), 10 + 0.5 * (n - 1), 1e-9);
        EXPECT_EQ(point_source_slot(1, 1, n), first_pass_slot);
        EXPECT_GT(design_results[1][1][n], 0);
        EXPECT_EQ(design_results[1][1][n], resimulated_score(n));
    }

    // The complex gradients: one simulation per point, each stored gradient rising in time.
    developer_trial_count = 0;
    calc_complex_gradients();
    EXPECT_EQ(developer_trial_count, 101);
    for (int n = 1; n <= 101; ++n) {
        const int levels = static_cast<int>(point_level_count(1, 2, n));
        ASSERT_GE(levels, 2);
        for (int l = 2; l < levels; ++l)
            ASSERT_LE(point_level_time(1, 2, l - 1, n), point_level_time(1, 2, l, n));
    }
}

// With blend, temperature and pH varied the same inputs give the same search, and each stored point
// is exactly the simulation of its stored blend, temperature, pH and gradient.
TEST_F(DefaultMethod, FourFactorSearchIsRepeatableAndStoresWhatItScored) {
    use_four_factor_model();
    gradient_time_slow[1] = 11;
    calc_design_points();
    const long long trials = developer_trial_count;
    EXPECT_GT(trials, 9 * 11 * 2);
    std::vector<double> scores, blends, temps, phs;
    for (int n = 1; n <= design_point_count[1]; ++n) {
        scores.push_back(design_results[1][1][n]);
        blends.push_back(point_blend(1, 1, n));
        temps.push_back(point_temp(1, 1, n));
        phs.push_back(point_ph(1, 1, n));
    }
    for (int n : {1, 6, 11})
        EXPECT_EQ(design_results[1][1][n], resimulated_score(n)) << n;

    ASSERT_TRUE(load_default_method());
    use_four_factor_model();
    gradient_time_slow[1] = 11;
    developer_trial_count = 0;
    calc_design_points();
    EXPECT_EQ(developer_trial_count, trials);
    for (int n = 1; n <= design_point_count[1]; ++n) {
        ASSERT_EQ(design_results[1][1][n], scores[n - 1]) << n;
        ASSERT_EQ(point_blend(1, 1, n), blends[n - 1]) << n;
        ASSERT_EQ(point_temp(1, 1, n), temps[n - 1]) << n;
        ASSERT_EQ(point_ph(1, 1, n), phs[n - 1]) << n;
    }
}

TEST_F(DefaultMethod, RefiningAPointNeverLosesResolution) {
    use_four_factor_model();
    // The complex gradient places its breakpoint 5 %B above the elution %B of the last peak. Compounds
    // 24 to 32 (ln k 11 and more at 0 %B, slope 11) are still in the column when the ramp ends and
    // leave at 100 %B, which leaves no room for a breakpoint; compound 20 (ln k 9 − 11 φ) leaves
    // during the ramp at about 82 %B.
    engine_state->comp_no[1] = 20;
    gradient_time_slow[1] = 11;
    calc_design_points();
    const int n = 8;
    const double own = resimulated_score(n);
    developer_trial_count = 0;
    calc_robust_point();
    EXPECT_LE(developer_trial_count, 5 * 5 * 5 + 2);
    EXPECT_GE(std::fabs(engine_state->min_res1), own);

    calc_complex_gradients();
    column_slot = 1;
    const method_table_block& mt = *method_table;
    ASSERT_EQ(point_level_count(1, 2, n), 3);
    engine_state->max_pres_level2[1] = 3;
    for (int l = 1; l <= 3; ++l)
        method_table->level_time[1][l] = point_level_time(1, 2, l, n);
    const double run_end = mt.level_time[1][3];
    developer_trial_count = 0;
    shift_design_point_levels();
    EXPECT_EQ(developer_trial_count, 3);
    EXPECT_EQ(mt.level_time[1][3], run_end);
    EXPECT_LE(std::fabs(mt.level_time[1][1] - point_level_time(1, 2, 1, n)), 0.1 + 1e-9);
}

// The default method's own model: start %B, end %B, flow and gradient time are varied (81 points).
// Its critical pair, compounds 1 and 2 (k 0.64 and 0.71 at 0 %B), leaves the column at about 2.5 min,
// before the gradient front (2.3 mL dwell and a 1.5-min hold-up time at 1 mL/min) reaches the outlet
// at 3.8 min: only the start %B and the flow move it. Isocratic (20 %B, the compounds eluting within
// 1000 min selected), the start %B and the gradient time have no effect. The method is left as found.
TEST_F(DefaultMethod, RuggednessStudy) {
    struct row {
        const char* name;
        bool isocratic;
        std::vector<int> effective; // factors with an effect
    };
    const row rows[] = {{"gradient", false, {1, 3}}, {"isocratic at 20 %B", true, {2, 3}}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(load_default_method());
        common_stuff& cs = *engine_state;
        method_table_block& mt = *method_table;
        if (r.isocratic) {
            cs.max_pres_level2[1] = 1;
            cs.isocratic[1] = true;
            cs.gradient[1] = false;
            mt.level_setpoint[1][1] = 20;
            mt.level_time[1][1] = 30;
            // Only the compounds that elute within the 1000-min cut count.
            for (int i = 21; i <= cs.comp_no[1]; ++i)
                cs.select_seperation[1][i] = 0;
        }
        robust_requested[1] = true;
        // The method as the compute road leaves it (the simulation gives every level the level-1 flow).
        simulate_lc_chromatogram();
        const auto before_b = mt.level_setpoint[1];
        const auto before_t = mt.level_time[1];
        const auto before_f = mt.level_flow[1];
        developer_trial_count = 0;
        calc_ruggedness(true);
        EXPECT_EQ(developer_trial_count, 81);
        EXPECT_EQ(ruggedness_run_count[1], 81);
        EXPECT_EQ(ruggedness_factor_count[1], 4);
        for (int f = 1; f <= 8; ++f) {
            const bool effective = std::find(r.effective.begin(), r.effective.end(), f) != r.effective.end();
            if (effective)
                EXPECT_GT(rugged_effect(f, f), 0) << f;
            else
                EXPECT_EQ(rugged_effect(f, f), 0) << f;
        }
        for (int l = 1; l <= max_levels; ++l) {
            EXPECT_EQ(mt.level_setpoint[1][l], before_b[l]) << l;
            EXPECT_EQ(mt.level_time[1][l], before_t[l]) << l;
            EXPECT_EQ(mt.level_flow[1][l], before_f[l]) << l;
        }
        // The last point is the method itself.
        const double last = rugged_rs(1, 81);
        simulate_lc_chromatogram();
        EXPECT_EQ(group_min_resolution[1][1], last);
    }
}

} // namespace
