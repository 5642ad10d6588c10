// Hold-up (dead) times of the gradient levels of an LC slot (min), the extra-column term of the peak
// width (µL) and the recomputation of the small exponential tables at start-up.
#include "lc/dead_times.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "tables/lookup_tables.h"

namespace engine {

double extra_column_term = 0.0;

void calc_extra_column_term() {
    const double v = extra_column_volume[column_slot];
    extra_column_term = v;
    if (v > 2)
        extra_column_term = std::max(v - 9, 2.0) + 2.5 * engine_state->lc_inj_vol[column_slot];
}

double column_dead_time_min(double u_mm, double length_mm, double flow_mL_min) {
    const double r = u_mm / 2;
    return std::numbers::pi * r * r * length_mm * 0.6 / flow_mL_min / 1000;
}

double level_dead_time_at(int s, int L) {
    return method_table->level_dead_time[s][std::min(L, max_levels)];
}

void calc_dead_times() {
    const int s = column_slot;
    auto& flow = method_table->level_flow[s];
    auto& dead = method_table->level_dead_time[s];
    // A slot whose program has no level yet still gets the dead time of level 1.
    const int n = std::clamp(engine_state->max_pres_level2[s], 1, max_levels);
    if (method_table->regulation_mode[s] == 1 && !refine_gradient[s])
        for (int L = 2; L <= max_levels; ++L)
            flow[L] = flow[1];
    // The level after the last one exists only below 16 levels.
    if (method_table->regulation_mode[s] == 2 && n < max_levels)
        flow[n + 1] = flow[n];
    for (int L = 1; L <= n; ++L)
        dead[L] = column_dead_time_min(engine_state->u[s], engine_state->lengths[s], flow[L]);
    if (n < max_levels)
        dead[n + 1] = dead[n];
}

void build_exp_tables() {
    for (int j = 1; j <= 20000; ++j) {
        const long double lj = j;
        exp_table_small[j] = static_cast<double>(std::exp(2.0L * lj / 20000.0L));
        exp_table_negative[j] = static_cast<double>(std::exp((1.0L - lj) / 20000.0L * 10.0L));
    }
}

} // namespace engine
