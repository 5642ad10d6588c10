// One LC simulation of a slot: the translated slot 54 runs on the model of the slot it was translated
// from, dwell volume and current slot are left as found, and compounds without a model keep p_value.
#include "lc/lc_simulation.h"

#include <cmath>

#include "lc/compound_loop.h"
#include "lc_test_support.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

class LcSimulation : public lc_engine_test {
protected:
    void SetUp() override {
        lc_engine_test::SetUp();
        lc_test::set_column(1, 150, 4.6, 5, 1.0, 30, 0.74);
        lc_test::set_column(54, 100, 3.0, 2.7, 0.5, 30, 0.74);
        lc_test::set_gradient(1, {{5, 20}, {95, 22}, {95, 25}});
        lc_test::set_compounds(1, {{8, 14}, {10, 15}, {12, 16}});
        // What the window's copy into the translated slot leaves there.
        engine_state->comp_no[54] = 3;
        engine_state->gradient[54] = true;
        engine_state->isocratic[54] = false;
        for (int s : {1, 54}) {
            engine_state->slv_b[s] = 1;
            engine_state->slv_b_pnt[s][1] = 1;
            engine_state->pb_Level[s][1] = 100;
        }
        engine_state->dwell_volume[1] = 1.0;
        engine_state->dwell_volume[54] = 0.4;
        engine_state->method_translate = true;
    }
};

TEST_F(LcSimulation, TranslatedSlotRunsOnTheSourceModel) {
    common_stuff& cs = *engine_state;
    column_slot = 1;
    simulate_lc_chromatogram();
    column_slot = 54;
    simulate_lc_chromatogram();
    EXPECT_EQ(column_slot, 54);
    EXPECT_DOUBLE_EQ(cs.dwell_volume[54], 0.4);
    // Slot 54 has no model of its own: its compounds follow slot 1's lines, in the same order and
    // at nearly the same elution %B (the translation keeps the gradient in column volumes).
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(cs.ret_comp[54][i], 0);
        EXPECT_LT(cs.ret_comp[54][i], cs.ret_comp[1][i]);
        EXPECT_NEAR(cs.elution_b[54][i], cs.elution_b[1][i], 2);
        EXPECT_EQ(cs.porder[54][i], i);
    }
    EXPECT_GT(cs.gauge_pi[54], 0); // the translated slot always gets its pressure
    EXPECT_GT(cs.min_res1, 1.5);
}

TEST_F(LcSimulation, WithoutModelEveryCompoundHasTheColumnFactorAsK) {
    common_stuff& cs = *engine_state;
    cs.lib_active = false;
    lc_test::set_isocratic(1, 30);
    simulate_lc_chromatogram();
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(cs.final_k_value[1][i], 0.74, 1e-12);
}

// While the index fit refines the library (its second phase, no library method active), the compounds
// take the library's lines: the same lines as the slot's give the same chromatogram.
TEST_F(LcSimulation, FitsSecondPhaseSimulatesWithTheLibraryLines) {
    common_stuff& cs = *engine_state;
    column_slot = 1;
    simulate_lc_chromatogram();
    double with_slot_lines[4] = {};
    for (int i = 1; i <= 3; ++i) {
        with_slot_lines[i] = cs.ret_comp[1][i];
        library_record->lib_lcw[1][i] = cs.lcw[1][1][i];
        library_record->lib_lcs[1][i] = cs.lcs[1][1][i];
        cs.lcw[1][1][i] = cs.lcs[1][1][i] = 0;
        cs.ret_comp[1][i] = 0;
    }
    cs.lib_active = false;
    second_fit_phase = true;
    simulate_lc_chromatogram();
    second_fit_phase = false;
    for (int i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(cs.ret_comp[1][i], with_slot_lines[i]) << i;
}

// The column's back-pressure is worked out once the method has results or is being translated, and
// always for the translated slot; a method still without results keeps the pressure it showed.
TEST_F(LcSimulation, BackPressureOnceResultsExistOrTheMethodIsTranslated) {
    common_stuff& cs = *engine_state;
    const struct {
        bool results, translate;
        bool computed;
    } rows[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.results * 2 + r.translate);
        results_ready = r.results;
        cs.method_translate = r.translate;
        cs.gauge_pi[1] = -1;
        column_slot = 1;
        simulate_lc_chromatogram();
        if (r.computed) {
            EXPECT_GT(cs.gauge_pi[1], 0);
        } else {
            EXPECT_EQ(cs.gauge_pi[1], -1);
        }
    }
}

TEST_F(LcSimulation, RobustnessViewRecordsCriticalPairs) {
    robust_requested[1] = true;
    simulate_lc_chromatogram();
    EXPECT_EQ(critical_pair_count, 2);
    EXPECT_DOUBLE_EQ(group_min_resolution[1][1], engine_state->min_res1);
}

} // namespace

#include <numbers>

#include "lc/method_translation.h"
#include "lc_scenarios.h"

namespace {

class DefaultMethodTranslation : public lc_engine_test {};

TEST_F(DefaultMethodTranslation, StartUpCaseToHundredByThreeMillimetres) {
    ASSERT_TRUE(lc_test::set_up_default_translation());
    common_stuff& cs = *engine_state;
    // The compute road: injection volume, then slot 1 and the translated slot 54.
    column_slot = 1;
    translate_injection_volume();
    simulate_lc_chromatogram();
    column_slot = 54;
    simulate_lc_chromatogram();
    column_slot = 1;

    EXPECT_NEAR(cs.lc_inj_vol[54], 6 * (3.0 * 3.0 * 100) / (4.6 * 4.6 * 150), 1e-12);
    // (3/4.6)² √(5/2.7) = 0.5788 mL/min, to two decimals.
    EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], 0.58);
    const double ratio = (3.0 * 3.0 * 100) / (4.6 * 4.6 * 150) * 1.0 / 0.58;
    EXPECT_NEAR(gradient_time_ratio, ratio, 1e-12);
    // Dead times at 0.6 porosity; the same 0.25 mL dwell is a longer delay on the smaller column:
    // the translated gradient would need to start earlier, so no hold is inserted.
    const double t0_1 = std::numbers::pi * 2.3 * 2.3 * 150 * 0.6 / 1.0 / 1000;
    const double t0_54 = std::numbers::pi * 1.5 * 1.5 * 100 * 0.6 / 0.58 / 1000;
    EXPECT_NEAR(method_table->level_dead_time[54][1], t0_54, 1e-12);
    const double dt = (0.25 / 1.0 / t0_1 - 0.25 / 0.58 / t0_54) * t0_54;
    EXPECT_NEAR(translated_initial_hold, dt, 1e-12);
    ASSERT_EQ(cs.max_pres_level2[54], 2);
    EXPECT_DOUBLE_EQ(method_table->level_setpoint[54][1], 0);
    EXPECT_DOUBLE_EQ(method_table->level_setpoint[54][2], 100);
    // 10 min × ratio = 4.889 min, a ramp of 100 %B in 4.9 min: rounded to 0.1 min.
    EXPECT_DOUBLE_EQ(method_table->level_time[54][1], 4.9);

    for (int i = 1; i <= 220; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(std::isfinite(cs.ret_comp[54][i]));
        ASSERT_TRUE(std::isfinite(cs.width_comp[54][i]));
        ASSERT_GT(cs.width_comp[54][i], 0);
        ASSERT_TRUE(std::isfinite(cs.ret_comp[1][i]));
    }
    EXPECT_GT(cs.gauge_pi[54], cs.gauge_pi[1]); // smaller particles, higher pressure

    // The first two compounds (k 0.64 and 0.70 at 0 %B) meet the gradient front just before they
    // leave: the dwell of 0.25 mL is 0.17 hold-up volumes of the original column but 0.59 of the
    // translated one, so they leave at a lower %B there. Compound 170 is still in the column when
    // the program ends and leaves at 100 %B with the plates of the whole column. Expected values from
    // an independent integration of dF/dt = 1 / ((1 + k) t0) in clock time with the composition the
    // compound meets, φ(t − tD − F t0) (steps of 0.0001 min, 0.001 min for compound 170), plates
    // dN = N(k) dF (twice k on the ramp), width 4 t0 (1 + (2 − %B/100) k) / √N plus the
    // extra-column term (17 µL at 1 mL/min, 6.25 µL at 0.58 mL/min); resolution of compound 1 to 2
    // (t2 − t1) / w2.
    struct peak {
        int slot, compound;
        double t_s, width_s, elution_pct;
    };
    const peak peaks[] = {
        {1, 1, 128.7295, 4.64456, 3.9978},  {1, 2, 130.7951, 4.66156, 4.3421},
        {1, 170, 1601.2799, 27.13042, 100}, {54, 1, 71.6258, 2.98444, 0.6428},
        {54, 2, 73.8748, 2.87219, 1.4078},  {54, 170, 801.9931, 12.71744, 100},
    };
    for (const peak& p : peaks) {
        SCOPED_TRACE(::testing::Message() << "slot " << p.slot << ", compound " << p.compound);
        EXPECT_NEAR(cs.ret_comp[p.slot][p.compound], p.t_s, 1e-5 * p.t_s);
        EXPECT_NEAR(cs.width_comp[p.slot][p.compound], p.width_s, 1e-3 * p.width_s);
        EXPECT_NEAR(cs.elution_b[p.slot][p.compound], p.elution_pct, 1e-3);
    }
    EXPECT_NEAR(cs.resolution[1][1], 0.44313, 1e-3 * 0.44313);
    EXPECT_NEAR(cs.resolution[54][1], 0.78305, 1e-3 * 0.78305);
}

} // namespace
