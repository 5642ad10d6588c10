// Per-compound GC retention model (k = a·exp(b/T), T in K) and per-compound GC results of every slot:
// retention factors, elution temperatures (K), hold-up times at elution (s) and resolutions.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct compound_model_fields {
    // Not used by any routine.
    per_slot<per_compound<int>> comp_entry;
    // Not used by any routine.
    per_slot<per_compound0<double>> comp_eff;
    // Retention factor of the compound at the start of the run (the initial oven conditions), as the GC
    // elution of the compound leaves it; written for every simulated compound of the simulated slot.
    per_slot<per_compound0<double>> initial_k;
    // Oven temperature, K, at which the compound elutes in the GC run simulation.
    per_slot<per_compound0<double>> final_temp;
    // Hold-up time, s, at the moment the compound elutes.
    per_slot<per_compound0<double>> final_tmf;
    // Cleared at start; no other routine uses it.
    per_slot<double> start_percent;
    // Cleared at start; no other routine uses it.
    per_slot<double> end_percent;
    // Cleared at start; no other routine uses it.
    per_slot<double> step_percent;
    // Pre-exponential factor a of the compound's GC retention model k = a × exp(b / T), T in K (b is bk).
    per_slot<per_compound<double>> ak;
    // Exponent term b of the same model, K (k grows as exp(bk / T)).
    per_slot<per_compound<double>> bk;
    // Filled at start; no other routine uses it.
    per_slot<per_compound<double>> abk;
    // Position of the compound on the scale of the n-alkane reference series.
    per_slot<per_compound<double>> dg;
    // Not used by any routine.
    per_slot<per_compound<double>> dm;
    // Retention index from the n-alkane reference series: the reference step gives each member of the series
    // its own index and every other compound of the slot the index of the first member eluting at or after it
    // (10.0 when none does).
    per_slot<per_compound<double>> ri;
    // Estimated retention index of each compound that is not a reference compound, by linear interpolation
    // between the known retention indices of the reference compounds (estimate_retention_indices).
    per_slot<per_compound<double>> e_ri;
    // Resolution between the compound and the compound that elutes next in the slot: (tR of the next − tR of
    // this) ÷ peak width of the next, retention times and widths in s.
    per_slot<per_compound<double>> resolution;
    // Copy of dg of slot 1 that solve_retention_parameters takes for each compound it fits.
    per_slot<per_compound<double>> indices_dg;
    // Not used by any routine.
    per_slot<per_compound<double>> cp_value;
};

} // namespace engine
