// Program level table: per column slot the regulation mode and programs of up to 16 levels - the GC
// oven program (°C, hold in s, ramp in °C/min), the second GC program (flow mL/min or gauge pressure kPa,
// hold in s, rate per min) and the LC gradient (%B, time in min, flow in mL/min, hold-up time in min).
#pragma once

#include "base/indexed_array.h"

namespace engine {

// One Double per slot and program level.
using level_table = per_slot<per_level<double>>;

struct method_table_block {
    indexed_array<int, 1, 21> spare_head; // not used
    // GC: 1 constant pressure, 2 constant flow, 3 constant linear velocity, 4 pressure program,
    // 5 flow program (regulation combo item + 1). LC: 1 constant flow, 2 programmed flow.
    per_slot<int> regulation_mode;
    per_slot<int> spare_mode;          // not used
    per_slot<int> alt_regulation_mode; // set at start, not read
    level_table level_temp;            // oven level temperature, °C
    level_table level_hold;            // oven hold at the level, s
    level_table level_ramp;            // oven ramp from this level to the next, °C/min
    per_slot<double> run_flag;         // 1.0 once the compute road has simulated the slot; not read
    // LC: %B of the gradient row. GC: level value of the second program (flow mL/min for a flow
    // program, inlet gauge pressure kPa for a pressure program). One array for both.
    level_table level_setpoint;
    level_table setpoint_hold;   // second GC program: hold at the level value, s
    level_table setpoint_ramp;   // second GC program: rate towards the next level value, per min
    level_table level_time;      // LC gradient row time, min (rising from row to row)
    level_table level_flow;      // LC gradient row flow, mL/min
    level_table level_dead_time; // LC hold-up time at the row's flow, min
    // The LC hold-up time typed in the dead-time edit of the LC page, min; kept after the level tables.
    double lc_dead_time;
};

} // namespace engine
