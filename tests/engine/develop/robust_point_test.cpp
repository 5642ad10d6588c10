// Robust point and level shifts: the fine scan of blend (1 % steps), temperature (1 °C) and pH (0.1)
// within the design ranges, and the trial shifts of a complex gradient's level times by one grid step.
#include "develop/robust_point.h"

#include <cmath>
#include <vector>

#include "stand_in_model.h"

using namespace engine;
using namespace develop_test;

namespace {

// Slot 1 at blend 50 %, 30 °C, pH 5.0, additive 2.5, 1.1 mL/min; design ranges wide open; no factor
// active until a test switches one on.
void set_point_slot() {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    cs.pb_Level[1][1] = 50;
    cs.pb_Level[1][2] = 50;
    mt.level_temp[1][1] = 30;
    cs.ph_level[1][1] = 5.0;
    cs.paa_level[1][1] = 2.5;
    mt.level_flow[1][1] = 1.1;
    design_ternary_low[1] = 0;
    design_ternary_high[1] = 100;
    design_temp_low[1] = 10;
    design_temp_high[1] = 90;
    design_ph_low[1] = 1;
    design_ph_high[1] = 12;
    cs.slv_b_runs[1] = cs.lc_temp_runs[1] = cs.slv_aa_runs[1] = 3;
    refine_eluents[1] = refine_temp[1] = refine_ph[1] = false;
    model.best_blend = 50;
    model.best_temp = 30;
    model.best_ph = 5.0;
}

std::vector<double> trial_values(double trial_record::*value) {
    std::vector<double> v;
    for (const trial_record& t : model.trials)
        v.push_back(t.*value);
    return v;
}

} // namespace

TEST_F(StandInTest, RobustPointScansWithinTheDesignRanges) {
    struct row {
        const char* name;
        bool blend, temp, ph;
        double b0, t0, p0;
        std::vector<double> blends, temps, phs; // values tried, entry and final simulation included
        double best_blend, best_temp, best_ph;
    };
    const row rows[] = {
        {"no active factor: entry, one round, final",
         false,
         false,
         false,
         50,
         30,
         5.0,
         {50, 50, 50},
         {30, 30, 30},
         {5.0, 5.0, 5.0},
         50,
         30,
         5.0},
        // pH 2.0 at the bottom of the pH range: 2.0 to 2.4, the best (highest) kept.
        {"pH from the range's low end",
         false,
         false,
         true,
         50,
         30,
         2.0,
         {50, 50, 50, 50, 50, 50, 50},
         {30, 30, 30, 30, 30, 30, 30},
         {2.0, 2.0, 2.1, 2.2, 2.3, 2.4, 2.4},
         50,
         30,
         2.4},
        // A blend at the top of its range scans 100 down to 96.
        {"blend at the top of the range",
         true,
         false,
         false,
         100,
         30,
         5.0,
         {100, 100, 99, 98, 97, 96, 96},
         {30, 30, 30, 30, 30, 30, 30},
         {5, 5, 5, 5, 5, 5, 5},
         96,
         30,
         5.0},
        // Temperature 30 °C: 28 to 32 °C in 1 °C steps.
        {"temperature",
         false,
         true,
         false,
         50,
         30,
         5.0,
         {50, 50, 50, 50, 50, 50, 50},
         {30, 28, 29, 30, 31, 32, 32},
         {5, 5, 5, 5, 5, 5, 5},
         50,
         32,
         5.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        set_point_slot();
        refine_eluents[1] = r.blend;
        refine_temp[1] = r.temp;
        refine_ph[1] = r.ph;
        engine_state->pb_Level[1][1] = r.b0;
        method_table->level_temp[1][1] = r.t0;
        engine_state->ph_level[1][1] = r.p0;
        design_ph_low[1] = 2.0;
        // The stand-in rises towards low blends, high temperatures and high pH.
        model.best_blend = 0;
        model.best_temp = 90;
        model.best_ph = 12;
        model.trials.clear();
        calc_robust_point();
        EXPECT_EQ(trial_values(&trial_record::blend), r.blends);
        EXPECT_EQ(trial_values(&trial_record::temp), r.temps);
        EXPECT_EQ(trial_values(&trial_record::ph), r.phs);
        EXPECT_EQ(column_slot, 1);
        EXPECT_EQ(engine_state->pb_Level[1][1], r.best_blend);
        EXPECT_EQ(engine_state->pb_Level[1][2], 100 - r.best_blend);
        EXPECT_EQ(method_table->level_temp[1][1], r.best_temp);
        EXPECT_EQ(engine_state->ph_level[1][1], r.best_ph);
        EXPECT_EQ(engine_state->paa_level[1][1], 2.5);
        EXPECT_EQ(method_table->level_flow[1][1], 1.1);
    }
}

TEST_F(StandInTest, RobustPointFindsTheBestNeighbourAndNeverAWorsePoint) {
    set_point_slot();
    refine_eluents[1] = refine_temp[1] = refine_ph[1] = true;
    model.best_blend = 49;
    model.best_temp = 31;
    model.best_ph = 4.9;
    calc_robust_point();
    EXPECT_EQ(engine_state->pb_Level[1][1], 49);
    EXPECT_EQ(method_table->level_temp[1][1], 31);
    EXPECT_EQ(engine_state->ph_level[1][1], 4.9);
    EXPECT_LE(developer_trial_count, 5 * 5 * 5 + 2);

    // A point at the stand-in's peak: every neighbour is worse and the point keeps its values.
    set_point_slot();
    refine_eluents[1] = refine_temp[1] = refine_ph[1] = true;
    calc_robust_point();
    EXPECT_EQ(engine_state->pb_Level[1][1], 50);
    EXPECT_EQ(method_table->level_temp[1][1], 30);
    EXPECT_EQ(engine_state->ph_level[1][1], 5.0);
}

TEST_F(StandInTest, LevelShiftsByOneGridStep) {
    struct row {
        const char* name;
        std::vector<double> times; // levels 1..n, the last the run end
        int step_tenths;
        double best_first_time; // the stand-in peaks where level 1 has this time; 0 scores all alike
        std::vector<double> tried_first, kept;
    };
    const row rows[] = {
        {"three levels, later is better", {13.3, 14.8, 20}, 1, 13.4, {13.2, 13.3, 13.4}, {13.4, 14.9, 20}},
        {"equal scores keep the earliest", {13.3, 14.8, 20}, 1, 0, {13.2, 13.3, 13.4}, {13.2, 14.7, 20}},
        {"unchanged is best", {13.3, 14.8, 20}, 1, 13.3, {13.2, 13.3, 13.4}, {13.3, 14.8, 20}},
        {"slot never laid out: 0.1-min step",
         {13.3, 14.8, 20},
         0,
         13.4,
         {13.2, 13.3, 13.4},
         {13.4, 14.9, 20}},
        {"1-min grid", {13, 15, 20}, 10, 12, {12, 13, 14}, {12, 14, 20}},
        {"two levels: nothing to shift", {20, 25}, 1, 13.4, {}, {20, 25}},
        // Every level before the run end moves, the fourth too.
        {"five levels", {5, 8, 11, 14, 30}, 1, 5.1, {4.9, 5.0, 5.1}, {5.1, 8.1, 11.1, 14.1, 30}},
        {"five levels, unchanged is best", {5, 8, 11, 14, 30}, 1, 5.0, {4.9, 5.0, 5.1}, {5, 8, 11, 14, 30}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const int n = static_cast<int>(r.times.size());
        engine_state->max_pres_level2[1] = n;
        for (int l = 1; l <= n; ++l)
            method_table->level_time[1][l] = r.times[l - 1];
        gradient_step[1] = r.step_tenths;
        const double peak = r.best_first_time;
        model.score = [peak](int s) {
            return peak == 0 ? 2.0 : 2.0 - std::fabs(method_table->level_time[s][1] - peak);
        };
        model.trials.clear();
        shift_design_point_levels();
        const std::vector<double> tried = trial_values(&trial_record::time1);
        ASSERT_EQ(tried.size(), r.tried_first.size());
        for (std::size_t i = 0; i < tried.size(); ++i)
            EXPECT_NEAR(tried[i], r.tried_first[i], 1e-12);
        for (int l = 1; l <= n; ++l)
            EXPECT_NEAR(method_table->level_time[1][l], r.kept[l - 1], 1e-12) << l;
    }
}

// A temperature that is not a number is never walked: the scan cannot run away.
TEST_F(StandInTest, UndefinedTemperatureIsNotWalked) {
    set_point_slot();
    refine_temp[1] = true;
    method_table->level_temp[1][1] = NAN;
    calc_robust_point();
    EXPECT_EQ(developer_trial_count, 3);
    EXPECT_EQ(engine_state->pb_Level[1][1], 50);
    EXPECT_EQ(engine_state->ph_level[1][1], 5.0);
}

// Neither refinement takes a trial that pushes the hard pair past the 1000-min mark, where it scored the
// Rs 4 of the pair left (compound 3 held) or the 1,000,000 of no pair (compounds 2 and 3 held).
// - The temperature scan of a point at 27 °C tries 25 to 29 °C; the hard pair, Rs 1 + (60 − T) / 40,
//   separates best at 25 °C, but leaves after 1000 min below 26 °C: 26 °C (Rs 1.85) is kept.
// - The level shifts of a gradient whose first level ends at 13.3 min try 13.2, 13.3 and 13.4 min; the
//   hard pair, Rs 1 + 5 (t1 − 13), is best at 13.4 min (3.0), where it leaves after 1000 min: 13.3 and
//   14.8 min (Rs 2.5) are kept.
TEST_F(StandInTest, RefinementsPassOverATrialThatHoldsTheHardPair) {
    for (const int held_peaks : {1, 2}) {
        SCOPED_TRACE(held_peaks);
        developer_simulation = hard_pair_simulation;
        set_point_slot();
        refine_temp[1] = true;
        method_table->level_temp[1][1] = 27;
        const auto temp = [](int s) { return method_table->level_temp[s][1]; };
        hard_pair = {[temp](int s) { return 1 + (60 - temp(s)) / 40; },
                     [temp](int s) { return temp(s) < 26; }, held_peaks};
        calc_robust_point();
        EXPECT_EQ(method_table->level_temp[1][1], 26);
        EXPECT_DOUBLE_EQ(engine_state->min_res1, 1.85);

        engine_state->max_pres_level2[1] = 3;
        const double times[] = {13.3, 14.8, 20};
        for (int l = 1; l <= 3; ++l)
            method_table->level_time[1][l] = times[l - 1];
        gradient_step[1] = 1;
        const auto t1 = [](int s) { return method_table->level_time[s][1]; };
        hard_pair = {[t1](int s) { return 1 + 5 * (t1(s) - 13); }, [t1](int s) { return t1(s) > 13.35; },
                     held_peaks};
        shift_design_point_levels();
        EXPECT_NEAR(method_table->level_time[1][1], 13.3, 1e-12);
        EXPECT_NEAR(method_table->level_time[1][2], 14.8, 1e-12);
        EXPECT_EQ(method_table->level_time[1][3], 20);
    }
}
