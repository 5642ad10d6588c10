// Complex gradients of the LC method developer: each design point's simple gradient becomes a
// three-level gradient with a breakpoint 5 %B above the elution %B of the last peak and a steep ramp
// to the end %B after it (times in min on the slot's grid of tenths of a minute).
#include "develop/complex_gradients.h"

#include <algorithm>
#include <cmath>

#include "develop/design_factors.h"
#include "develop/design_store.h"
#include "develop/trial_simulation.h"
#include "lc/compound_loop.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

namespace engine {

namespace {

// A breakpoint above any gradient: the point keeps its simple gradient.
constexpr int no_breakpoint = 1000;

int stored_level_count(int slot, int level, int point) {
    return std::clamp(round_int(point_level_count(slot, level, point)), 1, max_point_levels);
}

// The slot's gradient levels 1..levels become the point's gradient at optimisation level 2.
void store_level2_gradient(int slot, int point, int levels) {
    const method_table_block& mt = *method_table;
    point_level_count(slot, 2, point) = levels;
    for (int l = 1; l <= levels; ++l) {
        point_level_time(slot, 2, l, point) = mt.level_time[slot][l];
        point_level_b(slot, 2, l, point) = mt.level_setpoint[slot][l];
        point_level_flow(slot, 2, l, point) = mt.level_flow[slot][l];
    }
}

} // namespace

void load_design_point(int point) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    const int slot = column_slot;
    cs.pb_Level[slot][1] = point_blend(slot, 1, point);
    cs.pb_Level[slot][2] = 100 - cs.pb_Level[slot][1];
    mt.level_temp[slot][1] = point_temp(slot, 1, point);
    cs.ph_level[slot][1] = point_ph(slot, 1, point);
    cs.paa_level[slot][1] = point_additive(slot, 1, point);
    const int levels = stored_level_count(slot, 1, point);
    cs.max_pres_level2[slot] = levels;
    for (int l = 1; l <= levels; ++l) {
        mt.level_setpoint[slot][l] = point_level_b(slot, 1, l, point);
        mt.level_time[slot][l] = point_level_time(slot, 1, l, point);
        mt.level_flow[slot][l] = point_level_flow(slot, 1, l, point);
    }
}

int pick_gradient_breakpoint(int point) {
    const common_stuff& cs = *engine_state;
    const int slot = column_slot;
    const int n = cs.comp_no[slot];
    if (n < 1 || n > max_compounds)
        return no_breakpoint;
    const double b = cs.elution_b[slot][std::clamp(cs.porder[slot][n], 0, max_compounds)];
    if (!std::isfinite(b))
        return no_breakpoint;
    return round_int(b) + 5;
}

void refine_gradient_level(int point, int level, double tmin, double F, double L, double B1, double bp) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    const int slot = column_slot;
    const int n = cs.max_pres_level2[slot];
    // A flat design gradient has no ramp to reshape.
    if (n < 2 || n >= max_levels || L == B1 || L == F)
        return;
    const int step = grid_step_tenths(slot);
    const double per_min = 10.0 / step;
    const auto on_grid = [per_min](double t) { return round_half_even(t * per_min) / per_min; };
    auto& b = mt.level_setpoint[slot];
    auto& time = mt.level_time[slot];
    auto& flow = mt.level_flow[slot];
    const double run_end = time[n];
    const double end_flow = flow[n];

    b[n + 1] = b[n];
    b[n] = bp;
    time[n - 1] = on_decimal_grid(on_grid((bp - B1) / (L - B1) * time[n - 1]));
    time[n] = on_decimal_grid(time[n - 1] + on_grid(tmin * (L - bp - 4) / (2 * (L - F))) + step / 10.0);
    // The new last level keeps the point's run end (never before the ramp ends) and its flow.
    time[n + 1] = std::max(run_end, time[n]);
    flow[n + 1] = end_flow;
    cs.max_pres_level2[slot] = n + 1;
}

void calc_complex_gradients() {
    common_stuff& cs = *engine_state;
    column_slot = active_slot;
    const int slot = column_slot;
    const int count = std::min(design_point_count[slot], max_design_points);
    if (count <= 0)
        return;

    double tmin = 0, F = 0, L = 0;
    for (int p = 1; p <= count; ++p) {
        point_blend(slot, 2, p) = point_blend(slot, 1, p);
        point_temp(slot, 2, p) = point_temp(slot, 1, p);
        point_ph(slot, 2, p) = point_ph(slot, 1, p);
        point_additive(slot, 2, p) = point_additive(slot, 1, p);
        const int levels = stored_level_count(slot, 1, p);
        point_level_count(slot, 2, p) = levels;
        for (int l = 1; l <= levels; ++l) {
            point_level_time(slot, 2, l, p) = point_level_time(slot, 1, l, p);
            point_level_b(slot, 2, l, p) = point_level_b(slot, 1, l, p);
            point_level_flow(slot, 2, l, p) = point_level_flow(slot, 1, l, p);
        }
        F = point_level_b(slot, 1, 1, p);
        L = point_level_b(slot, 1, levels, p);
        if (p == 1) {
            tmin = round_half_even(library_time_factor[slot] * library_gradient_time_1 * 10) / 10;
            // Without a design library the scale is no number: the point's own first level time holds.
            if (!std::isfinite(tmin) || tmin > point_level_time(slot, 1, 1, 1))
                tmin = point_level_time(slot, 1, 1, 1);
        }
    }

    for (int p = 1; p <= count; ++p) {
        // The point's simple gradient, simulated as it stands; the eluent-B complement keeps its value.
        const double complement = cs.pb_Level[slot][2];
        load_design_point(p);
        cs.pb_Level[slot][2] = complement;
        cs.max_pres_level2[slot] = 2;
        store_level2_gradient(slot, p, 2);
        design_results[slot][2][p] = design_results[slot][1][p];
        run_trial();
        const double score = development_resolution(slot);

        load_design_point(p);
        const int bp = pick_gradient_breakpoint(p);
        const double B1 = method_table->level_setpoint[slot][1];
        if (L > bp + 5) {
            refine_gradient_level(p, 2, tmin, F, L, B1, bp);
            design_results[slot][2][p] = score;
            store_level2_gradient(slot, p, std::min(cs.max_pres_level2[slot], max_point_levels));
        }
    }
}

} // namespace engine
