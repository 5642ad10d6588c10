// Compound data that belongs to no single column slot: the loaded compound library of the LC model
// (names and per-condition retention-model values), the measured runs of the GC retention-index fit
// (retention times in s, oven programs in °C, s and °C/min) and the measured peak list of that fit.
#pragma once

#include "base/indexed_array.h"
#include "base/short_string.h"
#include "state/record/shapes.h"

#include <cstdint>

namespace engine {

constexpr int max_library_names = 4000; // compound names a library can list
constexpr int max_measured_peaks = 250; // entries of the measured peak list

// Per condition 1..54 and compound 1..300.
using condition_table = per_condition<per_compound<double>>;
// Per measured run and compound. Runs are numbered like the column slots (run 1 is slot 1); the
// tables reach every slot because the LC compound simulation writes them at its own slot.
using run_compound_table = indexed_array<per_compound<double>, 0, max_slots>;
// Per measured run 1..54 and program level 1..16, in the units of the slot programs.
using run_level_table = indexed_array<per_level<double>, 1, max_slots>;

struct library_record_block {
    int lib_condition_count;                             // conditions per compound held in the tables
    int lib_compound_count;                              // compounds 1..lib_compound_count are valid
    str55 lib_phase;                                     // phase (column) name of the library
    str55 lib_phase2;                                    // second phase name (coupled columns)
    indexed_array<str55, 1, max_library_names> lib_name; // first field of the library line
    indexed_array<str55, 1, max_library_names> lib_text; // second field (shown in the compound grid)
    per_compound0<double> lib_value;                     // third field, read within -1000000..1000000
    condition_table lib_lcw;     // copied into lcw of a slot when a compound is taken in
    condition_table lib_lcs;     // copied into lcs
    condition_table lib_alt_lcw; // read in place of lib_lcw with the library flag off; never written
    condition_table lib_alt_lcs; // read in place of lib_lcs with the library flag off; never written
    condition_table lib_mba;
    condition_table lib_mbb;
    condition_table lib_mbc;
    condition_table lib_mlnk_2; // factor level 2 of mlnk
    condition_table lib_mlnk_3; // factor levels 3 and 4 of mlnk
    condition_table lib_mlnk_1; // factor level 1 of mlnk
    condition_table lib_mpa;
    condition_table lib_mpb;
    condition_table lib_mpc;
    condition_table lib_mplnk_2;
    condition_table lib_mplnk_3;
    condition_table lib_mplnk_1;
};

struct measured_runs_block {
    int peak_count;  // measured compounds (peaks)
    int run_count;   // number of measured runs, written by the tagged-text reader
    int slv_no_copy; // written by a field editor
    int spare_run_value;
    run_compound_table fit_time;                               // per-run times of the index fit, s
    indexed_array<per_compound<double>, 1, 2> alt_peak_time;   // used only while alt_input is set
    indexed_array<per_compound<double>, 1, 3> saved_peak_time; // copy of the measured times kept by the fit
    run_compound_table run_sim_retention; // simulated retention times of the experimental-mode fit
    indexed_array<per_compound<double>, 1, 2> alt_fit_a; // used only while alt_input is set
    indexed_array<per_compound<double>, 1, 2> alt_fit_b;
    run_compound_table peak_time;    // measured retention time of compound c in run r, s (0: not measured)
    run_compound_table fit_param_a;  // first retention parameter as the retention solver fits it
    run_compound_table fit_param_b;  // second retention parameter
    run_compound_table fit_result_a; // copies taken by the index solve; not read
    run_compound_table fit_result_b;
    condition_table measured_lcw; // measured counterparts of lib_lcw and lib_lcs; never written
    condition_table measured_lcs;
    run_level_table run_temp;      // oven level temperatures of the measured runs, °C
    run_level_table run_hold;      // oven holds of the measured runs, s
    run_level_table run_program_a; // written by the index solve; not read
    run_level_table run_program_b;
    run_level_table run_ramp; // oven ramps of the measured runs, °C/min
    run_level_table run_program_c;
    // Copies of level_setpoint and level_time of a slot's gradient rows, stored by the tagged-text reader.
    per_slot<per_compound<double>> measured_level_b;
    per_slot<per_compound<double>> measured_level_time;
    // Fit and solver state.
    int fit_mode_value;      // 2 at start; not read
    int fit_pass_value;      // written by the fit and the solver; not read
    bool solver_test_flag_a; // tested by the solver
    bool program_check_flag; // set by the GC program check; not read
    bool alt_input;          // status byte: measured-runs lines would go to alt_peak_time while set
    bool start_flag;         // true at start; not read
    indexed_array<bool, 1, 3> solver_flags; // set by the solver
    bool thirty_second_flag;                // set by the 30-second check of the fit
    bool solver_test_flag_b;                // tested by the solver
    int solver_pass_count;                  // compared with 10
    int solver_second_count;
    double solver_best_error;
    // Pair 1: the retention parameters (a, b) that the solver perturbs; pairs 2 and 3 further pairs.
    indexed_array<indexed_array<double, 1, 2>, 1, 3> solver_pairs;
    str55 fit_text;                        // cleared at start
    indexed_array<int, 1, 3> fit_settings; // 1 at start
    double grid_value;                     // read by the compound grid; never written
};

struct measured_peaks_block {
    int measured_peak_count; // entries of the measured peak list
    int unchecked_count;     // cleared with measured_peak_count; read by the index fit
    indexed_array<int, 1, max_measured_peaks> peak_compound; // compound index of entry i
    indexed_array<int, 1, max_measured_peaks> peak_order;    // second Integer of entry i
    // Match quality 0, 1 or 2 of measured peak i (difference between measured and simulated time).
    indexed_array<std::uint8_t, 1, max_measured_peaks> match_quality;
    // Index map over compounds read by the GC run simulation; 0 names no compound. Never written.
    per_compound<int> peak_compound_map;
    indexed_array<double, 1, 4> spare_values; // 1.0 at start; not read
};

} // namespace engine
