// Design-point grid of the LC method developer: simple two-level gradients laid over the slot's range of
// gradient times (min), each searched over B-solvent blend (%), column temperature (°C) and pH for the
// best critical resolution, in the scratch slots 32..52.
#pragma once

#include "state/slot_roles.h"

namespace engine {

constexpr int second_band_offset = 11; // passes of the second band: slots 43..51
constexpr int passes_per_band = 9;

// Grid step of the gradient time in tenths of a minute for a design range (min): 1 below 11 min, 2
// below 21, 5 below 51 and 10 beyond; never below 1, also for an empty or reversed range.
int design_gradient_step(double range_min);

// A design-range end rounded as the edits show it: below 10 min to 0.1, below 20 min to 0.5, beyond
// to whole minutes (halves to even).
double round_design_time(double t_min);

// Grid points over fast..slow at a step in tenths of a minute: at least 1, at most 500.
int design_grid_point_count(double fast_min, double slow_min, int step_tenths);

// Copies the slot in column_slot into the scratch slots 32..52 and splits one factor's range (blend
// always, and temperature or pH) over the nine passes of the first band.
void copy_slot_to_scratch();

// Lays the design points of column_slot over its design range, searches each and stores the best
// pass of every point at optimisation level 1. Leaves column_slot as it found it.
void calc_design_points();

} // namespace engine
