// The LC fields beside the program: mobile phase (eluent parts in %, additives in mM, pH, solvent
// count), column and instrument (injection µL, dwell mL, extra-column µL, detector, pressure limit,
// temperature °C, efficiency %, plates, dead time min, p value, maximum flow), the design and
// robustness criteria and the result panel; each field's range, what it stores, what it calculates.
#include "field_table.h"

#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"

namespace {

using namespace field_table;

Target columnTemperature() {
    return &engine::method_table->level_temp[1][1];
}
Target deadTime() {
    return &engine::method_table->lc_dead_time;
}

#define FIELD(edit) #edit, &TForm1::edit##Enter, &TForm1::edit##Exit, &Ui::TForm1::edit
constexpr Road mt = Road::translation;
constexpr Road screen = Road::screen;
constexpr double psi = 14.5037;

class LcFieldTable : public FieldTableTest {
protected:
    // The loaded library: column temperatures 20 to 60 °C, pH 3 to 7 in steps of 0.1 with its B runs
    // at pH 2.5, 3.5 and 4.5. The method: 30 % of eluent B left after its first part, a design space
    // of 30 to 50 °C, pH 4 to 6, B1 from 80 down to 40 %, gradients from 5 min; twelve compounds;
    // pressures in psi.
    void prepare() {
        engine::common_stuff& cs = state();
        engine::library_temp_low = 20;
        engine::library_temp_high = 60;
        engine::library_buffer_low = 3;
        engine::library_buffer_high = 7;
        engine::library_buffer_step = 0.1;
        cs.slv_ba_runs[1] = 3;
        engine::library_condition_values_3[1][1] = 2.5;
        engine::library_condition_values_3[1][2] = 3.5;
        engine::library_condition_values_3[1][3] = 4.5;
        cs.slv_b_per = 30;
        engine::design_temp_low[1] = 30;
        engine::design_temp_high[1] = 50;
        engine::design_ph_low[1] = 4;
        engine::design_ph_high[1] = 6;
        engine::design_ternary_high[1] = 80;
        engine::design_ternary_low[1] = 40;
        engine::gradient_time_fast[1] = 5;
        cs.comp_no[1] = 12;
        cs.pres_select_mt = 1;
        cs.exp_active = false;
        engine::column_slot = 1;
    }
};

// Eluent parts 0 to 100 %, the later B parts up to the 30 % left by the first; the additive of A
// from the library's lowest pH level to 50 above its highest (3 to 57), the other additives 0.1 or
// 0.5 to 500 mM; the pH of A within two library steps of its range (2.8 to 7.2), of B within 0.1 of
// its B runs (2.4 to 4.6); 1 to 4 solvents, which only redraw.
// clang-format off
const FieldCase mobile_phase[] = {
    {FIELD(ewater1), {"0", 0}, {"100", 100}, "-0.1", "100.1", part_of<&State::pa_level, 1, 1>, mt},
    {FIELD(emeoh1), {"0", 0}, {"100", 100}, "-0.1", "100.1", part_of<&State::pb_Level, 1, 1>, mt},
    {FIELD(emeoh2), {"0", 0}, {"70", 70}, "-0.1", "70.1", part_of<&State::pb_Level, 1, 2>, mt},
    {FIELD(emeoh3), {"0", 0}, {"70", 70}, "-0.1", "70.1", part_of<&State::pb_Level, 1, 3>, mt},
    {FIELD(eadda1), {"3", 3}, {"57", 57}, "2.9", "57.1", part_of<&State::paa_level, 1, 1>, mt},
    {FIELD(eadda12), {"0.1", 0.1}, {"500", 500}, "0.09", "500.1", part_of<&State::paa_level, 1, 2>, mt},
    {FIELD(eaddb1), {"0.5", 0.5}, {"500", 500}, "0.49", "500.1", part_of<&State::pba_level, 1, 1>, mt},
    {FIELD(eaddb12), {"0.1", 0.1}, {"500", 500}, "0.09", "500.1", part_of<&State::pba_level, 1, 2>, mt},
    {FIELD(epha), {"2.8", 2.8}, {"7.2", 7.2}, "2.79", "7.21", part_of<&State::ph_level, 1, 1>, mt},
    {FIELD(ephb), {"2.4", 2.4}, {"4.6", 4.6}, "2.39", "4.61", part_of<&State::ph_level, 1, 1>, mt},
    {FIELD(eslvabno), {"1", 1}, {"4", 4}, "0.9", "4.1", record_of<&State::slv_no>, screen},
};
// clang-format on

TEST_F(LcFieldTable, MobilePhase) {
    start();
    for (const FieldCase& c : mobile_phase)
        check(c, [this] { prepare(); });
}

// Volumes and the column: injection 0.01 to 200 µL; dwell volumes 0 to 1000 mL (the volume panel's
// 0 to 35, the translation's second field 0 to 5); extra-column volumes 0 to 2000 µL (the volume
// panel's 0 to 100); detector volumes 0 to 5; 0 to 25 rinses; a pressure limit of 30 to 100000 psi
// kept in the engine's unit (÷ 14.5037), which only redraws; the column temperature from the
// library's 20 − 30 °C raised to 0 up to its 60 + 40 = 100 °C; efficiency 5 to 200 %; 10 to
// 1000000 plates; a dead time of 0 to 10 min; p values 0.01 to 0.999 (a column factor divides the
// translation's gradient times; the translation's 0.1 to 3); a maximum flow of 0.1 to 100 mL/min,
// which calculates nothing.
// clang-format off
const FieldCase instrument[] = {
    {FIELD(einjvol1), {"0.01", 0.01}, {"200", 200}, "0.009", "200.1", slot_of<&State::lc_inj_vol, 1>, mt},
    {FIELD(edv1), {"0", 0}, {"1000", 1000}, "-0.1", "1000.1", slot_of<&State::dwell_volume, 1>, mt},
    {FIELD(edv2), {"0", 0}, {"1000", 1000}, "-0.1", "1000.1", slot_of<&State::dwell_volume, 54>, mt},
    {FIELD(eecv1), {"0", 0}, {"2000", 2000}, "-0.1", "2000.1", entry_of<&engine::extra_column_volume, 1>,
     mt},
    {FIELD(eecv2), {"0", 0}, {"2000", 2000}, "-0.1", "2000.1", entry_of<&engine::extra_column_volume, 54>,
     mt},
    {FIELD(edetectorvolume), {"0", 0}, {"5", 5}, "-0.1", "5.1", slot_of<&State::detector_volume, 1>, mt},
    {FIELD(edetectorvolume2), {"0", 0}, {"5", 5}, "-0.1", "5.1", slot_of<&State::detector_volume, 54>, mt},
    {FIELD(ecolumnrinses), {"0", 0}, {"25", 25}, "-0.1", "25.1", slot_of<&State::column_rinses, 1>, mt},
    {FIELD(emaxpres), {"30", 30 / psi}, {"100000", 100000 / psi}, "29.9", "100000.1",
     value_of<&engine::lc_max_pressure>, screen},
    {FIELD(eisotemp1), {"0", 0}, {"100", 100}, "-0.1", "100.1", columnTemperature, mt},
    {FIELD(edwellvolumea), {"0", 0}, {"35", 35}, "-0.1", "35.1", slot_of<&State::dwell_volume, 1>, mt},
    {FIELD(edwellvolumemax), {"0", 0}, {"35", 35}, "-0.1", "35.1", slot_of<&State::dwell_volume, 54>, mt},
    {FIELD(edwellvolume2), {"0", 0}, {"5", 5}, "-0.1", "5.1", slot_of<&State::dwell_volume, 54>, mt},
    {FIELD(eextracolumnvolumea), {"0", 0}, {"100", 100}, "-0.1", "100.1",
     entry_of<&engine::extra_column_volume, 1>, mt},
    {FIELD(eextravolume2), {"0", 0}, {"100", 100}, "-0.1", "100.1",
     entry_of<&engine::extra_column_volume, 54>, mt},
    {FIELD(ecolumnefficiency), {"5", 5}, {"200", 200}, "4.9", "200.1",
     entry_of<&engine::column_efficiency, 1>, mt},
    {FIELD(elcplate1), {"10", 10}, {"1000000", 1000000}, "9.9", "1000000.1", part_of<&State::lc_plates, 1, 1>,
     mt},
    {FIELD(elc_dead_time), {"0", 0}, {"10", 10}, "-0.1", "10.1", deadTime, mt},
    {FIELD(esolid_dia1), {"0.01", 0.01}, {"0.999", 0.999}, "0.009", "0.9991", slot_of<&State::p_value, 1>,
     mt},
    {FIELD(esolid_dia2), {"0.1", 0.1}, {"3", 3}, "0.09", "3.01", slot_of<&State::p_value, 54>, mt},
    {FIELD(emaxflow), {"0.1", 0.1}, {"100", 100}, "0.09", "100.1", slot_of<&State::max_lc_flow, 1>, Road::none},
};
// clang-format on

TEST_F(LcFieldTable, ColumnAndInstrument) {
    start();
    for (const FieldCase& c : instrument)
        check(c, [this] { prepare(); });
}

// Design ranges, their ends at least 5 °C, one pH step (0.1) or 1 % of B1 apart: temperature from
// 20 − 15 = 5 °C up to 50 − 5 = 45 °C and from 30 + 5 = 35 up to 60 + 20 = 80 °C; pH from
// 3 − 0.1 = 2.9 to 6 − 0.1 = 5.9 and from 4 + 0.1 = 4.1 to 7 + 0.1 = 7.1; B1 from 40 + 1 = 41 to
// 100 and from 0 to 80 − 1 = 79 (these only redraw); gradients from 0.1 min, the slow one from the
// fast one's 5 min, up to 300 min. Ruggedness tolerances and the target resolutions (0.001 to
// 300).
// clang-format off
const FieldCase criteria[] = {
    {FIELD(elowtemp), {"5", 5}, {"45", 45}, "4.9", "45.1", entry_of<&engine::design_temp_low, 1>, screen},
    {FIELD(ehightemp), {"35", 35}, {"80", 80}, "34.9", "80.1", entry_of<&engine::design_temp_high, 1>, screen},
    {FIELD(ephlow), {"2.9", 2.9}, {"5.9", 5.9}, "2.89", "5.91", entry_of<&engine::design_ph_low, 1>, screen},
    {FIELD(ephhigh), {"4.1", 4.1}, {"7.1", 7.1}, "4.09", "7.11", entry_of<&engine::design_ph_high, 1>, screen},
    {FIELD(eternarylow), {"41", 41}, {"100", 100}, "40.9", "100.1", entry_of<&engine::design_ternary_high, 1>,
     screen},
    {FIELD(eternaryhigh), {"0", 0}, {"79", 79}, "-0.1", "79.1", entry_of<&engine::design_ternary_low, 1>,
     screen},
    {FIELD(egradfast), {"0.1", 0.1}, {"300", 300}, "0.09", "300.1", entry_of<&engine::gradient_time_fast, 1>,
     mt},
    {FIELD(egradslow), {"5", 5}, {"300", 300}, "4.9", "300.1", entry_of<&engine::gradient_time_slow, 1>,
     mt},
    {FIELD(erstemp), {"0", 0}, {"20", 20}, "-0.1", "20.1", entry_of<&engine::ruggedness_temp_tol, 1>, mt},
    {FIELD(ersph), {"0.01", 0.01}, {"30", 30}, "0.009", "30.1", entry_of<&engine::ruggedness_ph_tol, 1>,
     mt},
    {FIELD(ersb), {"0", 0}, {"100", 100}, "-0.1", "100.1", entry_of<&engine::ruggedness_b_tol, 1>, mt},
    {FIELD(ersseb), {"0", 0}, {"20", 20}, "-0.1", "20.1", entry_of<&engine::ruggedness_seb_tol, 1>, mt},
    {FIELD(erstg), {"0", 0}, {"30", 30}, "-0.1", "30.1", entry_of<&engine::ruggedness_tg_tol, 1>, mt},
    {FIELD(ersflow), {"0", 0}, {"20", 20}, "-0.1", "20.1", entry_of<&engine::ruggedness_flow_tol, 1>, mt},
    {FIELD(erobusttargetrs), {"0.001", 0.001}, {"300", 300}, "0.0009", "300.1",
     entry_of<&engine::robust_target_resolution, 1>, mt},
    {FIELD(resgreaterthan), {"0.001", 0.001}, {"300", 300}, "0.0009", "300.1",
     entry_of<&engine::target_resolution, 1>, mt},
};
// clang-format on

TEST_F(LcFieldTable, DesignAndRobustnessCriteria) {
    start();
    for (const FieldCase& c : criteria)
        check(c, [this] { prepare(); });
}

// The result panel: the critical pair's measured resolution 0.1 to 100 (redrawn), the
// number of injections 1 to 100000 (redrawn on every exit, even an untouched one), the extra
// levels of an oven-program translation 1 to 4 (a refused entry shows the stored count); the GCxGC
// junction pressure in Atm from 0.01 above column 2's outlet (1.2 − 1 = 0.2 over the atmosphere:
// 0.21) to 433001, which makes column 2 run at that inlet pressure.
// clang-format off
const FieldCase result_panel[] = {
    {FIELD(ecriticalpairrs), {"0.1", 0.1}, {"100", 100}, "0.09", "100.1",
     value_of<&engine::critical_pair_rs_shown>, screen},
    {FIELD(eno_injections), {"1", 1}, {"100000", 100000}, "0.9", "100001", value_of<&engine::no_injections>,
     screen, {}, false, false, true},
    {FIELD(eextralevels), {"1", 1}, {"4", 4}, "0.9", "4.1", record_of<&State::max_extra_levels>, mt,
     {}, false, true},
    {FIELD(ejunction_pressure), {"0.21", 0.21}, {"433001", 433001}, "0.209", "433001.1",
     slot_of<&State::gauge_pi, 2>, mt, {2, 1}},
};
// clang-format on

TEST_F(LcFieldTable, ResultPanel) {
    start();
    for (const FieldCase& c : result_panel)
        check(c, [this] {
            prepare();
            state().pres_select_mt = 0;
            state().atm_pres[1] = state().atm_pres[2] = 1;
            state().po[2] = 1.2;
        });
}

} // namespace
