// The LC chromatogram of one column slot: retention times, widths, elution order, resolutions, critical
// pairs and column back-pressure of every compound, with the translation into slot 54 run first.
#pragma once

#include "base/indexed_array.h"
#include "lc/retention_model.h"

namespace engine {

using condition_compound_table = indexed_array<per_compound<double>, 1, max_model_conditions>;

// ln k at a B fraction of 0 (intercept) and slope S of ln k against the B fraction of each compound
// at each model condition, copied for the simulation under way.
extern condition_compound_table sim_lcw;
extern condition_compound_table sim_lcs;

// Simulates column_slot. The translated slot 54 in method-translate mode first receives the
// translation of the source slot and is simulated with the source slot's retention model. Leaves
// column_slot and the slot's dwell volume as it found them.
void simulate_lc_chromatogram();

} // namespace engine
