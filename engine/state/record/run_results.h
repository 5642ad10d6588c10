// Run counts, coupled-column values (hold-up times in min, pressures in kPa) and the resolution results
// of the last resolution pass (times in s).
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct run_results_fields {
    // Holds its start value; no routine reads it.
    int no_detectors;
    // Holds its start value; no routine reads it.
    int no_detectors2;
    // Number of the column or run that the GC flow and elution routines are handling at the moment.
    int column_number;
    // Not used by any routine.
    per_slot<double> polarity;
    // Not used by any routine.
    per_slot<double> temp_offset_col;
    // Coupled columns: ratio of the hold-up time of column 2 to that of column 1 (tdf_initial[2] /
    // tdf_initial[1]), set by calc_column_conditions in its coupled-column branch.
    double coupled_tdf_correction;
    // Coupled columns: hold-up time of the pair, min: tdf_initial[1] × front_percent + tdf_initial[2] ×
    // back_percent, set by calc_column_conditions.
    double coupled_tdf;
    // Coupled columns: average linear velocity over both columns, cm/s: (lengths[1] + lengths[2]) × 100 /
    // (coupled_tdf × 60), lengths in m.
    double coupled_lv;
    // Coupled columns: inlet pressure of the pair in the internal pressure unit.
    double coupled_pi;
    // Coupled columns: outlet pressure of the pair: po[2], set by calc_column_conditions.
    double coupled_po;
    // Coupled columns: share of column 1 in the hold-up time of the pair (weight of tdf_initial[1] in
    // coupled_tdf); its twin back_percent is the share of column 2.
    double front_percent;
    // Coupled columns: the junction fraction that the junction bisection (solve_junction_fraction and the
    // routines it calls) settles on; read by those routines and by calc_column_conditions when it solves the
    // two columns of a pair separately.
    double per_length_front;
    // Holds its start value; no routine reads it.
    double first_per;
    // Holds its start value; no routine reads it.
    double sec_per;
    // Holds its start value; no routine reads it.
    double step_per;
    // Holds its start value; no routine reads it.
    double best_ave_peak_error;
    // Average retention-time error kept by the best-fit bookkeeping of the retention-parameter solver
    // (solve_retention_parameters); no routine reads it.
    double best_ave_ret_error;
    // Not used by any routine.
    int seperations_1;
    // Not used by any routine.
    int seperations_2;
    // Not used by any routine.
    int desired_seperations_1;
    // Not used by any routine.
    int desired_seperations_2;
    // Retention time, s, of the last peak in elution order of the slot just resolved: ret_comp[s, porder[s,
    // comp_no[s]]], stored by calc_resolutions, calc_group_resolutions and calc_run_resolution.
    double run_time1;
    // Holds its start value; no routine reads it.
    double run_time2;
    // Critical resolution: the smallest adjacent-pair resolution that the last resolution pass over a slot
    // considered.
    double min_res1;
    // Holds its start value; no routine reads it.
    double min_res2;
    // Not used by any routine.
    double uf;
    // Pair count of the slot's last resolution pass, with no compound targeted the number of separated pairs.
    per_slot<int> seperations;
    // Not used by any routine.
    int desired_seperations;
    // Not used by any routine.
    int solution_resolution;
    // Retention factor of the compound at the end of its migration, as the last call of integrate_gc_elution
    // leaves it (the callers set it before each compound, as a rule to 0).
    double final_k_values;
    // Retention factor of the compound at the first step of its migration, stored by integrate_gc_elution
    // when the compound starts to move; simulate_gc_runs and simulate_gc_slot copy it into initial_k[slot,
    // compound] (for run 2 of a coupled pair simulate_gc_runs first replaces it by the compound's
    // final_k_value on slot 1).
    double initial_k_value;
    // Work value of simulate_gc_runs and simulate_gc_slot, computed after their compound loop while blowout
    // and solver_running are false: initial_tmf[slot, compound] × tune_dead[slot] × front_percent plus two
    // terms of the run; in a coupled run simulate_gc_runs adds the rear-column share initial_dead2 and takes
    // the two terms off again.
    double initial_dead;
    // Work value of simulate_gc_runs for a coupled run: the rear-column share, initial_tmf × tune_dead[2] ×
    // back_percent plus the same two terms, read only to be added into initial_dead.
    double initial_dead2;
    // Hold-up time at the first step of the compound's migration (in the unit of the elution's hold-up times,
    // as final_tmf), times tune_dead[slot], stored by integrate_gc_elution together with initial_k_value;
    // read by simulate_gc_runs and simulate_gc_slot for initial_dead and initial_dead2.
    per_slot<per_compound<double>> initial_tmf;
    // Retention time, s, of the last peak in elution order of the slot (the same value as run_time1, kept per
    // slot); written by the three resolution routines and by simulate_gc_runs; copied to the scratch slots by
    // copy_slot_to_scratch; compared with the class thresholds of the GC library path (, gc_work_record);
    // TForm1.reset_screena lists it in minutes (÷ 60, two decimals).
    per_slot<double> final_time;
    // Holds its start value; no routine reads it.
    per_slot<double> first_time;
    // Holds its start value; simulate_gc_runs and simulate_gc_slot load it but make no use of the value.
    int oup;
    // Not used by any routine.
    int sol_pnt;
    // Not used by any routine.
    int single_solution_pnt;
    // Highest elution temperature, K, among the compounds of the run just simulated: reset to 0 at the start
    // of simulate_gc_runs and simulate_gc_slot and raised to each compound's final_temp when that is higher.
    double max_temp;
    // Not used by any routine.
    double min_resolution;
    // Target resolution of the tres element of the tagged method text (read, 0.1 .. 10000, only for the input
    // types "we" and "re"); no routine reads it.
    double desired_resolution;
    // Required resolution of the critical pair, the mres element of the tagged method text (−0.001 .. 10; the
    // start-up's default text holds "<mres>1.5</mres>").
    double hard_res;
    // Not used by any routine.
    double absolute_min_resolution;
    // Not used by any routine.
    double min_peak_width;
};

} // namespace engine
