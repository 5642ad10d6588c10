// The start state of the engine. Slots 1 and 2 start as one GC column, 30 m × 0.25 mm × 0.25 µm at
// 100 °C with helium, inlet pressure regulated (186.055 kPa absolute) and the outlet at one standard
// atmosphere (101.325 kPa); slot 1 is an isocratic LC method.
#include "init/initial_values.h"

#include <cstring>

#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/default_options.h"
#include "state/engine_blocks.h"
#include "state/gas_tables.h"
#include "state/lc_viscosity.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "tables/lookup_tables.h"

namespace engine {

namespace {

// The start values of the record's fields. The record is freshly zero-filled, so every table that
// starts empty (compound names, retention parameter b, retention times, widths, retention factors,
// the elution order, the LC model tables) already reads 0 and is not written: its pages stay unused.
void set_record_start_values() {
    common_stuff& s = *engine_state;

    for (int slot = 1; slot <= max_slots; ++slot) {
        s.injector_temp[slot] = 300.0; // °C
        s.injector_volume[slot] = 1.0; // liner volume, mL
    }
    s.comp_no[original_slot] = 0;
    s.comp_no[second_column_slot] = 0;
    s.final_k_values = 0.0;
    // A start value that fills every byte with 1: each entry reads 7.748604185489348e-304.
    for (auto& row : s.abk)
        std::memset(row.items, 1, sizeof row.items);

    // Column set-up and run options.
    s.single_column = true;
    s.first_column = true;
    s.dual_column = false;
    s.dual_dependent = false;
    s.coupled = false;
    s.mixed = false;
    s.multiple_programs = false;
    s.single = true;
    s.full_width = true;
    s.lib_active = true;
    s.exp_active = false;

    // The GC column of slots 1 and 2.
    for (int slot = 1; slot <= 2; ++slot) {
        s.lengths[slot] = 30.0;        // m
        s.u[slot] = 0.25;              // internal diameter, mm
        s.df[slot] = 0.25;             // film thickness, µm
        s.temp_set[slot] = 100.0;      // °C
        s.pi[slot] = 186.055;          // kPa absolute, 84.73 kPa above atmospheric
        s.linear_initial[slot] = 30.0; // cm/s
        s.tdf_initial[slot] = 1.929;   // min
        s.flow_initial[slot] = 1.0;    // mL/min
        s.type_regulation[slot] = 1;   // inlet pressure held
        s.tune_dead[slot] = 1.0;
        s.tune_dwell[slot] = 1.0;
        s.tune_temp[slot] = 0.0;
    }
    // The outlet is atmospheric: po and every atm_pres hold the same Double, which the window compares.
    s.po[original_slot] = 101.325;
    s.po[second_column_slot] = s.po[original_slot];
    for (int slot = 1; slot <= max_slots; ++slot) {
        s.atm_pres[slot] = s.po[original_slot];
        s.tune_grad[slot] = 1.0;
    }
    s.lc_grad_runs[original_slot] = 2;
    s.lc_temp_runs[original_slot] = 1;
    s.final_time[original_slot] = 0.0;

    // GC retention model and selection of the compounds of slots 1 and 2.
    for (int c = 1; c <= max_compounds; ++c)
        for (int slot = 1; slot <= 2; ++slot) {
            s.ak[slot][c] = 1.0;
            s.dg[slot][c] = 0.0;
            s.select_seperation[slot][c] = 0;
            s.select_comp_to_use[slot][c] = 1;
        }

    // Hold-up-time grid of the flow model until its first run.
    for (int i = 1; i <= grid_points; ++i) {
        s.dead_temp[i] = 100.0; // °C
        s.dead_pi[i] = 110.0;   // kPa
        s.dead_time[i] = 1.0;
        s.dead_flow[i] = 1.0; // mL/min
        s.user_time[i] = 0.0;
    }
    s.user_time[1] = 1.0; // min
    s.user_temp[1] = 100.0;

    s.column_number = 1;
    s.no_detectors = 1;
    s.no_detectors2 = 1;
    s.first_per = 0.5;
    s.sec_per = 0.5;
    s.back_percent = 0.5; // replaces the 1.0 of the default options
    s.tune_ratio = 1.0;
    s.tune_ratio2 = 1.0;
    s.tune_ramp = 1.0;
    s.tune_ramp2 = 1.0;
    s.tune_isothermal = 1.0;
    s.tune_isothermal2 = 1.0;
    s.dead_correction2 = 1.0;
    s.flow_dead_correct = 1.0;
    s.plate_temp = 150.0; // °C
    s.min_res1 = 0.0;
    s.calc_error = 1;
}

} // namespace

void set_initial_values() {
    common_stuff& s = *engine_state;

    fill_exp_tables();
    init_coefficient_table();

    s.gcxgc_cycle_time = 3.0;         // s
    s.gcxgc_junction_Pressure = 80.0; // kPa gauge
    s.gcxgc_flush_time = 0.15;        // s
    s.gcxgc_temperature = true;
    s.gcxgc_flow = false;
    solver_running = false;
    index_fit_started = false;

    set_default_options();
    init_gas_viscosity_tables();

    s.gas[original_slot] = 1; // helium
    s.gas[second_column_slot] = 1;
    s.lib_active = true;
    s.exp_active = false;

    init_column_slot_defaults(); // takes the copy of the per-slot defaults too

    set_record_start_values();

    set_engine_block_start_values();
    fill_simulation_coefficient_table();
    fill_exp_table_large_low(); // entries 1..19999
    fill_exp_table_high();      // entries 20000..40000 and the T^1.75 table, last
}

} // namespace engine
