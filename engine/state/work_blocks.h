// Smaller work blocks of the engine: solve settings (required resolution), the GC retention-parameter
// solver and index-solve records, the GC column arrangement and work records, program records and the
// per-slot default block. Pressures in kPa, times in s unless a field says otherwise.
#pragma once

#include "base/indexed_array.h"
#include "base/short_string.h"

namespace engine {

// Twelve Doubles, entries 0..11, of solve and display settings.
struct solve_settings_block {
    double entry_0;             // not used
    double required_resolution; // entry 1: pairs below it count as not resolved
    double entry_2;             // not used
    double entry_3;             // not used
    double run_time_limit;      // entry 4: the "rtl" element of the tagged text; not read
    double entry_5;             // set at start; not read
    double entry_6;             // not used
    double entry_7;             // entries 7..10 set at start; not read
    double entry_8;
    double entry_9;
    double entry_10;
    double entry_11; // cleared by the GC calculation driver; not read
};
static_assert(sizeof(solve_settings_block) == 12 * sizeof(double));

// Column set-up that the index fit saves before the retention solve and the solver restores.
struct saved_column_setup {
    int regulation_type;    // from type_regulation[1]; -1 at start
    int spare_type;         // -1 at start; not used
    double hold_up_time;    // from tdf_initial[1], min
    double linear_velocity; // from linear_initial[1], cm/s
    double flow;            // from flow_initial[1], mL/min
    double oven_temp;       // from level_temp[1, 1], restored into temp_set[1], °C
    double spare_temp;      // 100.0 at start; not used
    double gauge_inlet;     // gauge inlet pressure of column_slot, kPa
};

struct solver_record_block {
    indexed_array<max_comp_reals, 1, 4> work_arrays; // cleared at start; not read
    max_comp_reals solver_bound;                     // 1000.0 for compounds 1..300; not read
    max_comp_reals trace_height_copy;                // per-peak values saved by the trace builder
    int spare_int;
    indexed_array<max_comp_integer, 1, 2> index_arrays; // cleared at start; not read
    indexed_array<max_comp_integer, 1, 2> limit_arrays; // 100 for compounds 1..300; not read
    saved_column_setup saved_setup;
    double atmosphere_kpa;  // 101.325, added to the saved gauge inlet pressure
    double spare_constant;  // 0.007 at start; not read
    double estimate_factor; // x of the starting estimates (0.75 x + 1.15) and (0.85 - 0.45 x / 4)
    indexed_array<double, 1, 2> solver_scales; // 1.0 at start and by the solver; not read
    int solver_choice;                         // kept in 1..3 at start; not read
    indexed_array<bool, 1, 2> option_flags;    // cleared by the default options; not read
};

struct indices_record_block {
    int fit_count; // compound count of the index input
    int spare_int;
    max_comp_reals fit_target_time;    // targets of the solver's per-compound search (0: skipped)
    max_comp_reals fit_reference_time; // reference times of the column-dimension search
    double search_length;              // start of the column-dimension search: length, m
    double search_film;                // film thickness, µm
    double search_velocity;            // average linear velocity, cm/s
    indexed_array<per_slot<double>, 1, 4> search_tables;
    bool fit_search_switch; // run the column-dimension search instead of the fit; never set
    bool fit_target_switch; // run the per-compound search instead of the fit; never set
};

struct column_setup_block {
    str55 setup_name_1; // three names and a token, cleared at start; not read
    str55 setup_name_2;
    str80 setup_token;
    str55 setup_name_3;
    int setup_value; // 1 at start; not read
    // 1 single column, 2 GCxGC, 3 coupled columns, 4 dual column.
    int arrangement;
    bool setup_flag; // cleared at start; not read
};

// One GC column description of the column pair: name, length m, diameter mm, film µm, outlet kPa.
struct column_description {
    str55 name;
    double length;
    double diameter;
    double film;
    double outlet_pressure;
};
struct column_pair_record_block {
    indexed_array<column_description, 1, 2> columns;
};

struct aux_settings_block {
    indexed_array<double, 1, 6> values;
    indexed_array<bool, 1, 2> flags;
};

struct level_program_record_block {
    indexed_array<per_level<double>, 1, 9> programs;
};

struct program_record_block {
    int program_mode;       // saved, set to 1 and restored by the retention solver; 1 at start
    int program_option;     // kept in 0..2
    int program_regulation; // regulation value 1..4 read by the tagged-text reader; 3 at start
    indexed_array<double, 1, 4> program_values; // 30.0, 0, 0 and temp_set[1] at start
    indexed_array<per_level<double>, 1, 9> programs;
};

// Six resolution-threshold classes of the GC calculation driver.
struct threshold_classes {
    indexed_array<double, 1, 6> threshold;
    indexed_array<int, 1, 6> best_count;   // largest count of the class seen so far
    indexed_array<int, 1, 6> count;        // selected compounds of slot 1 reaching the threshold
    indexed_array<double, 1, 6> best_time; // final_time of column_slot stored with the best count
};

struct gc_work_record_block {
    int work_mode;                      // 1 at start; not read
    int option_value;                   // cleared by the default options; not read
    int reader_value;                   // nearest integer of a tagged-text element; not read
    double atm_pres_copy;               // copy of atm_pres[1] taken at start; not read
    indexed_array<int, 1, 6> work_ints; // 1 at start; not read
    // Six column rows of five Doubles; first entries 30.0, 0.25, 0.25, 30.0, 0.25, 0.25 at start.
    indexed_array<indexed_array<double, 1, 5>, 1, 6> column_rows;
    indexed_array<int, 1, 3> work_ints_b; // 1, 1, 0 at start; not read
    indexed_array<indexed_array<double, 1, 63>, 1, 2> work_areas;
    int spare_int;
    threshold_classes threshold_class;
    // Handed by the GC run simulation to the run-resolution routine, which does not use them.
    indexed_array<max_comp_reals, 1, 3> resolution_work_areas;
};

// The program rows of one slot as the GC calculation driver saves them on its method-translation path.
struct slot_program_snapshot {
    int regulation_mode;
    per_level<double> level_temp;
    per_level<double> level_hold;
    per_level<double> level_ramp;
    per_level<double> level_setpoint;
    per_level<double> setpoint_hold;
    per_level<double> setpoint_ramp;
};
struct gc_translation_snapshot_block {
    indexed_array<slot_program_snapshot, 1, 4> slots;
};

struct gc_translation_flags_block {
    indexed_array<bool, 1, 4> flags; // three false, one true at start; not read
};

// Blocks the engine obtains and never reads.
struct spare_block {
    double unused;
};

// Per-slot defaults, filled once at start; no routine reads them. Rows in the order of the block.
struct slot_defaults_block {
    double row_1;
    double row_2;
    indexed_array<double, 1, 500> row_3;
    indexed_array<double, 1, 500> row_4;
    indexed_array<double, 1, 6400> row_5; // never addressed one by one: stays 0
    double row_6;
    double row_7;
    per_slot<double> row_8;
    per_slot<double> row_9;
    per_slot<double> row_10;
    per_slot<double> row_11;
    per_slot<double> row_12;
    per_slot<double> row_13;
    per_slot<double> row_14;
};

} // namespace engine
