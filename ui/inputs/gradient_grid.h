// The gradient program grids: per level the %B and the cumulative level time (min), each cell bound to
// the engine's rule of the program table. The left grid
// holds levels 1 to 8 of the method being edited; the right grid continues it with levels 5 to 8,
// or, while the method is translated, writes the program of column slot 2. While slot 1 runs a
// pressure program the %B cells hold its pressures in the translator's pressure unit.
#pragma once

#include "inputs/field_rows.h"
#include "lc/gradient_table.h"

#include <array>

namespace inputs::gradient {

// The level arrays of the program table: %B, cumulative level time (min) and flow (mL/min) of
// a slot's level. The time of level L is the moment the program leaves it for level L + 1.
double& percentB(int slot, int level);
double& levelTime(int slot, int level);
double& levelFlow(int slot, int level);

// Slot 1 runs a pressure program (regulation mode 4).
bool pressureProgram();

// The neighbour rules of the program table live in the engine (lc/gradient_table.h).
using engine::check_flat_level;
using engine::keep_level_times_rising;

// Left grid: time cells of rows 1..8 (pramp10..pramp17; row r is reached at the time of level
// r - 1, row 1 holds the run time of an isocratic method) and %B cells of levels 1..8 (pres11..pres18).
extern const std::array<FieldRow, 8> left_times;
extern const std::array<FieldRow, 8> left_percent_b;
// Right grid rows 1..6: time cells pramp20..pramp25 and %B cells pres21..pres26.
extern const std::array<FieldRow, 6> right_times;
extern const std::array<FieldRow, 6> right_percent_b;

// The moment column slot `slot` reaches the %B of its last level: the time of the last but one
// level. An isocratic switch keeps it as the run time; a program of one level has no such moment
// and keeps `run_time_min`.
double lastLevelReached(int slot, double run_time_min);

} // namespace inputs::gradient
