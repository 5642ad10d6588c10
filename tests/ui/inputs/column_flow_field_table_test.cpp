// The column geometry and flow-model fields of the method translator (columns 1, 2, 3 and the
// translation) and of the GC flow calculator: the range of each field, what each end stores
// (lengths in mm or m, diameters in mm, particle sizes and films in µm, hold-up times in min, flows
// in mL/min, velocities in cm/s, pressures in the display unit), and which calculation it runs.
#include "field_table.h"

namespace {

using namespace field_table;

class ColumnFlowFieldTable : public FieldTableTest {
protected:
    // A 4.6 mm column to translate, a 2.1 mm translation, a 0.25 mm column in the flow calculator;
    // times shown in seconds, pressures in Atm with every outlet at the atmospheric 1.0; the
    // vacuum-inlet page on; the flow calculator computing (not the translator).
    void prepare() {
        engine::common_stuff& cs = state();
        cs.u[1] = 4.6;
        cs.u[54] = 2.1;
        cs.u[5] = 0.25;
        cs.method_translate = false;
        cs.coupled = false;
        cs.gcxgc = false;
        cs.pres_select_mt = 0;
        cs.pres_select_fc = 0;
        for (int k = 1; k <= 5; ++k)
            cs.atm_pres[k] = cs.po[k] = 1.0;
        engine::time_unit_factor = 1;
        engine::vacuum_inlet_view = true;
        engine::column_slot = 1;
    }
};

#define FIELD(edit) #edit, &TForm1::edit##Enter, &TForm1::edit##Exit, &Ui::TForm1::edit
#define FIELD_OF(edit, handlers) #edit, &TForm1::handlers##Enter, &TForm1::handlers##Exit, &Ui::TForm1::edit
constexpr Road mt = Road::translation;
constexpr Road fc = Road::flow_calculator;

// The translator's lengths 1 to 2000 mm (the flow calculator's column 0.01 to 10000 m), diameters
// 0.1 to 100 mm (0.001 to 1000 mm), particle sizes from 0.01 µm up to 490 times the diameter of the
// same column (4.6 mm: 2254 µm, 2.1 mm: 1029 µm), films from 0 up to 490 × 0.25 = 122.5 µm.
// clang-format off
const FieldCase geometry[] = {
    {FIELD(Length1), {"1", 1}, {"2000", 2000}, "0.999", "2000.1", slot_of<&State::lengths, 1>,
     mt},
    {FIELD(Length2), {"1", 1}, {"2000", 2000}, "0.999", "2000.1", slot_of<&State::lengths, 54>,
     mt},
    {FIELD_OF(length5, Length5), {"0.01", 0.01}, {"10000", 1e4}, "0.009", "10000.1",
     slot_of<&State::lengths, 5>, fc},
    {FIELD(Diameter1), {"0.1", 0.1}, {"100", 100}, "0.09", "100.1", slot_of<&State::u, 1>, mt},
    {FIELD(Diameter2), {"0.1", 0.1}, {"100", 100}, "0.09", "100.1", slot_of<&State::u, 54>, mt},
    {FIELD(Diameter5), {"0.001", 0.001}, {"1000", 1e3}, "0.0009", "1000.1", slot_of<&State::u, 5>, fc},
    {FIELD(Film1), {"0.01", 0.01}, {"2254", 2254}, "0.009", "2254.1", slot_of<&State::df, 1>, mt},
    {FIELD(Film2), {"0.01", 0.01}, {"1029", 1029}, "0.009", "1029.1", slot_of<&State::df, 54>, mt},
    {FIELD(Film5), {"0", 0}, {"122.5", 122.5}, "-0.01", "122.6", slot_of<&State::df, 5>, fc},
    {FIELD(PhaseRatio1), {"100", 100}, {"200000", 2e5}, "99.9", "200000.1", part_of<&State::lc_plates, 1, 1>,
     mt},
};
// clang-format on

TEST_F(ColumnFlowFieldTable, ColumnGeometry) {
    start();
    for (const FieldCase& c : geometry)
        check(c, [this] { prepare(); });
}

// Hold-up times 0.001 to 10000 (columns 1 and 2 typed in the window's time unit, here seconds, and
// kept in minutes), flows 0.001 to 10000 mL/min, velocities 0.001 to 10000 cm/s (column 1 from
// 0.1), inlet pressures from 0.01 Atm above the outlet (the flow calculator 0.1) up to 433001 Atm.
// A changed quantity makes its column hold it; column 1's flow and velocity only show it as chosen.
// Column 2's fields keep its set points while the vacuum-inlet page is shown.
constexpr bool guard = true;
constexpr bool reshows = true;
// clang-format off
const FieldCase quantities[] = {
    {FIELD(Dead1), {"0.001", 0.001 / 60}, {"10000", 1e4 / 60}, "0.0009", "10000.1",
     slot_of<&State::tdf_initial, 1>, mt, {1, 4}},
    {FIELD(Dead2), {"0.001", 0.001 / 60}, {"10000", 1e4 / 60}, "0.0009", "10000.1",
     slot_of<&State::tdf_initial, 2>, mt, {2, 4}, guard},
    {FIELD(dead3), {"0.001", 0.001}, {"10000", 1e4}, "0.0009", "10000.1", slot_of<&State::tdf_initial, 3>,
     mt, {3, 4}},
    {FIELD(Dead5), {"0.001", 0.001}, {"10000", 1e4}, "0.0009", "10000.1", slot_of<&State::tdf_initial, 5>,
     fc, {5, 4}},
    {FIELD(Flow1), {"0.001", 0.001}, {"10000", 1e4}, "0.0009", "10000.1", slot_of<&State::flow_initial, 1>,
     mt, {1, 2, true}, !guard, reshows},
    {FIELD(FLow2), {"0.001", 0.001}, {"10000", 1e4}, "0.0009", "10000.1", slot_of<&State::flow_initial, 2>,
     mt, {2, 2}, guard},
    {FIELD(flow3), {"0.001", 0.001}, {"10000", 1e4}, "0.0009", "10000.1", slot_of<&State::flow_initial, 3>,
     mt, {3, 2}, !guard, reshows},
    {FIELD(Flow5), {"0.001", 0.001}, {"10000", 1e4}, "0.0009", "10000.1", slot_of<&State::flow_initial, 5>,
     fc, {5, 2}},
    {FIELD(Linear1), {"0.1", 0.1}, {"10000", 1e4}, "0.09", "10000.1", slot_of<&State::linear_initial, 1>,
     mt, {1, 3, true}},
    {FIELD(Linear2), {"0.001", 0.001}, {"10000", 1e4}, "0.0009", "10000.1",
     slot_of<&State::linear_initial, 2>, mt, {2, 3}, guard},
    {FIELD(linear3), {"0.001", 0.001}, {"10000", 1e4}, "0.0009", "10000.1",
     slot_of<&State::linear_initial, 3>, mt, {3, 3}},
    {FIELD(Linear5), {"0.001", 0.001}, {"10000", 1e4}, "0.0009", "10000.1",
     slot_of<&State::linear_initial, 5>, fc, {5, 3}},
    {FIELD(Inlet2), {"0.01", 0.01}, {"433001", 433001}, "0.009", "433001.1", slot_of<&State::gauge_pi, 2>,
     mt, {2, 1}, guard},
    {FIELD(inlet3), {"0.01", 0.01}, {"433001", 433001}, "0.009", "433001.1", slot_of<&State::gauge_pi, 3>,
     mt, {3, 1}},
    {FIELD(Inlet5), {"0.1", 0.1}, {"433001", 433001}, "0.09", "433001.1", slot_of<&State::gauge_pi, 5>, fc, {5, 1}},
};
// clang-format on

TEST_F(ColumnFlowFieldTable, FlowModelQuantities) {
    start();
    for (const FieldCase& c : quantities)
        check(c, [this] { prepare(); });
}

// The outlet pressures, 0 to 333001 Atm, kept as shown with two decimals; an untouched field is one
// that already shows its value that way (right-aligned in six characters).
// clang-format off
const FieldCase outlets[] = {
    {FIELD(Outlet1), {"  0.00", 0}, {"333001.00", 333001}, "-0.1", "333001.1", slot_of<&State::po, 1>, mt},
    {FIELD(Outlet2), {"  0.00", 0}, {"333001.00", 333001}, "-0.1", "333001.1", slot_of<&State::po, 2>, mt},
    {FIELD(outlet3), {"  0.00", 0}, {"333001.00", 333001}, "-0.1", "333001.1", slot_of<&State::po, 3>, mt},
    {FIELD(Outlet5), {"  0.00", 0}, {"333001.00", 333001}, "-0.1", "333001.1", slot_of<&State::po, 5>, fc},
};
// clang-format on

TEST_F(ColumnFlowFieldTable, OutletPressures) {
    start();
    for (const FieldCase& c : outlets)
        check(c, [this] { prepare(); });
}

// The flow calculator's oven (−250 to 1000 °C) and injector (−200 to 1000 °C) temperatures and liner
// volume (0.001 to 1000); the vacuum-outlet restrictor typed in µm (0 to 10000) and mm (0 to 1000)
// and kept in mm and m.
// clang-format off
const FieldCase flow_calculator_and_restrictor[] = {
    {FIELD(tempset5), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", slot_of<&State::temp_set, 5>, fc, {}, !guard, reshows},
    {FIELD(injectortemp), {"-200", -200}, {"1000", 1000}, "-200.1", "1000.1",
     slot_of<&State::injector_temp, 5>, fc},
    {FIELD(linervolume), {"0.001", 0.001}, {"1000", 1000}, "0.0009", "1000.1",
     slot_of<&State::injector_volume, 5>, fc},
    {FIELD(vacgclinerdia1), {"0", 0}, {"10000", 10}, "-0.1", "10000.1", slot_of<&State::vacgcdia, 1>, mt},
    {FIELD(vacgclinerdia2), {"0", 0}, {"10000", 10}, "-0.1", "10000.1", slot_of<&State::vacgcdia, 2>, mt},
    {FIELD(vacgclinerlen1), {"0", 0}, {"1000", 1}, "-0.1", "1000.1", slot_of<&State::vacgclen, 1>, mt},
    {FIELD(vacgclinerlen2), {"0", 0}, {"1000", 1}, "-0.1", "1000.1", slot_of<&State::vacgclen, 2>, mt},
};
// clang-format on

TEST_F(ColumnFlowFieldTable, FlowCalculatorTemperaturesAndRestrictor) {
    start();
    for (const FieldCase& c : flow_calculator_and_restrictor)
        check(c, [this] { prepare(); });
}

} // namespace
