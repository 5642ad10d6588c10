// The GC flow calculator as a user goes: its page (outside the method translator, where the flow
// calculator computes, with its panel in view), an oven temperature, a column length, a diameter and
// an inlet pressure typed and left with Tab. The flow, average linear velocity and hold-up time shown
// are the GC engine's for that column and inlet pressure; with the vacuum outlet, the inlet pressure
// shown is the one a held flow takes.
#include "input_window_fixture.h"

#include "base/number_format.h"
#include "gc/carrier_gas.h"
#include "gc/flow_model.h"
#include "state/typed_constants.h"

#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

using namespace engine;

// This window has no page of its own for the flow calculator (its panel is never shown, and every LC
// recalculation puts the engine in method-translation mode, where the GC calculation only takes its
// snapshot): the tests do what such a page would, out of translation mode and in view, on a column of
// 30 m × 0.25 mm at 100 °C.
class FlowCalculatorPage : public InputWindowTest {
protected:
    void openWithColumn() {
        startShown();
        engine_state->method_translate = false;
        f().pfcmain->show();
        f().pfcmain->raise();
        typeAndTab(f().tempset5, "100");
        typeAndTab(f().length5, "30");
        typeAndTab(f().Diameter5, "0.25");
    }
};

namespace {

QString shown(double value) {
    return QString::fromStdString(trimmed(format_fixed(value, 10, 2)));
}

TEST_F(FlowCalculatorPage, TheFlowCalculatorShowsTheEnginesFlowVelocityAndHoldUpTime) {
    openWithColumn();
    markRecompute();
    typeAndTab(f().Inlet5, "100");
    EXPECT_TRUE(recomputed());
    EXPECT_TRUE(waits.empty()) << "nothing was refused";

    const common_stuff& cs = *engine_state;
    ASSERT_EQ(cs.lengths[5], 30);
    ASSERT_EQ(cs.u[5], 0.25);
    ASSERT_EQ(cs.temp_set[5], 100);
    EXPECT_EQ(cs.type_regulation[5], 1) << "the inlet pressure is held";
    const double inlet_kPa = pressure_from_display(100, cs.pres_select_fc) + cs.atm_pres[5];
    const double oven_K = cs.temp_set[5] + kelvin_offset;
    const gc_column column = column_of_slot(5);
    const double hold_up_s = column.hold_up_s(oven_K, inlet_kPa);
    ASSERT_GT(hold_up_s, 0);

    EXPECT_EQ(f().Flow5->text(), shown(column.flow_mL_min(oven_K, inlet_kPa)));
    EXPECT_EQ(f().Linear5->text(), shown(linear_velocity_cm_s(30, hold_up_s)));
    EXPECT_EQ(f().Dead5->text(), shown(hold_up_s / 60));
}

// With the vacuum outlet ticked, a flow typed into the flow calculator is held; the column's inlet shown
// is the one that carries it, though pi keeps what an earlier calculation left. Helium (no gas chosen)
// through 30 m x 0.25 mm, no film, at 100 °C into vacuum: 1 mL/min takes 175.808 kPa, 74.48 kPa gauge.
TEST_F(InputWindowTest, TheVacuumOutletInletShowsThePressureAHeldFlowTakes) {
    startShown();
    engine_state->method_translate = false;
    f().pfcmain->show();
    f().pfcmain->raise();
    f().cvo->setChecked(true);
    window->cvoClick(f().cvo);
    typeAndTab(f().tempset5, "100");
    typeAndTab(f().length5, "30");
    typeAndTab(f().Diameter5, "0.25");
    markRecompute();
    typeAndTab(f().Flow5, "1");
    EXPECT_TRUE(recomputed());

    const common_stuff& cs = *engine_state;
    ASSERT_EQ(cs.po[5], 0) << "the outlet is in vacuum";
    ASSERT_EQ(cs.pres_select_fc, 0) << "pressures in kPa";
    EXPECT_EQ(cs.type_regulation[5], 2) << "the flow is held";
    EXPECT_FALSE(f().pvacgcip5->isHidden());
    EXPECT_EQ(f().VacGCIP5->text(), QStringLiteral("74.48"));
    EXPECT_EQ(f().Inlet5->text(), QStringLiteral("74.48")); // no liner: its head is the column's inlet
}

} // namespace

// The length arrows step the column by a tenth of a metre, one press at a time; under the pointer the
// up arrow is lit and the down arrow looks pressed, and both look plain again once the pointer leaves.
TEST_F(FlowCalculatorPage, TheFlowCalculatorLengthArrowsStepTheColumnByATenthOfAMetre) {
    openWithColumn();
    typeAndTab(f().Inlet5, "100");
    const common_stuff& cs = *engine_state;
    ASSERT_EQ(cs.lengths[5], 30);

    f().fc_len_down->onMouseDown(toolkit::MouseArgs{});
    f().fc_len_down->onMouseUp(toolkit::MouseArgs{});
    EXPECT_NEAR(cs.lengths[5], 29.9, 1e-9);
    for (int press = 0; press < 2; ++press) {
        f().fc_len_up->onMouseDown(toolkit::MouseArgs{});
        f().fc_len_up->onMouseUp(toolkit::MouseArgs{});
    }
    EXPECT_NEAR(cs.lengths[5], 30.1, 1e-9);
    f().fc_len_down->onMouseLeave();

    const auto looks = [](toolkit::Image* a, toolkit::Image* b) {
        return a->picture().cacheKey() == b->picture().cacheKey();
    };
    f().fc_len_up->onMouseEnter();
    EXPECT_TRUE(looks(f().fc_len_up, f().up_hover));
    f().fc_len_up->onMouseLeave();
    EXPECT_TRUE(looks(f().fc_len_up, f().up_normal));
    f().fc_len_down->onMouseEnter();
    EXPECT_TRUE(looks(f().fc_len_down, f().down_pressed));
    f().fc_len_down->onMouseLeave();
    EXPECT_TRUE(looks(f().fc_len_down, f().down_normal));
}

// The eluent-B part pointer stands over the part whose field the caret entered: the additive fields of
// eluent B come after the B parts (one here), so the second of them is part 3, 300 pixels from the
// left (220 for part 1, 40 more a part), and the label names eluent A's second part.
TEST_F(InputWindowTest, TheEluentBPointerStandsOverThePartEntered) {
    startShown();
    engine_state->method_translate = false;
    engine_state->slv_b[1] = 1;
    engine_state->pa_name[1][2] = "buffer";
    column_slot = 1;
    f().emeoh2a->onEnter();
    window->reset_screena(window.get());
    EXPECT_EQ(f().ppointer2->left(), 300);
    EXPECT_EQ(f().lmeoh1->caption(), "buffer");
}
