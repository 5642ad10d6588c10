// The flow calculator's road through the main window: get_fc computes slot 5 with the GC engine only
// outside the method translator, and leaves the flow-calculator flag cleared.
#include "main_window_fixture.h"

#include "gc/flow_model.h"

namespace {

class FlowCalculatorRoad : public MainWindowTest {
protected:
    // The base fixture's set-up runs before start(), and the slot-5 inputs are written after it,
    // so they replace whatever start() left there; flow_initial[5] starts at 0 so a result left
    // untouched shows as 0.
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        engine::common_stuff& cs = *engine::engine_state;
        cs.gas[5] = 1;
        cs.lengths[5] = 30;
        cs.u[5] = 0.25;
        cs.df[5] = 0;
        cs.temp_set[5] = 100;
        cs.atm_pres[5] = 101.325;
        cs.po[5] = 101.325;
        cs.gauge_pi[5] = 100;
        cs.type_regulation[5] = 1;
        cs.flow_initial[5] = 0;
    }
};

TEST_F(FlowCalculatorRoad, TranslatorModeLeavesTheFlowResults) {
    ASSERT_TRUE(engine::engine_state->method_translate);
    window->get_fc(nullptr);
    EXPECT_EQ(engine::engine_state->flow_initial[5], 0.0);
    EXPECT_FALSE(engine::engine_state->flow_calculator);
}

TEST_F(FlowCalculatorRoad, OutsideTheTranslatorSlot5IsComputed) {
    engine::common_stuff& cs = *engine::engine_state;
    cs.method_translate = false;
    // calc_error is set to 1 first, so the 0 expected afterwards shows that get_fc itself cleared
    // it.
    cs.calc_error = 1;
    window->get_fc(nullptr);
    EXPECT_EQ(cs.calc_error, 0);
    // The expected inlet pressure 201.325 is gauge_pi 100 plus atm_pres 101.325, and 373 is
    // temp_set 100 plus 273.
    EXPECT_NEAR(cs.flow_initial[5],
                engine::reference_flow_mL_min(23.13, 30, 0.25, 201.325, 101.325, 373, 101.325, 295), 1e-9);
    EXPECT_NEAR(cs.tdf_initial[5] * 60, engine::hold_up_time_s(23.13, 30, 0.25, 201.325, 101.325), 1e-9);
    EXPECT_FALSE(cs.flow_calculator);
}

} // namespace
