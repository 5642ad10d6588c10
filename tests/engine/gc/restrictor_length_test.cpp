// Restrictor length (m) for a wanted head pressure (kPa), velocity (cm/s) or hold-up time (min) at a
// given flow (mL/min): each length, put back into the flow model, gives the wanted quantity again.
#include "gc/restrictor_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gc/carrier_gas.h"
#include "gc/flow_model.h"
#include "gc_scenarios.h"

using namespace engine;

namespace {

class RestrictorLength : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gc_test::start_engine());
        // The restrictor window's slot as its open button prepares it: 0.1 mm, nitrogen at 22 °C.
        gc_test::set_gc_column(restrictor_slot, 3, 0, 0.1, 0, 22, 181.23, 0);
        cs().flow_initial[restrictor_slot] = 1.4;
        column_slot = restrictor_slot;
    }
    void TearDown() override { shutdown_engine(); }
    static common_stuff& cs() { return *engine_state; }

    // The flow model at the found length with the flow held: the quantities it gives.
    static void check_flow_model_at_found_length(double gauge, double velocity, double hold_up) {
        const int s = restrictor_slot;
        const double length = cs().lengths[s];
        ASSERT_TRUE(std::isfinite(length));
        ASSERT_GT(length, 0.0);
        const double T = cs().temp_set[s] + 273;
        const gc_column c = column_of_slot(s);
        const double pi = c.inlet_for_flow(cs().flow_initial[s], T);
        EXPECT_NEAR(pi - 101.325, gauge, 1e-7 * (gauge + 101.325));
        EXPECT_NEAR(linear_velocity_cm_s(length, c.hold_up_s(T, pi)), velocity, 1e-7 * velocity);
        EXPECT_NEAR(c.hold_up_s(T, pi) / 60, hold_up, 1e-7 * hold_up);
    }
};

// The same restrictor on the first or the last slot of the table, when current, has the same length as
// on the restrictor window's own slot.
TEST_F(RestrictorLength, EverySlotOfTheTableFindsTheSameLength) {
    calc_restrictor_length();
    const double length = cs().lengths[restrictor_slot];
    ASSERT_GT(length, 0.0);
    for (int s : {1, 54}) {
        SCOPED_TRACE(s);
        gc_test::set_gc_column(s, 3, 0, 0.1, 0, 22, 181.23, 0);
        cs().flow_initial[s] = 1.4;
        column_slot = s;
        calc_restrictor_length();
        EXPECT_DOUBLE_EQ(cs().lengths[s], length);
    }
}

TEST_F(RestrictorLength, EachWantedQuantityIsReproducedByTheFlowModel) {
    struct row {
        const char* what;
        int gas;
        double temp_C, po_kPa, flow;
        int wanted;
        double value;
    };
    const row rows[] = {
        {"head pressure, vacuum outlet", 3, 22, 0, 1.4, 1, 181.23},
        {"head pressure, column behind", 1, 40, 120, 1.0, 1, 200},
        {"flow at a head pressure", 1, 100, 0, 2.0, 2, 150},
        {"velocity, vacuum outlet", 1, 22, 0, 1.4, 3, 400},
        {"velocity, column behind", 2, 50, 110, 1.2, 3, 150},
        {"hold-up time, vacuum outlet", 1, 22, 0, 1.4, 4, 0.1},
        {"hold-up time, column behind", 4, 150, 130, 0.8, 4, 0.05},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const int s = restrictor_slot;
        cs().gas[s] = r.gas;
        cs().temp_set[s] = r.temp_C;
        cs().po[s] = r.po_kPa;
        cs().flow_initial[s] = r.flow;
        cs().type_regulation[s] = r.wanted;
        cs().lengths[s] = 0;
        if (r.wanted <= 2)
            cs().gauge_pi[s] = r.value;
        if (r.wanted == 3)
            cs().linear_initial[s] = r.value;
        if (r.wanted == 4)
            cs().tdf_initial[s] = r.value;
        calc_restrictor_length();
        // The wanted quantity keeps the value given; the others follow from the length.
        EXPECT_EQ(cs().type_regulation[s], r.wanted);
        const double kept = r.wanted <= 2   ? cs().gauge_pi[s]
                            : r.wanted == 3 ? cs().linear_initial[s]
                                            : cs().tdf_initial[s];
        EXPECT_EQ(kept, r.value);
        EXPECT_NEAR(cs().flow_initial[s], r.flow, 1e-12);
        check_flow_model_at_found_length(cs().gauge_pi[s], cs().linear_initial[s], cs().tdf_initial[s]);
    }
}

TEST_F(RestrictorLength, ClosedFormOfPressureAndFlow) {
    // L = π d⁴ (pi² − po²) · 6e4 · Troom / (256 η F patm Tcol), nitrogen at 22 °C (Tcol = Troom). A gauge
    // pressure of 0 is taken as 0.001 kPa, a head below the outlet as the outlet + 1 kPa.
    const struct {
        double gauge_kPa, po_kPa, pi_kPa;
    } rows[] = {
        {181.23, 0, 282.555},
        {0, 101.325, 101.326},
        {0, 120, 121},
        {10, 150, 151},
    };
    const double eta = carrier_gas_viscosity(3, 295);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pi_kPa);
        cs().gauge_pi[restrictor_slot] = r.gauge_kPa;
        cs().po[restrictor_slot] = r.po_kPa;
        calc_restrictor_length();
        const double squared_drop = (r.pi_kPa - r.po_kPa) * (r.pi_kPa + r.po_kPa);
        const double expected =
            std::numbers::pi * std::pow(0.1, 4) * squared_drop * 6e4 / (256 * eta * 1.4 * 101.325);
        EXPECT_NEAR(cs().lengths[restrictor_slot], expected, 1e-9 * expected);
        EXPECT_EQ(cs().gauge_pi[restrictor_slot], r.gauge_kPa);
    }
}

TEST_F(RestrictorLength, LengthsNoRestrictorHasAreLeftNaN) {
    const int s = restrictor_slot;
    struct row {
        const char* what;
        double po_kPa, flow, u_mm;
        int wanted;
        double value;
    };
    const row rows[] = {
        // Behind an atmospheric column the flow cannot go faster than through the shortest restrictor.
        {"velocity beyond reach", 101.325, 1.4, 0.1, 3, 1e6},
        {"no flow", 0, 0, 0.1, 1, 181.23},
        {"negative flow", 0, -1, 0.1, 4, 0.1},
        {"no bore", 0, 1.4, 0, 3, 100},
        {"NaN hold-up time", 0, 1.4, 0.1, 4, std::nan("")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        cs().po[s] = r.po_kPa;
        cs().flow_initial[s] = r.flow;
        cs().u[s] = r.u_mm;
        cs().type_regulation[s] = r.wanted;
        cs().gauge_pi[s] = 181.23;
        cs().linear_initial[s] = r.wanted == 3 ? r.value : 100;
        cs().tdf_initial[s] = r.wanted == 4 ? r.value : 0.1;
        calc_restrictor_length();
        EXPECT_TRUE(std::isnan(cs().lengths[s]));
    }
}

} // namespace
