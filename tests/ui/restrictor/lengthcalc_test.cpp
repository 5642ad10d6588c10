// The restrictor length calculator window, opened from the main window's restrictor button: the slot it
// prepares, the length it finds for each wanted quantity (checked through the flow model at that
// length), the limits, decimals and keys of its fields, the look of the wanted quantity, refused
// entries, the pressure unit, closing and opening again, and the translator it leaves.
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
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <string>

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

// Each field takes its limits and refuses a value just beyond them, keeping the value it had.
TEST_F(RestrictorWindow, EachFieldTakesItsLimitsAndRefusesBeyondThem) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    const int s = restrictor_slot;
    common_stuff& cs = *engine_state;
    const struct {
        toolkit::Edit* edit;
        double* store;
        const char *low, *below, *high, *above;
        double low_value, high_value;
    } rows[] = {
        {f.etemp, &cs.temp_set[s], "-250", "-250.1", "1000", "1000.1", -250, 1000},
        {f.ediameter, &cs.u[s], "0.001", "0.0009", "1000", "1000.1", 0.001, 1000},
        {f.eflow, &cs.flow_initial[s], "0.001", "0.0009", "10000", "10000.1", 0.001, 10000},
        {f.elinear, &cs.linear_initial[s], "0.001", "0.0009", "10000", "10000.1", 0.001, 10000},
        {f.edead, &cs.tdf_initial[s], "0.001", "0.0009", "10000", "10000.1", 0.001, 10000},
        {f.einjtemp, &cs.injector_temp[s], "-200", "-200.1", "1000", "1000.1", -200, 1000},
        {f.eliner, &cs.injector_volume[s], "0.001", "0.0009", "1000", "1000.1", 0.001, 1000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.edit->objectName().toStdString());
        type(*r.edit, r.low);
        EXPECT_EQ(*r.store, r.low_value);
        type(*r.edit, r.below);
        EXPECT_EQ(*r.store, r.low_value);
        type(*r.edit, r.high);
        EXPECT_EQ(*r.store, r.high_value);
        type(*r.edit, r.above);
        EXPECT_EQ(*r.store, r.high_value);
    }
}

// The pressures in bar: the outlet from 0 (a vacuum) to 3330.01 bar, the gauge inlet from 0.1 kPa
// above the outlet, (0.1 − 101.325) / 100 = −1.01225 bar behind a vacuum, to 4330.01 bar.
TEST_F(RestrictorWindow, PressureFieldsTakeTheirLimitsInTheChosenUnit) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    const int s = restrictor_slot;
    engine_state->atm_pres[s] = 101.325;
    f.combogasfc1->setItemIndex(2);
    f.combogasfc1->onChange();
    ASSERT_EQ(f.lunitoutlet->caption(), QStringLiteral("bar"));
    // A taken pressure is stored in kPa: the bar typed times 100.
    const struct {
        toolkit::Edit* edit;
        const char* typed;
        bool taken;
        double kpa;
    } rows[] = {
        {f.eoutlet, "3330", true, 333000}, {f.eoutlet, "3330.02", false, 0},
        {f.eoutlet, "-0.001", false, 0},   {f.eoutlet, "0", true, 0},
        {f.einlet, "4330", true, 433000},  {f.einlet, "4330.02", false, 0},
        {f.einlet, "-1.013", false, 0},    {f.einlet, "-1.012", true, -101.2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        const double before = r.edit == f.eoutlet ? engine_state->po[s] : engine_state->gauge_pi[s];
        type(*r.edit, r.typed);
        const double after = r.edit == f.eoutlet ? engine_state->po[s] : engine_state->gauge_pi[s];
        if (r.taken)
            EXPECT_NEAR(after, r.kpa, 1e-9);
        else
            EXPECT_EQ(after, before);
    }
}

// Each field shows its value in a fixed number of decimals: pressures and the flow three, the
// velocity two, the hold-up time four; temperatures, diameter and liner volume as they are.
TEST_F(RestrictorWindow, FieldsShowTheirDecimals) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    EXPECT_EQ(f.etemp->text(), QStringLiteral("22"));
    EXPECT_EQ(f.ediameter->text(), QStringLiteral("0.1"));
    EXPECT_EQ(f.eflow->text(), QStringLiteral("1.4"));
    EXPECT_EQ(f.einlet->text(), QStringLiteral("1.789")); // 181.23 kPa in atmospheres
    const struct {
        toolkit::Edit* edit;
        const char *typed, *shown;
    } rows[] = {
        {f.eflow, "1.23456", "1.235"},    {f.einlet, "2.34567", "2.346"},  {f.eoutlet, "0.12345", "0.123"},
        {f.elinear, "123.456", "123.46"}, {f.edead, "0.123456", "0.1235"}, {f.etemp, "35.25", "35.25"},
        {f.einjtemp, "250.5", "250.5"},   {f.eliner, "0.875", "0.875"},    {f.ediameter, "0.0753", "0.0753"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        type(*r.edit, r.typed);
        EXPECT_EQ(r.edit->text(), QString::fromLatin1(r.shown));
    }
    // The liner's flow in two decimals, the splitless time range in one.
    const QRegularExpression flow(QStringLiteral("^[0-9]+\\.[0-9]{2}$"));
    const QRegularExpression purge(QStringLiteral("^[0-9]+\\.[0-9]  to  [0-9]+\\.[0-9]$"));
    EXPECT_TRUE(flow.match(f.linletflow->caption()).hasMatch()) << f.linletflow->caption().toStdString();
    EXPECT_TRUE(purge.match(f.lpurge->caption()).hasMatch()) << f.lpurge->caption().toStdString();
}

// At the room's 22 °C and no gauge pressure the liner carries the column flow, 1 mL/min; a 0.93 mL
// liner then takes 0.93 min per volume: the splitless valve closes between 1.5 and 2 liner volumes,
// 1.4 to 1.9 min (1.395 and 1.86 min to the nearest tenth).
TEST_F(RestrictorWindow, TheLinerFlowAndSplitlessTimesFollowFromTheLinerVolume) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    type(*f.einjtemp, "22");
    type(*f.eflow, "1");
    type(*f.einlet, "0");
    type(*f.eliner, "0.93");
    EXPECT_EQ(f.linletflow->caption(), QStringLiteral("1.00"));
    EXPECT_EQ(f.lpurge->caption(), QStringLiteral("1.4  to  1.9"));
}

// Temperatures and pressures take a minus sign; diameters, flows, velocities, times and volumes
// do not; the two lists take no typing at all.
TEST_F(RestrictorWindow, KeysEachFieldTakes) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    const struct {
        QWidget* field;
        std::function<void(int&)> press;
        bool minus, digit;
    } rows[] = {
        {f.etemp, f.etemp->onKeyPress, true, true},
        {f.eoutlet, f.eoutlet->onKeyPress, true, true},
        {f.einlet, f.einlet->onKeyPress, true, true},
        {f.einjtemp, f.einjtemp->onKeyPress, true, true},
        {f.ediameter, f.ediameter->onKeyPress, false, true},
        {f.eflow, f.eflow->onKeyPress, false, true},
        {f.elinear, f.elinear->onKeyPress, false, true},
        {f.edead, f.edead->onKeyPress, false, true},
        {f.eliner, f.eliner->onKeyPress, false, true},
        {f.ComboGas5, f.ComboGas5->onKeyPress, false, false},
        {f.combogasfc1, f.combogasfc1->onKeyPress, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.field->objectName().toStdString());
        int minus = '-', digit = '7';
        r.press(minus);
        r.press(digit);
        EXPECT_EQ(minus != 0, r.minus);
        EXPECT_EQ(digit != 0, r.digit);
    }
}

// The carrier gas list writes the restrictor's gas: helium, hydrogen, nitrogen.
TEST_F(RestrictorWindow, TheGasListWritesTheGas) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    for (int item : {0, 1, 2}) {
        f.ComboGas5->setItemIndex(item);
        f.ComboGas5->onChange();
        EXPECT_EQ(engine_state->gas[restrictor_slot], item + 1);
    }
    EXPECT_EQ(f.ComboGas5->itemText(0), QStringLiteral(" Helium  "));
    EXPECT_EQ(f.ComboGas5->itemText(1), QStringLiteral(" Hydrogen  "));
}

// The wanted quantity is the white field; the two the search works out take the computed look.
TEST_F(RestrictorWindow, TheWantedQuantityAloneIsWhite) {
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    Ui::Tlengthcalculator& f = *w->form();
    constexpr int white = 16777215, computed = 15848599;
    const struct {
        toolkit::RadioButton* radio;
        int inlet, velocity, hold_up;
    } rows[] = {{f.rlinear, computed, white, computed},
                {f.rdead, computed, computed, white},
                {f.rinlet, white, computed, computed}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.radio->objectName().toStdString());
        r.radio->setChecked(true);
        EXPECT_EQ(f.einlet->color(), r.inlet);
        EXPECT_EQ(f.elinear->color(), r.velocity);
        EXPECT_EQ(f.edead->color(), r.hold_up);
        EXPECT_EQ(f.rinlet->isChecked(), r.inlet == white);
    }
}

// The restrictor vents where the translator's column does: its atmosphere is the first column's.
TEST_F(RestrictorWindow, TheRestrictorTakesTheFirstColumnsAtmosphere) {
    engine_state->atm_pres[1] = 84.3; // some 1500 m above the sea
    engine_state->atm_pres[2] = 101.325;
    Tlengthcalculator* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_DOUBLE_EQ(engine_state->atm_pres[restrictor_slot], 84.3);
    expectFlowModelGives(181.23, engine_state->linear_initial[restrictor_slot],
                         engine_state->tdf_initial[restrictor_slot]);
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
