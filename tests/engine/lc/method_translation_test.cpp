// Translation of an LC method to slot 54: injection volume (µL), flow (mL/min), gradient times and
// dwell-volume compensation (min, mL), and the rounding of the translated level times.
#include "lc/method_translation.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "lc_test_support.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

using levels = std::vector<std::pair<double, double>>; // (%B, min)

levels gradient_of(int s) {
    levels out;
    for (int L = 1; L <= engine_state->max_pres_level2[s]; ++L)
        out.emplace_back(method_table->level_setpoint[s][L], method_table->level_time[s][L]);
    return out;
}

void set_levels(int s, const levels& lv) {
    for (int L = 1; L <= static_cast<int>(lv.size()); ++L) {
        method_table->level_setpoint[s][L] = lv[L - 1].first;
        method_table->level_time[s][L] = lv[L - 1].second;
    }
    engine_state->max_pres_level2[s] = static_cast<int>(lv.size());
    engine_state->isocratic[s] = lv.size() == 1;
    engine_state->gradient[s] = lv.size() > 1;
}

void expect_levels(const levels& got, const levels& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t L = 0; L < want.size(); ++L) {
        SCOPED_TRACE(L + 1);
        EXPECT_NEAR(got[L].first, want[L].first, 1e-9);
        EXPECT_NEAR(got[L].second, want[L].second, 1e-9);
    }
}

class MethodTranslation : public lc_engine_test {
protected:
    void SetUp() override {
        lc_engine_test::SetUp();
        engine_state->method_translate = true;
        lc_test::set_column(1, 150, 4.6, 5, 1.0, 30, 0.63);
        lc_test::set_column(54, 150, 4.6, 5, 1.0, 30, 0.63);
    }
    // Same columns and flows; dwell volumes that give the translated system a dwell time dt_min shorter.
    static void set_dwell_difference(double dt_min) {
        engine_state->dwell_volume[1] = 1.0 + dt_min;
        engine_state->dwell_volume[54] = 1.0;
    }
    static void translate_gradient_with_dwell(const levels& src, double dt_min) {
        set_levels(1, src);
        set_dwell_difference(dt_min);
        translate_flow();
        translate_gradient_times();
        compensate_dwell_volume();
    }
};

TEST_F(MethodTranslation, InjectionVolumeScalesWithColumnVolume) {
    common_stuff& cs = *engine_state;
    struct row {
        double length54, u54, inj1, expect;
    };
    const row rows[] = {
        {150, 4.6, 10, 10}, // same column: unchanged
        {100, 3.0, 10, 10 * (9.0 * 100) / (4.6 * 4.6 * 150)},
        {50, 1.0, 0.1, 0.01}, // 0.0016 µL is stored as 0.01
        {100, 0.0, 5, 0.01},  // no column: 0.01, not 0
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.u54);
        cs.lengths[54] = r.length54;
        cs.u[54] = r.u54;
        cs.lc_inj_vol[1] = r.inj1;
        cs.u[1] = r.u54 == 0 ? 0 : 4.6; // 0/0 for the last row
        translate_injection_volume();
        EXPECT_NEAR(cs.lc_inj_vol[54], r.expect, 1e-12);
    }
}

TEST_F(MethodTranslation, FlowScalesWithDiameterAndParticleSize) {
    common_stuff& cs = *engine_state;
    struct row {
        double u54, u1, df54, df1, flow1, expect;
    };
    const row rows[] = {
        {4.6, 4.6, 5, 5, 1.0, 1.0},
        {2.1, 4.2, 5, 5, 0.5, 0.125},  // 12.5 rounds to 12 (0.12 < 0.2): three decimals
        {3.0, 4.6, 2.7, 5, 1.0, 0.58}, // (3/4.6)² √(5/2.7) = 0.5788
        {1.0, 4.6, 5, 5, 1.0, 0.0473}, // below 0.05: four decimals
        // Below 0.005 two significant digits: (0.1/4.6)² = 0.000472590 (four decimals: 0.0005), and
        // from 0.01 mL/min 0.0000047259 (four decimals: 0, and every translated time without end).
        {0.1, 4.6, 5, 5, 1.0, 0.00047},
        {0.1, 4.6, 5, 5, 0.01, 0.0000047},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.u54);
        cs.u[54] = r.u54;
        cs.u[1] = r.u1;
        cs.df[54] = r.df54;
        cs.df[1] = r.df1;
        method_table->level_flow[1][1] = r.flow1;
        translate_flow();
        EXPECT_NEAR(method_table->level_flow[54][1], r.expect, 1e-12);
        EXPECT_NEAR(translated_flow_ratio, r.expect / r.flow1, 1e-12);
    }
}

TEST_F(MethodTranslation, KeptTranslatedFlowScalesTheOtherLevels) {
    for (int L = 1; L <= 16; ++L)
        method_table->level_flow[1][L] = 1.0 + 0.1 * L;
    method_table->level_flow[1][1] = 1.0;
    method_table->level_flow[54][1] = 0.8; // typed by the user
    keep_translated_flow = true;
    translate_flow();
    EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], 0.8);
    for (int L = 2; L <= 16; ++L)
        EXPECT_NEAR(method_table->level_flow[54][L], 0.8 * (1.0 + 0.1 * L), 1e-12);
}

TEST_F(MethodTranslation, GradientTimesScaleWithDeadTimeAndColumnFactor) {
    common_stuff& cs = *engine_state;
    cs.lengths[54] = 75;
    cs.p_value[54] = 0.63 * 1.2;
    set_levels(1, {{5, 2}, {5, 12}, {95, 14}, {95, 17}});
    translate_flow();
    translate_gradient_times();
    EXPECT_DOUBLE_EQ(gradient_time_ratio, 0.5 * 1.2);
    expect_levels(gradient_of(54), {{5, 1.2}, {5, 7.2}, {95, 8.4}, {95, 10.2}});
    EXPECT_DOUBLE_EQ(translated_initial_hold, 1.2);
}

TEST_F(MethodTranslation, DwellCompensation) {
    struct row {
        const char* what;
        levels source;
        double dt_min;
        levels expect;
        double hold_after;
    };
    const row rows[] = {
        {"equal dwell times", {{5, 10}, {95, 12}, {95, 15}}, 0, {{5, 10}, {95, 12}, {95, 15}}, 0},
        {"below 0.01 min", {{5, 10}, {95, 12}, {95, 15}}, 0.005, {{5, 10}, {95, 12}, {95, 15}}, 0},
        {"a hold is inserted",
         {{5, 10}, {95, 12}, {95, 15}},
         0.5,
         {{5, 0.5}, {5, 10.5}, {95, 12.5}, {95, 15.5}},
         0.5},
        {"a hold is lengthened",
         {{5, 2}, {5, 12}, {95, 14}, {95, 17}},
         0.5,
         {{5, 2.5}, {5, 12.5}, {95, 14.5}, {95, 17}},
         2.5},
        {"a hold is removed",
         {{5, 2}, {5, 12}, {95, 14}, {95, 17}},
         -2.5,
         {{5, 10}, {95, 12}, {95, 15}},
         -0.5},
        {"negative without start raise",
         {{5, 10}, {95, 12}, {95, 15}},
         -1,
         {{5, 10}, {95, 12}, {95, 15}},
         -1},
        // The run end the method leaves at 0 (the program of the window, whose last level has no
        // time) ends nothing and stays 0, where 0 − 2 would be a time below 0; so does one before
        // the last ramp's end.
        {"a hold is removed, run end left at 0",
         {{5, 2}, {5, 12}, {95, 14}, {95, 0}},
         -2.5,
         {{5, 10}, {95, 12}, {95, 0}},
         -0.5},
        {"a hold is removed, run end before the last ramp's end",
         {{5, 2}, {5, 12}, {95, 14}, {95, 1}},
         -2.5,
         {{5, 10}, {95, 12}, {95, 1}},
         -0.5},
        // A run end at the last ramp's end moves back with it.
        {"a hold is removed, run end at the last ramp's end",
         {{5, 2}, {5, 12}, {95, 14}, {95, 14}},
         -2.5,
         {{5, 10}, {95, 12}, {95, 12}},
         -0.5},
        // A two-level program whose first level is its hold: without the hold the run end alone is
        // left, moved back by the hold's 2 min (12 − 2 = 10); one the method leaves at 0 stays 0.
        {"a two-level program's hold is removed", {{5, 2}, {5, 12}}, -2.5, {{5, 10}}, -0.5},
        {"a two-level program's hold is removed, run end left at 0", {{5, 2}, {5, 0}}, -2.5, {{5, 0}}, -0.5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        translate_gradient_with_dwell(r.source, r.dt_min);
        expect_levels(gradient_of(54), r.expect);
        EXPECT_NEAR(translated_initial_hold, r.hold_after, 1e-9);
    }
}

// The dwell-volume compensation on a new column: 150 × 4.6 mm, 5 µm at 0.5 mL/min with 1.0 mL of dwell
// volume (t0 = 2.99142 min, a dwell of 0.66858 dead times) to 100 × 3.0 mm, 2.7 µm at 0.29 mL/min
// with 0.2 mL (t0 = 1.46247 min, 0.47157 dead times): the translated gradient reaches the column
// (0.66858 − 0.47157) × 1.46247 = 0.28812 min too early, so a hold of that length at the start %B
// comes first, and the scaled times (× 0.48889: 10 → 4.88886, 12 → 5.86663 min) follow it.
TEST_F(MethodTranslation, DwellCompensationOnANewColumn) {
    lc_test::set_column(1, 150, 4.6, 5, 0.5, 30, 0.63);
    lc_test::set_column(54, 100, 3.0, 2.7, 0.5, 30, 0.63);
    set_levels(1, {{5, 10}, {95, 12}, {95, 15}});
    engine_state->dwell_volume[1] = 1.0;
    engine_state->dwell_volume[54] = 0.2;
    translate_flow();
    translate_gradient_times();
    compensate_dwell_volume();
    EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], 0.29);
    ASSERT_EQ(engine_state->max_pres_level2[54], 4);
    const levels got = gradient_of(54);
    const levels want = {{5, 0.288117}, {5, 5.176977}, {95, 6.154749}};
    for (std::size_t L = 0; L < want.size(); ++L) {
        SCOPED_TRACE(L + 1);
        EXPECT_EQ(got[L].first, want[L].first);
        EXPECT_NEAR(got[L].second, want[L].second, 1e-6);
    }
    EXPECT_NEAR(translated_initial_hold, 0.288117, 1e-6);
}

// A method that ends by returning to its start %B and holding it keeps its return ramp at the length
// it had (1 min) on a column of half the length (all other times halved): the re-equilibration hold
// also grows by that minute when the minute is at least a fifth of the translated hold.
TEST_F(MethodTranslation, ReturnToTheStartKeepsItsRampLength) {
    lc_test::set_column(54, 75, 4.6, 5, 1.0, 30, 0.63);
    engine_state->dwell_volume[1] = engine_state->dwell_volume[54] = 0;
    struct row {
        const char* what;
        levels source;
        levels expect; // every level but the run end
    } const rows[] = {
        {"hold of 2.5 min after the return",
         {{5, 10}, {95, 12}, {95, 13}, {5, 18}, {5, 18}},
         {{5, 5}, {95, 6}, {95, 7}, {5, 10}}},
        {"hold of 5 min: the minute is exactly a fifth",
         {{5, 10}, {95, 12}, {95, 13}, {5, 23}, {5, 23}},
         {{5, 5}, {95, 6}, {95, 7}, {5, 12.5}}},
        {"hold of 10 min",
         {{5, 10}, {95, 12}, {95, 13}, {5, 33}, {5, 33}},
         {{5, 5}, {95, 6}, {95, 7}, {5, 16.5}}},
        {"no return to the start %B",
         {{5, 10}, {95, 12}, {95, 13}, {10, 18}, {10, 18}},
         {{5, 5}, {95, 6}, {95, 6.5}, {10, 9}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        set_levels(1, r.source);
        translate_flow();
        translate_gradient_times();
        compensate_dwell_volume();
        round_translated_gradient();
        ASSERT_EQ(engine_state->max_pres_level2[54], 5);
        levels got = gradient_of(54);
        got.pop_back();
        expect_levels(got, r.expect);
    }
}

// A program of 16 levels has no room for an inserted hold or a raised start: nothing is written to a
// 17th level (which would belong to the next slot).
TEST_F(MethodTranslation, SixteenLevelsGainNoLevel) {
    levels sixteen;
    for (int L = 1; L <= 16; ++L)
        sixteen.emplace_back(5.0 * L, 1.0 * L);
    translate_gradient_with_dwell(sixteen, 0.5);
    EXPECT_EQ(engine_state->max_pres_level2[54], 16);
    expect_levels(gradient_of(54), sixteen);

    dwell_shift_1 = 2;
    dwell_shift_2 = 3;
    translate_gradient_with_dwell(sixteen, -1);
    EXPECT_EQ(engine_state->max_pres_level2[54], 16);
}

// A raised start on a program with a final hold: the first ramp (10 → 90 %B, ending at 10 min) is split
// at half the extra delay of 1 min; every later level keeps its %B and time.
TEST_F(MethodTranslation, RaisedStartKeepsHoldsFinite) {
    dwell_shift_1 = 5;
    adopt_dwell_nudges();
    translate_gradient_with_dwell({{10, 10}, {90, 12}, {90, 15}}, -1);
    // 15 + round((90 − 15) × 0.5 / 10) = 15 + 4 at the split.
    expect_levels(gradient_of(54), {{15, 0.5}, {19, 10}, {90, 12}, {90, 15}});
    EXPECT_EQ(dwell_shift_1, 5);
}

// The nudges of a translation into a system with the longer dwell time split the first ramp at half the
// extra delay, the split level on the ramp from the raised start to the ramp's end. In a two-level program
// the time after the ramp is the run end, which a method may leave at 0 (the default method does:
// 0 → 100 %B in 10 min, run end 0): it then counts as the ramp's end. Expected values worked by hand,
// same columns and flows, dt = translated dwell time − source dwell time in min.
TEST_F(MethodTranslation, NudgesOfATwoLevelProgramWithoutRunEndStayFinite) {
    struct row {
        const char* what;
        levels source;
        double dt_min;
        int raise_b, cut_tenths;
        levels expect;
    };
    const row rows[] = {
        // hold −1 → split at 0.5 min; %B there 1 + round(99 × 0.5 / 10) = 6.
        {"start raised by 1 %B", {{0, 10}, {100, 0}}, -1, 1, 0, {{1, 0.5}, {6, 10}, {100, 10}}},
        // The ramp ends 0.1 min earlier; %B at 0.5 min round(100 × 0.5 / 9.9) = 5.
        {"times cut by 0.1 min", {{0, 10}, {100, 0}}, -1, 0, 1, {{0, 0.5}, {5, 9.9}, {100, 9.9}}},
        // The 2-min hold goes (2 − 2.5 < 0.01): the ramp ends at 12 − 2 = 10 min and the run end
        // 0 counts as 10; hold −0.5 → split at round(2.5) / 10 = 0.2 min (halves to
        // even); %B there 6 + round(89 × 0.2 / 10) = 8.
        {"initial hold removed, start raised by 1 %B",
         {{5, 2}, {5, 12}, {95, 0}},
         -2.5,
         1,
         0,
         {{6, 0.2}, {8, 10}, {95, 10}}},
        // A ramp of no length (a method text may carry one): nothing to split or cut, every time stays 0.
        {"ramp of no length", {{0, 0}, {100, 0}}, -1, 1, 0, {{1, 0}, {1, 0}, {100, 0}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        dwell_shift_1 = r.raise_b;
        dwell_shift_2 = r.cut_tenths;
        adopt_dwell_nudges();
        translate_gradient_with_dwell(r.source, r.dt_min);
        expect_levels(gradient_of(54), r.expect);
    }
}

// The room the nudges have: the start %B up to the %B the first ramp reaches, the first ramp cut to no
// less than 0.1 min (at most 201 tenths); none where the translated system does not delay the gradient
// more. Nudges beyond the room are brought back to it.
TEST_F(MethodTranslation, NudgesStayWithinTheRoomOfTheTranslation) {
    struct row {
        const char* what;
        levels source;
        double dt_min;
        int raise_limit, cut_limit;
    };
    const row rows[] = {
        {"5 → 95 %B in 30 min", {{5, 30}, {95, 0}}, -1, 90, 201},
        {"first ramp 20 → 30 %B in 0.3 min", {{20, 0.3}, {30, 10}, {95, 0}}, -1, 10, 2},
        {"first step 2.2 − 1.2 %B: one point, not two", {{1.2, 10}, {2.2, 0}}, -1, 1, 99},
        {"falling first ramp: no raise", {{95, 10}, {5, 0}}, -1, 0, 99},
        {"2-min hold removed: ramp 5 → 95 %B ends at 10 min", {{5, 2}, {5, 12}, {95, 0}}, -2.5, 90, 99},
        {"2-min hold shortened to 1 min", {{5, 2}, {5, 12}, {95, 0}}, -1, 0, 0},
        {"shorter dwell time: a hold is inserted", {{5, 10}, {95, 0}}, 1, 0, 0},
        {"extra delay of 0.03 min", {{5, 10}, {95, 0}}, -0.03, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        dwell_shift_1 = dwell_shift_2 = 1000;
        adopt_dwell_nudges();
        translate_gradient_with_dwell(r.source, r.dt_min);
        EXPECT_EQ(dwell_raise_limit, r.raise_limit);
        EXPECT_EQ(dwell_cut_limit, r.cut_limit);
        EXPECT_EQ(dwell_shift_1, r.raise_limit);
        EXPECT_EQ(dwell_shift_2, r.cut_limit);
    }
}

// Whatever the nudges, the translated program of a rising method rises: it starts at the source's start
// raised by the nudge in force, never falls, ends at the source's top, its level times are positive
// and rise, and its run end is not below 0; without an initial hold its gradient ends earlier by the
// cut alone.
TEST_F(MethodTranslation, NudgedProgramsRiseToTheirTop) {
    const levels programs[] = {
        {{5, 30}, {95, 0}},
        {{0, 10}, {100, 0}},
        {{5, 10}, {60, 30}, {95, 0}},
        {{5, 2}, {5, 12}, {95, 0}},
        {{10, 5}, {40, 15}, {40, 20}, {90, 25}, {90, 0}},
        {{5, 1}, {95, 1.5}, {95, 0}},
        {{20, 0.3}, {30, 10}, {95, 0}},
        {{5, 2}, {5, 12}, {60, 20}, {95, 0}},
        {{5, 2}, {5, 12}, {60, 20}, {95, 30}, {95, 0}},
    };
    const int raises[] = {0, 1, 2, 7, 9, 10, 11, 50, 89, 90, 91, 100};
    const int cuts[] = {0, 1, 2, 3, 5, 10, 48, 49, 50, 100, 201};
    for (const levels& source : programs) {
        const int n_src = static_cast<int>(source.size());
        const bool initial_hold = source[0].first == source[1].first;
        for (const double dt : {-0.3, -1.0, -3.0}) {
            for (const int raise : raises) {
                for (const int cut : cuts) {
                    SCOPED_TRACE(testing::Message()
                                 << "program of " << n_src << " levels from " << source[0].first << " %B, dt "
                                 << dt << ", raise " << raise << ", cut " << cut);
                    dwell_shift_1 = raise;
                    dwell_shift_2 = cut;
                    adopt_dwell_nudges();
                    translate_gradient_with_dwell(source, dt);
                    round_translated_gradient();
                    const levels got = gradient_of(54);
                    const int n = static_cast<int>(got.size());
                    ASSERT_GE(n, 2);
                    EXPECT_EQ(got[0].first, source[0].first + dwell_shift_1);
                    EXPECT_EQ(got[n - 1].first, source[n_src - 1].first);
                    for (int L = 1; L < n; ++L)
                        EXPECT_GE(got[L].first, got[L - 1].first) << "level " << L + 1;
                    EXPECT_GT(got[0].second, 0);
                    for (int L = 1; L < n - 1; ++L)
                        EXPECT_GT(got[L].second, got[L - 1].second) << "level " << L + 1;
                    EXPECT_GE(got[n - 1].second, 0) << "run end";
                    if (!initial_hold) {
                        EXPECT_NEAR(got[n - 2].second, source[n_src - 2].second - 0.1 * dwell_shift_2, 1e-9);
                    }
                }
            }
        }
    }
}

// The nudges belong to the translation they were set on: a redraw keeps them; another dwell volume,
// another method to be translated or an isocratic method clears them, and they stay cleared when the
// translation returns to the one they were set on.
TEST_F(MethodTranslation, NudgesDoNotCarryIntoAnotherTranslation) {
    const levels method = {{5, 30}, {95, 0}};
    struct row {
        const char* what;
        levels source;
        double dt_min;
        int raise_after, cut_after;
    };
    const row rows[] = {
        {"the same translation again", method, -1, 2, 3},
        {"a larger translated dwell volume", method, -1.5, 0, 0},
        {"another gradient time", {{5, 20}, {95, 0}}, -1, 0, 0},
        {"another start %B", {{10, 30}, {95, 0}}, -1, 0, 0},
        {"an isocratic method", {{5, 0}}, -1, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        dwell_shift_1 = 2;
        dwell_shift_2 = 3;
        adopt_dwell_nudges();
        translate_gradient_with_dwell(method, -1);
        ASSERT_EQ(dwell_shift_1, 2);
        ASSERT_EQ(dwell_shift_2, 3);
        translate_gradient_with_dwell(r.source, r.dt_min);
        EXPECT_EQ(dwell_shift_1, r.raise_after);
        EXPECT_EQ(dwell_shift_2, r.cut_after);
        translate_gradient_with_dwell(method, -1);
        EXPECT_EQ(dwell_shift_1, r.raise_after) << "back to the nudged translation";
        EXPECT_EQ(dwell_shift_2, r.cut_after);
    }
}

TEST_F(MethodTranslation, LevelTimesRoundBySteepness) {
    struct row {
        const char* what;
        levels translated;
        levels expect;
    };
    const row rows[] = {
        {"90 %B over 10 min: 0.1 min",
         {{5, 10.0437}, {95, 12.2961}, {95, 15}},
         {{5, 10.0}, {95, 12.3}, {95, 15}}},
        {"90 %B over 0.5 min: 0.01 min",
         {{5, 0.5437}, {95, 2.3461}, {95, 5}},
         {{5, 0.54}, {95, 2.3}, {95, 5}}},
        {"an initial hold of no length goes",
         {{5, 0.03}, {5, 10.0437}, {95, 12.04}, {95, 15}},
         {{5, 10.0}, {95, 12.0}, {95, 15}}},
        // Level 2 before level 1 takes the length of the source's matching segment (2 min).
        {"a level before its predecessor",
         {{5, 10.0437}, {95, 8}, {95, 15}},
         {{5, 10.0}, {95, 12}, {95, 15}}},
        {"hold after hold: no %B difference to divide by",
         {{5, 2.04}, {5, 4.06}, {5, 10.0437}, {95, 12.04}, {95, 15}},
         {{5, 2.0}, {5, 4.1}, {5, 10.0}, {95, 12.0}, {95, 15}}},
        // 1 %B in 0.04 min rounds to 0.1 min, which makes it 0: it keeps its time to a millionth.
        {"a ramp too short for its rounding",
         {{5, 0.04000047}, {6, 2.04}, {6, 5}},
         {{5, 0.04}, {6, 2.0}, {6, 5}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        set_levels(1, r.expect);
        set_levels(54, r.translated);
        round_translated_gradient();
        expect_levels(gradient_of(54), r.expect);
    }
}

TEST_F(MethodTranslation, AutomaticChainOnlyForTheTranslatedSlot) {
    set_levels(1, {{5, 10}, {95, 12}, {95, 15}});
    set_levels(54, {{50, 1}});
    column_slot = 1;
    auto_translate_method();
    expect_levels(gradient_of(54), {{50, 1}});
    column_slot = 54;
    solid_core_edit_pending = true; // the translated column's factor was just edited
    auto_translate_method();
    expect_levels(gradient_of(54), {{50, 1}});
    solid_core_edit_pending = false;
    auto_translate_method();
    expect_levels(gradient_of(54), {{5, 10}, {95, 12}, {95, 15}});
    // Two columns in the window: the second one is no translation, the translated slot still is.
    engine_state->dual_column = true;
    set_levels(54, {{50, 1}});
    column_slot = 2;
    auto_translate_method();
    expect_levels(gradient_of(54), {{50, 1}});
    column_slot = 54;
    auto_translate_method();
    expect_levels(gradient_of(54), {{5, 10}, {95, 12}, {95, 15}});
}

} // namespace
