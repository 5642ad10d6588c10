// A gradient program written straight into a slot of the method table, for the tests of the
// gradient table's rules: the %B of each level and the times at which each level is left.
#pragma once

#include "state/common_stuff.h"
#include "state/engine_blocks.h"

#include <initializer_list>

namespace program_table {

inline void set_program(int slot, std::initializer_list<double> b, std::initializer_list<double> t) {
    engine::engine_state->max_pres_level2[slot] = static_cast<int>(b.size());
    int l = 1;
    for (double v : b)
        engine::method_table->level_setpoint[slot][l++] = v;
    l = 1;
    for (double v : t)
        engine::method_table->level_time[slot][l++] = v;
}

} // namespace program_table
