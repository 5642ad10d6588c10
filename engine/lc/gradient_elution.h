// Migration of one compound through an LC column along the slot's gradient program: retention time
// (min), retention factor and %B at elution, the plate number collected on the way and the peak
// width (s). Flows in mL/min, column length and diameter in mm, particle size in µm.
#pragma once

#include "base/indexed_array.h"
#include "lc/retention_model.h"

namespace engine {

using model_line = indexed_array<double, 1, max_model_conditions>;

// Moves compound i of column_slot through the column. phi: %B / 100 of each level; durations: length
// of each segment of the program (min; the first is the first level's time); lcw_i, lcs_i: the compound's ln
// k lines at the n_cond model conditions. The compound meets the start composition until the gradient front
// (dwell time, then the column's own hold-up up to the compound) reaches it, and the last level's composition
// after the program. Writes plate_comp (counted over the whole column) and final_tmf of the compound; returns
// the retention time (min), the retention factor and the %B that the compound meets when it leaves.
void integrate_gradient_elution(double& ret, double& final_k, double& elution_pct,
                                const per_level<double>& phi, const per_level<double>& durations, int i,
                                int n_cond, const model_line& lcw_i, const model_line& lcs_i);

// The latest elution a library simulation gives a compound, min: one that would leave the column later
// is held there with k = 10 and has not eluted (lc/compound_loop.h: held_at_mark).
inline constexpr double elution_mark_min = 1000;
inline constexpr double held_retention_factor = 10;

// Porosity of a packed LC column: the share of its volume that the eluent fills.
inline constexpr double packed_bed_porosity = 0.6;

// Plate number of a packed column (porosity packed_bed_porosity) for retention factor k: length and internal
// diameter in mm, particle size in µm, column temperature in °C, efficiency in %.
double packed_column_plates(double flow_mL_min, double u_mm, double particle_um, double length_mm,
                            double temp_C, double efficiency_pct, double k);

// Plate number of column_slot at the flow of gradient level L for retention factor k.
double calc_plate_number(int L, double k);

// width_comp of compound i of slot s, s: from its dead time and retention factor at elution, its
// plate number, the band compression of the gradient and the extra-column term.
void calc_peak_width(int s, int i);

} // namespace engine
