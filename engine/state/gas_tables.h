// Carrier-gas property tables (1 helium, 2 hydrogen, 3 nitrogen, 4 argon): viscosity in µPa·s on a
// temperature grid (−20..460 °C in 20 °C steps, then 470 °C), the viscosity lines of the flow model
// derived from it, and gas-phase diffusion coefficients of solutes in cm²/s by n-alkane position.
#pragma once

#include "base/indexed_array.h"

namespace engine {

constexpr int carrier_gases = 4;

// [gas 1..4, column 0..25]: viscosity, µPa·s; column c at −20 + 20 c °C (c ≤ 24), column 25 at 470 °C.
extern indexed_array<indexed_array<double, 0, 25>, 1, carrier_gases> gas_viscosity_table;
// [0..25]: the column temperatures of gas_viscosity_table, °C.
extern indexed_array<double, 0, 25> viscosity_temperature_grid;
// [gas 1..4, column 0..11]: diffusion coefficient, cm²/s, at n-alkane position 5 c.
extern indexed_array<indexed_array<double, 0, 11>, 1, carrier_gases> gas_diffusion_table;

// Fills the tables above, room_temp, gas_dg and the viscosity lines dead_aa, dead_bb and dead_tmpp
// of the state record (which must exist).
void init_gas_viscosity_tables();

// The row of the carrier-gas tables for a slot's gas number: a number outside 1..4 (0 means no gas
// chosen) is clamped into 1..4, so no row outside the tables is ever read.
int carrier_gas_row(int gas);

// Gas-phase diffusion coefficient, cm²/s, of a solute at n-alkane position `position` in carrier gas
// `gas`: linear between the table columns round the position. Positions outside 0..55 (and a NaN
// position, read as 0) take the table's edge value; the gas number is clamped as carrier_gas_row does.
double gas_diffusion_coefficient(int gas, double position);

} // namespace engine
