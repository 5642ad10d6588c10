// The engine's built-in list of LC solvents, with one value per solvent beside it (in rows 2 to 9
// the solvent's viscosity in cP near room temperature).
#pragma once

#include <string>

#include "base/indexed_array.h"

namespace engine {

constexpr int lc_solvent_rows = 30;

// Positions 1..29 hold the solvent names, position 30 stays empty.
extern indexed_array<std::string, 1, lc_solvent_rows> lc_solvent_names;
// [row, column]: row r belongs to lc_solvent_names[r]; only column 1 is filled.
extern indexed_array<indexed_array<double, 1, 30>, 1, lc_solvent_rows> lc_solvent_properties;

// Fills the names and column 1 of the property table; touches nothing else.
void init_lc_solvents();

} // namespace engine
