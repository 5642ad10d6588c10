// Shared pieces of the method developer's searches: which factors (B-solvent blend %, column temperature
// °C, pH) a slot's retention model lets the search vary, the time grid of the design points (tenths of a
// minute) and the stepping of factor values on their decimal grids.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"

namespace engine {

// A factor takes part when the model was built from more than one run of it and the user allows it.
inline bool blend_active(int slot) {
    return engine_state->slv_b_runs[slot] > 1 && refine_eluents[slot];
}
inline bool temperature_active(int slot) {
    return engine_state->lc_temp_runs[slot] > 1 && refine_temp[slot];
}
inline bool ph_active(int slot) {
    return engine_state->slv_aa_runs[slot] > 1 && refine_ph[slot];
}

// A factor walks only over a range with finite ends; any other range leaves the factor where it is.
inline bool walkable(double lo, double hi) {
    return std::isfinite(lo) && std::isfinite(hi);
}

// The slot's time grid in tenths of a minute. A slot whose design points were never laid out holds 0:
// it counts as the finest grid, one tenth of a minute, so no time is ever divided by a zero step.
inline int grid_step_tenths(int slot) {
    return std::max(gradient_step[slot], 1);
}

// A value stepped on a decimal grid (pH by 0.1, times by grid steps) is kept at the nearest millionth,
// so that repeated steps land on the decimal values themselves and compare equal to typed limits.
inline double on_decimal_grid(double x) {
    return round_half_even(x * 1e6) / 1e6;
}

// Limit tests of a stepped value, blind to the last bits of a decimal step.
inline bool beyond(double x, double limit) {
    return x > limit + 1e-9;
}
inline bool short_of(double x, double limit) {
    return x < limit - 1e-9;
}

} // namespace engine
