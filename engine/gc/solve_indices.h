// Fit of the retention model of measured compounds to measured GC runs: each compound's pair (a, b) of
// k = a · (4 df / d) · exp(b / T) from its retention times (s) in runs 1 and 2 (slots 1 and 2, each with
// its own column, oven program and carrier-gas regulation), and the runs simulated with the result.
#pragma once

#include "gc/gc_elution.h"

namespace engine {

// The (a, b) with which a compound elutes at t1_s in run 1 and at t2_s in run 2 (phase-ratio factors
// phi1, phi2 of the two columns, as phase_ratio_factor gives them): for each b the a of run 1 follows
// exactly (ln_a_for_retention_time). With a start estimate b_start_K above 0, b is first searched
// between (0.85 − 0.45 x / 4) and (0.75 x + 1.15) times it (x the solver's estimate_factor, 0.25) in
// eight steps for a change of sign of the run-2 miss; failing that (or without an estimate) from 0 to
// 50 000 K in steps of 2 000 K; the change is then bisected (at most 60 passes, ending below 1e-9 s or
// 1e-9 of b). Runs that do not tell the two apart (the same programs) or times no pair can give
// return false.
bool fit_retention_parameters(const gc_run& run1, double phi1, const gc_run& run2, double phi2, double t1_s,
                              double t2_s, double& ak, double& bk, double b_start_K = 0.0);

// Simulates the compounds 1..comp_no of `slot` in `run`: ret_comp (s; 0 for a compound not eluted, with
// bk not above 0 or, in runs 1 and 2, with select_comp_to_use not above 0), final_temp (K), final_tmf
// (s), initial_k and final_k_value of each eluted compound, and ret_comp[slot][0], the hold-up time at
// the start of the run.
void simulate_gc_slot_run(int slot, const gc_run& run);

// The index solve over the measured runs (measured_runs: peak_count compounds, peak_time [run][compound]
// in s; slots 1, 2 and, while verification_run is set, 3). It keeps a copy of the measured times
// (saved_peak_time) and puts them back at its end; saves run 1's set-up (regulation, hold-up time,
// velocity, flow, first oven temperature, gauge inlet pressure) in the solver record; runs the flow
// model of each run slot and simulates the runs with the compounds' present parameters (runs 2 and 3
// take slot 1's compounds). While second_fit_phase is set it then fits ak and bk of slot 1 from runs 1
// and 2: it restores run 1's saved set-up (pi[1] = the saved gauge pressure + atmosphere_kpa, 101.325
// kPa whatever atm_pres holds), lays down the fit's n-alkane series and its fine series with their
// times in runs 1 and 2, and starts each compound's search from the fine entry nearest to its two
// times; select_comp_to_use [2][compound] becomes 1 for a compound fitted, −1 for one without a
// solution (calc_error 200; its parameters stay, and run 2 no longer elutes it); it copies the
// parameters to the other runs and simulates again. fit_run_copy [1..2][compound] receives the
// simulated times of runs 1 and 2. With a measured peak list (measured_peak_count above 0) each
// peak's match_quality is scored against run 1: 2 within 30 s of its measured time, 1 further off
// (thirty_second_flag set), 0 without a measured or simulated time. It clears match, solver_running,
// index_fit_started and two_run_fit_active at its end and leaves column_slot at 1.
void solve_indices();

} // namespace engine
