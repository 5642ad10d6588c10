// Flow model of a GC slot: gas viscosity from the viscosity lines, the set points of each held quantity
// (kPa, mL/min, cm/s, min) against the Poiseuille formulas, the 32-point grid, error 155, degenerate
// columns, and the injector liner values.
#include "gc/carrier_gas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gc/flow_model.h"
#include "gc_scenarios.h"
#include "special_values.h"

using namespace engine;

namespace {

using special_values::nan;

class CarrierGas : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gc_test::start_engine()); }
    void TearDown() override { shutdown_engine(); }
    static common_stuff& cs() { return *engine_state; }
    static void run(int s, int calc_type) {
        column_slot = s;
        calc_carrier_gas(calc_type);
    }
};

TEST_F(CarrierGas, ViscosityFromTheLines) {
    struct row {
        int gas;
        double T_K, eta, tolerance;
        int segment;
    };
    const row rows[] = {
        {1, 253, 17.67, 1e-12, 1},                             // −20 °C: the first breakpoint
        {1, 373, 23.13, 1e-12, 7},                             // 100 °C
        {1, 383, 23.555, 1e-12, 7},                            // 110 °C: halfway along segment 7
        {2, 373, 10.4, 1e-12, 7},                              // hydrogen
        {3, 373, 21.02, 1e-12, 7},                             // nitrogen
        {4, 313, 23.5, 1e-12, 4},                              // argon at 40 °C
        {0, 373, 23.13, 1e-12, 7},                             // no gas chosen: helium's row
        {1, 200, 17.67 - 53 * (18.63 - 17.67) / 20, 1e-9, 1},  // below the lines: segment 1 extended
        {1, 800, 36.61 + 67 * (36.94 - 36.61) / 20, 1e-9, 25}, // above: segment 25 extended
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.T_K);
        SCOPED_TRACE(r.gas);
        EXPECT_EQ(lookup_viscosity_line(r.gas, r.T_K), r.segment);
        EXPECT_TRUE(cs().dead_ok);
        EXPECT_NEAR(carrier_gas_viscosity(r.gas, r.T_K), r.eta, r.tolerance);
    }
}

TEST_F(CarrierGas, HeldInletPressureGivesPoiseuilleFlowVelocityAndHoldUpTime) {
    struct row {
        const char* what;
        int gas;
        double length_m, u_mm, df_um, temp_C, gauge_kPa, po_kPa, eta_uPa_s;
    };
    const row rows[] = {
        {"He 30 m x 0.25 mm x 0.25 um, 100 C", 1, 30, 0.25, 0.25, 100, 100, 101.325, 23.13},
        {"He, vacuum outlet", 1, 30, 0.25, 0.25, 100, 100, 0, 23.13},
        {"H2 20 m x 0.18 mm, 60 C", 2, 20, 0.18, 0.18, 60, 150, 101.325, 9.61},
        {"N2 10 m x 0.53 mm, 200 C", 3, 10, 0.53, 1.0, 200, 10, 101.325, 24.94},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        gc_test::set_gc_column(5, r.gas, r.length_m, r.u_mm, r.df_um, r.temp_C, r.gauge_kPa, r.po_kPa);
        run(5, 1);
        const double T = r.temp_C + 273;
        const double pi = r.gauge_kPa + 101.325;
        const gc_test::si_tube si{r.eta_uPa_s * 1e-6, r.length_m, (r.u_mm - 0.002 * r.df_um) * 1e-3, pi * 1e3,
                                  r.po_kPa * 1e3};
        EXPECT_NEAR(cs().tdf_initial[5], si.hold_up_s() / 60, 1e-9 * si.hold_up_s());
        EXPECT_NEAR(cs().linear_initial[5], si.velocity_cm_s(), 1e-9 * si.velocity_cm_s());
        const double F = si.flow_mL_min(T, 101325, 295);
        EXPECT_NEAR(cs().flow_initial[5], F, 1e-9 * F);
        EXPECT_DOUBLE_EQ(cs().pi[5], pi);
        EXPECT_DOUBLE_EQ(cs().gauge_pi[5], r.gauge_kPa);
        EXPECT_EQ(cs().po[5], r.po_kPa);
    }
}

// Each held quantity gives back the inlet pressure it came from, for every gas and outlet.
TEST_F(CarrierGas, EachRegulationRoundTripsThroughTheInletPressure) {
    struct row {
        int gas;
        double temp_C, po_kPa;
    };
    const row rows[] = {{1, 100, 101.325}, {2, 40, 101.325}, {3, 250, 101.325}, {4, 0, 101.325},
                        {1, 100, 0},       {2, 300, 0},      {1, 135, 50}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.gas);
        SCOPED_TRACE(r.temp_C);
        SCOPED_TRACE(r.po_kPa);
        gc_test::set_gc_column(5, r.gas, 30, 0.25, 0.25, r.temp_C, 120, r.po_kPa);
        run(5, 1);
        const double flow = cs().flow_initial[5];
        const double velocity = cs().linear_initial[5];
        const double hold_up = cs().tdf_initial[5];
        for (int regulation = 2; regulation <= 4; ++regulation) {
            SCOPED_TRACE(regulation);
            cs().gauge_pi[5] = 0;
            cs().flow_initial[5] = regulation == 2 ? flow : 0;
            cs().linear_initial[5] = regulation == 3 ? velocity : 1;
            cs().tdf_initial[5] = regulation == 4 ? hold_up : 1;
            cs().type_regulation[5] = regulation;
            run(5, 1);
            EXPECT_NEAR(cs().gauge_pi[5], 120, 1e-8);
            EXPECT_NEAR(cs().flow_initial[5], flow, 1e-10 * flow);
            EXPECT_NEAR(cs().linear_initial[5], velocity, 1e-10 * velocity);
            EXPECT_NEAR(cs().tdf_initial[5], hold_up, 1e-10 * hold_up);
        }
    }
}

TEST_F(CarrierGas, EntryRulesOfAHeldInletPressure) {
    // After the engine start slot 1 has gauge_pi 0: it is computed with atm_pres + 0.001 kPa.
    run(1, 1);
    EXPECT_DOUBLE_EQ(cs().pi[1], 101.326);
    EXPECT_NEAR(cs().gauge_pi[1], 0.001, 1e-12);
    // An inlet below the outlet is computed with the outlet + 1 kPa: gauge_pi carries that back, pi keeps
    // the inlet as it was typed.
    gc_test::set_gc_column(5, 1, 30, 0.25, 0.25, 100, -20);
    run(5, 1);
    EXPECT_DOUBLE_EQ(cs().pi[5], 81.325);
    EXPECT_NEAR(cs().gauge_pi[5], 1.0, 1e-12);
    EXPECT_GT(cs().flow_initial[5], 0.0);
    // An inlet equal to the outlet carries no flow and has no finite hold-up time.
    gc_test::set_gc_column(5, 1, 30, 0.25, 0.25, 100, 50, 151.325);
    run(5, 1);
    EXPECT_EQ(cs().flow_initial[5], 0.0);
    EXPECT_TRUE(std::isinf(cs().tdf_initial[5]));
}

// pi keeps the pressure it came with unless a constant-pressure calculation (type 1) solves the inlet
// of a held flow, velocity or hold-up time; a held inlet always becomes pi; gauge_pi always carries the
// solved inlet. He 30 m x 0.25 mm x 0.25 µm at 100 °C into 101.325 kPa: 1.0 mL/min takes 203.529 kPa,
// a hold-up time of 110.905 s (27.050 cm/s) takes 201.325 kPa.
TEST_F(CarrierGas, PiKeepsItsValueUnlessAConstantPressureRunSolvesIt) {
    struct row {
        int regulation, calc_type;
        double solved_kPa, expect_pi;
    };
    constexpr double kept = 555;
    const row rows[] = {
        {2, 1, 203.529, 203.529}, {2, 0, 203.529, kept},    {2, 2, 203.529, kept},
        {2, 3, 203.529, kept},    {2, 4, 203.529, kept},    {3, 1, 201.325, 201.325},
        {3, 2, 201.325, kept},    {4, 1, 201.325, 201.325}, {4, 3, 201.325, kept},
        {1, 1, 151.325, 151.325}, {1, 2, 151.325, 151.325},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.calc_type);
        SCOPED_TRACE(r.regulation);
        gc_test::set_gc_column(5, 1, 30, 0.25, 0.25, 100, 50);
        cs().type_regulation[5] = r.regulation;
        cs().flow_initial[5] = 1.0;
        cs().linear_initial[5] = 27.0502000844518;
        cs().tdf_initial[5] = 110.904909783805 / 60;
        cs().pi[5] = kept;
        run(5, r.calc_type);
        EXPECT_NEAR(cs().pi[5], r.expect_pi, 1e-3);
        EXPECT_NEAR(cs().gauge_pi[5], r.solved_kPa - 101.325, 1e-3);
        EXPECT_NEAR(solved_inlet_kPa(5), r.solved_kPa, 1e-3);
    }
}

TEST_F(CarrierGas, GridHoldsTheQuantityOfTheCalculationType) {
    gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, 100, 100);
    for (int calc_type : {1, 2, 3}) {
        SCOPED_TRACE(calc_type);
        cs().type_regulation[1] = 1;
        cs().gauge_pi[1] = 100;
        run(1, calc_type);
        EXPECT_EQ(cs().dead_temp[1], -20.0);
        EXPECT_EQ(cs().dead_temp[7], 100.0); // the point of the oven temperature
        EXPECT_EQ(cs().dead_temp[32], 600.0);
        EXPECT_NEAR(cs().dead_pi[7], 100, 1e-9); // gauge between runs
        EXPECT_NEAR(cs().dead_time[7], cs().tdf_initial[1], 1e-12);
        for (int i = 2; i <= 32; ++i) {
            SCOPED_TRACE(i);
            if (calc_type == 1) {
                EXPECT_NEAR(cs().dead_pi[i], 100, 1e-9);
            } else if (calc_type == 2) {
                EXPECT_NEAR(cs().dead_flow[i], cs().flow_initial[1], 1e-9);
            } else {
                EXPECT_NEAR(cs().dead_time[i], cs().tdf_initial[1], 1e-9);
            }
            // The hold-up lines join the grid points (s over K).
            EXPECT_NEAR(cs().dead_a[i] * (cs().dead_temp[i] + 273) + cs().dead_b[i], cs().dead_time[i] * 60,
                        1e-6);
            EXPECT_NEAR(cs().dead_a[i] * (cs().dead_temp[i - 1] + 273) + cs().dead_b[i],
                        cs().dead_time[i - 1] * 60, 1e-6);
        }
        if (calc_type == 3) {
            EXPECT_EQ(cs().dead_a[5], 0.0);
        }
    }
    // Hotter gas is more viscous: at constant pressure the flow falls and the hold-up time grows.
    run(1, 1);
    EXPECT_LT(cs().dead_flow[10], cs().dead_flow[7]);
    EXPECT_GT(cs().dead_time[10], cs().dead_time[7]);
}

TEST_F(CarrierGas, GridStartsBelowTheOvenTemperature) {
    const struct {
        double temp_C, first_C;
        int point;
    } rows[] = {{100, -20, 7}, {0, -20, 2}, {-10, -30, 2}, {105, -15, 7}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.temp_C);
        gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, r.temp_C, 100);
        run(1, 1);
        EXPECT_NEAR(cs().dead_temp[1], r.first_C, 1e-9);
        EXPECT_EQ(cs().dead_temp[r.point], r.temp_C);
    }
}

TEST_F(CarrierGas, FlowProgramGridFollowsTheBreakpoints) {
    gc_test::set_gc_column(1, 1, 30, 0.25, 0.25, 50, 100);
    gc_test::set_oven_program(1, 50, 60, 10, 150); // 600 s of ramp
    method_table_block& mt = *method_table;
    cs().max_pres_level2[1] = 2;
    mt.level_setpoint[1][1] = 1.0;
    mt.setpoint_hold[1][1] = 120;
    mt.setpoint_ramp[1][1] = 0.5;
    mt.level_setpoint[1][2] = 2.0; // 120 s of ramp
    run(1, 5);
    const double times_min[] = {0, 1, 2, 4, 11};
    const double temps[] = {50, 50, 60, 80, 150};
    const double flows[] = {1, 1, 1, 2, 2};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(cs().user_time[i], times_min[i - 1], 1e-12);
        EXPECT_NEAR(cs().dead_temp[i], temps[i - 1], 1e-12);
        EXPECT_NEAR(cs().dead_flow[i], flows[i - 1], 1e-12);
    }
    // Beyond the last breakpoint (150 °C, 423 K) the entries go on 20 K apart on the last line.
    for (int i : {6, 7, 32}) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(cs().dead_tmp[i], 423 + 20.0 * (i - 5));
        EXPECT_EQ(cs().dead_a[i], cs().dead_a[5]);
        EXPECT_EQ(cs().dead_b[i], cs().dead_b[5]);
    }
}

TEST_F(CarrierGas, CalculationTypeOutsideTheModelStores155AndComputesNothing) {
    gc_test::set_gc_column(5, 1, 30, 0.25, 0.25, 100, 100);
    run(5, 1);
    const double flow = cs().flow_initial[5];
    const double grid_time = cs().dead_time[3];
    for (int calc_type : {6, -1, 155}) {
        cs().calc_error = 0;
        cs().gauge_pi[5] = 200;
        run(5, calc_type);
        EXPECT_EQ(cs().calc_error, 155);
        EXPECT_EQ(cs().flow_initial[5], flow);
        EXPECT_EQ(cs().dead_time[3], grid_time);
        EXPECT_EQ(cs().gauge_pi[5], 200);
    }
    // Types 0 and 4 have no grid of their own: they are computed at constant inlet pressure.
    for (int calc_type : {0, 4}) {
        cs().calc_error = 0;
        cs().gauge_pi[5] = 100;
        run(5, calc_type);
        EXPECT_EQ(cs().calc_error, 0);
        EXPECT_NEAR(cs().flow_initial[5], flow, 1e-12);
    }
}

// A current slot outside the slot table (none before the first, none beyond the 54th) computes nothing
// and leaves the last calculation's slot and grid as they were.
TEST_F(CarrierGas, SlotOutsideTheTableComputesNothing) {
    gc_test::set_gc_column(5, 1, 30, 0.25, 0.25, 100, 100);
    run(5, 1);
    const double grid_time = cs().dead_time[3];
    for (int s : {0, 55}) {
        SCOPED_TRACE(s);
        run(s, 1);
        EXPECT_EQ(cs().column_number, 5);
        EXPECT_EQ(cs().dead_time[3], grid_time);
    }
}

TEST_F(CarrierGas, DegenerateColumnsEndWithSubstituteValues) {
    struct row {
        const char* what;
        double length_m, u_mm, temp_C;
        int regulation;
    };
    const row rows[] = {
        {"no length, held pressure", 0, 0.25, 100, 1}, {"no bore, held pressure", 30, 0, 100, 1},
        {"NaN length, held flow", nan, 0.25, 100, 2},  {"no length, held velocity", 0, 0.25, 100, 3},
        {"no bore, held hold-up", 30, 0, 100, 4},      {"NaN oven, held hold-up", 30, 0.25, nan, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        gc_test::set_gc_column(5, 1, r.length_m, r.u_mm, 0, r.temp_C, 100);
        cs().type_regulation[5] = r.regulation;
        cs().flow_initial[5] = 1;
        cs().linear_initial[5] = 30;
        cs().tdf_initial[5] = 1;
        cs().calc_error = 0;
        run(5, 1); // returns: no hang, no trap
        EXPECT_EQ(cs().calc_error, 0);
    }
}

TEST_F(CarrierGas, InjectorLinerValues) {
    struct row {
        int gas;
        double u_mm, low, high;
    };
    const row ranges[] = {{1, 0.25, 1.4, 2.0}, {2, 0.25, 1.7, 2.5}, {3, 0.53, 0.9, 1.3}, {0, 0.25, 1.4, 2.0}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.gas);
        cs().gas[5] = r.gas;
        cs().u[5] = r.u_mm;
        column_slot = 5;
        calc_injector_flow();
        EXPECT_DOUBLE_EQ(cs().optimal_flow_range[5][1], r.low);
        EXPECT_DOUBLE_EQ(cs().optimal_flow_range[5][2], r.high);
    }
    // Liner flow: the column flow at injector temperature and inlet pressure.
    cs().flow_initial[5] = 1.5;
    cs().gauge_pi[5] = 101.325;
    cs().injector_temp[5] = 250;
    cs().injector_volume[5] = 1.0;
    calc_injector_flow();
    const double liner = 523.0 * 1.5 / 295.0 * 0.5;
    EXPECT_NEAR(cs().injector_flow[5], liner, 1e-12);
    EXPECT_DOUBLE_EQ(cs().injector_split_time[5][1], std::trunc(15 / liner + 0.5) / 10);
    // A liner volume equal to the liner flow: 1.5 to 2.0 min (20.5 rounds to the even 20).
    cs().injector_volume[5] = cs().injector_flow[5];
    calc_injector_flow();
    EXPECT_DOUBLE_EQ(cs().injector_split_time[5][1], 1.5);
    EXPECT_DOUBLE_EQ(cs().injector_split_time[5][2], 2.0);
    // A head pressure left by a vacuum-outlet calculation counts only in that set-up.
    cs().VACGCIP[5] = 405.3;
    calc_injector_flow();
    EXPECT_NEAR(cs().injector_flow[5], liner, 1e-12);
    // With the vacuum-outlet set-up the liner stands at the restrictor's head pressure, once there is one.
    cs().vacuum_inlet = true;
    calc_injector_flow();
    EXPECT_NEAR(cs().injector_flow[5], 523.0 * 1.5 / 295.0 * 101.325 / 405.3, 1e-12);
    cs().VACGCIP[5] = 0;
    calc_injector_flow();
    EXPECT_NEAR(cs().injector_flow[5], liner, 1e-12);
    cs().VACGCIP[5] = 405.3;
    // A column without flow still gives a liner flow to divide by.
    cs().flow_initial[5] = 0;
    calc_injector_flow();
    EXPECT_GT(cs().injector_flow[5], 0.0);
    EXPECT_TRUE(std::isfinite(cs().injector_split_time[5][2]));
}

} // namespace
