// The van Deemter tables of the first and second column (run slot 1 or 2) for carrier gas 1 or 2 and
// each compound: plate number at each velocity step (0 where there is none), outlet flow at each step
// (mL/min), the computed step range, the step of the minimum plate height and that minimum (m).
#pragma once

namespace results::van_deemter {

constexpr int last_plate_step = 802; // plate numbers at steps 0..802
constexpr int last_flow_step = 803;  // outlet flows at steps 0..803

// True when the tables hold an entry for the run slot, gas and compound (run slot 1..2, gas 1..2,
// compound 1..300); gases 3 and 4 have none.
bool has_entry(int run_slot, int gas, int compound);

// Readers: 0 for an entry the tables do not hold.
double plate_number(int run_slot, int gas, int compound, int step);
double outlet_flow(int run_slot, int gas, int compound, int step);
int first_step(int run_slot, int gas);
int last_step(int run_slot, int gas);
int optimum_step(int run_slot, int gas, int compound);
double minimum_plate_height(int run_slot, int gas, int compound); // m

// Writers for a producer of the tables; an entry the tables do not hold is left alone.
void set_plate_number(int run_slot, int gas, int compound, int step, double plates);
void set_outlet_flow(int run_slot, int gas, int compound, int step, double flow);
void set_step_range(int run_slot, int gas, int first, int last);
void set_optimum(int run_slot, int gas, int compound, int step, double hmin_m);

// Empties every table.
void clear_tables();

// The first column's curve (run slot 1, carrier-gas index 1) of one compound of slot 1 (1..comp_no),
// from the LC plate model of slot 1 (its particle size, first oven level temperature, column
// efficiency and the compound's retention factor at elution) on the velocity grid of 5 / df[54] mm/s
// per 100 steps, steps 1..800. Only the compound the chart shows is worked out: a curve is 800 plate
// numbers, and all compounds on every edit would cost more than the rest of the recalculation. The
// second column's (GC) curves stay empty: no plate-height model of a GC column is given here.
void fill_first_column(int compound);

} // namespace results::van_deemter
