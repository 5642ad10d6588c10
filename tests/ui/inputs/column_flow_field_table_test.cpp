// The column geometry and flow-model fields of the method translator (columns 1, 2, 3 and the
// translation) and of the GC flow calculator: the range of each field, what each end stores
// (lengths in mm or m, diameters in mm, particle sizes and films in µm, hold-up times in min, flows
// in mL/min, velocities in cm/s, pressures in the display unit), and which calculation it runs.
#include "field_table.h"

namespace {

using namespace field_table;
using engine::method_table;

Target at(double& v) {
    return &v;
}

class ColumnFlowFields : public FieldTableTest {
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

using F = TForm1;
using U = Ui::TForm1;
constexpr Kept every = Kept::every_exit;
constexpr Kept change = Kept::on_change;
constexpr Road mt = Road::translation;
constexpr Road fc = Road::flow_calculator;

// Lengths 0.001 to 100000 mm (the flow calculator's column 0.01 to 10000 m), diameters 0.1 to
// 10000 mm (0.001 to 1000 mm), particle sizes from 0.01 µm up to 490 times the diameter of the
// same column (4.6 mm: 2254 µm, 2.1 mm: 1029 µm), films from 0 up to 490 × 0.25 = 122.5 µm.
const FieldCase geometry[] = {
    {"Length1", &F::Length1Enter, &F::Length1Exit, &U::Length1, {"0.001", 0.001}, {"100000", 100000}, "0.0009",
     "100000.1", [] { return at(state().lengths[1]); }, change, mt},
    {"Length2", &F::Length2Enter, &F::Length2Exit, &U::Length2, {"0.001", 0.001}, {"100000", 100000}, "0.0009",
     "100000.1", [] { return at(state().lengths[54]); }, change, mt},
    {"length5", &F::Length5Enter, &F::Length5Exit, &U::length5, {"0.01", 0.01}, {"10000", 10000}, "0.009",
     "10000.1", [] { return at(state().lengths[5]); }, every, fc},
    {"Diameter1", &F::Diameter1Enter, &F::Diameter1Exit, &U::Diameter1, {"0.1", 0.1}, {"10000", 10000}, "0.09",
     "10000.1", [] { return at(state().u[1]); }, change, mt},
    {"Diameter2", &F::Diameter2Enter, &F::Diameter2Exit, &U::Diameter2, {"0.1", 0.1}, {"10000", 10000}, "0.09",
     "10000.1", [] { return at(state().u[54]); }, every, mt},
    {"Diameter5", &F::Diameter5Enter, &F::Diameter5Exit, &U::Diameter5, {"0.001", 0.001}, {"1000", 1000},
     "0.0009", "1000.1", [] { return at(state().u[5]); }, every, fc},
    {"Film1", &F::Film1Enter, &F::Film1Exit, &U::Film1, {"0.01", 0.01}, {"2254", 2254}, "0.009", "2254.1",
     [] { return at(state().df[1]); }, change, mt},
    {"Film2", &F::Film2Enter, &F::Film2Exit, &U::Film2, {"0.01", 0.01}, {"1029", 1029}, "0.009", "1029.1",
     [] { return at(state().df[54]); }, every, mt},
    {"Film5", &F::Film5Enter, &F::Film5Exit, &U::Film5, {"0", 0}, {"122.5", 122.5}, "-0.01", "122.6",
     [] { return at(state().df[5]); }, every, fc},
    {"PhaseRatio1", &F::PhaseRatio1Enter, &F::PhaseRatio1Exit, &U::PhaseRatio1, {"100", 100},
     {"200000", 200000}, "99.9", "200000.1", [] { return at(state().lc_plates[1][1]); }, every, mt},
};

TEST_F(ColumnFlowFields, ColumnGeometry) {
    start();
    for (const FieldCase& c : geometry)
        check(c, [this] { prepare(); });
}

// Hold-up times 0.001 to 10000 (columns 1 and 2 typed in the window's time unit, here seconds, and
// kept in minutes),
// flows 0.001 to 10000 mL/min, velocities 0.001 to 10000 cm/s (column 1 from 0.1), inlet pressures
// from 0.01 Atm above the outlet (the flow calculator 0.1) up to 433001 Atm. A changed quantity
// makes its column hold it; column 1's flow and velocity only show it as chosen. Column 2's fields
// keep its set points while the vacuum-inlet page is shown.
const FieldCase quantities[] = {
    {"Dead1", &F::Dead1Enter, &F::Dead1Exit, &U::Dead1, {"0.001", 0.001 / 60}, {"10000", 10000 / 60.0}, "0.0009", "10000.1",
     [] { return at(state().tdf_initial[1]); }, every, mt, {1, 4}},
    {"Dead2", &F::Dead2Enter, &F::Dead2Exit, &U::Dead2, {"0.001", 0.001 / 60}, {"10000", 10000 / 60.0}, "0.0009", "10000.1",
     [] { return at(state().tdf_initial[2]); }, every, mt, {2, 4}, true},
    {"dead3", &F::dead3Enter, &F::dead3Exit, &U::dead3, {"0.001", 0.001}, {"10000", 10000}, "0.0009", "10000.1",
     [] { return at(state().tdf_initial[3]); }, every, mt, {3, 4}},
    {"Dead5", &F::Dead5Enter, &F::Dead5Exit, &U::Dead5, {"0.001", 0.001}, {"10000", 10000}, "0.0009", "10000.1",
     [] { return at(state().tdf_initial[5]); }, every, fc, {5, 4}},
    {"Flow1", &F::Flow1Enter, &F::Flow1Exit, &U::Flow1, {"0.001", 0.001}, {"10000", 10000}, "0.0009", "10000.1",
     [] { return at(state().flow_initial[1]); }, every, mt, {1, 2, true}, false, true},
    {"FLow2", &F::FLow2Enter, &F::FLow2Exit, &U::FLow2, {"0.001", 0.001}, {"10000", 10000}, "0.0009", "10000.1",
     [] { return at(state().flow_initial[2]); }, every, mt, {2, 2}, true},
    {"flow3", &F::flow3Enter, &F::flow3Exit, &U::flow3, {"0.001", 0.001}, {"10000", 10000}, "0.0009", "10000.1",
     [] { return at(state().flow_initial[3]); }, every, mt, {3, 2}, false, true},
    {"Flow5", &F::Flow5Enter, &F::Flow5Exit, &U::Flow5, {"0.001", 0.001}, {"10000", 10000}, "0.0009", "10000.1",
     [] { return at(state().flow_initial[5]); }, every, fc, {5, 2}},
    {"Linear1", &F::Linear1Enter, &F::Linear1Exit, &U::Linear1, {"0.1", 0.1}, {"10000", 10000}, "0.09",
     "10000.1", [] { return at(state().linear_initial[1]); }, every, mt, {1, 3, true}},
    {"Linear2", &F::Linear2Enter, &F::Linear2Exit, &U::Linear2, {"0.001", 0.001}, {"10000", 10000}, "0.0009",
     "10000.1", [] { return at(state().linear_initial[2]); }, every, mt, {2, 3}, true},
    {"linear3", &F::linear3Enter, &F::linear3Exit, &U::linear3, {"0.001", 0.001}, {"10000", 10000}, "0.0009",
     "10000.1", [] { return at(state().linear_initial[3]); }, every, mt, {3, 3}},
    {"Linear5", &F::Linear5Enter, &F::Linear5Exit, &U::Linear5, {"0.001", 0.001}, {"10000", 10000}, "0.0009",
     "10000.1", [] { return at(state().linear_initial[5]); }, every, fc, {5, 3}},
    {"Inlet2", &F::Inlet2Enter, &F::Inlet2Exit, &U::Inlet2, {"0.01", 0.01}, {"433001", 433001}, "0.009",
     "433001.1", [] { return at(state().gauge_pi[2]); }, every, mt, {2, 1}, true},
    {"inlet3", &F::inlet3Enter, &F::inlet3Exit, &U::inlet3, {"0.01", 0.01}, {"433001", 433001}, "0.009",
     "433001.1", [] { return at(state().gauge_pi[3]); }, every, mt, {3, 1}},
    {"Inlet5", &F::Inlet5Enter, &F::Inlet5Exit, &U::Inlet5, {"0.1", 0.1}, {"433001", 433001}, "0.09",
     "433001.1", [] { return at(state().gauge_pi[5]); }, every, fc, {5, 1}},
};

TEST_F(ColumnFlowFields, FlowModelQuantities) {
    start();
    for (const FieldCase& c : quantities)
        check(c, [this] { prepare(); });
}

// The flow calculator's oven (−250 to 1000 °C) and injector (−200 to 1000 °C) temperatures and liner
// volume (0.001 to 1000); the vacuum-outlet restrictor typed in µm (0 to 10000) and mm (0 to 1000)
// and kept in mm and m.
const FieldCase flow_calculator_and_restrictor[] = {
    {"tempset5", &F::tempset5Enter, &F::tempset5Exit, &U::tempset5, {"-250", -250}, {"1000", 1000}, "-250.1",
     "1000.1", [] { return at(state().temp_set[5]); }, every, fc, {}, false, true},
    {"injectortemp", &F::injectortempEnter, &F::injectortempExit, &U::injectortemp, {"-200", -200},
     {"1000", 1000}, "-200.1", "1000.1", [] { return at(state().injector_temp[5]); }, every, fc},
    {"linervolume", &F::linervolumeEnter, &F::linervolumeExit, &U::linervolume, {"0.001", 0.001},
     {"1000", 1000}, "0.0009", "1000.1", [] { return at(state().injector_volume[5]); }, every, fc},
    {"vacgclinerdia1", &F::vacgclinerdia1Enter, &F::vacgclinerdia1Exit, &U::vacgclinerdia1, {"0", 0},
     {"10000", 10}, "-0.1", "10000.1", [] { return at(state().vacgcdia[1]); }, every, mt},
    {"vacgclinerdia2", &F::vacgclinerdia2Enter, &F::vacgclinerdia2Exit, &U::vacgclinerdia2, {"0", 0},
     {"10000", 10}, "-0.1", "10000.1", [] { return at(state().vacgcdia[2]); }, every, mt},
    {"vacgclinerlen1", &F::vacgclinerlen1Enter, &F::vacgclinerlen1Exit, &U::vacgclinerlen1, {"0", 0},
     {"1000", 1}, "-0.1", "1000.1", [] { return at(state().vacgclen[1]); }, every, mt},
    {"vacgclinerlen2", &F::vacgclinerlen2Enter, &F::vacgclinerlen2Exit, &U::vacgclinerlen2, {"0", 0},
     {"1000", 1}, "-0.1", "1000.1", [] { return at(state().vacgclen[2]); }, every, mt},
};

TEST_F(ColumnFlowFields, FlowCalculatorTemperaturesAndRestrictor) {
    start();
    for (const FieldCase& c : flow_calculator_and_restrictor)
        check(c, [this] { prepare(); });
}

} // namespace
