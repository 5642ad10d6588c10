// Shapes of the state record's fields: the 1-based index kinds of the engine (column slot, compound,
// program level, library condition, factor level, hold-up grid point) and the managed text.
#pragma once

#include "base/indexed_array.h"
#include "base/short_string.h"
#include "state/record/managed_text.h"

namespace engine {

static_assert(sizeof(int) == 4, "engine Integers are 32-bit");
static_assert(sizeof(bool) == 1, "engine Booleans are one byte");

constexpr int max_conditions = 54;    // conditions of a compound library's design
constexpr int max_factor_levels = 11; // factor levels of the LC ln k models (1..3 hold values)
constexpr int grid_points = 32;       // points of the hold-up-time temperature grid, 20 K apart

template <typename T> using per_condition = indexed_array<T, 1, max_conditions>;
template <typename T> using per_factor_level = indexed_array<T, 1, max_factor_levels>;
template <typename T> using per_grid_point = indexed_array<T, 1, grid_points>;

} // namespace engine
