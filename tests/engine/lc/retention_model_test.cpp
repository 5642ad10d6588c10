// Weights of the retention-model conditions at the method's column temperature (°C), eluent blends
// (%), pH and additive level: two temperature runs, blend runs stored from the highest level down.
#include "lc/retention_model.h"

#include <cmath>
#include <numbers>

#include "lc/lc_simulation.h"

#include "lc_test_support.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

class RetentionModel : public lc_engine_test {
protected:
    void SetUp() override {
        lc_engine_test::SetUp();
        common_stuff& cs = *engine_state;
        cs.lib_active = true;
        cs.exp_active = false;
        cs.lc_temp_runs[1] = 1;
        cs.slv_a_runs[1] = 1;
        cs.slv_b_runs[1] = 1;
        cs.slv_aa_runs[1] = 1;
        cs.slv_ba_runs[1] = 1;
    }
    // Eluent-B runs of slot s holding pct % of the first B component, highest first.
    static void set_b_runs(int s, std::initializer_list<double> pct) {
        int j = 0;
        for (double p : pct)
            library_composition_2[s][j++ * 9 + 1] = p;
        engine_state->slv_b_runs[s] = j;
    }
};

TEST_F(RetentionModel, TemperatureRunsWeighTheDistanceToTheSecondRun) {
    common_stuff& cs = *engine_state;
    cs.lc_temp_runs[1] = 2;
    library_temperatures[1][1] = 30;
    library_temperatures[1][2] = 50;
    library_record->lib_condition_count = 2;
    struct row {
        double temp_C, first;
    };
    // At T1 exactly the first run's line; above T2 the weight mirrors; below T1 it extrapolates.
    const row rows[] = {{30, 1.0}, {40, 0.5}, {45, 0.25}, {50, 0.0}, {55, 0.25}, {20, 1.5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.temp_C);
        method_table->level_temp[1][1] = r.temp_C;
        calc_model_weights(1);
        ASSERT_EQ(factor_weight_rows, 1);
        EXPECT_DOUBLE_EQ(combined_weight(1), r.first);
        EXPECT_DOUBLE_EQ(combined_weight(2), 1 - r.first);
    }
}

TEST_F(RetentionModel, BlendWeightsCoverWholeBlocksOfConditions) {
    common_stuff& cs = *engine_state;
    cs.lc_temp_runs[1] = 2;
    library_temperatures[1][1] = 30;
    library_temperatures[1][2] = 50;
    method_table->level_temp[1][1] = 30;
    cs.slv_a_runs[1] = 2;
    library_composition_1[1][1] = 100; // % of the first A component in A run 1 ...
    library_composition_1[1][2] = 80;  // ... and in run 2
    cs.pa_level[1][1] = 95;
    library_record->lib_condition_count = 4;
    calc_model_weights(1);
    ASSERT_EQ(factor_weight_rows, 2);
    // The A weight 0.75 goes to conditions 1 and 2 (both temperatures of A run 1), 0.25 to 3 and 4.
    const double expect[] = {0.75, 0, 0.25, 0};
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_DOUBLE_EQ(factor_weights[2][c], c <= 2 ? 0.75 : 0.25);
        EXPECT_DOUBLE_EQ(combined_weight(c), expect[c - 1]);
    }
}

TEST_F(RetentionModel, BracketOfThreeBlendRuns) {
    common_stuff& cs = *engine_state;
    library_record->lib_condition_count = 3;
    set_b_runs(1, {100, 50, 0});
    struct row {
        double pct;
        double w1, w2, w3;
    };
    const row rows[] = {{75, 0.5, 0.5, 0}, {25, 0, 0.5, 0.5}, {50, 0, 1, 0}, {110, 1.2, -0.2, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pct);
        cs.pb_Level[1][1] = r.pct;
        calc_model_weights(1);
        EXPECT_DOUBLE_EQ(combined_weight(1), r.w1);
        EXPECT_DOUBLE_EQ(combined_weight(2), r.w2);
        EXPECT_DOUBLE_EQ(combined_weight(3), r.w3);
    }
}

TEST_F(RetentionModel, QuadraticBlendModelPlacesTheWeightInLnK) {
    common_stuff& cs = *engine_state;
    library_record->lib_condition_count = 2;
    set_b_runs(1, {100, 0});
    cs.pb_Level[1][1] = 60;
    // ln k = 1 + 2q + 0.5q² over q = 1 − p + 0.125 (p − 0.5); ln k 4 and 1 at the two runs.
    cs.mba[1][2][1] = 1;
    cs.mbb[1][2][1] = 2;
    cs.mbc[1][2][1] = 0.5;
    cs.mlnk[1][1][1][1] = 4;
    cs.mlnk[1][1][3][1] = 1;
    calc_model_weights(1);
    const double q = 1 - 0.6 + 0.125 * (0.6 - 0.5);
    const double w = (1 + 2 * q + 0.5 * q * q - 1) / (4 - 1);
    EXPECT_DOUBLE_EQ(factor_weights[1][1], w);
    EXPECT_DOUBLE_EQ(factor_weights[1][2], 1 - w);
    // Pure B (q = 0 before the correction) gives the first run the whole weight.
    cs.pb_Level[1][1] = 100;
    calc_model_weights(1);
    EXPECT_DOUBLE_EQ(factor_weights[1][1], 1);
}

// Three B runs: the bracket of the first two runs weighs with the model's ln k at those two runs (levels
// 1 and 2 of the condition after), ln k = 1 + 2q + 0.5q² at 75 % B, q = 0.25 + 0.125 × 0.25.
TEST_F(RetentionModel, QuadraticBlendModelOfThreeRunsUsesTheBracketsOwnLevels) {
    common_stuff& cs = *engine_state;
    library_record->lib_condition_count = 3;
    set_b_runs(1, {100, 50, 0});
    cs.pb_Level[1][1] = 75;
    cs.mba[1][2][1] = 1;
    cs.mbb[1][2][1] = 2;
    cs.mbc[1][2][1] = 0.5;
    cs.mlnk[1][2][1][1] = 4;
    cs.mlnk[1][2][2][1] = 1.5;
    calc_model_weights(1);
    const double q = 0.25 + 0.125 * 0.25;
    EXPECT_DOUBLE_EQ(factor_weights[1][1], (1 + 2 * q + 0.5 * q * q - 1.5) / (4 - 1.5));
}

// Four B runs: a bracket from the third run on weighs with the model's ln k at runs 2 and 3, at 30 % B
// q = 0.7 + 0.125 × (−0.2) = 0.675.
TEST_F(RetentionModel, QuadraticBlendModelBeyondTheSecondBracketUsesRunsTwoAndThree) {
    common_stuff& cs = *engine_state;
    library_record->lib_condition_count = 4;
    set_b_runs(1, {100, 70, 40, 0});
    cs.pb_Level[1][1] = 30;
    cs.mba[1][4][1] = 1;
    cs.mbb[1][4][1] = 2;
    cs.mbc[1][4][1] = 0.5;
    cs.mlnk[1][4][2][1] = 4;
    cs.mlnk[1][4][3][1] = 1.5;
    cs.mlnk[1][4][4][1] = 0.5;
    calc_model_weights(1);
    const double q = 0.675;
    EXPECT_DOUBLE_EQ(factor_weights[1][3], (1 + 2 * q + 0.5 * q * q - 1.5) / (4 - 1.5));
}

// A library whose runs need more conditions than the tables hold: the blend weight of a condition whose
// curvature model would lie beyond the 54th stays the straight-line one. 28 temperature runs make
// blocks of 28 conditions: conditions 1 to 26 take the curved weight of the model at condition c + 28,
// 27 and 28 the line's (60 − 0) / (100 − 0) = 0.6.
TEST_F(RetentionModel, CurvatureBeyondTheTablesIsNotRead) {
    common_stuff& cs = *engine_state;
    library_record->lib_condition_count = 54;
    cs.lc_temp_runs[1] = 28;
    library_temperatures[1][1] = 30;
    library_temperatures[1][2] = 50;
    method_table->level_temp[1][1] = 30;
    set_b_runs(1, {100, 0});
    cs.pb_Level[1][1] = 60;
    for (int c = 1; c <= 54; ++c) {
        cs.mba[1][c][1] = 1;
        cs.mbb[1][c][1] = 2;
        cs.mbc[1][c][1] = 0.5;
    }
    cs.mlnk[1][1][1][1] = 4;
    cs.mlnk[1][1][3][1] = 1;
    calc_model_weights(1);
    ASSERT_EQ(factor_weight_rows, 2);
    const double q = 1 - 0.6 + 0.125 * (0.6 - 0.5);
    const double curved = (1 + 2 * q + 0.5 * q * q - 1) / (4 - 1);
    EXPECT_DOUBLE_EQ(factor_weights[2][1], curved);
    EXPECT_DOUBLE_EQ(factor_weights[2][26], curved);
    EXPECT_DOUBLE_EQ(factor_weights[2][27], 0.6);
    EXPECT_DOUBLE_EQ(factor_weights[2][28], 0.6);
}

// Run counts that were never set (0) or a pH line with fewer than two runs once made the condition
// walk stand still; they now count as one level and leave no factor row.
TEST_F(RetentionModel, MissingRunCountsNeitherHangNorWeigh) {
    common_stuff& cs = *engine_state;
    library_record->lib_condition_count = 2;
    cs.lc_temp_runs[1] = 0;
    cs.slv_a_runs[1] = 0;
    set_b_runs(1, {100, 0});
    cs.pb_Level[1][1] = 30;
    cs.slv_aa_runs[1] = 0;
    cs.slv_ba_runs[1] = 3; // pH varied on the B line only
    calc_model_weights(1);
    EXPECT_EQ(factor_weight_rows, 1);
    EXPECT_DOUBLE_EQ(combined_weight(1), 0.3);
    EXPECT_DOUBLE_EQ(combined_weight(2), 0.7);
}

TEST_F(RetentionModel, TranslatedSlotTakesTheSourceSlotsMethodValues) {
    common_stuff& cs = *engine_state;
    library_record->lib_condition_count = 2;
    set_b_runs(1, {100, 0});
    cs.pb_Level[1][1] = 40;
    cs.pb_Level[54][1] = 90; // not read: slot 54 uses the model of slot 1
    column_slot = 54;
    calc_model_weights(1);
    EXPECT_EQ(column_slot, 54);
    EXPECT_DOUBLE_EQ(combined_weight(1), 0.4);
}

// A factor the library varies places the method's ln k line between its runs, and with it the
// retention time. Two runs with the lines ln k = 1 − 2φ and 3 − 2φ: a method on the first run's
// temperature (30 °C), pH (3) or additive level (10 mM) elutes a compound on the first line, halfway
// to the second run (40 °C, pH 4, 20 mM) on 2 − 2φ, three quarters of the way (45 °C, pH 4.5, 25 mM)
// on 2.5 − 2φ. Isocratic at 50 %B on 150 × 4.6 mm at 1 mL/min (t0 = 1.49571 min) with p = 0.74:
// t = (1 + 0.74 e^(a − 1)) t0, 4.50438 min on the middle line.
TEST_F(RetentionModel, FactorRunsPlaceTheRetentionTimeBetweenTheirLines) {
    struct factor {
        const char* name;
        void (*runs)();           // the library's two runs of the factor
        void (*method)(double v); // the method's value of the factor
        double values[3];
    } const factors[] = {
        {"column temperature",
         [] {
             engine_state->lc_temp_runs[1] = 2;
             library_temperatures[1][1] = 30;
             library_temperatures[1][2] = 50;
         },
         [](double v) { method_table->level_temp[1][1] = v; },
         {30, 40, 45}},
        {"pH",
         [] {
             engine_state->slv_aa_runs[1] = 2;
             library_condition_values_1[1][1] = 3;
             library_condition_values_1[1][2] = 5;
         },
         [](double v) { engine_state->ph_level[1][1] = v; },
         {3, 4, 4.5}},
        {"additive",
         [] {
             engine_state->slv_am_runs[1] = 2;
             library_condition_values_2[1][1] = 10;
             library_condition_values_2[1][2] = 30;
         },
         [](double v) { engine_state->paa_level[1][1] = v; },
         {10, 20, 25}},
    };
    const double lines[3] = {1, 2, 2.5};
    const double t0 = std::numbers::pi * 2.3 * 2.3 * 150 * 0.6 / 1.0 / 1000;
    EXPECT_NEAR((1 + 0.74 * std::exp(1.0)) * t0, 4.50438, 5e-6);
    for (const factor& f : factors) {
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE(testing::Message() << f.name << " at " << f.values[v]);
            SetUp(); // a fresh engine for every case
            lc_test::set_column(1, 150, 4.6, 5, 1.0, 30, 0.74);
            lc_test::set_isocratic(1, 50);
            lc_test::set_compounds(1, {{1, 2}});
            library_record->lib_condition_count = 2;
            engine_state->lcw[1][2][1] = 3;
            engine_state->lcs[1][2][1] = 2;
            f.runs();
            f.method(f.values[v]);
            simulate_lc_chromatogram();
            const double k = 0.74 * std::exp(lines[v] - 1);
            EXPECT_NEAR(engine_state->final_k_value[1][1], k, 1e-9 * k);
            EXPECT_NEAR(engine_state->ret_comp[1][1], (1 + k) * t0 * 60, 1e-6);
        }
    }
}

// The additive's curvature model bends the weight between two runs but never on a run's own level:
// a method at 10 or at 30 mM elutes on that run's line (1 − 2φ or 3 − 2φ), curvature or not. At 20 mM
// the model's ln k 0.5 + 2 − 0.4 = 2.1 lies 0.05 of the way from 2 (level 2) to 4 (level 1): the 10 mM
// line takes the weight 0.05 in place of the straight 0.5, and the line is 0.05 × 1 + 0.95 × 3 = 2.9.
TEST_F(RetentionModel, AdditiveCurvatureLeavesTheRunsOwnLevelsAlone) {
    const double t0 = std::numbers::pi * 2.3 * 2.3 * 150 * 0.6 / 1.0 / 1000;
    struct row {
        double mM, line;
    } const rows[] = {{10, 1}, {30, 3}, {20, 2.9}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.mM);
        SetUp();
        lc_test::set_column(1, 150, 4.6, 5, 1.0, 30, 0.74);
        lc_test::set_isocratic(1, 50);
        lc_test::set_compounds(1, {{1, 2}});
        common_stuff& cs = *engine_state;
        library_record->lib_condition_count = 2;
        cs.lcw[1][2][1] = 3;
        cs.lcs[1][2][1] = 2;
        cs.slv_am_runs[1] = 2;
        library_condition_values_2[1][1] = 10;
        library_condition_values_2[1][2] = 30;
        // ln k = 0.5 + 0.1 x − 0.001 x² between the levels 2 and 4 of the model.
        for (int c = 1; c <= 2; ++c) {
            cs.mma[1][c][1] = 0.5;
            cs.mmb[1][c][1] = 0.1;
            cs.mmc[1][c][1] = -0.001;
            cs.mmlnk[1][c][1][1] = 4;
            cs.mmlnk[1][c][2][1] = 2;
        }
        cs.paa_level[1][1] = r.mM;
        simulate_lc_chromatogram();
        const double k = 0.74 * std::exp(r.line - 1);
        EXPECT_NEAR(cs.ret_comp[1][1], (1 + k) * t0 * 60, 1e-6);
    }
}

TEST_F(RetentionModel, TemperatureGridFivePointsADegree) {
    library_temperatures[1][1] = 30;
    library_temperatures[1][2] = 40;
    temperature_grid[51] = -1;
    build_temperature_grid();
    EXPECT_DOUBLE_EQ(temperature_grid[1], 30);
    EXPECT_NEAR(temperature_grid[50], 40, 1e-12);
    EXPECT_LT(temperature_grid[30], temperature_grid[31]);
    // The first three fifths step 0.2 °C plus a share of 0.2 °C spread over them: point 30 lies at
    // 30 + 0.2 x 29 + 0.2 x 29 / 30; the last two fifths give that back, point 40 at 30 + 8 + 0.2 x 10 / 20.
    EXPECT_NEAR(temperature_grid[30], 35.993333333333333, 1e-12);
    EXPECT_NEAR(temperature_grid[40], 38.1, 1e-12);
    EXPECT_EQ(temperature_grid[51], -1); // five points a degree over 10 °C: 50 points, no more
}

} // namespace
