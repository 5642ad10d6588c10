// Finishing steps for one design point loaded into column_slot: a fine local scan of B-solvent blend
// (1 % steps), column temperature (1 °C) and pH (0.1) for the best critical resolution, and a shift of
// a complex gradient's level times by one grid step (tenths of a minute) either way.
#include "develop/robust_point.h"

#include <algorithm>
#include <cmath>

#include "develop/design_factors.h"
#include "develop/trial_simulation.h"
#include "lc/compound_loop.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

namespace engine {

namespace {

// A search ends at the end of a blend round once it has made this many simulations.
constexpr int robust_point_trial_limit = 200;

} // namespace

// Nested scan: blend outermost walking down, temperature then pH walking up; the first point with
// a strictly higher absolute resolution becomes best, so ties keep the earlier point.
void calc_robust_point() {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    const int c = column_slot;
    double& blend = cs.pb_Level[c][1];
    double& temp = mt.level_temp[c][1];
    double& ph = cs.ph_level[c][1];
    const double additive = cs.paa_level[c][1];
    const double flow = mt.level_flow[c][1];

    int trials = 0;
    // Each trial restores column_slot to c and counts toward the limit.
    const auto trial = [&] {
        run_trial();
        column_slot = c;
        ++trials;
        return std::fabs(development_resolution(c));
    };
    // The entry point is scored first, so the scan must beat it to move anything.
    double score = trial();
    double best_blend = blend, best_temp = temp, best_ph = ph;

    const bool blend_on =
        blend_active(c) && walkable(design_ternary_low[c], design_ternary_high[c]) && std::isfinite(blend);
    const bool temp_on =
        temperature_active(c) && walkable(design_temp_low[c], design_temp_high[c]) && std::isfinite(temp);
    const bool ph_on = ph_active(c) && walkable(design_ph_low[c], design_ph_high[c]) && std::isfinite(ph);
    double blo = blend, tlo = temp, thi = temp, plo = ph, phi = ph;
    if (blend_on) {
        // Blend 50 in 0..100 scans 52 down to 48; a high limit of 51 shifts it to 51 down to 47.
        const double bhi = std::min(blend + 2, design_ternary_high[c]);
        blo = std::max(bhi - 4, design_ternary_low[c]);
        blend = bhi;
    }
    if (temp_on) {
        tlo = std::max(temp - 2, design_temp_low[c]);
        thi = std::min(temp + 2, design_temp_high[c]);
        temp = tlo;
    }
    if (ph_on) {
        // ph 3.0 gives plo 2.7 and phi 3.1 on the 0.1 grid, within the design range.
        plo = std::max(on_decimal_grid(ph - 0.3), design_ph_low[c]);
        phi = std::min(on_decimal_grid(plo + 0.4), design_ph_high[c]);
        ph = plo;
    }

    for (bool blend_done = false; !blend_done;) {
        const double score_at_blend = score;
        if (temp_on)
            temp = std::max(std::min(temp, thi), tlo);
        for (bool temp_done = false; !temp_done;) {
            const double score_at_temp = score;
            // pH likewise resumes where the last pass ended unless that pass found nothing better.
            if (ph_on && ph < plo)
                ph = plo;
            for (bool ph_done = false; !ph_done;) {
                const double r = trial();
                const bool raised = r > score;
                if (raised) {
                    score = r;
                    best_blend = blend;
                    best_temp = temp;
                    best_ph = ph;
                }
                if (!ph_on)
                    break;
                ph = on_decimal_grid(ph + 0.1);
                if (beyond(ph, phi)) {
                    // A pass that improved on its last step stops at that step, else at phi.
                    ph = raised ? on_decimal_grid(ph - 0.1) : phi;
                    ph_done = true;
                }
            }
            if (!temp_on)
                break;
            temp += 1;
            if (temp > thi) {
                temp = thi;
                temp_done = true;
            } else if (ph_on && !(score > score_at_temp)) {
                ph = plo;
            }
        }
        if (!blend_on)
            break;
        blend -= 1;
        if (blend < blo) {
            blend = blo;
            blend_done = true;
        } else if (!(score > score_at_blend)) {
            temp = tlo;
        }
        // Checked only between blend rounds, so a search can pass 200 trials by one round.
        if (trials >= robust_point_trial_limit)
            break;
    }

    blend = best_blend;
    // Level 2 takes the complement, so the two levels add to 100.
    cs.pb_Level[c][2] = 100 - best_blend;
    temp = best_temp;
    ph = best_ph;
    // Additive and flow go back to their entry values; the last trial simulates the best point.
    cs.paa_level[c][1] = additive;
    mt.level_flow[c][1] = flow;
    trial();
}

void shift_design_point_levels() {
    const common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    const int c = column_slot;
    const int n = cs.max_pres_level2[c];
    if (n <= 2 || n > max_levels)
        return;
    auto& time = mt.level_time[c];
    // A step of 5 tenths moves each time by 0.5 min.
    const double delta = grid_step_tenths(c) / 10.0;
    // Every level before the run end moves; the times of the unshifted gradient stand until a trial
    // scores.
    per_level<double> kept = time;
    for (int l = 1; l < n; ++l)
        time[l] = on_decimal_grid(time[l] - delta);
    // Resolutions are non-negative, so the first trial always replaces kept; later shifts need a
    // strictly higher score.
    double best = -1000;
    for (int shift = 1; shift <= 3; ++shift) {
        run_trial();
        const double r = std::fabs(development_resolution(c));
        if (r > best) {
            best = r;
            for (int l = 1; l < n; ++l)
                kept[l] = time[l];
        }
        // Trials fall at −delta, 0 and +delta; the final +2·delta times are discarded by the
        // restore.
        for (int l = 1; l < n; ++l)
            time[l] = on_decimal_grid(time[l] + delta);
    }
    // No trial follows, so the slot's results are those of the +delta trial.
    for (int l = 1; l < n; ++l)
        time[l] = kept[l];
}

} // namespace engine
