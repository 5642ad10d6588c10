// Copies of a slot's LC inputs: conditions (°C, %, run counts), column (mm, µm), volumes (µL, mL) and
// program (%B, min, mL/min).
#include "lc/slot_inputs.h"

#include <algorithm>

#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"

namespace engine {

void copy_lc_conditions(int from, int to) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    mt.level_temp[to][1] = mt.level_temp[from][1];
    cs.slv_b[to] = cs.slv_b[from];
    cs.slv_b_pnt[to] = cs.slv_b_pnt[from];
    cs.pb_Level[to] = cs.pb_Level[from];
    cs.isocratic[to] = cs.isocratic[from];
    cs.gradient[to] = cs.gradient[from];
    mt.regulation_mode[to] = mt.regulation_mode[from];
    refine_gradient[to] = refine_gradient[from];
    column_efficiency[to] = column_efficiency[from];
    cs.lc_grad_runs[to] = cs.lc_grad_runs[from];
    cs.lc_temp_runs[to] = cs.lc_temp_runs[from];
    library_temperatures[to] = library_temperatures[from];
    cs.tune_grad[to] = cs.tune_grad[from];
}

void copy_lc_inputs(int from, int to) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    copy_lc_conditions(from, to);
    cs.lengths[to] = cs.lengths[from];
    cs.u[to] = cs.u[from];
    cs.df[to] = cs.df[from];
    cs.p_value[to] = cs.p_value[from];
    cs.lc_inj_vol[to] = cs.lc_inj_vol[from];
    cs.dwell_volume[to] = cs.dwell_volume[from];
    cs.detector_volume[to] = cs.detector_volume[from];
    cs.extra_volume[to] = cs.extra_volume[from];
    extra_column_volume[to] = extra_column_volume[from];
    // The program's levels; the flow of every level, as the hold-up time of the level after the last
    // is read too. Levels beyond the count keep what the slot had.
    cs.max_pres_level2[to] = cs.max_pres_level2[from];
    for (int l = 1; l <= std::clamp(cs.max_pres_level2[from], 0, max_levels); ++l) {
        mt.level_setpoint[to][l] = mt.level_setpoint[from][l];
        mt.level_time[to][l] = mt.level_time[from][l];
    }
    mt.level_flow[to] = mt.level_flow[from];
}

} // namespace engine
