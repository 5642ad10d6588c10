// The flow column of the gradient grids (mL/min per level), the first-level flow fields and the
// number of gradient steps (2 to 8) of the method being edited.
#pragma once

#include "inputs/field_rows.h"
#include "lc/gradient_table.h"

#include <array>

namespace inputs::gradient {

// Left grid: the first-level flow field and the flow cells of rows 1..6 (rows 7 and 8 share the
// handlers of row 6, which checks and stores row 6).
extern const FieldRow einitialflow;
extern const std::array<FieldRow, 6> left_flows;
// Right grid: the translation's first-level flow field and the flow cells of rows 1..6.
extern const FieldRow einitialflow2;
extern const std::array<FieldRow, 6> right_flows;

// A new number of gradient steps for column_slot's program. Added levels follow the old last
// level one minute apart at the highest %B of the old program; with fewer levels the new last
// level takes the old last time and that highest %B. The old and the new count are returned so
// that the window can blank the rows it added.
using LevelCountChange = engine::level_count_change;
LevelCountChange setLevelCount(double steps);

} // namespace inputs::gradient
