// Open-tube carrier-gas flow: hold-up time (s), reference flow (mL/min at patm, Troom), and the inlet
// pressures (kPa) for a flow or hold-up time, against the Poiseuille formulas written out in SI units.
#include "gc/flow_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gc_scenarios.h"
#include "special_values.h"

using namespace engine;
using gc_test::si_tube;

namespace {

using special_values::inf;
using special_values::nan;

struct tube_row {
    const char* what;
    double eta_uPa_s, length_m, d_mm, pi_kPa, po_kPa, T_K;
};
// Helium at 100 °C is 23.13 µPa·s, hydrogen 10.4, nitrogen 21.02; argon at 40 °C 23.5.
constexpr tube_row tubes[] = {
    {"He 30 m x 0.25 mm, 100 kPa gauge", 23.13, 30, 0.25, 201.325, 101.325, 373},
    {"He 30 m x 0.25 mm, vacuum outlet", 23.13, 30, 0.25, 201.325, 0, 373},
    {"H2 15 m x 0.1 mm, 400 kPa gauge", 10.4, 15, 0.1, 501.325, 101.325, 373},
    {"N2 60 m x 0.53 mm, 20 kPa gauge", 21.02, 60, 0.53, 121.325, 101.325, 373},
    {"Ar 5 m x 0.32 mm at 40 C", 23.5, 5, 0.32, 150, 101.325, 313},
    {"restrictor 1 m x 0.1 mm into vacuum", 23.13, 1, 0.1, 300, 0, 373},
};

TEST(FlowModel, HoldUpTimeFlowAndVelocityAgainstPoiseuille) {
    for (const auto& r : tubes) {
        SCOPED_TRACE(r.what);
        const si_tube si{r.eta_uPa_s * 1e-6, r.length_m, r.d_mm * 1e-3, r.pi_kPa * 1e3, r.po_kPa * 1e3};
        const double tM = hold_up_time_s(r.eta_uPa_s, r.length_m, r.d_mm, r.pi_kPa, r.po_kPa);
        EXPECT_NEAR(tM, si.hold_up_s(), 1e-10 * si.hold_up_s());
        EXPECT_NEAR(linear_velocity_cm_s(r.length_m, tM), si.velocity_cm_s(), 1e-10 * si.velocity_cm_s());
        const double F =
            reference_flow_mL_min(r.eta_uPa_s, r.length_m, r.d_mm, r.pi_kPa, r.po_kPa, r.T_K, 101.325, 295);
        const double F_si = si.flow_mL_min(r.T_K, 101325, 295);
        EXPECT_NEAR(F, F_si, 1e-10 * F_si);
    }
}

TEST(FlowModel, HandCheckedHelium30mAt100C) {
    // 30 m x 0.25 mm, helium 23.13 µPa·s at 373 K, 100 kPa gauge: tM = 110.46 s, 27.16 cm/s and
    // 0.979 mL/min at 101.325 kPa and 22 °C (worked on paper from the SI formulas).
    const double tM = hold_up_time_s(23.13, 30, 0.25, 201.325, 101.325);
    EXPECT_NEAR(tM, 110.4617, 1e-3);
    EXPECT_NEAR(linear_velocity_cm_s(30, tM), 27.1587, 1e-3);
    EXPECT_NEAR(reference_flow_mL_min(23.13, 30, 0.25, 201.325, 101.325, 373, 101.325, 295), 0.979178, 1e-5);
}

TEST(FlowModel, InletPressureRoundTrips) {
    for (const auto& r : tubes) {
        SCOPED_TRACE(r.what);
        const double F =
            reference_flow_mL_min(r.eta_uPa_s, r.length_m, r.d_mm, r.pi_kPa, r.po_kPa, r.T_K, 101.325, 295);
        EXPECT_NEAR(inlet_for_flow(F, r.eta_uPa_s, r.length_m, r.d_mm, r.po_kPa, r.T_K, 101.325, 295),
                    r.pi_kPa, 1e-9 * r.pi_kPa);
        const double tM = hold_up_time_s(r.eta_uPa_s, r.length_m, r.d_mm, r.pi_kPa, r.po_kPa);
        EXPECT_NEAR(inlet_for_hold_up_time(tM, r.eta_uPa_s, r.length_m, r.d_mm, r.po_kPa), r.pi_kPa,
                    1e-9 * r.pi_kPa);
    }
}

TEST(FlowModel, PressureTermLimitsAndCancellation) {
    EXPECT_EQ(pressure_term(101.325, 101.325), inf); // no pressure drop, no flow
    EXPECT_LT(pressure_term(90, 101.325), 0.0);
    EXPECT_DOUBLE_EQ(pressure_term(200, 0), 1.0 / 200);
    // A pressure drop of 1e-9 of the outlet pressure: (pi³ − po³)/(pi² − po²)² ≈ 3/(4 Δp).
    const double po = 100;
    const double dp = 1e-7;
    EXPECT_NEAR(pressure_term(po + dp, po), 0.75 / dp, 1e-6 * 0.75 / dp);
    EXPECT_TRUE(std::isnan(pressure_term(nan, po)));
}

TEST(FlowModel, UnreachableOrDegenerateInputsGiveSubstitutesWithoutHanging) {
    EXPECT_EQ(inlet_for_hold_up_time(inf, 23.13, 30, 0.25, 101.325), 101.325);
    for (const double t : {0.0, -5.0, nan})
        EXPECT_TRUE(std::isnan(inlet_for_hold_up_time(t, 23.13, 30, 0.25, 101.325))) << t;
    EXPECT_TRUE(std::isnan(inlet_for_hold_up_time(60, 23.13, 0, 0.25, 101.325))); // no length
    EXPECT_TRUE(std::isnan(inlet_for_hold_up_time(60, 23.13, 30, 0, 101.325)));   // no bore
    EXPECT_TRUE(std::isnan(inlet_for_hold_up_time(60, nan, 30, 0.25, 101.325)));
    EXPECT_TRUE(std::isnan(inlet_for_hold_up_time(60, 23.13, 30, 0.25, nan)));
    EXPECT_TRUE(std::isnan(inlet_for_flow(-1, 23.13, 30, 0.25, 101.325, 373, 101.325, 295)));
    EXPECT_EQ(inlet_for_flow(0, 23.13, 30, 0.25, 101.325, 373, 101.325, 295), 101.325);
    // A hold-up time so long that the inlet is within a hair of the outlet still ends.
    const double pi = inlet_for_hold_up_time(1e12, 23.13, 30, 0.25, 101.325);
    EXPECT_GT(pi, 101.325);
    EXPECT_LT(pi - 101.325, 1e-6);
}

TEST(FlowModel, VacuumOutletClosedFormMatchesTheTube) {
    // pi = (128/3) η L² / (d² tM) · 1e-3 when po = 0.
    const double tM = 70.5877;
    EXPECT_NEAR(inlet_for_hold_up_time(tM, 23.13, 30, 0.25, 0),
                128.0 / 3.0 * 23.13 * 900 / (0.0625 * tM) * 1e-3, 1e-9);
}

TEST(FlowModel, JunctionPressureCarriesOneMassFlow) {
    const double pm = junction_pressure(300, 0, 0.5, 0.1, 10, 0.53);
    // The same flow leaves the front tube and enters the back tube.
    const double front = reference_flow_mL_min(23.13, 0.5, 0.1, 300, pm, 373, 101.325, 295);
    const double back = reference_flow_mL_min(23.13, 10, 0.53, pm, 0, 373, 101.325, 295);
    EXPECT_NEAR(front, back, 1e-12 * front);
    EXPECT_GT(pm, 0.0);
    EXPECT_LT(pm, 300.0);
    EXPECT_EQ(junction_pressure(300, 10, 0, 0.1, 10, 0.53), 300); // no front tube
    EXPECT_EQ(junction_pressure(300, 10, 0.5, 0.1, 0, 0.53), 10); // no back tube
    EXPECT_TRUE(std::isnan(junction_pressure(300, 10, nan, 0.1, 10, 0.53)));
}

} // namespace
