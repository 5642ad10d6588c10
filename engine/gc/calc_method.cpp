// GC method calculation driver over the flow calculator (slot 5), the restrictor calculator (slot 12) and
// the method's columns (slots 1 and 2): set points in kPa, mL/min, cm/s and min.
#include "gc/calc_method.h"

#include <algorithm>

#include "base/numeric.h"
#include "gc/alkane_series.h"
#include "gc/carrier_gas.h"
#include "gc/columns_in_series.h"
#include "gc/gc_elution.h"
#include "gc/program_profile.h"
#include "gc/restrictor_length.h"
#include "gc/solve_indices.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"

namespace engine {

namespace {

// One column of the method or the flow calculator, behind its liner in the vacuum-outlet set-up.
void calc_column(int s) {
    const common_stuff& cs = *engine_state;
    column_slot = s;
    const int calc_type = method_table->regulation_mode[s];
    if (cs.vacuum_inlet && !restrictor_requested)
        calc_vacuum_inlet_column(calc_type);
    else
        calc_carrier_gas(calc_type);
    controlled_quantity[s] = cs.type_regulation[s];
}

// "Efficiency" and "Speed" set slot 1's flow from its gas and internal diameter (mL/min).
void apply_goal_flow() {
    common_stuff& cs = *engine_state;
    if (!optimizer_mode || cs.custom[original_slot] ||
        !(cs.best_eff[original_slot] || cs.fast_run[original_slot]))
        return;
    const double factor = cs.best_eff[original_slot] ? 5.6 : 8.0;
    const double g = gas_optimum_flow_factor(cs.gas[original_slot]);
    cs.type_regulation[original_slot] = 2;
    controlled_quantity[original_slot] = 2;
    cs.flow_initial[original_slot] =
        round_half_even(factor * g * cs.u[original_slot] * 1000.0 + 0.5) / 1000.0;
}

// The six resolution-threshold classes of slot 1 in library mode: each counts the selected compounds
// whose resolution reaches its threshold, and keeps the count as its best when it is not below the
// best so far and came no later (final_time of the current slot) than the best's run; a class without
// a best yet (count and time 0) takes the first count.
void count_threshold_classes() {
    const common_stuff& cs = *engine_state;
    threshold_classes& t = gc_work_record->threshold_class;
    const int n = std::clamp(cs.comp_no[original_slot], 0, max_compounds);
    const double run_s = cs.final_time[column_slot];
    for (int i = 1; i <= 6; ++i) {
        int count = 0;
        for (int c = 1; c <= n; ++c)
            if (cs.select_seperation[original_slot][c] > 0 &&
                cs.resolution[original_slot][c] >= t.threshold[i])
                ++count;
        t.count[i] = count;
        const bool no_best_yet = t.best_count[i] == 0 && t.best_time[i] == 0.0;
        if (count >= t.best_count[i] && (no_best_yet || t.best_time[i] >= run_s)) {
            t.best_count[i] = count;
            t.best_time[i] = run_s;
        }
    }
}

// The n-alkane reference step on slot 1: its compounds eluted along its run, then placed on the
// n-alkane scale with their diffusion coefficients in the carrier gas.
void n_alkane_reference_step() {
    column_slot = original_slot;
    const gc_run run = build_gc_run(1);
    simulate_gc_slot_run(1, run);
    place_on_alkane_scale(1, run);
}

} // namespace

void set_column_mode_flags() {
    common_stuff& cs = *engine_state;
    cs.precolumn_used = false;
    cs.postcolumn_used = false;
    cs.coupled = false;
    cs.dual_column = false;
    cs.single_column = false;
    cs.gcxgc = false;
    column_slot = original_slot;
    switch (column_setup->arrangement) {
    case 1:
        cs.single_column = true;
        break;
    case 2:
        cs.gcxgc = true;
        break;
    case 3:
        cs.coupled = true;
        break;
    case 4:
        cs.dual_column = true;
        break;
    default:
        break;
    }
}

void take_translation_snapshot() {
    common_stuff& cs = *engine_state;
    const method_table_block& mt = *method_table;
    for (int s = 1; s <= 4; ++s) {
        slot_program_snapshot& snap = gc_translation_snapshot->slots[s];
        snap.regulation_mode = mt.regulation_mode[s];
        snap.level_temp = mt.level_temp[s];
        snap.level_hold = mt.level_hold[s];
        snap.level_ramp = mt.level_ramp[s];
        snap.level_setpoint = mt.level_setpoint[s];
        snap.setpoint_hold = mt.setpoint_hold[s];
        snap.setpoint_ramp = mt.setpoint_ramp[s];
    }
    if (!keep_column2_setpoints) {
        cs.type_regulation[second_column_slot] = cs.type_regulation[original_slot];
        controlled_quantity[second_column_slot] = controlled_quantity[original_slot];
        cs.gauge_pi[second_column_slot] = cs.gauge_pi[original_slot];
        cs.flow_initial[second_column_slot] = cs.flow_initial[original_slot];
        cs.linear_initial[second_column_slot] = cs.linear_initial[original_slot];
        cs.tdf_initial[second_column_slot] = cs.tdf_initial[original_slot];
        const int n = std::clamp(cs.comp_no[original_slot], 0, max_compounds);
        for (int i = 1; i <= n; ++i) {
            cs.ak[second_column_slot][i] = cs.ak[original_slot][i];
            cs.bk[second_column_slot][i] = cs.bk[original_slot][i];
            cs.dg[second_column_slot][i] = cs.dg[original_slot][i];
        }
    }
    cs.optimization = false;
}

void calc_method() {
    common_stuff& cs = *engine_state;
    if (cs.method_translate) {
        take_translation_snapshot();
        return;
    }
    const int slot = column_slot;
    if (slot < 1 || slot > max_slots)
        return;
    solver_running = false;
    slot_scratch = original_slot;

    if (cs.flow_calculator && slot == restrictor_slot) {
        calc_restrictor_length();
        calc_injector_flow();
        controlled_quantity[slot] = cs.type_regulation[slot];
        return;
    }

    set_column_mode_flags();
    if (cs.flow_calculator) {
        calc_column(slot);
        calc_injector_flow();
        column_slot = slot;
        return;
    }

    // GCxGC runs its second dimension as a second column of its own.
    if (cs.gcxgc || column_setup->arrangement == 4)
        cs.dual_column = true;
    apply_goal_flow();
    if (cs.coupled) {
        calc_coupled_columns(method_table->regulation_mode[original_slot]);
        controlled_quantity[original_slot] = cs.type_regulation[original_slot];
        controlled_quantity[second_column_slot] = cs.type_regulation[second_column_slot];
    } else {
        calc_column(1);
        if (cs.dual_column || cs.gcxgc)
            calc_column(2);
    }
    column_slot = original_slot;
    calc_injector_flow();
    cs.run_time[original_slot] = sum_program_time(1);
    if (cs.calc_error == 0)
        n_alkane_reference_step();
    column_slot = original_slot;
    if (cs.lib_active)
        count_threshold_classes();
    column_slot = slot;
}

} // namespace engine
