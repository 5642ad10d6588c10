// Ruggedness study: the factorial grid of deviations of start and end %B, flow (mL/min), temperature
// (°C), pH, additive level, blend (%) and gradient time (%), the effects of each factor varied alone,
// and the method left as it was found.
#include "develop/ruggedness.h"

#include <cmath>
#include <vector>

#include "develop/design_store.h"
#include "stand_in_model.h"
#include "state/default_options.h"

using namespace engine;
using namespace develop_test;

namespace {

// The stand-in's critical resolution rises linearly with every method value the study moves, so a
// factor varied alone by ± its tolerance has the effect √2 × slope × tolerance.
constexpr double slope_start_b = 0.01, slope_end_b = 0.02, slope_flow = 0.3, slope_temp = 0.05;
constexpr double slope_ph = 0.1, slope_additive = 0.01, slope_blend = 0.03, slope_time = 0.04;

double linear_resolution(int s) {
    const common_stuff& cs = *engine_state;
    const method_table_block& mt = *method_table;
    const int n = cs.max_pres_level2[s];
    return 2 + slope_start_b * mt.level_setpoint[s][1] + slope_end_b * mt.level_setpoint[s][n] +
           slope_flow * mt.level_flow[s][1] + slope_temp * mt.level_temp[s][1] +
           slope_ph * cs.ph_level[s][1] + slope_additive * cs.paa_level[s][1] +
           slope_blend * cs.pb_Level[s][1] + slope_time * mt.level_time[s][1];
}

// Slot 1: %B 5 → 95 in 20 min (levels as given), run end 25 min, 1 mL/min, 40 °C, pH 3, 10 mM, blend
// 50 %; the tolerances of slot 1 at their start values (±1 %B, ±0.1 mL/min, ±1 °C, ±0.1 pH, ±2 mM, ±1 %
// blend, ±1 % gradient time).
void set_rugged_slot(int levels) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    cs.max_pres_level2[1] = levels;
    for (int l = 1; l <= max_levels; ++l) {
        mt.level_setpoint[1][l] = l == 1 ? 5 : 95;
        mt.level_time[1][l] = l < levels ? 20.0 * l / std::max(levels - 1, 1) : 25;
        mt.level_flow[1][l] = 1.0;
    }
    mt.level_temp[1][1] = 40;
    cs.ph_level[1][1] = 3;
    cs.paa_level[1][1] = 10;
    cs.pb_Level[1][1] = 50;
    cs.lc_temp_runs[1] = cs.slv_aa_runs[1] = cs.slv_am_runs[1] = cs.slv_b_runs[1] = 1;
    library_ph_on = library_mm_on = false;
    ruggedness_gate = true;
    model.score = linear_resolution;
}

// The method values the study moves, to compare before and after.
std::vector<double> method_values() {
    const common_stuff& cs = *engine_state;
    const method_table_block& mt = *method_table;
    std::vector<double> v{mt.level_temp[1][1], cs.ph_level[1][1], cs.paa_level[1][1], cs.pb_Level[1][1]};
    for (int l = 1; l <= max_levels; ++l)
        v.insert(v.end(), {mt.level_setpoint[1][l], mt.level_time[1][l], mt.level_flow[1][l]});
    return v;
}

} // namespace

TEST_F(StandInTest, RuggednessGridAndEffects) {
    const double r2 = std::sqrt(2.0);
    struct row {
        const char* name;
        int levels, temp_runs, ph_runs, additive_runs, blend_runs;
        double blend;
        bool ph_on, additive_on;
        int points, factors;
        std::vector<double> effects; // entries [f][f], f = 1..8
    };
    const row rows[] = {
        {"one run of each model factor",
         2,
         1,
         1,
         1,
         1,
         50,
         true,
         true,
         81,
         4,
         {r2 * slope_start_b, r2 * slope_end_b, r2 * slope_flow * 0.1, 0, 0, 0, 0, r2 * slope_time * 0.2}},
        // The end offset writes the single level last: start %B and gradient time do nothing.
        {"isocratic",
         1,
         1,
         1,
         1,
         1,
         50,
         true,
         true,
         81,
         4,
         {0, r2 * (slope_start_b + slope_end_b), r2 * slope_flow * 0.1, 0, 0, 0, 0, 0}},
        {"four levels",
         4,
         1,
         1,
         1,
         1,
         50,
         true,
         true,
         81,
         4,
         {r2 * slope_start_b, r2 * slope_end_b, r2 * slope_flow * 0.1, 0, 0, 0, 0,
          r2 * slope_time * 20.0 / 3 / 100}},
        {"every factor",
         2,
         2,
         3,
         2,
         2,
         50,
         true,
         true,
         6561,
         8,
         {r2 * slope_start_b, r2 * slope_end_b, r2 * slope_flow * 0.1, r2 * slope_temp, r2 * slope_ph * 0.1,
          r2 * slope_additive * 2, r2 * slope_blend, r2 * slope_time * 0.2}},
        // pH runs in a library that does not model pH: three levels that write nothing.
        {"pH not modelled",
         2,
         1,
         2,
         1,
         1,
         50,
         false,
         true,
         243,
         5,
         {r2 * slope_start_b, r2 * slope_end_b, r2 * slope_flow * 0.1, 0, 0, 0, 0, r2 * slope_time * 0.2}},
        {"blend of 0 % never varied",
         2,
         1,
         1,
         1,
         2,
         0,
         true,
         true,
         81,
         4,
         {r2 * slope_start_b, r2 * slope_end_b, r2 * slope_flow * 0.1, 0, 0, 0, 0, r2 * slope_time * 0.2}},
        {"blend of 100 % never varied",
         2,
         1,
         1,
         1,
         2,
         100,
         true,
         true,
         81,
         4,
         {r2 * slope_start_b, r2 * slope_end_b, r2 * slope_flow * 0.1, 0, 0, 0, 0, r2 * slope_time * 0.2}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        set_rugged_slot(r.levels);
        common_stuff& cs = *engine_state;
        cs.lc_temp_runs[1] = r.temp_runs;
        cs.slv_aa_runs[1] = r.ph_runs;
        cs.slv_am_runs[1] = r.additive_runs;
        cs.slv_b_runs[1] = r.blend_runs;
        cs.pb_Level[1][1] = r.blend;
        library_ph_on = r.ph_on;
        library_mm_on = r.additive_on;
        for (int k = 1; k <= max_rugged_points; ++k)
            rugged_rs(1, k) = -7;
        const std::vector<double> before = method_values();
        developer_trial_count = 0;
        calc_ruggedness(true);

        EXPECT_EQ(developer_trial_count, r.points);
        EXPECT_EQ(ruggedness_run_count[1], r.points);
        EXPECT_EQ(ruggedness_factor_count[1], r.factors);
        // The last point is the nominal method, the rest of the grid cleared.
        const double nominal = linear_resolution(1);
        EXPECT_NEAR(rugged_rs(1, r.points), nominal, 1e-12);
        EXPECT_EQ(rugged_rs(1, r.points + 1), 0);
        EXPECT_EQ(rugged_rs(1, max_rugged_points), 0);
        // The first point has every varied factor at its low deviation.
        EXPECT_LT(rugged_rs(1, 1), nominal);
        for (int f = 1; f <= 10; ++f)
            for (int g = 1; g <= 10; ++g) {
                const double expected = f == g && f <= 8 ? r.effects[f - 1] : 0.0;
                EXPECT_NEAR(rugged_effect(f, g), expected, 1e-9) << f << "," << g;
            }
        // The method as it was found, run end included.
        EXPECT_EQ(method_values(), before);
        EXPECT_EQ(method_table->level_time[1][r.levels], 25.0);
    }
}

// A gradient-time tolerance of 2 % moves the 20-min gradient by ±0.4 min.
TEST_F(StandInTest, RuggednessGradientTimeTolerance) {
    set_rugged_slot(2);
    ruggedness_tg_tol[1] = 2;
    calc_ruggedness(true);
    EXPECT_NEAR(rugged_effect(rugged_gradient_time, rugged_gradient_time), std::sqrt(2.0) * slope_time * 0.4,
                1e-9);
}

TEST_F(StandInTest, RuggednessWaitsForTheEngineAndStaysInsideItsGrid) {
    set_rugged_slot(2);
    ruggedness_gate = false;
    calc_ruggedness(true);
    EXPECT_EQ(developer_trial_count, 0);
    // The grid has room for slots 1..11: a study of another slot leaves everything alone.
    ruggedness_gate = true;
    column_slot = 54;
    calc_ruggedness(true);
    EXPECT_EQ(developer_trial_count, 0);
    EXPECT_EQ(column_slot, 54);
    column_slot = 11;
    engine_state->max_pres_level2[11] = 2;
    calc_ruggedness(true);
    EXPECT_EQ(ruggedness_run_count[11], 81);
}
