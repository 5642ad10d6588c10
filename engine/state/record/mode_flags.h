// Mode flags: where the retention data come from, which road of the window calculates, how the GC
// columns are arranged and the working state of the retention-index solve.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct mode_flags_fields {
    // Library mode: the retention model of a slot takes its data from the loaded compound library
    // (library_record); always the negation of exp_active.
    bool lib_active;
    // Experimental mode: retention data come from measured runs (measured_runs).
    bool exp_active;
    // The tagged text declared several programs or runs (input type "we" or "re").
    bool multiple_programs;
    // Holds its start value; no routine reads it.
    bool multi_params;
    // Holds its start value; no routine reads it.
    bool multi_temps;
    // Holds its start value; no routine reads it.
    bool multi_flows;
    // Set true by the start, the start-up, the single-column technique and the index solve; no routine uses
    // its value.
    bool single;
    // Column arrangement: one column (arrangement code 1).
    bool single_column;
    // Column arrangement: two columns, each with its own trace (arrangement code 4); also set by calc_method
    // when the arrangement is GCxGC or code 4.
    bool dual_column;
    // The "Multiple Columns" choice of the window (TForm1.rdualClick sets it, TForm1.rsingleClick clears it);
    // no routine reads it.
    bool multiple_columns;
    // Column arrangement: comprehensive two-dimensional GC (arrangement code 2).
    bool gcxgc;
    // Vacuum-outlet calculation: the GC column discharges into vacuum through an outlet line.
    bool vacuum_inlet;
    // The two columns of the dual arrangement depend on each other: the negation of the window's check box
    // cdualindependent, whose click sets it; the two-column technique sets it true.
    bool dual_dependent;
    // Set true when a method file is opened; no routine reads it.
    bool single_solution;
    // Always true (only the start writes it).
    bool first_column;
    // LC method-translator mode, the window's main road.
    bool method_translate;
    // The GC flow calculator is calculating: TForm1.get_fc (slot 5) and the restrictor window's refresh (slot
    // 12) set it before calc_method and clear it after; the flow-calculator edits and combo boxes set it just
    // before they call TForm1.get_fc.
    bool flow_calculator;
    // The restrictor length calculator window is open: TForm1.bcalclengthClick does nothing while it is set,
    // else sets it and opens the window; Tlengthcalculator.FormClose clears it.
    bool length_calculator;
    // The tagged text is an optimisation input (input type "pe" or "re"): the reader then reads the solution
    // block (mres) and takes "sc" as single column.
    bool optimization;
    // Not used by any routine.
    bool identify;
    // Matched runs: set by the retention-index solve (solve_indices and the set-up of
    // solve_retention_parameters) while it simulates the measured runs, cleared after; the reader clears it.
    bool match;
    // Not used by any routine.
    bool control;
    // Cleared by the reader; no routine reads it.
    bool single_column2;
    // Cleared by the reader; no routine reads it.
    bool dual_column2;
    // Cleared by the reader; no routine reads it.
    bool gcxgc2;
    // Cleared by the reader; no routine reads it.
    bool vacuum_inlet2;
    // Not used by any routine.
    bool vacumm_inlet5;
    // Set true by solve_retention_parameters when it starts; no routine reads it.
    bool solve;
    // Cleared by the retention-parameter fit; nothing sets it true and no routine reads it.
    bool Tamrel;
    // Set true by set_default_options; no routine reads it.
    bool version_12;
    // Set true by simulate_gc_runs and simulate_gc_slot at their start; no routine reads it.
    bool temp_prog_run;
    // Not used by any routine.
    bool new_library;
    // Not used by any routine.
    bool library_selected;
    // Not used by any routine.
    bool kovats_ok;
    // Holds its start value; no routine reads it.
    bool peak_tune;
    // Holds its start value; no routine reads it.
    bool full_width;
    // Holds its start value; no routine reads it.
    bool extend_range;
    // Holds its start value; no routine reads it.
    bool solution_menu;
    // Holds its start value (false); simulate_gc_runs takes one of its branches when it or (dual_column and
    // not coupled) is set.
    bool tune_menu;
    // Holds its start value; no routine reads it.
    bool peak_menu;
    // Holds its start value; no routine reads it.
    bool kovats_menu;
    // Holds its start value; no routine reads it.
    bool solution_rrm;
    // GC elution step: set by the step routine of integrate_gc_elution when it has run past its last
    // temperature segment while the slot's pressure program has neither a first hold nor a first rate
    // (setpoint_hold[slot, 1] and setpoint_ramp[slot, 1] of method_table both 0); while set, that routine
    // skips its viscosity-line lookup.
    bool first_time_calc;
    // GC elution step: the flow conditions of the slot must be recalculated.
    bool first_time_flow;
    // Cleared by the start, by solve_retention_parameters and by its set-up; simulate_gc_runs sets it at its
    // end only from a local flag that nothing raises, so it stays false.
    bool blowout;
    // Holds its start value; no routine reads it.
    bool corrections_atm_pres;
    // solve_retention_parameters sets it true when a fit starts and false at every trial that fails its
    // convergence test; its set-up clears it.
    bool converge_ok;
    // A pre-column before column 1.
    bool precolumn_used;
    // Column arrangement: two columns coupled in series (arrangement code 3): the coupled-column values of
    // are computed and used, the chromatogram takes its hold-up time from coupled_tdf, a change of the slot-1
    // oven program is copied to slot 2.
    bool coupled;
    // Cleared by the start and by set_default_options; nothing sets it true.
    bool mixed;
    // Not used by any routine.
    bool backflush;
    // A post-column (restrictor) after the last column.
    bool postcolumn_used;
    // Not used by any routine.
    bool micro_col;
    // Not used by any routine.
    bool u9;
    // Not used by any routine.
    bool ux;
    // Not used by any routine.
    bool uy;
    // Not used by any routine.
    bool mt_temp2;
};

} // namespace engine
