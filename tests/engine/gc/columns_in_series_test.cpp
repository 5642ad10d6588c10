// Two tubes on one carrier-gas stream: a column behind its restrictor liner (vacuum-outlet set-up,
// scratch slot 10) and two columns coupled in series (slots 1 and 2). Pressures kPa, flows mL/min.
#include "gc/columns_in_series.h"

#include <gtest/gtest.h>

#include "gc/carrier_gas.h"
#include "gc/flow_model.h"
#include "gc_scenarios.h"

using namespace engine;

namespace {

class ColumnsInSeries : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gc_test::start_engine());
        // A wide-bore column into the vacuum of a mass spectrometer behind a 0.1 mm restrictor.
        gc_test::set_gc_column(5, 1, 10, 0.53, 1.0, 100, 200, 0);
        cs().vacgclen[5] = 3.0;
        cs().vacgcdia[5] = 0.1;
        cs().vacuum_inlet = true;
        column_slot = 5;
    }
    void TearDown() override { shutdown_engine(); }
    static common_stuff& cs() { return *engine_state; }

    // Flow through the liner from its head to the column inlet, mL/min.
    static double liner_flow() {
        const double T = cs().temp_set[5] + 273;
        const double eta = carrier_gas_viscosity(1, T);
        return reference_flow_mL_min(eta, cs().vacgclen[5], cs().vacgcdia[5], cs().VACGCIP[5], cs().pi[5], T,
                                     101.325, 295);
    }
};

TEST_F(ColumnsInSeries, HeldHeadPressureSolvesTheJunction) {
    calc_vacuum_inlet_column(1);
    EXPECT_DOUBLE_EQ(cs().VACGCIP[5], 301.325); // the held head of the liner
    EXPECT_DOUBLE_EQ(cs().gauge_pi[5], 200);    // stays what the inlet holds
    EXPECT_GT(cs().pi[5], 0.0);                 // the column's inlet, behind the liner
    EXPECT_LT(cs().pi[5], 301.325);
    EXPECT_DOUBLE_EQ(cs().pim, cs().pi[5]);
    EXPECT_NEAR(liner_flow(), cs().flow_initial[5], 1e-9 * cs().flow_initial[5]);
    // A second calculation from the same inputs gives the same column.
    const double pi = cs().pi[5];
    const double flow = cs().flow_initial[5];
    calc_vacuum_inlet_column(1);
    EXPECT_DOUBLE_EQ(cs().pi[5], pi);
    EXPECT_DOUBLE_EQ(cs().flow_initial[5], flow);
    // An inlet held at 0 kPa gauge stands 0.001 kPa above the atmosphere, as a single column's does.
    cs().gauge_pi[5] = 0;
    calc_vacuum_inlet_column(1);
    EXPECT_DOUBLE_EQ(cs().VACGCIP[5], 101.326);
    EXPECT_NEAR(cs().gauge_pi[5], 0.001, 1e-12);
    EXPECT_GT(cs().flow_initial[5], 0.0);
}

// A restrictor with a film of 5 µm is 2 × 5 µm narrower for the gas: 0.09 mm in place of 0.1 mm. With
// the head held, the flow is the narrow restrictor's; with that flow held, the head comes back.
TEST_F(ColumnsInSeries, TheRestrictorsFilmNarrowsItsBore) {
    cs().vacgcdf[5] = 5;
    calc_vacuum_inlet_column(1);
    const double T = cs().temp_set[5] + 273;
    const double eta = carrier_gas_viscosity(1, T);
    const double flow =
        reference_flow_mL_min(eta, cs().vacgclen[5], 0.09, cs().VACGCIP[5], cs().pi[5], T, 101.325, 295);
    EXPECT_NEAR(cs().flow_initial[5], flow, 1e-9 * flow);
    cs().type_regulation[5] = 2;
    calc_vacuum_inlet_column(1);
    EXPECT_NEAR(cs().VACGCIP[5], 301.325, 1e-6);
}

TEST_F(ColumnsInSeries, HeldColumnQuantitySolvesTheLinerBehindIt) {
    calc_vacuum_inlet_column(1);
    const double head = cs().VACGCIP[5];
    const double flow = cs().flow_initial[5];
    const double velocity = cs().linear_initial[5];
    const double hold_up = cs().tdf_initial[5];
    for (int regulation = 2; regulation <= 4; ++regulation) {
        SCOPED_TRACE(regulation);
        cs().type_regulation[5] = regulation;
        cs().gauge_pi[5] = 0;
        cs().VACGCIP[5] = 0;
        cs().flow_initial[5] = regulation == 2 ? flow : 9;
        cs().linear_initial[5] = regulation == 3 ? velocity : 9;
        cs().tdf_initial[5] = regulation == 4 ? hold_up : 9;
        calc_vacuum_inlet_column(1);
        EXPECT_NEAR(cs().VACGCIP[5], head, 1e-8 * head);
        EXPECT_NEAR(cs().gauge_pi[5], head - 101.325, 1e-8 * head);
        EXPECT_NEAR(liner_flow(), cs().flow_initial[5], 1e-9 * flow);
        EXPECT_NEAR(cs().flow_initial[5], flow, 1e-9 * flow);
        EXPECT_NEAR(cs().tdf_initial[5], hold_up, 1e-9 * hold_up);
        // Switching back to the held head keeps the head the column showed.
        cs().type_regulation[5] = 1;
        calc_vacuum_inlet_column(1);
        EXPECT_NEAR(cs().VACGCIP[5], head, 1e-8 * head);
        EXPECT_NEAR(cs().flow_initial[5], flow, 1e-8 * flow);
    }
}

// Under a held flow the calculation types other than constant pressure leave pi as it was; the liner
// still sits on the column's solved inlet. He at 100 °C, 2.0 mL/min: the 10 m x 0.53 mm x 1.0 µm column
// into vacuum takes 32.1815 kPa at its inlet, the 3 m x 0.1 mm liner in front of it 492.452 kPa.
TEST_F(ColumnsInSeries, LinerSitsOnTheSolvedColumnInletWhateverPiKept) {
    for (const int calc_type : {1, 2, 3}) {
        SCOPED_TRACE(calc_type);
        cs().type_regulation[5] = 2;
        cs().flow_initial[5] = 2.0;
        cs().pi[5] = 999;
        calc_vacuum_inlet_column(calc_type);
        EXPECT_NEAR(cs().pim, 32.1815, 1e-4);
        EXPECT_NEAR(cs().po[vacuum_liner_slot], 32.1815, 1e-4);
        EXPECT_NEAR(cs().VACGCIP[5], 492.452, 1e-3);
        EXPECT_NEAR(cs().gauge_pi[5], 492.452 - 101.325, 1e-3);
        EXPECT_NEAR(solved_inlet_kPa(5), 32.1815, 1e-4);
        EXPECT_NEAR(cs().pi[5], calc_type == 1 ? 32.1815 : 999, 1e-4);
    }
}

// The last slot takes a column behind its liner as any other (the figures of the test above); a slot
// number beyond it computes nothing.
TEST_F(ColumnsInSeries, LastSlotTakesALinerTooAndNoneBeyondIt) {
    gc_test::set_gc_column(max_slots, 1, 10, 0.53, 1.0, 100, 200, 0);
    cs().vacgclen[max_slots] = 3.0;
    cs().vacgcdia[max_slots] = 0.1;
    cs().type_regulation[max_slots] = 2;
    cs().flow_initial[max_slots] = 2.0;
    column_slot = max_slots;
    calc_vacuum_inlet_column(1);
    EXPECT_NEAR(cs().pim, 32.1815, 1e-4);
    EXPECT_NEAR(cs().VACGCIP[max_slots], 492.452, 1e-3);

    cs().pim = 7;
    column_slot = max_slots + 1;
    calc_vacuum_inlet_column(1);
    calc_vacuum_column(1);
    EXPECT_EQ(cs().pim, 7);
    column_slot = 0;
    calc_vacuum_inlet_column(1);
    EXPECT_EQ(cs().pim, 7);
}

TEST_F(ColumnsInSeries, LinerOnTheScratchSlot) {
    column_slot = 5;
    calc_carrier_gas(1);
    calc_vacuum_column(1);
    EXPECT_EQ(cs().po[vacuum_liner_slot], cs().pi[5]);
    EXPECT_EQ(cs().lengths[vacuum_liner_slot], 3.0);
    EXPECT_EQ(cs().u[vacuum_liner_slot], 0.1);
    EXPECT_EQ(cs().type_regulation[vacuum_liner_slot], 2);
    EXPECT_EQ(method_table->regulation_mode[vacuum_liner_slot], 2);
    EXPECT_DOUBLE_EQ(cs().VACGCIP[5], cs().gauge_pi[vacuum_liner_slot] + 101.325);
    EXPECT_EQ(column_slot, 5);
    EXPECT_EQ(cs().column_number, 5);
    // The grid tables are the column's again.
    EXPECT_NEAR(cs().dead_time[7], cs().tdf_initial[5], 1e-12);
    // A liner of no length has no pressure drop.
    cs().vacgclen[5] = 0;
    calc_vacuum_column(1);
    EXPECT_EQ(cs().VACGCIP[5], cs().pi[5]);
}

TEST_F(ColumnsInSeries, CoupledPairCarriesOneFlowThroughBothColumns) {
    cs().vacuum_inlet = false;
    gc_test::set_gc_column(1, 1, 5, 0.1, 0.1, 80, 250);
    gc_test::set_gc_column(2, 1, 15, 0.25, 0.25, 80, 0, 0);
    cs().po[3] = 101.325; // the next slot's outlet is none of the pair's
    calc_coupled_columns(1);
    const double pim = cs().pim;
    EXPECT_DOUBLE_EQ(cs().po[1], pim);
    EXPECT_DOUBLE_EQ(cs().pi[2], pim);
    EXPECT_NEAR(cs().flow_initial[1], cs().flow_initial[2], 1e-9 * cs().flow_initial[1]);
    EXPECT_NEAR(cs().coupled_tdf, cs().tdf_initial[1] + cs().tdf_initial[2], 1e-12);
    EXPECT_NEAR(cs().coupled_lv, 20 * 100 / (cs().coupled_tdf * 60), 1e-9);
    EXPECT_DOUBLE_EQ(cs().coupled_pi, 351.325);
    EXPECT_EQ(cs().coupled_po, 0.0);
    EXPECT_NEAR(cs().coupled_tdf_correction, cs().tdf_initial[2] / cs().tdf_initial[1], 1e-12);
    EXPECT_NEAR(cs().actual_coupled_percent, cs().tdf_initial[1] / cs().coupled_tdf, 1e-12);
    EXPECT_EQ(cs().front_percent, 1.0);
    EXPECT_EQ(cs().back_percent, 1.0);
    EXPECT_DOUBLE_EQ(cs().per_length_front, 0.25);

    // The pair's flow, velocity or hold-up time held gives the same pair back.
    const double flow = cs().flow_initial[1];
    const double pair_velocity = cs().coupled_lv;
    const double pair_hold_up = cs().coupled_tdf;
    const double pair_inputs[] = {flow, pair_velocity, pair_hold_up};
    for (int regulation = 2; regulation <= 4; ++regulation) {
        SCOPED_TRACE(regulation);
        cs().type_regulation[1] = regulation;
        cs().gauge_pi[1] = 0;
        if (regulation == 2)
            cs().flow_initial[1] = pair_inputs[0];
        if (regulation == 3)
            cs().linear_initial[1] = pair_inputs[1];
        if (regulation == 4)
            cs().tdf_initial[1] = pair_inputs[2];
        calc_coupled_columns(1);
        EXPECT_NEAR(cs().coupled_pi, 351.325, 1e-8);
        EXPECT_NEAR(cs().pim, pim, 1e-8);
        EXPECT_NEAR(cs().coupled_tdf, pair_hold_up, 1e-10);
    }
    EXPECT_EQ(column_slot, 5); // put back
}

} // namespace
