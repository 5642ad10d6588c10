// Viscosity of LC mobile phases (water with one organic solvent), cP, over column temperature
// (20..100 °C in 5 °C rows) and organic fraction (0..100 % in 5 % columns), for solvent numbers
// 1 acetonitrile, 2 methanol and 3 the mean of the two.
#pragma once

#include "base/indexed_array.h"

namespace engine {

constexpr int lc_viscosity_solvents = 3;
constexpr int lc_viscosity_rows = 20;    // rows 1..17 filled: row r is 15 + 5 r °C
constexpr int lc_viscosity_columns = 25; // columns 1..21 filled: column c is 5 (c - 1) % organic

using lc_viscosity_block =
    indexed_array<indexed_array<double, 1, lc_viscosity_columns>, 1, lc_viscosity_rows>;

// [solvent, row, column], cP. Built once by init_coefficient_table, read-only afterwards.
extern indexed_array<lc_viscosity_block, 1, lc_viscosity_solvents> lc_viscosity_table;

// Stores the acetonitrile and methanol blocks, then the mean of both as solvent 3.
void init_coefficient_table();

// Viscosity, cP, of solvent number `solvent` in water at `temp_C` and `percent_organic`:
// linear between the two rows round the temperature (below 20 °C extrapolated from rows 1 and 2,
// from 100 °C on from rows 16 and 17) and linear between the two composition columns round the
// percentage. A solvent number outside 1..3 reads the nearest solvent block and a percentage outside
// 0..100 the nearest edge column, so no value outside the table is ever read.
double eluent_viscosity(int solvent, double temp_C, double percent_organic);

} // namespace engine
