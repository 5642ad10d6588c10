// The restrictor length calculator window, opened from the main window's restrictor button: the slot it
// prepares, the length it finds for each wanted quantity (checked through the flow model at that
// length), refused entries, the pressure unit, closing and opening again, and the translator it leaves.
#include "../main/main_window_fixture.h"

#include "base/number_format.h"
#include "gc/carrier_gas.h"
#include "gc/flow_model.h"

#include "main/application_forms.h"
#include "restrictor/lengthcalc.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/formfactory.h"
#include "toolkit/label.h"
#include "toolkit/radiobutton.h"
#include "ui_lengthcalc.h"

#include <QPointer>

#include <cmath>

using namespace engine;

namespace {

class RestrictorWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        // The translator's liner: 100 µm.
        engine_state->vacgcdia[1] = 0.1;
        engine_state->vacgclen[1] = 0.5;
    }

    Tlengthcalculator* open() {
        window->bcalclengthClick(nullptr);
        return application_forms().last<Tlengthcalculator>();
    }

    static void type(toolkit::Edit& edit, const char* text) {
        edit.onEnter();
        edit.setText(QString::fromLatin1(text));
        edit.onExit();
    }

    // The flow model on the found length, with the flow the restrictor carries: (pi gauge kPa, cm/s, min).
    static void expectFlowModelGives(double gauge_kPa, double velocity, double hold_up_min) {
        const int s = restrictor_slot;
        const common_stuff& cs = *engine_state;
        ASSERT_TRUE(std::isfinite(cs.lengths[s]));
        const gc_column c = column_of_slot(s);
        const double T = cs.temp_set[s] + 273;
        const double pi = c.inlet_for_flow(cs.flow_initial[s], T);
        const double tM = c.hold_up_s(T, pi);
        EXPECT_NEAR(pi - cs.atm_pres[s], gauge_kPa, 1e-6 * pi);
        EXPECT_NEAR(linear_velocity_cm_s(c.length_m, tM), velocity, 1e-6 * velocity);
        EXPECT_NEAR(tM / 60, hold_up_min, 1e-6 * hold_up_min);
    }
};

TEST_F(RestrictorWindow, OpenPreparesTheSlotAndFindsTheLength) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    const common_stuff& cs = *engine_state;
    const int s = restrictor_slot;
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(cs.length_calculator);
    EXPECT_TRUE(restrictor_requested);
    EXPECT_EQ(fc_slot, s);
    EXPECT_EQ(cs.gas[s], 3);
    EXPECT_EQ(cs.temp_set[s], 22.0);
    EXPECT_EQ(cs.u[s], 0.1);
    EXPECT_EQ(cs.type_regulation[s], 1);
    EXPECT_EQ(controlled_quantity[s], 1);
    Ui::Tlengthcalculator& f = *w->form();
    EXPECT_EQ(f.ComboGas5->count(), 3);
    EXPECT_EQ(f.ComboGas5->itemIndex(), 2);
    EXPECT_EQ(f.ComboGas5->text(), QStringLiteral(" Nitrogen  "));
    EXPECT_EQ(f.combogasfc1->count(), 3);
    EXPECT_TRUE(f.rinlet->isChecked());

    // The length that carries 1.4 mL/min of nitrogen at 22 °C from 181.23 kPa gauge into the vacuum.
    EXPECT_GT(cs.lengths[s], 0.0);
    EXPECT_EQ(f.llength->caption().toStdString(), trimmed(format_rounded(cs.lengths[s], 4)));
    EXPECT_FALSE(f.lnote->visible());
    expectFlowModelGives(181.23, cs.linear_initial[s], cs.tdf_initial[s]);
    EXPECT_FALSE(f.linletflow->caption().isEmpty());
    EXPECT_TRUE(f.lpurge->caption().contains(QStringLiteral("  to  ")));

    // The translator keeps its own mode and slot, and still recalculates.
    EXPECT_TRUE(cs.method_translate);
    EXPECT_FALSE(cs.flow_calculator);
    EXPECT_EQ(column_slot, 1);
    engine_state->lengths[54] = 50;
    window->get_mt(nullptr);
    EXPECT_EQ(engine_state->comp_no[54], engine_state->comp_no[1]);
}

TEST_F(RestrictorWindow, EachWantedQuantityIsReproducedThroughTheFlowModel) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    const int s = restrictor_slot;

    type(*f.elinear, "300");
    EXPECT_EQ(engine_state->type_regulation[s], 3);
    EXPECT_TRUE(f.rlinear->isChecked());
    expectFlowModelGives(engine_state->gauge_pi[s], 300, engine_state->tdf_initial[s]);

    type(*f.eflow, "0.8");
    EXPECT_EQ(engine_state->type_regulation[s], 3); // a new flow keeps the wanted quantity
    expectFlowModelGives(engine_state->gauge_pi[s], 300, engine_state->tdf_initial[s]);

    f.rdead->setChecked(true); // the hold-up time shown becomes the wanted one
    EXPECT_EQ(engine_state->type_regulation[s], 4);
    type(*f.edead, "0.02");
    expectFlowModelGives(engine_state->gauge_pi[s], engine_state->linear_initial[s], 0.02);

    type(*f.etemp, "120");
    ASSERT_EQ(f.lunitinlet->caption(), QStringLiteral("Atm")); // the translator's unit
    type(*f.einlet, "2.5");                                    // a gauge pressure of 2.5 atm
    EXPECT_EQ(engine_state->type_regulation[s], 1);
    expectFlowModelGives(2.5 * 101.325, engine_state->linear_initial[s], engine_state->tdf_initial[s]);
}

TEST_F(RestrictorWindow, PressuresShowInTheChosenUnit) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    f.combogasfc1->setItemIndex(1);
    f.combogasfc1->onChange();
    EXPECT_EQ(engine_state->pres_select_lc, 1);
    EXPECT_EQ(f.lunitinlet->caption(), QStringLiteral("psi"));
    EXPECT_EQ(f.einlet->text(), QStringLiteral("26.285")); // 181.23 kPa
    f.combogasfc1->setItemIndex(2);
    f.combogasfc1->onChange();
    EXPECT_EQ(f.einlet->text(), QStringLiteral("1.812"));
    type(*f.eoutlet, "1"); // 1 bar behind the restrictor
    EXPECT_DOUBLE_EQ(engine_state->po[restrictor_slot], 100);
    expectFlowModelGives(181.23, engine_state->linear_initial[restrictor_slot],
                         engine_state->tdf_initial[restrictor_slot]);
}

TEST_F(RestrictorWindow, RefusedEntriesChangeNothing) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    const double length = engine_state->lengths[restrictor_slot];
    const QString flow_text = f.eflow->text();
    waits.clear();
    type(*f.eflow, "0");
    EXPECT_EQ(f.eflow->text(), flow_text);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0], 550);
    type(*f.einlet, "-5"); // the inlet would stand below the outlet
    type(*f.ediameter, "abc");
    EXPECT_EQ(engine_state->lengths[restrictor_slot], length);
    EXPECT_EQ(engine_state->flow_initial[restrictor_slot], 1.4);
    EXPECT_EQ(engine_state->gauge_pi[restrictor_slot], 181.23);
}

TEST_F(RestrictorWindow, NoLengthIsSaidSo) {
    engine_state->vacgcdia[1] = 0; // no liner diameter typed yet
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    EXPECT_TRUE(f.llength->caption().isEmpty());
    EXPECT_TRUE(f.lnote->visible());
    type(*f.ediameter, "0.1");
    EXPECT_FALSE(f.lnote->visible());
    // Behind an atmospheric column no length brings the flow to 1e4 cm/s.
    type(*f.eoutlet, "1");
    type(*f.elinear, "10000");
    EXPECT_TRUE(f.lnote->visible());
    EXPECT_EQ(f.lnote->caption(), QStringLiteral("No restrictor length gives this velocity at this flow"));
}

TEST_F(RestrictorWindow, ClosingAllowsOpeningAgain) {
    QPointer<Tlengthcalculator> first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(open(), first.data()); // a second click while it is open does nothing
    first->close();
    EXPECT_FALSE(engine_state->length_calculator);
    EXPECT_FALSE(first.isNull()); // closed is only hidden
    Tlengthcalculator* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(first.isNull()); // the closed one is freed when the next one opens
    // The calculator goes with its main window.
    QPointer<Tlengthcalculator> last = second;
    window.reset();
    EXPECT_TRUE(last.isNull());
}

} // namespace
