// The programs of a GC column slot as functions of run time: the oven program (°C over s) and the
// second program (carrier-gas flow in mL/min or inlet gauge pressure in kPa over s), each held at a
// level for its hold (s) and ramped at its rate (per min) to the next level.
#pragma once

#include <array>

namespace engine {

// A piecewise-linear program: value at each breakpoint time (s, rising), constant before the first and
// after the last breakpoint.
struct program_profile {
    static constexpr int max_points = 48; // 16 levels: start, end of hold and end of ramp of each
    int count = 0;
    std::array<double, max_points> time_s{};
    std::array<double, max_points> value{};

    double value_at(double t_s) const;
    double end_time_s() const { return count > 0 ? time_s[count - 1] : 0.0; }
};

// The oven program of a slot: levels 1..max_level2 (at least one) of level_temp, level_hold, level_ramp.
// A level whose ramp is not positive, or whose ramp would not end in a finite time, ends the program:
// the oven stays at that level from then on.
program_profile oven_profile(int slot);

// The second program of a slot: levels 1..max_pres_level2 (at least one) of level_setpoint,
// setpoint_hold, setpoint_ramp, by the same rules.
program_profile setpoint_profile(int slot);

// Program time of the slot's oven program, s: the positive holds plus, for every level but the last with
// a positive ramp, (T(L + 1) − T(L)) / ramp × 60 (a one-level program of 100 °C held 5 min gives 300 s).
double sum_program_time(int slot);

} // namespace engine
