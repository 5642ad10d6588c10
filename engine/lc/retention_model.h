// LC retention model of a compound: ln k = intercept − slope × φ (φ the eluent-B fraction) at every
// model condition of the slot's library design, and the weights that place the method's column
// temperature (°C), eluent blends (%), pH and additive level (mM) among those conditions.
#pragma once

#include "base/indexed_array.h"

namespace engine {

constexpr int max_model_conditions = 54;
constexpr int max_factor_rows = 54;
constexpr int temperature_grid_points = 500;

// Weight of each condition for each active factor, one row per factor in the order temperature,
// eluent-A blend, eluent-B blend, pH, additive.
extern indexed_array<indexed_array<double, 1, max_model_conditions>, 1, max_factor_rows> factor_weights;
extern int factor_weight_rows; // rows filled for the current compound (0..5)
extern int factor_row;         // row being filled
// Temperatures between the two temperature runs of the model, °C, five points a degree.
extern indexed_array<double, 1, temperature_grid_points> temperature_grid;

// Fills factor_weights and factor_weight_rows for compound i of column_slot. The translated slot 54
// takes levels, method values and curvature models of translation_source_slot.
void calc_model_weights(int i);

// Fills temperature_grid between the two temperature runs of column_slot.
void build_temperature_grid();

// Number of model conditions of the loaded library, kept within the 54 the tables hold.
int model_condition_count();

// The combined weight of condition c: the product of the factor rows (1 with no row).
double combined_weight(int c);

} // namespace engine
