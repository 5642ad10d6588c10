// Hold-up-time grid of the GC flow model (32 points 20 K apart: hold-up times in s, pressures in kPa
// gauge, flows in mL/min, temperatures in °C), the engine error code and the LC elution mode of every slot.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct hold_up_grid_fields {
    // Hold-up time, min, of the current slot at each grid temperature.
    per_grid_point<double> dead_time;
    // Temperature of each grid point, °C (for calculation type 5 the breakpoint temperatures of the oven and
    // flow programs).
    per_grid_point<double> dead_temp;
    // Calculation type 5 (flow program): program time, min, at each breakpoint whose temperature is in
    // dead_temp.
    per_grid_point<double> user_time;
    // Holds its start value; no routine reads it.
    per_grid_point<double> user_temp;
    // Column flow, mL/min referred to atmospheric pressure and room_temp, at each grid temperature.
    per_grid_point<double> dead_flow;
    // Inlet pressure at each grid temperature, kPa: absolute while the flow model runs; on return the model
    // subtracts atm_pres from all 32 entries, so between runs it is the gauge inlet pressure.
    per_grid_point<double> dead_pi;
    // Not used by any routine.
    per_grid_point<double> dead_velocity;
    // The GC elution clears and tests it; no routine sets it, so it is always false.
    bool purge_out;
    // Found flag of lookup_viscosity_line: cleared on entry, set once the segment that holds the temperature
    // has been found, after which later segments are not examined (the first matching segment wins).
    bool dead_ok;
    // The GC run simulation sets it; no routine reads it.
    bool coupled_ok;
    // Engine error code.
    int calc_error;
    // Hold-up-time lines of the current slot: slope, s/K.
    per_grid_point<double> dead_a;
    // Hold-up-time lines: intercept, s.
    per_grid_point<double> dead_b;
    // Breakpoints of the hold-up-time lines, K, in rising order.
    per_grid_point<double> dead_tmp;
    // No routine writes it; it stays 0 and no result depends on it.
    per_grid_point<double> dead_a_new;
    // No routine writes it; it stays 0 and no result depends on it.
    per_grid_point<double> dead_b_new;
    // Not used by any routine.
    indexed_array<double, 1, 512> dead_a_ramp;
    // Not used by any routine.
    indexed_array<double, 1, 512> dead_b_ramp;
    // Not used by any routine.
    indexed_array<double, 1, 512> dead_tmp_ramp;
    // Read per program level by the GC elution, together with time_b and next_time; no routine writes it, so
    // it holds 0.
    indexed_array<double, 1, 32> time_a;
    // As time_a.
    indexed_array<double, 1, 32> time_b;
    // As time_a.
    indexed_array<double, 1, 32> next_time;
    // LC: the slot's method is isocratic (no gradient).
    per_slot<bool> isocratic;
    // LC: the slot's method runs a gradient.
    per_slot<bool> gradient;
};

} // namespace engine
