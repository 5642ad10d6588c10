// Design-point grid: time grid and point count over the design range (min), rounding of the range and
// of the level times, the split of blend (%), temperature (°C) and pH over the nine passes, and the
// search itself against a stand-in resolution with a known best blend, temperature and pH.
#include "develop/design_grid.h"

#include <cmath>
#include <vector>

#include "develop/design_store.h"
#include "stand_in_model.h"

using namespace engine;
using namespace develop_test;

namespace {

// Slot 1 as a design slot: 5 to 95 %B design gradient at 1 mL/min, blend 50 %, 30 °C, pH 5, one run
// of every factor unless a test adds runs.
void set_design_slot(double fast_min, double slow_min) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    library_percent_b_low = 5;
    library_percent_b_high = 95;
    gradient_time_fast[1] = fast_min;
    gradient_time_slow[1] = slow_min;
    refine_gradient[1] = refine_temp[1] = refine_ph[1] = refine_eluents[1] = false;
    cs.slv_b_runs[1] = cs.lc_temp_runs[1] = cs.slv_aa_runs[1] = cs.slv_am_runs[1] = 1;
    cs.max_pres_level2[1] = 2;
    mt.level_time[1][1] = 20;
    mt.level_time[1][2] = 30.4;
    mt.level_flow[1][1] = 1.0;
    cs.pb_Level[1][1] = 50;
    mt.level_temp[1][1] = 30;
    cs.ph_level[1][1] = 5.0;
    cs.paa_level[1][1] = 2.5;
    design_temp_low[1] = 20;
    design_temp_high[1] = 60;
    design_ph_low[1] = 2;
    design_ph_high[1] = 8;
    design_ternary_low[1] = 0;
    design_ternary_high[1] = 100;
}

// The design slot of 10 to 20 min gradients searched over three blend runs and two temperature runs.
void set_blend_and_temperature_search() {
    set_design_slot(10, 20);
    engine_state->slv_b_runs[1] = 3;
    refine_eluents[1] = true;
    engine_state->lc_temp_runs[1] = 2;
    refine_temp[1] = true;
}

} // namespace

TEST(DesignGrid, GridStepOfTheDesignRange) {
    struct row {
        double range_min;
        int step;
    };
    // Below 11 min 1, below 21 min 2, below 51 min 5, beyond 10; empty, reversed or undefined ranges 1.
    const row rows[] = {{10, 1},  {10.9, 1}, {11, 2},   {20.9, 2}, {21, 5},  {30, 5},  {50, 5},
                        {51, 10}, {60, 10},  {300, 10}, {0, 1},    {-10, 1}, {-20, 1}, {NAN, 1}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.range_min);
        EXPECT_EQ(design_gradient_step(r.range_min), r.step);
    }
}

TEST(DesignGrid, RangeEndsRoundedAsTheEditsShowThem) {
    struct row {
        double t_min, rounded;
    };
    const row rows[] = {{9.96, 10.0}, {19.8, 20.0}, {20.5, 20},    {21.5, 22},
                        {0.25, 0.2},  {12.3, 12.5}, {10.25, 10.0}, {0.04, 0.0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.t_min);
        EXPECT_DOUBLE_EQ(round_design_time(r.t_min), r.rounded);
    }
}

// Every pass of a search with no factor to vary costs one simulation per point, all passes score
// alike and each point comes from the first pass. The slot's own gradient (20.33 and 30.4 min) is
// rounded onto the grid: to whole minutes for a step of 1 (20, 30), to 1/5 min for a step of 5
// (101.65 → 102 fifths = 20.4, 30.4) and to 1/10 min for a step of 10 (203.3 → 203 tenths = 20.3).
TEST_F(StandInTest, GridOverTheDesignRange) {
    struct row {
        double fast, slow;
        int step, points;
        double spacing_min, run_start_min, run_end_min;
    };
    const row rows[] = {
        {10, 20, 1, 101, 0.1, 20, 30},        // a step of 1 rounds the level times to whole minutes
        {10, 60, 5, 101, 0.5, 20.4, 30.4},    // 1/5 min
        {5, 65, 10, 61, 1.0, 20.3, 30.4},     // 1/10 min
        {12, 12.05, 1, 1, 0, 20, 30},         // narrower than a step: one point at the fast end
        {10, 1010, 10, 500, 1.0, 20.3, 30.4}, // a library range wider than the store: 500 points, no more
        {30, 10, 1, 1, 0, 20, 30},            // reversed: one point, never a zero step
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.slow - r.fast);
        set_design_slot(r.fast, r.slow);
        method_table->level_time[1][1] = 20.33;
        developer_trial_count = 0;
        model.trials.clear();
        calc_design_points();
        EXPECT_EQ(column_slot, 1);
        EXPECT_EQ(gradient_step[1], r.step);
        ASSERT_EQ(design_point_count[1], r.points);
        EXPECT_EQ(developer_trial_count, 9LL * r.points);
        EXPECT_DOUBLE_EQ(method_table->level_time[1][1], r.run_start_min);
        EXPECT_DOUBLE_EQ(method_table->level_time[1][2], r.run_end_min);
        const int last = r.points;
        EXPECT_DOUBLE_EQ(point_level_time(1, 1, 1, 1), r.fast);
        EXPECT_NEAR(point_level_time(1, 1, 1, last), r.fast + (last - 1) * r.spacing_min, 1e-9);
        if (r.points > 1) {
            EXPECT_NEAR(point_level_time(1, 1, 1, 2) - point_level_time(1, 1, 1, 1), r.spacing_min, 1e-9);
            EXPECT_DOUBLE_EQ(point_level_time(1, 1, 2, last), r.run_end_min);
        } else {
            // A single point: both level times at the fast end, in every trial too.
            EXPECT_DOUBLE_EQ(point_level_time(1, 1, 2, 1), r.fast);
            for (const trial_record& t : model.trials)
                EXPECT_DOUBLE_EQ(t.time2, r.fast);
        }
        for (int n : {1, last}) {
            EXPECT_EQ(point_source_slot(1, 1, n), 32);
            EXPECT_EQ(point_level_count(1, 1, n), 2);
            EXPECT_EQ(point_level_count(32, 1, n), 2); // the pass's own store too
            EXPECT_EQ(point_level_b(1, 1, 1, n), 5);
            EXPECT_EQ(point_level_b(1, 1, 2, n), 95);
            EXPECT_EQ(point_blend(1, 1, n), 50);
            EXPECT_EQ(point_temp(1, 1, n), 30);
            EXPECT_EQ(point_ph(1, 1, n), 5.0);
            EXPECT_EQ(point_additive(1, 1, n), 2.5);
        }
    }
}

TEST_F(StandInTest, EqualStartAndEndPercentBKeepThePreviousPoints) {
    set_design_slot(10, 20);
    design_point_count[1] = 7;
    design_results[1][1][3] = 1.23;
    library_percent_b_low = library_percent_b_high = 50;
    calc_design_points();
    EXPECT_EQ(developer_trial_count, 0);
    EXPECT_EQ(design_point_count[1], 7);
    EXPECT_EQ(design_results[1][1][3], 1.23);
}

// Every scratch slot takes the design slot's targets, tolerances and time scale; the slot before them
// keeps its blend range, whatever its values.
TEST_F(StandInTest, ScratchSlotsTakeTheDesignSettingsAndNoSlotBeforeThem) {
    set_design_slot(10, 20);
    per_slot<double>* const settings[] = {
        &target_resolution, &robust_target_resolution, &ruggedness_temp_tol,
        &ruggedness_ph_tol, &ruggedness_b_tol,         &ruggedness_seb_tol,
        &ruggedness_tg_tol, &ruggedness_flow_tol,      &library_time_factor};
    for (std::size_t i = 0; i < std::size(settings); ++i)
        (*settings[i])[1] = 1.5 + static_cast<double>(i);
    design_ternary_low[31] = 100;
    design_ternary_high[31] = 100;
    // The eluent model the trials simulate with.
    common_stuff& cs = *engine_state;
    cs.add_am[1] = 1;
    cs.add_bm[1] = 2;
    cs.pba_name[1][1] = "formic acid";
    cs.paa_name[1][1] = "TFA";
    // The level after the gradient: back to 5 %B at 32 min.
    method_table->level_setpoint[1][3] = 5;
    method_table->level_time[1][3] = 32;
    // The slot's last results: its most critical pair, from elution position 7, at a resolution of 1.3.
    group_min_resolution[1][1] = 1.3;
    critical_pair_table[1][1] = 7;
    copy_slot_to_scratch();
    for (int s = 32; s <= 52; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(method_table->level_setpoint[s][3], 5);
        EXPECT_EQ(method_table->level_time[s][3], 32);
        EXPECT_EQ(group_min_resolution[s][1], 1.3);
        EXPECT_EQ(critical_pair_table[s][1], 7);
        EXPECT_EQ(cs.add_am[s], 1);
        EXPECT_EQ(cs.add_bm[s], 2);
        EXPECT_EQ(cs.pba_name[s][1], "formic acid");
        EXPECT_EQ(cs.paa_name[s][1], "TFA");
    }
    for (int s = 32; s <= 52; ++s)
        for (std::size_t i = 0; i < std::size(settings); ++i)
            EXPECT_EQ((*settings[i])[s], 1.5 + static_cast<double>(i)) << "slot " << s << ", setting " << i;
    EXPECT_EQ(design_ternary_low[31], 100);
    EXPECT_EQ(design_ternary_high[31], 100);
}

TEST_F(StandInTest, PassRangesSplitOverTheNinePasses) {
    set_design_slot(10, 20);
    // The blend range always splits downwards with no value shared by neighbouring passes; the second
    // band's twins take each pass's limits before that adjustment.
    const double blend_high[] = {100, 89, 78, 67, 56, 44, 33, 22, 11};
    const double blend_low[] = {90, 79, 68, 57, 45, 34, 23, 12, 0};
    const double twin_low[] = {89, 78, 67, 56, 45, 34, 23, 12, 0};
    copy_slot_to_scratch();
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(design_ternary_high[31 + k], blend_high[k - 1]);
        EXPECT_EQ(design_ternary_low[31 + k], blend_low[k - 1]);
        EXPECT_EQ(design_ternary_high[42 + k], blend_high[k - 1]);
        EXPECT_EQ(design_ternary_low[42 + k], twin_low[k - 1]);
        // With one run of each factor the pH range splits in tenths of the range.
        EXPECT_NEAR(design_ph_low[31 + k], 2.0 + 0.7 * (k - 1), 1e-9);
        EXPECT_NEAR(design_ph_high[31 + k], std::min(2.6 + 0.7 * (k - 1), 8.0), 1e-9);
    }
    // Two temperature runs split the temperature range instead.
    engine_state->lc_temp_runs[1] = 2;
    const double temp_low[] = {20, 25, 30, 34, 39, 43, 48, 52, 57};
    const double temp_high[] = {24, 29, 33, 38, 42, 47, 51, 56, 60};
    copy_slot_to_scratch();
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(design_temp_low[31 + k], temp_low[k - 1]);
        EXPECT_EQ(design_temp_high[31 + k], temp_high[k - 1]);
    }
    // Blend runs give every pass the full temperature range.
    engine_state->slv_b_runs[1] = 2;
    copy_slot_to_scratch();
    EXPECT_EQ(design_temp_low[35], 20);
    EXPECT_EQ(design_temp_high[35], 60);
}

// The greedy walks end near the stand-in's best blend (60 %), temperature (40 °C) and pH (3.0) for each
// factor the model and the user let vary, and leave the others alone.
TEST_F(StandInTest, SearchFindsTheBestFactorValues) {
    struct row {
        const char* name;
        bool blend, temp, ph;
    };
    const row rows[] = {{"blend", true, false, false},
                        {"temperature", false, true, false},
                        {"pH", false, false, true},
                        {"all three, two temperature bands", true, true, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        set_design_slot(10, 20);
        common_stuff& cs = *engine_state;
        cs.slv_b_runs[1] = r.blend ? 3 : 1;
        refine_eluents[1] = r.blend;
        cs.lc_temp_runs[1] = r.temp ? 2 : 1;
        refine_temp[1] = r.temp;
        cs.slv_aa_runs[1] = r.ph ? 3 : 1;
        refine_ph[1] = r.ph;
        // The peak of an inactive factor lies at the slot's own value.
        model.best_blend = r.blend ? 60 : 50;
        model.best_temp = r.temp ? 40 : 30;
        model.best_ph = r.ph ? 3.0 : 5.0;
        calc_design_points();
        ASSERT_EQ(design_point_count[1], 101);
        for (int n : {1, 50, 101}) {
            SCOPED_TRACE(n);
            EXPECT_NEAR(point_blend(1, 1, n), r.blend ? 60 : 50, r.blend ? 2 : 0);
            EXPECT_NEAR(point_temp(1, 1, n), r.temp ? 40 : 30, r.temp ? 2 : 0);
            EXPECT_NEAR(point_ph(1, 1, n), r.ph ? 3.0 : 5.0, r.ph ? 0.1 + 1e-9 : 0);
            EXPECT_GT(design_results[1][1][n], 2.95);
        }
        // Only slot 41 is simulated; the entry slot keeps its factor values.
        EXPECT_EQ(cs.pb_Level[1][1], 50);
        EXPECT_EQ(method_table->level_temp[1][1], 30);
        EXPECT_EQ(cs.ph_level[1][1], 5.0);
        for (const trial_record& t : model.trials)
            ASSERT_EQ(t.slot, 41);
        model.trials.clear();
    }
}

// Whatever the resolution does, a search simulates no blend, temperature or pH outside the slot's
// design ranges (0 to 100 %, 20 to 60 °C, pH 7 to 8), also where the best lies beyond them: the walks
// climb to the ends and turn back there.
TEST_F(StandInTest, NoTrialLeavesTheDesignRanges) {
    set_design_slot(10, 11);
    common_stuff& cs = *engine_state;
    cs.slv_b_runs[1] = 3;
    refine_eluents[1] = true;
    cs.lc_temp_runs[1] = 2;
    refine_temp[1] = true;
    cs.slv_aa_runs[1] = 3;
    refine_ph[1] = true;
    design_ph_low[1] = 7;
    model.best_blend = 120;
    model.best_temp = 70;
    model.best_ph = 9;
    calc_design_points();
    ASSERT_FALSE(model.trials.empty());
    for (const trial_record& t : model.trials) {
        ASSERT_GE(t.blend, 0);
        ASSERT_LE(t.blend, 100);
        ASSERT_GE(t.temp, 20);
        ASSERT_LE(t.temp, 60);
        ASSERT_GE(t.ph, 7 - 1e-9);
        ASSERT_LE(t.ph, 8 + 1e-9);
    }
}

// The temperature search over a 20 to 60 °C range with a blend and two temperature bands (20 to
// 40 °C and 40 to 60 °C): 3 °C steps up from each point's start, so every design point lies within
// 1.5 °C of the best temperature wherever it falls in a band (the walk lands 1 °C off at most).
// With a broad best at 35 °C and a narrow bump at 23 °C, the opening scan of 5 °C steps carries the
// first walk past the bump: the points lie within 1.5 °C of 35 °C with Rs at least
// 1 + 2 exp(−(1.5 / 15)²) = 2.980, not at 23 °C (Rs 2.55) or at the 40 °C edge of the other band
// (Rs 2.79).
TEST_F(StandInTest, TemperatureWalkClimbsToTheBestTemperatureOfItsBand) {
    auto search = [](double best_temp) {
        set_blend_and_temperature_search();
        model.best_blend = 60;
        model.best_temp = best_temp;
        calc_design_points();
        ASSERT_EQ(design_point_count[1], 101);
    };
    for (double best_temp : {26.0, 33.0, 47.0, 51.0}) {
        SCOPED_TRACE(best_temp);
        search(best_temp);
        for (int n : {1, 50, 101})
            EXPECT_NEAR(point_temp(1, 1, n), best_temp, 1.5) << "point " << n;
    }
    model.score = [](int s) {
        const double t = method_table->level_temp[s][1];
        const double broad = (t - 35) / 15;
        return 1 + 2 * std::exp(-broad * broad) + (std::fabs(t - 23) < 1.5 ? 0.5 : 0.0);
    };
    search(35);
    for (int n : {1, 50, 101}) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(point_temp(1, 1, n), 35, 1.5);
        EXPECT_GE(design_results[1][1][n], 2.980);
    }
}

// The first point of a search over blend and temperature opens with a scan of its band in 5 °C steps
// that stops at the first step with a lower resolution, then walks from 10 °C below that step. With
// Rs = 1 + 2 exp(−((T − 35) / 15)²) over the 20 to 40 °C band: 25 °C (2.283), 30 °C (2.789),
// 35 °C (3) and 40 °C (2.789, lower): the walk starts at 30 °C.
TEST_F(StandInTest, OpeningScanStepsBackTenDegreesFromWhereItStopped) {
    set_blend_and_temperature_search();
    point_temp(31, 1, 1) = 50; // a point in the slot before the scratch slots: no pass before the first
    model.score = [](int s) {
        const double x = (method_table->level_temp[s][1] - 35) / 15;
        return 1 + 2 * std::exp(-x * x);
    };
    calc_design_points();
    ASSERT_GE(model.trials.size(), 5U);
    const double expected[] = {25, 30, 35, 40, 30};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(model.trials[static_cast<std::size_t>(i)].temp, expected[i]) << "trial " << i + 1;

    // A narrow peak at 27 °C: 25 °C (2.704), 30 °C (2.395, lower) stops the scan; the walk starts at
    // the band's low end, 20 °C, not 10 °C below the band's top.
    set_blend_and_temperature_search();
    model.score = [](int s) {
        const double x = (method_table->level_temp[s][1] - 27) / 5;
        return 1 + 2 * std::exp(-x * x);
    };
    model.trials.clear();
    calc_design_points();
    ASSERT_GE(model.trials.size(), 3U);
    const double narrow[] = {25, 30, 20};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.trials[static_cast<std::size_t>(i)].temp, narrow[i]) << "trial " << i + 1;
}

// A temperature range without finite ends (a damaged library range) is not walked: with a resolution
// that rises without end the walk would never stop.
// Every pass after the first starts its temperature 2 °C, and its pH 0.1, below what the first point of
// the pass before it found, so that a pass whose walk (which only climbs) would start at the low end of
// the range is not caught by a small local optimum there. Two B-solvent runs are enough for the
// temperature start; the pH start needs only the blend runs beside it.
// The stand-in: Rs = (1 + 2 exp(−((x − best) / width)²) + a bump of 0.5 near the low end) × (1 − |blend
// − 85| / 100). The blend peaks at 85 % inside the second pass (79 to 89 %: its walk goes 89, 87, 85
// and turns back at 83), so the second pass gives every point. The first pass (90 to 100 %) gets past
// the bump (the opening temperature scan in 5 °C steps; for pH, the bump lies only below 89 % blend) and
// reaches 35 °C or pH 5.0; started 2 °C or 0.1 below, the second pass reaches them too, with Rs at least
// 1 + 2 exp(−(1.5 / 15)²) = 2.980 within 1.5 °C of 35 °C (2.991 within 0.1 of pH 5.0). Started at the
// low end it would stop on the bump (Rs at most 1 + 2 exp(−0.64) + 0.5 = 2.55 at 23 °C, or
// 1 + 2 exp(−(2.6 / 1.5)²) + 0.5 = 1.60 at pH 2.4), and the first pass's point at 90 % (Rs about
// 3 × 0.95 = 2.85) would win.
TEST_F(StandInTest, LaterPassesStartNearTheFirstPointOfThePassBefore) {
    struct row {
        const char* factor;
        bool temp;
    } const rows[] = {{"temperature", true}, {"pH", false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.factor);
        set_design_slot(10, 20);
        common_stuff& cs = *engine_state;
        cs.slv_b_runs[1] = 2;
        refine_eluents[1] = true;
        if (r.temp) {
            cs.lc_temp_runs[1] = 2;
            refine_temp[1] = true;
            model.score = [](int s) {
                const double t = method_table->level_temp[s][1];
                const double x = (t - 35) / 15;
                const double blend = 1 - std::fabs(engine_state->pb_Level[s][1] - 85) / 100;
                return (1 + 2 * std::exp(-x * x) + (std::fabs(t - 23) < 1.5 ? 0.5 : 0.0)) * blend;
            };
        } else {
            cs.slv_aa_runs[1] = 3;
            refine_ph[1] = true;
            model.score = [](int s) {
                const double ph = engine_state->ph_level[s][1];
                const double b = engine_state->pb_Level[s][1];
                const double x = (ph - 5) / 1.5;
                const double bump = b < 89.5 && ph < 2.45 && ph > 2.15 ? 0.5 : 0.0;
                return (1 + 2 * std::exp(-x * x) + bump) * (1 - std::fabs(b - 85) / 100);
            };
        }
        calc_design_points();
        ASSERT_EQ(design_point_count[1], 101);
        for (int n : {1, 50, 101}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(point_source_slot(1, 1, n), 33);
            EXPECT_EQ(point_blend(1, 1, n), 85);
            if (r.temp)
                EXPECT_NEAR(point_temp(1, 1, n), 35, 1.5);
            else
                EXPECT_NEAR(point_ph(1, 1, n), 5.0, 0.1 + 1e-9);
            EXPECT_GE(design_results[1][1][n], 2.980);
        }
        model.score = nullptr;
    }
}

// The pH start of a later pass needs only one other factor beside the pH: here two temperature runs,
// which split the temperature range (20 to 24 °C for the first pass, 25 to 29 °C for the second).
// Rs = (1 + 2 exp(−((pH − 5) / 1.5)²) + a bump of 0.5 between pH 2.15 and 2.45 from 25 °C on) ×
// (1 − |T − 27| / 100): the first pass, without the bump, climbs to pH 5.0 (Rs at most 3 × 0.97 at
// 24 °C); the second, started 0.1 below that, reaches pH 5.0 at 28 °C (its walk steps 3 °C from
// 25 °C: Rs 3 × 0.99) and gives every point. Started at the low end of the pH range it would stop on
// the bump (Rs at most 1.6).
TEST_F(StandInTest, LaterPassesStartTheirPhNearThePassBeforeBesideTemperatureRuns) {
    set_design_slot(10, 20);
    common_stuff& cs = *engine_state;
    cs.lc_temp_runs[1] = 2;
    refine_temp[1] = true;
    cs.slv_aa_runs[1] = 3;
    refine_ph[1] = true;
    model.score = [](int s) {
        const double t = method_table->level_temp[s][1];
        const double ph = engine_state->ph_level[s][1];
        const double x = (ph - 5) / 1.5;
        const double bump = t >= 25 && ph < 2.45 && ph > 2.15 ? 0.5 : 0.0;
        return (1 + 2 * std::exp(-x * x) + bump) * (1 - std::fabs(t - 27) / 100);
    };
    calc_design_points();
    ASSERT_EQ(design_point_count[1], 101);
    for (int n : {1, 50, 101}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(point_source_slot(1, 1, n), 33);
        EXPECT_NEAR(point_ph(1, 1, n), 5.0, 1e-9);
        EXPECT_EQ(point_temp(1, 1, n), 28);
        EXPECT_NEAR(design_results[1][1][n], 3 * 0.99, 1e-12);
    }
    model.score = nullptr;
}

TEST_F(StandInTest, RangeWithoutFiniteEndsIsNotWalked) {
    set_design_slot(10, 11);
    engine_state->lc_temp_runs[1] = 2;
    refine_temp[1] = true;
    design_temp_high[1] = NAN;
    model.score = [](int s) { return method_table->level_temp[s][1]; };
    calc_design_points();
    EXPECT_EQ(developer_trial_count, 9 * 11);
}

TEST_F(StandInTest, SameInputsGiveTheSameDesignPoints) {
    const auto search = [] {
        set_design_slot(10, 30);
        common_stuff& cs = *engine_state;
        cs.slv_b_runs[1] = 3;
        cs.lc_temp_runs[1] = 2;
        cs.slv_aa_runs[1] = 3;
        refine_eluents[1] = refine_temp[1] = refine_ph[1] = true;
        developer_trial_count = 0;
        calc_design_points();
        return developer_trial_count;
    };
    const auto bytes = [](const auto& table) {
        const auto* p = reinterpret_cast<const unsigned char*>(&table);
        return std::vector<unsigned char>(p, p + sizeof table);
    };
    const long long trials = search();
    const auto results = bytes(design_results[1]);
    const auto times = bytes(design_point_programs_1[1]);
    const auto temps = bytes(design_point_values_2[1]);
    const auto ph = bytes(design_point_values_3[1]);
    EXPECT_EQ(search(), trials);
    EXPECT_EQ(bytes(design_results[1]), results);
    EXPECT_EQ(bytes(design_point_programs_1[1]), times);
    EXPECT_EQ(bytes(design_point_values_2[1]), temps);
    EXPECT_EQ(bytes(design_point_values_3[1]), ph);
}

// A compound that does not elute is a failed separation. The temperature search over 20 to 60 °C
// (passes 20–24, 25–29, 30–33 °C and on, each walking up in 3 °C steps from its low end) of three
// peaks whose hard pair separates better the colder the column, Rs 1 + (60 − T) / 40, while the other
// pair has Rs 4; below 25 °C the hard pair leaves after 1000 min. The first pass, at 20 and 23 °C,
// scored 4 with only compound 3 held (the pair it holds was passed over) and 1,000,000 with both held
// (no pair left), and gave every point. It scores 0 now; the second pass's 25 °C, Rs 1 + 35 / 40 =
// 1.875, gives every point.
TEST_F(StandInTest, ConditionThatHoldsTheHardPairPastTheMarkIsNotChosen) {
    for (const int held_peaks : {1, 2}) {
        SCOPED_TRACE(held_peaks);
        set_design_slot(10, 11);
        engine_state->lc_temp_runs[1] = 2;
        refine_temp[1] = true;
        developer_simulation = hard_pair_simulation;
        const auto temp = [](int s) { return method_table->level_temp[s][1]; };
        hard_pair = {[temp](int s) { return 1 + (60 - temp(s)) / 40; },
                     [temp](int s) { return temp(s) < 25; }, held_peaks};
        calc_design_points();
        ASSERT_EQ(design_point_count[1], 11);
        for (int n : {1, 11}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(point_source_slot(1, 1, n), 33);
            EXPECT_EQ(point_temp(1, 1, n), 25);
            EXPECT_DOUBLE_EQ(design_results[1][1][n], 1.875);
            EXPECT_DOUBLE_EQ(design_results[32][1][n], 0); // the first pass's point: unresolved
        }
    }
}

// The opening scan of a band, with blend runs beside the temperature's (two bands, 20–40 and 40–60 °C),
// stops at a temperature that holds the hard pair as at any fall of the resolution. Held below 33 °C:
// 25 °C holds it and the walk starts 10 °C lower, at the band's low end, 20 °C; it went on through
// 30 °C (Rs 4 or 1,000,000 again) to 35 °C (1 + 25 / 40 = 1.625, lower) and started at 25 °C. The
// first band starts where the pair is held and finds no slope there (it scores 0); the second band's
// scan, 45 °C (1.375) and 50 °C (1.25, lower), starts its walk at 40 °C (1.5, better than 43 °C), and
// its points replace those of the first band.
TEST_F(StandInTest, OpeningScanStopsWhereTheHardPairIsHeld) {
    for (const int held_peaks : {1, 2}) {
        SCOPED_TRACE(held_peaks);
        set_blend_and_temperature_search();
        gradient_time_slow[1] = 11;
        developer_simulation = hard_pair_simulation;
        const auto temp = [](int s) { return method_table->level_temp[s][1]; };
        hard_pair = {[temp](int s) { return 1 + (60 - temp(s)) / 40; },
                     [temp](int s) { return temp(s) < 33; }, held_peaks};
        model.trials.clear();
        calc_design_points();
        ASSERT_GE(model.trials.size(), 2U);
        EXPECT_EQ(model.trials[0].temp, 25);
        EXPECT_EQ(model.trials[1].temp, 20);
        ASSERT_EQ(design_point_count[1], 11);
        for (int n : {1, 11}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(point_source_slot(1, 1, n), 43);
            EXPECT_EQ(point_temp(1, 1, n), 40);
            EXPECT_DOUBLE_EQ(design_results[1][1][n], 1.5);
        }
    }
}
