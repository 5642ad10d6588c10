// The GC method calculation driver by its mode flags: the translator's snapshot (no flow result
// changes), the flow calculator's slot 5, the restrictor calculator's slot 12, the method's columns,
// the arrangement flags and the slot it leaves current.
#include "gc/calc_method.h"

#include <gtest/gtest.h>

#include "gc/carrier_gas.h"
#include "gc_scenarios.h"
#include "state/typed_constants.h"

using namespace engine;

namespace {

class CalcMethod : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gc_test::start_engine());
        gc_test::set_gc_column(5, 1, 30, 0.25, 0.25, 100, 100);
        method_table->regulation_mode[5] = 0; // the flow calculator's slot has no regulation mode of its own
        cs().method_translate = false;
        cs().flow_calculator = true;
        cs().calc_error = 0;
        column_slot = 5;
    }
    void TearDown() override { shutdown_engine(); }
    static common_stuff& cs() { return *engine_state; }
};

TEST_F(CalcMethod, FlowCalculatorComputesSlot5AndItsInjector) {
    calc_method();
    EXPECT_EQ(column_slot, 5);
    EXPECT_EQ(cs().calc_error, 0);
    const double eta = 23.13e-6;
    const gc_test::si_tube si{eta, 30, 0.2495e-3, 201.325e3, 101.325e3};
    EXPECT_NEAR(cs().tdf_initial[5], si.hold_up_s() / 60, 1e-9);
    EXPECT_NEAR(cs().flow_initial[5], si.flow_mL_min(373, 101325, 295), 1e-9);
    EXPECT_EQ(controlled_quantity[5], 1);
    EXPECT_DOUBLE_EQ(cs().optimal_flow_range[5][1], 1.4);
    EXPECT_GT(cs().injector_flow[5], 0.0);
    EXPECT_EQ(cs().single_column, true); // arrangement code 1 after the engine start
}

TEST_F(CalcMethod, TranslatorModeTakesOnlyTheSnapshot) {
    calc_method();
    const double flow = cs().flow_initial[5];
    cs().method_translate = true;
    cs().optimization = true;
    cs().gauge_pi[5] = 300;
    cs().flow_initial[1] = 1.7;
    cs().type_regulation[1] = 2;
    cs().comp_no[1] = 2;
    cs().ak[1][2] = 0.01;
    cs().bk[1][2] = 4000;
    cs().dg[1][2] = 12.5;
    cs().gauge_pi[1] = 95;
    cs().linear_initial[1] = 42;
    cs().tdf_initial[1] = 1.25;
    controlled_quantity[1] = 3;
    // Slot 3's oven and pressure programs: 60 °C held 120 s, 15 °C/min to 180 °C; 100 kPa held 60 s,
    // 20 kPa/min to 200 kPa.
    method_table->regulation_mode[3] = 2;
    method_table->level_temp[3][1] = 60;
    method_table->level_hold[3][1] = 120;
    method_table->level_ramp[3][1] = 15;
    method_table->level_temp[3][2] = 180;
    method_table->level_setpoint[3][1] = 100;
    method_table->setpoint_hold[3][1] = 60;
    method_table->setpoint_ramp[3][1] = 20;
    method_table->level_setpoint[3][2] = 200;
    calc_method();
    EXPECT_EQ(cs().flow_initial[5], flow); // no flow result changes
    EXPECT_EQ(cs().gauge_pi[5], 300);
    EXPECT_EQ(cs().flow_initial[2], 1.7); // slot 1's set points and compounds into slot 2
    EXPECT_EQ(cs().gauge_pi[2], 95);
    EXPECT_EQ(cs().linear_initial[2], 42);
    EXPECT_EQ(cs().tdf_initial[2], 1.25);
    EXPECT_EQ(controlled_quantity[2], 3);
    const slot_program_snapshot& snap = gc_translation_snapshot->slots[3];
    EXPECT_EQ(snap.regulation_mode, 2);
    EXPECT_EQ(snap.level_temp[1], 60);
    EXPECT_EQ(snap.level_hold[1], 120);
    EXPECT_EQ(snap.level_ramp[1], 15);
    EXPECT_EQ(snap.level_setpoint[1], 100);
    EXPECT_EQ(snap.setpoint_hold[1], 60);
    EXPECT_EQ(snap.setpoint_ramp[1], 20);
    EXPECT_EQ(snap.level_setpoint[2], 200);
    EXPECT_EQ(cs().type_regulation[2], 2);
    EXPECT_EQ(cs().bk[2][2], 4000);
    EXPECT_EQ(cs().ak[2][2], 0.01);
    EXPECT_EQ(cs().dg[2][2], 12.5);
    EXPECT_EQ(gc_translation_snapshot->slots[3].level_temp[2], 180);
    EXPECT_FALSE(cs().optimization);

    // While slot 2 keeps its own set points they are left alone.
    keep_column2_setpoints = true;
    cs().flow_initial[1] = 2.5;
    calc_method();
    EXPECT_EQ(cs().flow_initial[2], 1.7);
}

TEST_F(CalcMethod, RestrictorCalculatorSearchesTheLengthOnSlot12) {
    const int s = restrictor_slot;
    gc_test::set_gc_column(s, 3, 0, 0.1, 0, 22, 181.23, 0);
    cs().flow_initial[s] = 1.4;
    column_slot = s;
    column_setup->arrangement = 4;
    calc_method();
    EXPECT_EQ(column_slot, s);
    EXPECT_GT(cs().lengths[s], 0.0);
    EXPECT_EQ(cs().gauge_pi[s], 181.23);
    EXPECT_GT(cs().injector_flow[s], 0.0);
    EXPECT_EQ(controlled_quantity[s], 1);
    EXPECT_FALSE(cs().dual_column); // the arrangement is not consulted on this road
}

TEST_F(CalcMethod, ArrangementFlagsFollowTheCode) {
    struct row {
        int code;
        bool single, gcxgc, coupled, dual;
    };
    const row rows[] = {{1, true, false, false, false},
                        {2, false, true, false, false},
                        {3, false, false, true, false},
                        {4, false, false, false, true},
                        {7, false, false, false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        column_setup->arrangement = r.code;
        cs().precolumn_used = true;
        cs().postcolumn_used = true;
        calc_method();
        EXPECT_EQ(cs().single_column, r.single);
        EXPECT_EQ(cs().gcxgc, r.gcxgc);
        EXPECT_EQ(cs().coupled, r.coupled);
        EXPECT_EQ(cs().dual_column, r.dual);
        EXPECT_FALSE(cs().precolumn_used);
        EXPECT_FALSE(cs().postcolumn_used);
        EXPECT_EQ(column_slot, 5);
    }
}

TEST_F(CalcMethod, FlowCalculatorBehindItsLinerInTheVacuumOutletSetUp) {
    cs().vacuum_inlet = true;
    cs().po[5] = 0;
    cs().vacgclen[5] = 2;
    cs().vacgcdia[5] = 0.1;
    calc_method();
    EXPECT_DOUBLE_EQ(cs().VACGCIP[5], 201.325);
    EXPECT_LT(cs().pi[5], 201.325);
    // While the restrictor calculator is open the flow calculator takes the plain flow model.
    restrictor_requested = true;
    calc_method();
    EXPECT_DOUBLE_EQ(cs().pi[5], 201.325);
}

TEST_F(CalcMethod, MethodColumnsAndGoalFlow) {
    cs().flow_calculator = false;
    gc_test::set_gc_column(1, 2, 30, 0.25, 0.25, 100, 100);
    gc_test::set_gc_column(2, 1, 15, 0.25, 0.25, 100, 50);
    method_table->level_hold[1][1] = 60;
    cs().max_level2[1] = 2; // 50 °C, 60 s, 4 °C/min to 330 °C
    optimizer_mode = true;
    cs().custom[1] = false;
    cs().best_eff[1] = true;
    column_slot = 3;
    calc_method();
    EXPECT_EQ(column_slot, 3);
    EXPECT_EQ(cs().type_regulation[1], 2);
    // Round(5.6 x 1.25 x 0.25 x 1000 + 0.5) / 1000: 1750.5 rounds to the even 1750.
    EXPECT_DOUBLE_EQ(cs().flow_initial[1], 1.75);
    EXPECT_NEAR(cs().gauge_pi[1], column_of_slot(1).inlet_for_flow(1.75, 373) - 101.325, 1e-9);
    EXPECT_DOUBLE_EQ(cs().run_time[1], 60 + 280 / 4.0 * 60);
    EXPECT_DOUBLE_EQ(cs().gauge_pi[2], 50); // one column: slot 2 is not computed

    // Coupled columns: slot 1 into slot 2.
    column_setup->arrangement = 3;
    cs().best_eff[1] = false;
    calc_method();
    EXPECT_TRUE(cs().coupled);
    EXPECT_DOUBLE_EQ(cs().pi[2], cs().pim);
    EXPECT_GT(cs().coupled_tdf, cs().tdf_initial[1]);
}

TEST_F(CalcMethod, GcxgcAlsoRunsAsTwoColumns) {
    cs().flow_calculator = false;
    gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, 100, 100);
    gc_test::set_gc_column(2, 1, 1, 0.1, 0.1, 100, 80);
    column_setup->arrangement = 2;
    calc_method();
    EXPECT_TRUE(cs().gcxgc);
    EXPECT_TRUE(cs().dual_column);
    EXPECT_FALSE(cs().single_column);
    // The second dimension is computed: its flow is that of 1 m x 0.1 mm at 80 kPa, not the 1.0 of the
    // start.
    EXPECT_NEAR(cs().flow_initial[2], column_of_slot(2).flow_mL_min(373, 181.325), 1e-9);
    EXPECT_LT(cs().flow_initial[2], 0.9);
}

TEST_F(CalcMethod, MethodColumnsArePlacedOnTheNAlkaneScale) {
    // Slot 1: 30 m x 0.25 mm x 0.25 µm, helium at 100 kPa, 40 °C (1 min) at 10 °C/min to 300 °C. Its
    // first compound has the parameters of n-dodecane, its second those of n-hexadecane.
    cs().flow_calculator = false;
    gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, 40, 100);
    gc_test::set_oven_program(1, 40, 60, 10, 300);
    cs().comp_no[1] = 2;
    cs().ak[1][1] = 1.488549e-07;
    cs().bk[1][1] = 5908.91;
    cs().ak[1][2] = 3.037388e-08;
    cs().bk[1][2] = 7419.13;
    calc_method();
    EXPECT_EQ(cs().calc_error, 0);
    EXPECT_GT(cs().ret_comp[1][2], cs().ret_comp[1][1]);
    EXPECT_NEAR(cs().dg[1][1], 12, 1e-9);
    EXPECT_NEAR(cs().ri[1][2], 1600, 1e-9);
    // Helium at position 12 and 16: 0.232 + (0.186 − 0.232) × 2/5 and 0.186 + (0.158 − 0.186) × 1/5.
    EXPECT_NEAR(cs().final_dg[1][1], 0.2136, 1e-9);
    EXPECT_NEAR(cs().final_dg[1][2], 0.1804, 1e-9);
    EXPECT_EQ(cs().aaa[912], 1.488549e-07); // the series is loaded
}

TEST_F(CalcMethod, ThresholdClassesCountTheResolvedSelectedCompoundsInLibraryMode) {
    cs().flow_calculator = false;
    gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, 100, 100);
    cs().comp_no[1] = 4;
    const double resolution[] = {0.8, 1.6, 2.5, 3.0};
    const int selected[] = {1, 2, 0, 1};
    for (int c = 1; c <= 4; ++c) {
        cs().resolution[1][c] = resolution[c - 1];
        cs().select_seperation[1][c] = selected[c - 1];
    }
    threshold_classes& t = gc_work_record->threshold_class;
    const double thresholds[] = {0, 1, 1.5, 2, 3, 4};
    for (int i = 1; i <= 6; ++i)
        t.threshold[i] = thresholds[i - 1];
    // calc_method's own simulation of slot 1 (no compound has b above 0) leaves these resolutions.
    cs().lib_active = true;
    cs().final_time[1] = 500;
    calc_method();
    const int counts[] = {3, 2, 2, 1, 1, 0};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.count[i], counts[i - 1]);
        EXPECT_EQ(t.best_count[i], counts[i - 1]);
        EXPECT_EQ(t.best_time[i], 500);
    }
    // A later run with the same counts is no better; an experimental-mode calculation counts nothing.
    cs().final_time[1] = 600;
    calc_method();
    EXPECT_EQ(t.best_time[1], 500);
    cs().lib_active = false;
    cs().select_seperation[1][1] = 0;
    calc_method();
    EXPECT_EQ(t.count[1], 3);
}

TEST_F(CalcMethod, RefusedCalculationTypeIsACode) {
    method_table->regulation_mode[5] = 9;
    const double flow = cs().flow_initial[5];
    calc_method();
    EXPECT_EQ(cs().calc_error, 155);
    EXPECT_EQ(cs().flow_initial[5], flow);
}

} // namespace
