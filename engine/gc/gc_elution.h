// Elution of a compound along the oven and pressure or flow program of a GC run: the compound's
// retention factor k = a · exp(b / T) (T in K) and the column hold-up time tM change with the run time,
// and the compound elutes when ∫ dt / (tM · (1 + k)) over the run reaches 1. Times s, temperatures K.
#pragma once

#include <vector>

namespace engine {

// A run of one slot as a table of half-second steps: the temperature and the share dt / tM of the
// column that the carrier gas crosses in each step (values at the middle of the step). The table runs to
// two hours after the end of the oven and second programs, at most 100 000 s.
struct gc_run {
    double step_s = 0.5;
    std::vector<double> T_K;
    std::vector<double> column_share;
    double start_hold_up_s = 0; // tM at the start of the run
};

// The run of `slot` from its oven program (level_temp, level_hold, level_ramp) and its carrier-gas
// regulation, as the flow model left it for the slot (call calc_carrier_gas on the slot first): by the
// calculation type regulation_mode, 0 or 1 the inlet pressure pi held, 2 the flow flow_initial, 3 the
// hold-up time tdf_initial, 4 the inlet gauge pressure of the second program, 5 its flow.
gc_run build_gc_run(int slot);

struct gc_elution {
    bool eluted = false;
    double time_s = 0;    // retention time
    double temp_K = 0;    // oven temperature at elution
    double hold_up_s = 0; // column hold-up time at elution
    double k_start = 0;   // retention factor at the start of the run
    double k_end = 0;     // retention factor at elution
};

// Elutes a compound whose retention factor is exp(ln_a + b_K / T); not eluted within the run table
// (or NaN parameters) gives eluted = false.
gc_elution elute_compound(const gc_run& run, double ln_a, double b_K);

// The ln a with which a compound of exponent b_K elutes at t_s in the run (the same discrete sum as
// elute_compound, so that eluting with it gives t_s back). NaN when there is none: t_s not later than
// the hold-up time, or beyond the run table.
double ln_a_for_retention_time(const gc_run& run, double b_K, double t_s);

// The factor 4 · df / d by which a stored pre-exponential factor is referred to the slot's column phase
// ratio (df in µm, d in mm); 1 when d is not positive.
double phase_ratio_factor(int slot);

} // namespace engine
