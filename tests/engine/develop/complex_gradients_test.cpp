// Complex gradients: the breakpoint 5 %B above the last peak's elution %B, the level times on the
// slot's time grid (min), the steep ramp scaled by the fastest design gradient, and the run end and
// flow that the new last level keeps.
#include "develop/complex_gradients.h"

#include <cmath>

#include "develop/design_store.h"
#include "stand_in_model.h"

using namespace engine;
using namespace develop_test;

namespace {

// One level-1 design point of slot 1: 5 to 95 %B in 20 min, run end 25 min, 1.2 mL/min, score 1.7;
// the slot's own third level holds values of another method.
void set_level1_point() {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    design_point_count[1] = 1;
    design_results[1][1][1] = 1.7;
    point_blend(1, 1, 1) = 40;
    point_temp(1, 1, 1) = 35;
    point_ph(1, 1, 1) = 3.1;
    point_additive(1, 1, 1) = 2.5;
    point_level_count(1, 1, 1) = 2;
    const double b[] = {5, 95}, t[] = {20, 25};
    for (int l = 1; l <= 2; ++l) {
        point_level_b(1, 1, l, 1) = b[l - 1];
        point_level_time(1, 1, l, 1) = t[l - 1];
        point_level_flow(1, 1, l, 1) = 1.2;
    }
    cs.comp_no[1] = 1;
    cs.porder[1][1] = 1;
    mt.level_setpoint[1][3] = 77;
    mt.level_time[1][3] = 99;
    mt.level_flow[1][3] = 9.9;
    library_time_factor[1] = 1;
}

} // namespace

TEST_F(StandInTest, ComplexGradientOfADesignPoint) {
    struct row {
        const char* name;
        double last_elution_b;
        int step_tenths;
        double library_fast_min;
        int levels;
        double b2, t1, t2, t3, score;
    };
    const row rows[] = {
        // 20 × 60/90 = 13.3 min on the 0.1-min grid; 10 × 26/180 = 1.4, plus one step: 14.8 min.
        {"breakpoint 65 %B", 60, 1, 10, 3, 65, 13.3, 14.8, 25, -1.25},
        {"slot never laid out: 0.1-min grid", 60, 0, 10, 3, 65, 13.3, 14.8, 25, -1.25},
        {"1-min grid", 60, 10, 10, 3, 65, 13, 15, 25, -1.25},
        // The library's fastest gradient (30 min) is longer than the point's: tmin is 20 min.
        {"tmin from point 1", 60, 1, 30, 3, 65, 13.3, 16.3, 25, -1.25},
        // The last peak within 10 %B of the end: the point keeps its simple gradient and score.
        {"last peak near the end", 85, 1, 10, 2, 95, 20, 25, 0, 1.7},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        set_level1_point();
        gradient_step[1] = r.step_tenths;
        library_gradient_time_1 = r.library_fast_min;
        model.last_elution_b = r.last_elution_b;
        model.score = [](int) { return -1.25; };
        developer_trial_count = 0;
        model.trials.clear();
        column_slot = 7;
        calc_complex_gradients();
        EXPECT_EQ(column_slot, 1);
        // One simulation of the simple gradient per point.
        ASSERT_EQ(developer_trial_count, 1);
        EXPECT_EQ(model.trials[0].time1, 20);
        EXPECT_EQ(design_results[1][2][1], r.score);
        ASSERT_EQ(point_level_count(1, 2, 1), r.levels);
        EXPECT_EQ(point_level_b(1, 2, 1, 1), 5);
        EXPECT_EQ(point_level_b(1, 2, 2, 1), r.b2);
        EXPECT_NEAR(point_level_time(1, 2, 1, 1), r.t1, 1e-12);
        EXPECT_NEAR(point_level_time(1, 2, 2, 1), r.t2, 1e-12);
        if (r.levels == 3) {
            EXPECT_EQ(point_level_b(1, 2, 3, 1), 95);
            // The run end and flow of the new last level are the point's own.
            EXPECT_EQ(point_level_time(1, 2, 3, 1), r.t3);
            EXPECT_EQ(point_level_flow(1, 2, 3, 1), 1.2);
        }
        for (int l = 1; l <= r.levels; ++l)
            EXPECT_EQ(point_level_flow(1, 2, l, 1), 1.2);
        EXPECT_EQ(point_blend(1, 2, 1), 40);
        EXPECT_EQ(point_temp(1, 2, 1), 35);
        EXPECT_EQ(point_ph(1, 2, 1), 3.1);
        EXPECT_EQ(point_additive(1, 2, 1), 2.5);
        // Level 1 is only read.
        EXPECT_EQ(point_level_count(1, 1, 1), 2);
        EXPECT_EQ(point_level_time(1, 1, 1, 1), 20);
        EXPECT_EQ(design_results[1][1][1], 1.7);
    }
}

// Without a design library the time scale is no number: the steep ramp then takes the point's own
// first level time, as when the library's fastest gradient is the longer one.
TEST_F(StandInTest, ComplexGradientWithoutADesignLibraryKeepsFiniteTimes) {
    set_level1_point();
    library_time_factor[1] = std::nan("");
    gradient_step[1] = 1;
    library_gradient_time_1 = 10;
    model.last_elution_b = 60;
    model.score = [](int) { return -1.25; };
    calc_complex_gradients();
    ASSERT_EQ(point_level_count(1, 2, 1), 3);
    EXPECT_NEAR(point_level_time(1, 2, 1, 1), 13.3, 1e-12);
    EXPECT_NEAR(point_level_time(1, 2, 2, 1), 16.3, 1e-12);
    EXPECT_EQ(point_level_time(1, 2, 3, 1), 25);
}

// The breakpoint needs one more level: a gradient of 15 levels takes it as its 16th, one of 16 (all the
// levels a method holds) stays as it is.
TEST_F(StandInTest, BreakpointLevelOnlyWhereALevelIsFree) {
    method_table_block& mt = *method_table;
    for (const int levels : {15, 16}) {
        SCOPED_TRACE(levels);
        column_slot = 1;
        gradient_step[1] = 1;
        engine_state->max_pres_level2[1] = levels;
        for (int l = 1; l <= 16; ++l) {
            mt.level_setpoint[1][l] = 5 + 6 * (l - 1);
            mt.level_time[1][l] = 2.0 * l;
            mt.level_flow[1][l] = 1.0;
        }
        const double end_b = mt.level_setpoint[1][levels];
        refine_gradient_level(1, 2, 10, 5, end_b, 5, 60);
        if (levels == 15) {
            EXPECT_EQ(engine_state->max_pres_level2[1], 16);
            EXPECT_EQ(mt.level_setpoint[1][15], 60);
            EXPECT_EQ(mt.level_setpoint[1][16], 89);
        } else {
            EXPECT_EQ(engine_state->max_pres_level2[1], 16);
            EXPECT_EQ(mt.level_setpoint[1][16], 95);
            EXPECT_EQ(mt.level_time[1][15], 30);
        }
    }
}

TEST_F(StandInTest, NoDesignPointsNoComplexGradients) {
    design_point_count[1] = 0;
    calc_complex_gradients();
    EXPECT_EQ(developer_trial_count, 0);
}

// The level-2 score of a point is that of its simple gradient simulated (at 35 °C here): with the hard
// pair at Rs 1.5 and the other at 4, 1.5; where the gradient holds compound 3, or compounds 2 and 3,
// past the 1000-min mark the pair is unresolved and the point scores 0, not the 4 of the pair left or
// the 1,000,000 of no pair at all.
TEST_F(StandInTest, ComplexGradientScoresAHeldPairAsUnresolved) {
    struct row {
        const char* name;
        bool held;
        int held_peaks;
        double score;
    };
    const row rows[] = {{"every peak elutes", false, 1, 1.5},
                        {"compound 3 held", true, 1, 0},
                        {"compounds 2 and 3 held", true, 2, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        set_level1_point();
        gradient_step[1] = 1;
        library_gradient_time_1 = 10;
        model.last_elution_b = 60;
        developer_simulation = hard_pair_simulation;
        hard_pair = {[](int) { return 1.5; }, [&r](int) { return r.held; }, r.held_peaks};
        calc_complex_gradients();
        ASSERT_EQ(point_level_count(1, 2, 1), 3);
        EXPECT_DOUBLE_EQ(design_results[1][2][1], r.score);
    }
}
