// Every compound of an LC slot through the column: retention times and widths (s), elution order,
// resolution of adjacent peaks, the critical (least) resolution and the least-resolved pairs.
#include "lc/compound_loop.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "lc/column_pressure.h"
#include "lc/gradient_elution.h"
#include "lc/lc_simulation.h"
#include "lc/retention_model.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {

int critical_pair_count = 0;

critical_pair critical_pair_at(int slot, int k) {
    const auto& t = critical_pair_table[slot];
    return {static_cast<int>(t[3 * k - 2]), static_cast<int>(t[3 * k - 1]), static_cast<int>(t[3 * k])};
}

namespace {

int compound_count(int slot) {
    return std::clamp(engine_state->comp_no[slot], 0, max_compounds);
}

// A pair counts for the critical resolution when its first peak is targeted, or selected while
// nothing is targeted.
bool counts(int slot, int compound) {
    const int state = engine_state->select_seperation[slot][compound];
    return state == 2 || (state == 1 && targeted_count == 0);
}

} // namespace

bool held_at_mark(int slot, int c) {
    const common_stuff& cs = *engine_state;
    return cs.lib_active && cs.ret_comp[slot][c] >= 60 * elution_mark_min;
}

bool pair_held_at_mark(int slot, int c) {
    const common_stuff& cs = *engine_state;
    if (held_at_mark(slot, c))
        return true;
    const int m = compound_count(slot);
    for (int p = 1; p < m; ++p)
        if (cs.porder[slot][p] == c)
            return held_at_mark(slot, cs.porder[slot][p + 1]);
    return false;
}

double development_resolution(int slot) {
    const int m = compound_count(slot);
    for (int c = 1; c <= m; ++c)
        if (counts(slot, c) && held_at_mark(slot, c))
            return 0;
    return engine_state->min_res1;
}

void simulate_compounds() {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    const int n = std::clamp(cs.max_pres_level2[s], 1, max_levels);
    const auto& level_b = method_table->level_setpoint[s];
    const auto& level_time = method_table->level_time[s];

    per_level<double> phi{}, durations{};
    for (int L = 1; L <= n; ++L) {
        phi[L] = level_b[L] / 100;
        durations[L] = L == 1 ? level_time[1] : level_time[L] - level_time[L - 1];
    }

    if (results_ready || cs.method_translate || s == translated_slot)
        calc_column_pressure(cs.gauge_pi[s], 1, level_b[1], level_b[n], method_table->level_temp[s][1]);

    const int n_cond = model_condition_count();
    model_line lcw_i{}, lcs_i{};
    const int compounds = compound_count(s);
    for (int i = 1; i <= compounds; ++i) {
        calc_model_weights(i);
        for (int c = 1; c <= n_cond; ++c) {
            lcw_i[c] = sim_lcw[c][i];
            lcs_i[c] = sim_lcs[c][i];
        }
        double ret = 0, k = 0, elution = 0;
        integrate_gradient_elution(ret, k, elution, phi, durations, i, n_cond, lcw_i, lcs_i);
        cs.ret_comp[s][i] = ret;
        cs.final_k_value[s][i] = k;
        cs.elution_b[s][i] = elution;
        if (cs.exp_active && fit_phase_active)
            measured_runs->run_sim_retention[s][i] = ret;
        if (!(cs.final_k_value[s][i] >= 0.1))
            cs.final_k_value[s][i] = 0.1;
        if (fit_phase_active)
            measured_runs->run_sim_retention[s][i] *= 60;
        else
            cs.ret_comp[s][i] *= 60;
        calc_peak_width(s, i);
    }

    sort_elution_order(s);
    if (!cs.exp_active) {
        calc_resolutions();
        if (robust_requested[active_slot]) {
            if (detector_flag)
                pick_critical_pairs();
            else
                min_group_resolution();
        }
    }
}

void sort_elution_order(int slot) {
    common_stuff& cs = *engine_state;
    auto& order = cs.porder[slot];
    for (int p = 1; p <= max_compounds; ++p)
        order[p] = 1;
    const int m = compound_count(slot);
    if (m == 0)
        return;
    const auto& ret = cs.ret_comp[slot];
    // A retention time that is not a number, or 1e10 s or more, has no place among the peaks.
    auto placed = [&](int j) { return ret[j] < 1e10; };
    indexed_array<int, 1, max_compounds> idx;
    std::iota(idx.begin(), idx.begin() + m, 1);
    std::stable_sort(idx.begin(), idx.begin() + m, [&](int a, int b) {
        const bool pa = placed(a), pb = placed(b);
        if (pa != pb)
            return pa;
        return pa && ret[a] < ret[b];
    });
    for (int p = 1; p <= m; ++p)
        order[p] = idx[p];
}

void calc_resolutions() {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    if (!detector_flag) {
        calc_group_resolutions();
        return;
    }
    if (cs.exp_active)
        return;
    cs.min_res1 = 1000000;
    for (int i = 1; i <= max_compounds; ++i)
        cs.resolution[s][i] = 0;
    cs.seperations[s] = 0;
    const int m = compound_count(s);
    const double required = solve_settings->required_resolution;
    bool first_resolved = true;
    for (int p = 1; p <= m - 1; ++p) {
        const int a = cs.porder[s][p];
        const int b = cs.porder[s][p + 1];
        // A peak held at the mark has not eluted: nothing is resolved from it.
        if (held_at_mark(s, a) || held_at_mark(s, b))
            continue;
        // The later peak's width only.
        if (cs.width_comp[s][b] > 0)
            cs.resolution[s][a] = (cs.ret_comp[s][b] - cs.ret_comp[s][a]) / cs.width_comp[s][b];
        if (!counts(s, a))
            continue;
        if (cs.resolution[s][a] < cs.min_res1)
            cs.min_res1 = cs.resolution[s][a];
        if (cs.resolution[s][a] >= required) {
            cs.seperations[s] += (first_resolved && targeted_count == 0) ? 2 : 1;
            first_resolved = false;
        }
    }
    cs.final_time[s] = m > 0 ? cs.ret_comp[s][cs.porder[s][m]] : 0.0;
    cs.run_time1 = cs.final_time[s];
    cs.seperations[s] -= 1;
}

void build_compound_groups() {
    // Mass-selective detectors tell co-eluting compounds apart by groups of their own; no compound
    // groups are defined, so there is nothing to build.
}

void calc_group_resolutions() {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    build_compound_groups();
    cs.min_res1 = 1000000;
    cs.seperations[s] = 0;
    for (int i = 1; i <= max_compounds; ++i)
        cs.resolution[s][i] = -1;
    const int m = compound_count(s);
    cs.final_time[s] = m > 0 ? cs.ret_comp[s][cs.porder[s][m]] : 0.0;
    cs.run_time1 = cs.final_time[s];
}

void pick_critical_pairs() {
    const common_stuff& cs = *engine_state;
    const int s = column_slot;
    const int m = compound_count(s);
    const auto held = [&](int p) {
        return held_at_mark(s, cs.porder[s][p]) || held_at_mark(s, cs.porder[s][p + 1]);
    };
    // A pair with a held peak is passed over while a counting pair elutes both its peaks. Where none
    // does, the critical pairs are the counting pairs with a held peak, with the resolution
    // calc_resolutions gave them: a peak that has not eluted is separated from nothing, so such a pair
    // is unresolved (0), a figure of that pair and not whatever resolution the pair at the first
    // position holds, counting or not.
    bool eluted_pair = false;
    for (int p = 1; p <= m - 1; ++p)
        eluted_pair = eluted_pair || (counts(s, cs.porder[s][p]) && !held(p));
    const auto rs = [&](int p) { return cs.resolution[s][cs.porder[s][p]]; };
    indexed_array<bool, 1, max_compounds> taken{};
    critical_pair_count = 0;
    int pos = 1;
    for (int round = 1; round <= m - 1; ++round) {
        double best = 10000000;
        for (int p = 1; p <= m - 1; ++p) {
            const int a = cs.porder[s][p];
            if (counts(s, a) && !taken[a] && (!eluted_pair || !held(p)) && rs(p) <= best) {
                best = rs(p);
                pos = p;
            }
        }
        taken[cs.porder[s][pos]] = true;
        if (critical_pair_count < 10) {
            ++critical_pair_count;
            auto& t = critical_pair_table[s];
            const int k = critical_pair_count;
            t[3 * k - 2] = pos;
            t[3 * k - 1] = cs.porder[s][pos];
            t[3 * k] = cs.porder[s][pos + 1];
            group_min_resolution[s][k] = rs(pos);
        }
    }
}

void min_group_resolution() {
    // Without compound groups there is no group minimum below the starting value.
    group_min_resolution[column_slot][1] = 1000000;
}

} // namespace engine
