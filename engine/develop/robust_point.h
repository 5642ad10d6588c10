// Finishing steps for one design point loaded into column_slot: a fine local scan of B-solvent blend
// (1 % steps), column temperature (1 °C) and pH (0.1) for the best critical resolution, and a shift of
// a complex gradient's level times by one grid step (tenths of a minute) either way.
#pragma once

namespace engine {

// Leaves column_slot at the best blend, temperature, pH and additive level around its own, with its
// level-1 flow as on entry, and simulated.
void calc_robust_point();

// Tries the level times of a gradient of three or more levels one grid step earlier, unchanged and one
// step later and keeps the best; the run end is not moved. The caller recomputes the slot.
void shift_design_point_levels();

} // namespace engine
