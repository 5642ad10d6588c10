// Per-compound results of the LC and GC simulations (retention times and widths in s, plate numbers,
// retention factors, elution order), the compound selection and the n-alkane reference series.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct compound_results_fields {
    // First value of the n-alkane reference series and of the retention-index fit's working area: in the
    // reference entries 901..936 and in the fine entries 1..884, the pre-exponential factor A of the
    // retention model k = A × exp(B / T), T in K, B in bbb; in entries 1001..1876, the retention time of fine
    // entry (index − 1000) simulated in run 1.
    indexed_array<double, 1, 1876> aaa;
    // Second value of the same entries: in the reference and fine entries the exponent term B of k = A ×
    // exp(B / T), K; in entries 1001..1876, the retention time of fine entry (index − 1000) simulated in
    // run 2.
    indexed_array<double, 1, 1876> bbb;
    // Elution order of the slot: entry i (1..comp_no) is the compound number of the i-th eluting peak, by
    // ascending ret_comp; equal retention times keep the lower compound number first.
    per_slot<per_compound0<int>> porder;
    // Selection state of the compound for the resolution figures: 0 not selected, 1 selected, 2 targeted to
    // resolve.
    per_slot<per_compound0<int>> select_seperation;
    // Cleared at start (entries 1..300 of slots 1 and 2); no other routine uses it.
    per_slot<per_compound0<int>> ms_separation;
    // GC: whether the compound takes part in the run simulation: simulate_gc_runs elutes compound c of run 1
    // (slot 1) or run 2 (slot 2) only when its entry is above 0.
    per_slot<per_compound0<int>> select_comp_to_use;
    // Retention time of the compound, s; entry 0 is the hold-up time.
    per_slot<per_compound0<double>> ret_comp;
    // Peak width at the base (4 standard deviations), s.
    per_slot<per_compound0<double>> width_comp;
    // Plate number N of the compound's peak.
    per_slot<per_compound0<double>> plate_comp;
    // GC: diffusion coefficient of the compound in the carrier gas.
    per_slot<per_compound0<double>> final_dg;
    // Known retention index of a reference compound (compounds 1..ri_no of the slot), read from the tagged
    // method text; estimate_retention_indices interpolates the other compounds' indices from entries 1 and 2.
    per_slot<per_compound0<double>> ret_index;
    // Not used by any routine.
    max_comp_reals res_front;
    // Not used by any routine.
    max_comp_reals res_bak;
    // Meant to mark each compound that the GC run simulation elutes while coupled or mixed is true. No
    // routine writes or reads it; it stays 0.
    max_comp_integer coupled_used;
    // Not used by any routine.
    per_slot<per_compound0<double>> water_k;
    // LC: retention factor of the compound at the first step of its gradient elution. No routine writes or
    // reads it; it stays 0.
    per_slot<per_compound0<double>> start_k;
    // LC: retention factor at the step in which the compound passes half of the column. No routine writes or
    // reads it; it stays 0.
    per_slot<per_compound0<double>> mid_k;
    // Retention factor k at elution.
    per_slot<per_compound0<double>> final_k_value;
    // GC: retention factor averaged over the compound's path through the column (the sum of k weighted by
    // each step's share of the migration).
    per_slot<per_compound0<double>> ave_k_value;
    // GC: ln k averaged in the same way; same writer and condition; no routine reads it.
    per_slot<per_compound0<double>> ave_ln_k_value;
    // GC: column temperature averaged in the same way; same writer and condition; no routine reads it.
    per_slot<per_compound0<double>> ave_temp_value;
    // GC: column temperature at which the compound passes half of the column, interpolated between the two
    // steps around that point; same writer and condition; no routine reads it.
    per_slot<per_compound0<double>> mid_temp_value;
    // Cleared at start; no other routine uses it.
    per_slot<per_compound0<double>> kovats;
};

} // namespace engine
