// The gradient program table of the method editor: bounds that keep the levels in order, stores
// into the program table and the corrections of the later levels. Times in min, %B in %, flows in
// mL/min, pressures in the translator's unit converted by its factor.
#include "lc/gradient_table.h"

#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"

#include "base/numeric.h"

#include <algorithm>

namespace engine {
namespace {

common_stuff& cs() {
    return *engine_state;
}
int level_count(int slot) {
    return std::clamp(cs().max_pres_level2[slot], 0, max_levels);
}
int slot() {
    return column_slot;
}
double& time(int s, int level) {
    return method_table->level_time[s][level];
}
double& b(int s, int level) {
    return method_table->level_setpoint[s][level];
}
double& flow(int s, int level) {
    return method_table->level_flow[s][level];
}

} // namespace

bool pressure_program() {
    return method_table->regulation_mode[original_slot] == 4;
}

namespace {

// Each level time of slot s after level a, up to the last but one level, stays at least 1 min after
// the one before.
void keep_times_rising(int s, int a) {
    const int n = level_count(s);
    for (int l = a + 1; l <= n - 1; ++l)
        if (!(time(s, l) > time(s, l - 1)))
            time(s, l) = time(s, l - 1) + 1;
}

} // namespace

void keep_level_times_rising(int a) {
    keep_times_rising(slot(), a);
}

void check_flat_level(int& flag, int L, double v) {
    if (b(original_slot, L - 2) == b(original_slot, L - 1) && v == b(original_slot, L - 1))
        flag = 1;
}

double last_level_reached(int slot, double run_time_min) {
    const int n = level_count(slot);
    return n >= 2 ? time(slot, n - 1) : run_time_min;
}

value_range program_time_range(int row) {
    const value_range r = gradient_time_range();
    switch (row) {
    case 1:
    case 2:
        return r;
    case 3:
        return {time(slot(), 1) + 0.009, r.high};
    case 4:
    case 5:
        return {time(slot(), row - 2) + 0.01, r.high};
    default:
        return {time(original_slot, row - 2) + 0.01, r.high};
    }
}

void store_program_time(int row, double t_min) {
    if (row == 1) {
        isocratic_time = t_min;
        time(original_slot, 1) = isocratic_time;
        return;
    }
    // Every row keeps the program in order the same way: a time past the later levels pushes them on.
    const int level = row - 1;
    const int s = row >= 3 && pressure_program() ? 1 : slot();
    time(s, level) = t_min;
    keep_times_rising(s, level);
}

value_range program_b_range(int level) {
    const value_range r = eluent_percent_range();
    const int n = level_count(1);
    switch (level) {
    case 1: {
        if (n <= 1)
            return r;
        double top = r.low;
        for (int l = 2; l <= n; ++l)
            top = std::max(top, b(original_slot, l)); // a level that is no number does not count
        return {r.low, std::max(top - 1, r.low)};
    }
    case 2:
        return {n == 2 ? b(original_slot, 1) + 1 : b(original_slot, 1), r.high};
    case 3:
        return {n >= 3 && b(original_slot, 2) == b(original_slot, 1) ? b(original_slot, 1) + 1
                                                                     : b(original_slot, 1),
                r.high};
    default:
        return {b(original_slot, 1), r.high};
    }
}

void store_program_b(int level, double v) {
    const bool pressure = pressure_program();
    if (level == 1) {
        const double start_before = b(original_slot, 1);
        if (pressure) {
            b(original_slot, 1) = v;
            cs().gauge_pi[original_slot] = v;
        } else {
            b(slot(), 1) = v;
        }
        // Only a new start, which the translation is recomputed from, reaches the translated program:
        // the start the field kept leaves the translation as shown (a start the arrows raised stays).
        if (!(b(original_slot, 1) == start_before))
            b(translated_slot, 1) = b(original_slot, 1);
    } else if (level >= 3 && pressure) {
        b(original_slot, level) = pressure_from_display(v, cs().pres_select_mt);
    } else {
        b(slot(), level) = v;
    }
}

// The gradient never runs downhill from its start.
void raise_levels_to_start() {
    const double start = b(original_slot, 1);
    for (int l = 2; l <= level_count(1); ++l)
        if (!(b(original_slot, l) >= start)) {
            b(original_slot, l) = start;
            b(translated_slot, l) = start;
        }
}

// The %B the level already holds is not refused, since leaving it changes nothing (added steps
// start level with the program's highest %B).
bool refuses_flat_level(int level, double v) {
    int flag = 0;
    check_flat_level(flag, level, v);
    return flag == 1 && v != b(slot(), level);
}

value_range continued_time_range(int row) {
    if (row <= 4)
        return {time(slot(), row + 2) + 0.01, 500};
    return {0, 500};
}

void store_continued_time(int row, double t_min) {
    if (row >= 5) {
        time(2, row - 1) = t_min;
    } else if (row == 1) {
        time(slot(), 4) = t_min;
        keep_level_times_rising(4);
    } else if (cs().method_translate) {
        if (row == 2)
            cs().lc_ramp_time_on = true;
        time(2, row - 1) = t_min;
    } else {
        time(slot(), row + 3) = t_min;
        keep_level_times_rising(row + 3);
    }
}

value_range continued_b_range(int row) {
    return row <= 4 ? eluent_percent_range() : value_range{-250, 1000};
}

void store_continued_b(int row, double v) {
    const bool pressure = pressure_program();
    if (row >= 5) {
        b(2, row) = v;
        if (pressure)
            cs().gauge_pi[original_slot] = b(original_slot, 1);
        return;
    }
    if (!cs().method_translate) {
        b(slot(), row + 4) = v;
        return;
    }
    b(2, row) = v;
    if (row == 1) {
        if (pressure)
            cs().gauge_pi[original_slot] = v;
        else
            cs().lc_per_b_on = true;
    } else if (pressure) {
        cs().gauge_pi[original_slot] = b(original_slot, 1);
    }
}

void store_first_flow(double flow_mL_min) {
    const int s = slot();
    flow(s, 1) = flow_mL_min;
    if (method_table->regulation_mode[s] == 1)
        for (int l = 2; l <= max_levels; ++l)
            flow(s, l) = flow(s, 1);
}

void store_program_flow(int row, double flow_mL_min) {
    flow(row == 6 ? 1 : slot(), row) = flow_mL_min;
}

value_range continued_flow_range(int row) {
    return {row <= 4 ? 0.0001 : 0.0, row == 1 ? 100.0 : 1000.0};
}

bool store_continued_flow(int row, double flow_mL_min) {
    if (row >= 5) {
        method_table->setpoint_hold[2][row] = flow_mL_min;
    } else if (!cs().method_translate) {
        flow(slot(), row + 4) = flow_mL_min;
    } else if (row == 1) {
        flow(translated_slot, 1) = flow_mL_min;
        return true;
    } else {
        method_table->setpoint_hold[2][row] = flow_mL_min;
    }
    return false;
}

level_count_change set_level_count(double steps) {
    const int s = slot();
    const int old_count = level_count(s);
    double top = 0;
    for (int l = 1; l <= old_count; ++l)
        top = std::max(top, b(s, l));
    const int new_count = round_int(steps + 0.1);
    cs().max_pres_level2[s] = new_count;
    // An isocratic program (one level) has no last level time: nothing is read for it.
    if (old_count >= 2) {
        const double last = time(s, old_count - 1);
        if (new_count > old_count) {
            for (int l = old_count; l <= new_count - 1; ++l) {
                time(s, l) = last + (l - old_count + 1);
                b(s, l + 1) = top;
            }
        } else if (new_count > 1) {
            time(s, new_count - 1) = last;
            b(s, new_count) = top;
        }
    }
    return {old_count, new_count};
}

} // namespace engine
