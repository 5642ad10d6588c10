// Ruggedness study of an LC method: the method re-simulated on a full factorial grid of small
// deviations of start and end %B, flow (mL/min), column temperature (°C), pH, additive level, B-solvent
// blend (%) and gradient time (%), with the critical resolution of every point and each factor's effect.
#include "develop/ruggedness.h"

#include <algorithm>
#include <cmath>

#include "develop/design_store.h"
#include "develop/trial_simulation.h"
#include "state/common_stuff.h"
#include "state/default_options.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

namespace engine {

namespace {

// Levels of a factor in grid order: low deviation, high deviation, nominal last; a factor with one
// level has only its nominal value.
struct factor_grid {
    indexed_array<int, 1, rugged_factor_total> levels;
    indexed_array<int, 1, rugged_factor_total> at; // current level of each factor

    // -1 low, +1 high, 0 nominal.
    int deviation(int f) const { return levels[f] == 3 && at[f] <= 2 ? (at[f] == 1 ? -1 : 1) : 0; }
    void start() { at.fill(1); }
    // Steps to the next point, the innermost factor fastest; false after the last point.
    bool next() {
        for (int f = rugged_factor_total; f >= 1; --f) {
            if (at[f] < levels[f]) {
                ++at[f];
                return true;
            }
            at[f] = 1;
        }
        return false;
    }
    // The one factor away from nominal, 0 when none or several are.
    int lone_deviation() const {
        int found = 0;
        for (int f = 1; f <= rugged_factor_total; ++f) {
            if (deviation(f) == 0)
                continue;
            if (found)
                return 0;
            found = f;
        }
        return found;
    }
};

// A nominal value moved by a deviation; the nominal itself is written back exactly.
double shifted(double nominal, int deviation, double tolerance) {
    return deviation == 0 ? nominal : nominal + deviation * tolerance;
}

} // namespace

void calc_ruggedness(bool) {
    if (!ruggedness_gate)
        return;
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    const int s = column_slot;
    if (s < 1 || s > rugged_slots)
        return;
    const int n = std::clamp(cs.max_pres_level2[s], 1, max_levels);
    for (int k = 1; k <= max_rugged_points; ++k)
        rugged_rs(s, k) = 0;

    // The method as found.
    const per_level<double> b = mt.level_setpoint[s];
    const per_level<double> time = mt.level_time[s];
    const per_level<double> flow = mt.level_flow[s];
    const double temp = mt.level_temp[s][1];
    const double ph = cs.ph_level[s][1];
    const double additive = cs.paa_level[s][1];
    const double blend = cs.pb_Level[s][1];

    factor_grid grid{};
    grid.levels.fill(3);
    grid.levels[rugged_temperature] = cs.lc_temp_runs[s] > 1 ? 3 : 1;
    grid.levels[rugged_ph] = cs.slv_aa_runs[s] > 1 ? 3 : 1;
    grid.levels[rugged_additive] = cs.slv_am_runs[s] > 1 ? 3 : 1;
    grid.levels[rugged_blend] = cs.slv_b_runs[s] > 1 && blend != 0 && blend != 100 ? 3 : 1;
    int factors = 4;
    for (int f = rugged_temperature; f <= rugged_blend; ++f)
        factors += grid.levels[f] == 3 ? 1 : 0;
    ruggedness_factor_count[s] = factors;

    int points = 0;
    grid.start();
    do {
        const int k = ++points;
        mt.level_temp[s][1] = shifted(temp, grid.deviation(rugged_temperature), ruggedness_temp_tol[s]);
        if (library_ph_on)
            cs.ph_level[s][1] = shifted(ph, grid.deviation(rugged_ph), ruggedness_ph_tol[s]);
        if (library_mm_on)
            cs.paa_level[s][1] =
                shifted(additive, grid.deviation(rugged_additive), ruggedness_additive_tol[s]);
        cs.pb_Level[s][1] = shifted(blend, grid.deviation(rugged_blend), ruggedness_b_tol[s]);
        const int start = grid.deviation(rugged_start_b);
        const int end = grid.deviation(rugged_end_b);
        mt.level_setpoint[s][1] = shifted(b[1], start, ruggedness_seb_tol[s]);
        mt.level_setpoint[s][n] = shifted(b[n], end, ruggedness_seb_tol[s]);
        const int tg = grid.deviation(rugged_gradient_time);
        const auto gradient_time = [&](int l) {
            return tg == 0 ? time[l] : time[l] * (1 + tg * ruggedness_tg_tol[s] / 100);
        };
        if (n == 2)
            mt.level_time[s][1] = gradient_time(1);
        if (n > 2) {
            for (int l = 1; l < n; ++l) {
                mt.level_time[s][l] = gradient_time(l);
                mt.level_setpoint[s][l + 1] = shifted(b[l + 1], end, ruggedness_seb_tol[s]);
            }
        }
        // The run end (time of the last level) is left as it is.
        const int f = grid.deviation(rugged_flow);
        for (int l = 1; l <= max_levels; ++l)
            mt.level_flow[s][l] = shifted(flow[l], f, ruggedness_flow_tol[s]);
        rugged_rs(s, k) = 100000;
        run_trial();
        // The resolution of the most critical pair.
        rugged_rs(s, k) = group_min_resolution[s][1];
    } while (grid.next());
    ruggedness_run_count[s] = points;

    // Effect of each factor varied alone against the all-nominal method, the last point.
    ruggedness_effects.fill(0);
    const double nominal_rs = rugged_rs(s, points);
    grid.start();
    int k = 0;
    do {
        ++k;
        const int f = grid.lone_deviation();
        if (f == 0)
            continue;
        const double d = rugged_rs(s, k) - nominal_rs;
        rugged_effect(f, f) += d * d;
    } while (grid.next());
    for (double& e : ruggedness_effects)
        e = std::sqrt(e);
}

} // namespace engine
