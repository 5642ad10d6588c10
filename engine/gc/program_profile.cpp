// Oven and flow or pressure programs of a GC slot as piecewise-linear functions of run time (s).
#include "gc/program_profile.h"

#include <algorithm>
#include <cmath>

#include "state/common_stuff.h"
#include "state/engine_blocks.h"

namespace engine {

namespace {

// Appends a breakpoint, skipping one equal in time and value to the last, as when a zero-length
// ramp joins two equal levels at the same time.
void add_point(program_profile& p, double t_s, double v) {
    if (p.count > 0 && p.time_s[p.count - 1] == t_s && p.value[p.count - 1] == v)
        return;
    // Once 48 points are stored, further breakpoints are not added.
    if (p.count == program_profile::max_points)
        return;
    p.time_s[p.count] = t_s;
    p.value[p.count] = v;
    ++p.count;
}

program_profile build_profile(int levels, const per_level<double>& value, const per_level<double>& hold_s,
                              const per_level<double>& rate_per_min) {
    program_profile p;
    // A level count of zero or less still gives a one-level program.
    const int n = std::clamp(levels, 1, max_levels);
    double t = 0.0;
    for (int l = 1; l <= n; ++l) {
        add_point(p, t, value[l]);
        if (hold_s[l] > 0.0 && std::isfinite(hold_s[l])) {
            t += hold_s[l];
            add_point(p, t, value[l]);
        }
        if (l == n)
            break;
        // Ramp time is the absolute temperature change over the rate per minute, in seconds: 50 to
        // 100 at 10 per min gives 300 s. A zero, negative or NaN rate is caught by the next test.
        const double ramp_s = std::fabs(value[l + 1] - value[l]) / rate_per_min[l] * 60.0;
        if (!(rate_per_min[l] > 0.0) || !std::isfinite(ramp_s))
            break; // the program stays at this level
        // No point is added here; the next pass's first add_point puts the ramp's end at the next
        // level's value.
        t += ramp_s;
    }
    return p;
}

} // namespace

double program_profile::value_at(double t_s) const {
    if (count == 0)
        return 0.0;
    // Times at or before the first breakpoint, and NaN, give the first value.
    if (!(t_s > time_s[0]))
        return value[0];
    for (int i = 1; i < count; ++i) {
        if (t_s <= time_s[i]) {
            const double span = time_s[i] - time_s[i - 1];
            // A zero-width segment is a step: the later value is taken.
            if (!(span > 0.0))
                return value[i];
            return value[i - 1] + (value[i] - value[i - 1]) * (t_s - time_s[i - 1]) / span;
        }
    }
    return value[count - 1];
}

program_profile oven_profile(int slot) {
    const method_table_block& mt = *method_table;
    return build_profile(engine_state->max_level2[slot], mt.level_temp[slot], mt.level_hold[slot],
                         mt.level_ramp[slot]);
}

program_profile setpoint_profile(int slot) {
    const method_table_block& mt = *method_table;
    return build_profile(engine_state->max_pres_level2[slot], mt.level_setpoint[slot], mt.setpoint_hold[slot],
                         mt.setpoint_ramp[slot]);
}

double sum_program_time(int slot) {
    const method_table_block& mt = *method_table;
    const int n = std::clamp(engine_state->max_level2[slot], 1, max_levels);
    double total = 0.0;
    for (int l = 1; l <= n; ++l) {
        if (mt.level_hold[slot][l] > 0.0)
            total += mt.level_hold[slot][l];
        if (l < n && mt.level_ramp[slot][l] > 0.0)
            total += (mt.level_temp[slot][l + 1] - mt.level_temp[slot][l]) / mt.level_ramp[slot][l] * 60.0;
    }
    return total;
}

} // namespace engine
