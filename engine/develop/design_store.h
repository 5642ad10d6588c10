// The method developer's result store, read by name: per slot, optimisation level and design point the
// score (critical resolution), blend of the first B solvent (%), column temperature (°C), pH, additive
// level, last retention time (s) and gradient (%B, cumulative level time in min, flow in mL/min); and the
// ruggedness study's grid of critical resolutions and its factor effects.
#pragma once

#include "base/indexed_array.h"
#include "state/developer_statics.h"

namespace engine {

constexpr int max_design_points = 500;  // design points per slot and optimisation level
constexpr int max_opt_levels = 5;       // optimisation levels of the store
constexpr int max_point_levels = 8;     // gradient levels stored with a design point
constexpr int max_rugged_points = 6600; // room per slot in the ruggedness grid (3^8 = 6561 used at most)
constexpr int rugged_slots = 11;        // slots 1..11 have room in the ruggedness grid
constexpr int max_rugged_factors = 10;  // the effect table is 10 x 10

// Design-point values, [slot][opt level][point 0..500].
inline double& point_blend(int slot, int level, int point) {
    return design_point_values_1[slot][level][point];
}
inline double& point_temp(int slot, int level, int point) {
    return design_point_values_2[slot][level][point];
}
inline double& point_ph(int slot, int level, int point) {
    return design_point_values_3[slot][level][point];
}
inline double& point_additive(int slot, int level, int point) {
    return design_point_values_4[slot][level][point];
}
// Retention time (s) of the last peak at the point's best pH.
inline double& point_final_time(int slot, int level, int point) {
    return design_point_values_5[slot][level][point];
}
// Pass slot (32..40 or 43..51) that produced the point.
inline double& point_source_slot(int slot, int level, int point) {
    return design_point_values_6[slot][level][point];
}

// Position of [opt level][point 1..500] and [opt level][gradient level 1..8][point 1..500] in the flat
// per-slot tables.
inline int point_entry(int level, int point) {
#ifdef ENGINE_INDEX_CHECKS
    if (level < 1 || level > max_opt_levels)
        index_out_of_range(level, 1, max_opt_levels);
    if (point < 1 || point > max_design_points)
        index_out_of_range(point, 1, max_design_points);
#endif
    return (level - 1) * max_design_points + point;
}
inline int program_entry(int level, int step, int point) {
#ifdef ENGINE_INDEX_CHECKS
    if (step < 1 || step > max_point_levels)
        index_out_of_range(step, 1, max_point_levels);
#endif
    return ((level - 1) * max_point_levels + (step - 1)) * max_design_points + point_entry(1, point);
}

// Number of gradient levels of a point (held as a Double).
inline double& point_level_count(int slot, int level, int point) {
    return design_point_levels[slot][point_entry(level, point)];
}
inline double& point_level_time(int slot, int level, int step, int point) {
    return design_point_programs_1[slot][program_entry(level, step, point)];
}
inline double& point_level_b(int slot, int level, int step, int point) {
    return design_point_programs_2[slot][program_entry(level, step, point)];
}
inline double& point_level_flow(int slot, int level, int step, int point) {
    return design_point_programs_3[slot][program_entry(level, step, point)];
}

// Critical resolution of ruggedness grid point k (1..6600) of a slot 1..11.
inline double& rugged_rs(int slot, int k) {
#ifdef ENGINE_INDEX_CHECKS
    if (slot < 1 || slot > rugged_slots)
        index_out_of_range(slot, 1, rugged_slots);
    if (k < 1 || k > max_rugged_points)
        index_out_of_range(k, 1, max_rugged_points);
#endif
    return ruggedness_grid[(slot - 1) * max_rugged_points + k];
}
// Effect table [1..10][1..10]; the study fills the diagonal entry [f][f] of factor f.
inline double& rugged_effect(int f, int g) {
#ifdef ENGINE_INDEX_CHECKS
    if (f < 1 || f > max_rugged_factors)
        index_out_of_range(f, 1, max_rugged_factors);
    if (g < 1 || g > max_rugged_factors)
        index_out_of_range(g, 1, max_rugged_factors);
#endif
    return ruggedness_effects[(f - 1) * max_rugged_factors + g];
}

} // namespace engine
