// Elution of a compound along the oven and pressure or flow program of a GC run: the compound's
// retention factor k = a · exp(b / T) (T in K) and the column hold-up time tM change with the run time,
// and the compound elutes when ∫ dt / (tM · (1 + k)) over the run reaches 1. Times s, temperatures K.
#pragma once

#include <vector>

namespace engine {

// One piece of the oven program: the oven goes linearly from T0_K at t0_s to T1_K at t1_s (equal
// temperatures: a hold).
struct gc_oven_piece {
    double t0_s = 0;
    double t1_s = 0;
    double T0_K = 0;
    double T1_K = 0;
};

// A run of one slot: its oven program as pieces, the last one held to the end of the run, and the
// column hold-up time tM on a grid of half-second nodes (tM at t = j · grid_step_s, values in between
// interpolated). The run ends two hours after the end of the oven and second programs, at most
// 100 000 s. While a pressure or flow program runs, tM changes during holds too.
struct gc_run {
    double grid_step_s = 0.5;
    std::vector<gc_oven_piece> oven;
    std::vector<double> hold_up_grid_s;
    double end_s = 0;
    double second_program_end_s = 0; // 0 unless the run is pressure- or flow-programmed
    double start_hold_up_s = 0;      // tM at the start of the run

    double hold_up_at(double t_s) const;
};

// The run of `slot` from its oven program (level_temp, level_hold, level_ramp) and its carrier-gas
// regulation, as the flow model left it for the slot (call calc_carrier_gas on the slot first): by the
// calculation type regulation_mode, 0 or 1 the inlet pressure pi held, 2 the flow flow_initial, 3 the
// hold-up time tdf_initial, 4 the inlet gauge pressure of the second program, 5 its flow.
gc_run build_gc_run(int slot);

// One integration step of a compound: from t0_s, dt_s long, the oven from T0_K over dT_K; the share
// dt / tM of the column the carrier gas crosses in it, and exp(b / T*) at the step's evaluation
// temperature T* = T_eval_K read from the large exponential table (0 where b / T* is not above 2: there k is
// 1e-14 whatever the factor).
struct gc_elution_step {
    double t0_s = 0;
    double dt_s = 0;
    double T0_K = 0;
    double dT_K = 0;
    double T_eval_K = 0; // the temperature at which k is taken: T0_K + θ · dT_K
    double column_share = 0;
    double exp_b_over_T = 0;
};

// The steps of a compound of exponent b_K (raised to 0.5 K when smaller) through the run, up to until_s
// (the step that contains until_s is not cut). On a rising oven ramp: full temperature steps of
// b / 4000 K and a shorter last one, k evaluated at the step fraction of the simulation coefficient
// table; on a falling ramp the same steps at their midpoints; a hold is one step (half-second steps
// while a pressure or flow program changes tM), evaluated at its middle.
std::vector<gc_elution_step> gc_elution_steps(const gc_run& run, double b_K, double until_s);

struct gc_elution {
    bool eluted = false;
    double time_s = 0;    // retention time
    double temp_K = 0;    // oven temperature at elution
    double hold_up_s = 0; // column hold-up time at elution
    double k_start = 0;   // retention factor at the start of the run
    double k_end = 0;     // retention factor at elution
};

// Elutes a compound whose retention factor is exp(ln_a) · exp(b_K / T), stepping as gc_elution_steps
// says; within the step in which it reaches the column end the compound moves evenly. Not eluted
// within the run (or NaN parameters) gives eluted = false.
gc_elution elute_compound(const gc_run& run, double ln_a, double b_K);

// The ln a with which a compound of exponent b_K elutes at t_s in the run (the same steps as
// elute_compound, so that eluting with it gives t_s back). NaN when there is none: t_s not later than
// the hold-up time, or beyond the run.
double ln_a_for_retention_time(const gc_run& run, double b_K, double t_s);

// The factor 4 · df / d by which a stored pre-exponential factor is referred to the slot's column phase
// ratio (df in µm, d in mm); 1 when d is not positive.
double phase_ratio_factor(int slot);

} // namespace engine
