// Design-point grid of the LC method developer: simple two-level gradients laid over the slot's range of
// gradient times (min), each searched over B-solvent blend (%), column temperature (°C) and pH for the
// best critical resolution, in the scratch slots 32..52.
#include "develop/design_grid.h"

#include <algorithm>
#include <cmath>

#include "develop/design_factors.h"
#include "develop/design_store.h"
#include "develop/trial_simulation.h"
#include "lc/compound_loop.h"
#include "lc/retention_model.h"
#include "lc/slot_inputs.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

namespace engine {

// The step comes from the design range in minutes: range/10 − 0.1 is truncated and 1 is added,
// then 3 or 4 become 5 and anything above 5 becomes 10. For example, 30 min gives 2.9, which
// truncates to 2 and becomes 3, then 5; 15 min gives 2; 60 min gives 10.
int design_gradient_step(double range_min) {
    // The −0.1 keeps an exact multiple of ten in the lower band, so 10 min still gives step 1 and
    // 20 min gives step 2.
    const int step = trunc_int(range_min / 10 - 0.1) + 1;
    if (step == 3 || step == 4)
        return 5;
    if (step > 5)
        return 10;
    return std::max(step, 1);
}

// For example, 12.3 min doubles to 24.6, rounds to 25 and halves back to 12.5; 7.34 min gives 7.3.
double round_design_time(double t_min) {
    if (t_min < 10)
        return round_half_even(t_min * 10) / 10;
    if (t_min < 20)
        return round_half_even(t_min * 2) / 2;
    return round_half_even(t_min);
}

int design_grid_point_count(double fast_min, double slow_min, int step_tenths) {
    // The 0.01 keeps the last point when the range falls just short of a whole number of steps.
    // For example, 5 to 10 min at 5 tenths gives 10.02, truncated to 10, plus 1, so 11 points at
    // 5.0, 5.5, … 10.0. The clamp matches the store's 1..500 points.
    const int count = trunc_int((slow_min - fast_min + 0.01) * 10 / std::max(step_tenths, 1)) + 1;
    return std::clamp(count, 1, max_design_points);
}

namespace {

// Copies into slot s everything that the trial simulation and the searches read from slot c:
// instrument inputs, gradient tail, compounds, retention and additive models, eluents, library
// data and design settings.
void copy_slot(common_stuff& cs, int c, int s) {
    // Column, instrument volumes, program and the conditions the simulation reads.
    copy_lc_inputs(c, s);
    // The level after the gradient.
    if (const int after = cs.max_pres_level2[c] + 1; after >= 1 && after <= max_levels) {
        method_table->level_setpoint[s][after] = method_table->level_setpoint[c][after];
        method_table->level_time[s][after] = method_table->level_time[c][after];
    }
    cs.column_rinses[s] = cs.column_rinses[c];
    cs.final_time[s] = cs.final_time[c];
    cs.phase[s] = cs.phase[c];
    cs.max_level2[s] = cs.max_level2[c];
    // Compounds and their retention model.
    cs.comp_no[s] = cs.comp_no[c];
    cs.comp_name[s] = cs.comp_name[c];
    cs.porder[s] = cs.porder[c];
    cs.select_seperation[s] = cs.select_seperation[c];
    cs.select_comp_to_use[s] = cs.select_comp_to_use[c];
    cs.lcr[s] = cs.lcr[c];
    // Each model coefficient is held per model condition, so every condition from 1 to
    // model_condition_count() is copied.
    const int conditions = model_condition_count();
    for (int k = 1; k <= conditions; ++k) {
        cs.lcw[s][k] = cs.lcw[c][k];
        cs.lcs[s][k] = cs.lcs[c][k];
        cs.mba[s][k] = cs.mba[c][k];
        cs.mbb[s][k] = cs.mbb[c][k];
        cs.mbc[s][k] = cs.mbc[c][k];
        cs.mpa[s][k] = cs.mpa[c][k];
        cs.mpb[s][k] = cs.mpb[c][k];
        cs.mpc[s][k] = cs.mpc[c][k];
        cs.mlnk[s][k] = cs.mlnk[c][k];
        cs.mplnk[s][k] = cs.mplnk[c][k];
        // The additive model, which the simulation reads as well.
        cs.mma[s][k] = cs.mma[c][k];
        cs.mmb[s][k] = cs.mmb[c][k];
        cs.mmc[s][k] = cs.mmc[c][k];
        cs.mmlnk[s][k] = cs.mmlnk[c][k];
    }
    // Last results: the most critical pair and its resolution.
    group_min_resolution[s][1] = group_min_resolution[c][1];
    critical_pair_table[s][1] = critical_pair_table[c][1];
    // Eluent model.
    cs.slv_a[s] = cs.slv_a[c];
    cs.slv_b[s] = cs.slv_b[c];
    cs.add_a[s] = cs.add_a[c];
    cs.add_am[s] = cs.add_am[c];
    cs.add_b[s] = cs.add_b[c];
    cs.add_bm[s] = cs.add_bm[c];
    cs.lc_temp_runs[s] = cs.lc_temp_runs[c];
    cs.slv_a_runs[s] = cs.slv_a_runs[c];
    cs.slv_aa_runs[s] = cs.slv_aa_runs[c];
    cs.slv_am_runs[s] = cs.slv_am_runs[c];
    cs.slv_b_runs[s] = cs.slv_b_runs[c];
    cs.slv_ba_runs[s] = cs.slv_ba_runs[c];
    cs.slv_b_pnt[s] = cs.slv_b_pnt[c];
    cs.pb_Level[s][1] = cs.pb_Level[c][1];
    cs.paa_level[s][1] = cs.paa_level[c][1];
    cs.ph_level[s][1] = cs.ph_level[c][1];
    cs.per_vv_level[s][1] = cs.per_vv_level[c][1];
    cs.aph_level[s][1] = cs.aph_level[c][1];
    // Run counts are clamped to 0..4, so each level copy below touches at most four entries,
    // whatever a count holds.
    const auto runs = [](int n) { return std::clamp(n, 0, 4); };
    for (int r = 1; r <= runs(cs.slv_a_runs[c]); ++r)
        cs.pa_level[s][r] = cs.pa_level[c][r];
    for (int r = 1; r <= runs(cs.slv_b_runs[c]); ++r)
        cs.pb_Level[s][r] = cs.pb_Level[c][r];
    for (int r = 1; r <= runs(cs.slv_am_runs[c]); ++r)
        cs.paa_level[s][r] = cs.paa_level[c][r];
    for (int r = 1; r <= runs(cs.slv_ba_runs[c]); ++r)
        cs.pba_level[s][r] = cs.pba_level[c][r];
    cs.pa_name[s] = cs.pa_name[c];
    cs.pb_name[s] = cs.pb_name[c];
    cs.paa_name[s] = cs.paa_name[c];
    cs.pba_name[s] = cs.pba_name[c];
    eluent_a_names[s] = eluent_a_names[c];
    eluent_b_names[s] = eluent_b_names[c];
    additive_a_names[s] = additive_a_names[c];
    additive_b_names[s] = additive_b_names[c];
    library_condition_values_1[s] = library_condition_values_1[c];
    library_condition_values_2[s] = library_condition_values_2[c];
    library_condition_values_3[s] = library_condition_values_3[c];
    library_condition_values_4[s] = library_condition_values_4[c];
    library_composition_1[s] = library_composition_1[c];
    library_composition_2[s] = library_composition_2[c];
    library_temperatures[s] = library_temperatures[c];
    // Design settings.
    library_time_factor[s] = library_time_factor[c];
    design_ph_low[s] = design_ph_low[c];
    design_ph_high[s] = design_ph_high[c];
    gradient_time_fast[s] = gradient_time_fast[c];
    gradient_time_slow[s] = gradient_time_slow[c];
    refine_gradient[s] = refine_gradient[c];
    refine_temp[s] = refine_temp[c];
    refine_ph[s] = refine_ph[c];
    refine_eluents[s] = refine_eluents[c];
    refine_percent_b[s] = refine_percent_b[c];
    target_resolution[s] = target_resolution[c];
    robust_target_resolution[s] = robust_target_resolution[c];
    ruggedness_seb_tol[s] = ruggedness_seb_tol[c];
    ruggedness_tg_tol[s] = ruggedness_tg_tol[c];
    ruggedness_temp_tol[s] = ruggedness_temp_tol[c];
    ruggedness_b_tol[s] = ruggedness_b_tol[c];
    ruggedness_ph_tol[s] = ruggedness_ph_tol[c];
    ruggedness_flow_tol[s] = ruggedness_flow_tol[c];
    // Every scratch slot is flagged as having a changed design space.
    design_space_changed[s] = 1.0;
}

// Splits the temperature or the pH range, and always the blend range, of slot c over the nine passes
// of the first band; each blend split also goes to the pass's twin in the second band.
void split_pass_ranges(const common_stuff& cs, int c) {
    // Each of the nine first-band slots gets one range split. When the model has several blend
    // runs, temperature keeps the full range. Otherwise temperature is split when it has several
    // runs, and pH is split when it does not.
    for (int k = 1; k <= passes_per_band; ++k) {
        const int s = first_pass_slot + k - 1;
        if (cs.slv_b_runs[c] >= 2) {
            design_temp_low[s] = design_temp_low[c];
            design_temp_high[s] = design_temp_high[c];
        } else if (cs.lc_temp_runs[c] >= 2) {
            // Temperature steps are at least 1 °C. For example, 20..65 °C gives g = 5, so pass 1
            // covers 20..25 and pass 2 covers 26..30, up to pass 9 ending at 65.
            const double g = std::max((design_temp_high[c] - design_temp_low[c]) / 9, 1.0);
            design_temp_low[s] = k == 1 ? design_temp_low[c] : design_temp_high[s - 1] + 1;
            design_temp_high[s] = std::min(design_temp_low[c] + round_half_even(k * g), design_temp_high[c]);
        } else {
            // The pH step is a tenth of the range, kept on the 0.1 grid and at least 0.1. For
            // example, 2.0..7.0 gives 0.5, so pass 1 covers 2.0..2.5 and pass 2 covers 2.6..3.1.
            const double g =
                std::max(round_half_even((design_ph_high[c] - design_ph_low[c]) * 10) / 100, 0.1);
            design_ph_low[s] = k == 1 ? design_ph_low[c] : on_decimal_grid(design_ph_high[s - 1] + 0.1);
            design_ph_high[s] = std::min(on_decimal_grid(design_ph_low[s] + g), design_ph_high[c]);
        }
        const double top = design_ternary_high[c];
        const double g = std::max((top - design_ternary_low[c]) / 9, 1.0);
        // Blend bands run downwards from the top. For example, with 10..100 % and g = 10, pass 1
        // covers 90..100 and pass 2 has its top at 90. The shared value then moves pass 1's low
        // end up to 91.
        design_ternary_high[s] = std::min(top - round_half_even((k - 1) * g), top);
        design_ternary_low[s] = std::max(top - std::trunc(k * g), design_ternary_low[c]);
        // The second band searches the same blend bands as its first-band twin.
        design_ternary_high[s + second_band_offset] = design_ternary_high[s];
        design_ternary_low[s + second_band_offset] = design_ternary_low[s];
        // Neighbouring passes share no blend value.
        if (k > 1 && design_ternary_high[s] == design_ternary_low[s - 1])
            design_ternary_low[s - 1] = design_ternary_high[s] + 1;
    }
}

// Level-1 %B of the design gradient (unless the slot keeps its own), level-2 %B and two levels.
void set_design_gradient(common_stuff& cs, int e) {
    // Level 1 takes the library's low %B only when the slot's own gradient is not being refined.
    if (!refine_gradient[e])
        method_table->level_setpoint[e][1] = library_percent_b_low;
    method_table->level_setpoint[e][2] = library_percent_b_high;
    cs.max_pres_level2[e] = 2;
}

// Grid step and rounded ends of the slot's range of gradient times.
void set_design_range(int e) {
    // The step is computed from the raw range before its ends are rounded.
    gradient_step[e] = design_gradient_step(gradient_time_slow[e] - gradient_time_fast[e]);
    gradient_time_fast[e] = round_design_time(gradient_time_fast[e]);
    gradient_time_slow[e] = round_design_time(gradient_time_slow[e]);
}

// The values one grid point's search moves in slot 41, and the best of them.
struct trial_values {
    double blend, temp, ph;
};

// One pass's slot, its temperature band and which of the three factors it may walk.
struct pass_setup {
    int pass_slot;
    double lo, hi; // temperature band of the pass, °C
    bool blend_on, temp_on, ph_on;
};

// Greedy walk of one grid point: blend around temperature around pH, each stepping on while the walk
// nested inside it raised the point's score and turning back at the first step that did not.
double walk_grid_point(common_stuff& cs, const pass_setup& p, trial_values& best, double& best_final_time) {
    // The references bind to the trial slot's own level-1 blend, temperature and pH, so each
    // assignment changes what the next run_trial simulates.
    method_table_block& mt = *method_table;
    const int t = trial_slot;
    const int ps = p.pass_slot;
    double& blend = cs.pb_Level[t][1];
    double& temp = mt.level_temp[t][1];
    double& ph = cs.ph_level[t][1];
    best = {blend, temp, ph};
    best_final_time = cs.final_time[t];
    // Resolutions are taken as absolute values, so the first trial always beats −1 and is
    // recorded.
    double score = -1;
    for (bool blend_done = false; !blend_done;) {
        // The score before the nested walks tells whether this blend value improved anything.
        const double score_at_blend = score;
        if (p.temp_on) {
            // Temperature is pulled into the pass's band before its walk starts.
            if (temp > p.hi)
                temp = p.hi;
            if (temp < p.lo)
                temp = p.lo;
        }
        for (bool temp_done = false; !temp_done;) {
            const double score_at_temp = score;
            if (p.ph_on && ph < design_ph_low[ps])
                ph = design_ph_low[ps];
            for (bool ph_done = false; !ph_done;) {
                run_trial();
                const double r = std::fabs(development_resolution(t));
                // An improvement records the pH and final time and steps pH up by 0.1. If the next
                // pH would pass the pass's top, pH goes back one step and the walk ends.
                if (r > score) {
                    score = r;
                    best.ph = ph;
                    best_final_time = cs.final_time[t];
                    if (p.ph_on) {
                        ph = on_decimal_grid(ph + 0.1);
                        if (beyond(ph, design_ph_high[ps])) {
                            ph = on_decimal_grid(ph - 0.1);
                            ph_done = true;
                        }
                    } else {
                        ph_done = true;
                    }
                } else {
                    // With no gain, pH steps back to the last value that scored, but never below
                    // the pass's low end. For example, 3.0 scored and 3.1 did not, so pH returns
                    // to 3.0.
                    if (p.ph_on)
                        ph = std::max(on_decimal_grid(ph - 0.1), design_ph_low[ps]);
                    ph_done = true;
                }
            }
            // Temperature rises 3 °C per gain. A step past hi is clamped to hi for one more try,
            // and the walk ends only when the value before the step was already hi. For example,
            // with hi 60: 58 goes to 61, is clamped to 60 and tried again; from 60 the walk stops.
            if (score > score_at_temp) {
                best.temp = temp;
                if (p.temp_on) {
                    const double previous = temp;
                    temp += 3;
                    if (temp > p.hi) {
                        if (previous == p.hi)
                            temp_done = true;
                        temp = p.hi;
                    }
                } else {
                    temp_done = true;
                }
            } else {
                // With no gain, temperature returns to the last value that scored, and that value
                // is what the next grid point starts near.
                if (p.temp_on)
                    temp -= 3;
                temp_done = true;
            }
        }
        if (score > score_at_blend) {
            best.blend = blend;
            // Blend walks downwards from the band's top in 2 % steps and stops at the band's low
            // end, restoring the last value inside the band.
            if (p.blend_on) {
                blend -= 2;
                if (blend < design_ternary_low[ps]) {
                    blend += 2;
                    blend_done = true;
                }
            } else {
                blend_done = true;
            }
        } else {
            // With no gain, blend steps back up 2 %, capped at the band's top.
            if (p.blend_on)
                blend = std::min(blend + 2, design_ternary_high[ps]);
            blend_done = true;
        }
    }
    // best holds the factor values of this score, and best_final_time holds the final time of the
    // best trial.
    return score;
}

// Stores the search result of point n at optimisation level 1 of pass slot ps. The additive level
// comes unchanged from the trial slot, and the gradient levels are read from the trial slot up to
// ps's level count, clamped to 0..8.
void store_grid_point(const common_stuff& cs, int ps, int n, double score, const trial_values& best,
                      double final_time) {
    const method_table_block& mt = *method_table;
    const int t = trial_slot;
    design_results[ps][1][n] = score;
    point_blend(ps, 1, n) = best.blend;
    point_temp(ps, 1, n) = best.temp;
    point_ph(ps, 1, n) = best.ph;
    point_additive(ps, 1, n) = cs.paa_level[t][1];
    point_final_time(ps, 1, n) = final_time;
    point_source_slot(ps, 1, n) = ps;
    point_level_count(ps, 1, n) = 2;
    const int levels = std::clamp(cs.max_pres_level2[ps], 0, max_point_levels);
    for (int l = 1; l <= levels; ++l) {
        point_level_time(ps, 1, l, n) = mt.level_time[t][l];
        point_level_b(ps, 1, l, n) = mt.level_setpoint[t][l];
        point_level_flow(ps, 1, l, n) = mt.level_flow[t][l];
    }
}

// Copies point n of level 1 from one slot to another: score, factor values, final time, source slot
// and the first `levels` gradient levels.
void copy_point(int from, int to, int n, int levels) {
    design_results[to][1][n] = design_results[from][1][n];
    point_final_time(to, 1, n) = point_final_time(from, 1, n);
    point_blend(to, 1, n) = point_blend(from, 1, n);
    point_temp(to, 1, n) = point_temp(from, 1, n);
    point_source_slot(to, 1, n) = point_source_slot(from, 1, n);
    point_ph(to, 1, n) = point_ph(from, 1, n);
    point_additive(to, 1, n) = point_additive(from, 1, n);
    // The stored level count is always 2, whatever `levels` is.
    point_level_count(to, 1, n) = 2;
    for (int l = 1; l <= std::clamp(levels, 0, max_point_levels); ++l) {
        point_level_time(to, 1, l, n) = point_level_time(from, 1, l, n);
        point_level_b(to, 1, l, n) = point_level_b(from, 1, l, n);
        point_level_flow(to, 1, l, n) = point_level_flow(from, 1, l, n);
    }
}

void run_pass(common_stuff& cs, int e, int band, int bands, int k) {
    method_table_block& mt = *method_table;
    const int t = trial_slot;
    // Band 1 uses the nine first-band slots; band 2 uses their twins second_band_offset higher.
    const int ps = band == 1 ? first_pass_slot + k - 1 : first_pass_slot + k - 1 + second_band_offset;
    pass_setup p{ps, 0, 0, blend_active(e), temperature_active(e), ph_active(e)};
    // With two bands the pass's temperature range is halved: band 1 takes the lower half and band
    // 2 the upper half of its twin's range. For example, 20..65 °C gives 20..42 (22.5 rounds
    // half-even to 22) and 42..65.
    if (bands == 1) {
        p.lo = design_temp_low[ps];
        p.hi = design_temp_high[ps];
    } else if (band == 1) {
        p.lo = design_temp_low[ps];
        p.hi = p.lo + round_half_even((design_temp_high[ps] - design_temp_low[ps]) / 2);
    } else {
        const int q = ps - second_band_offset;
        p.lo = design_temp_low[q] + std::trunc((design_temp_high[q] - design_temp_low[q]) / 2);
        p.hi = design_temp_high[q];
    }
    // A factor whose range has a non-finite end is left where it is for this pass.
    p.blend_on = p.blend_on && walkable(design_ternary_low[ps], design_ternary_high[ps]);
    p.temp_on = p.temp_on && walkable(p.lo, p.hi);
    p.ph_on = p.ph_on && walkable(design_ph_low[ps], design_ph_high[ps]);
    const int step = grid_step_tenths(e);
    // Every pass copies its range times from the same slot, so all passes lay out the same number
    // of points.
    const int count = design_grid_point_count(gradient_time_fast[ps], gradient_time_slow[ps], step);
    design_point_count[ps] = count;

    double& blend = cs.pb_Level[t][1];
    double& temp = mt.level_temp[t][1];
    double& ph = cs.ph_level[t][1];
    // The search starts at the top of the blend band, the bottom of the temperature band and the
    // lowest pH.
    if (p.blend_on)
        blend = design_ternary_high[ps];
    if (p.temp_on)
        temp = p.lo;
    if (p.ph_on)
        ph = design_ph_low[ps];
    if (k > 1) {
        // Later passes start from the first point of the pass before them.
        if (cs.slv_b_runs[e] > 1 && cs.lc_temp_runs[e] > 1 && refine_temp[e])
            temp = std::max(point_temp(ps - 1, 1, 1) - 2, p.lo);
        // pH starts one 0.1 step below the previous pass's first-point pH, but not below this
        // pass's low end.
        if (p.ph_on && (cs.slv_b_runs[e] > 1 || cs.lc_temp_runs[e] > 1 || cs.slv_am_runs[e] > 1))
            ph = std::max(on_decimal_grid(point_ph(ps - 1, 1, 1) - 0.1), design_ph_low[ps]);
    }

    for (int n = 1; n <= count; ++n) {
        // A single point puts both levels at the fast gradient time.
        if (count == 1) {
            mt.level_time[t][1] = gradient_time_fast[ps];
            mt.level_time[t][2] = gradient_time_fast[ps];
        } else {
            // For example, fast 5.0 min at 5 tenths: point 3 gets 5.0 + 2 × 0.5 = 6.0 min.
            const double tg = on_decimal_grid(gradient_time_fast[ps] + (n - 1) * step / 10.0);
            // When the two levels differ in %B the time goes on level 1; otherwise it goes on
            // level 2.
            if (mt.level_setpoint[t][1] != mt.level_setpoint[t][2])
                mt.level_time[t][1] = tg;
            else
                mt.level_time[t][2] = tg;
        }
        // Each point runs at the flow of the pass slot's first level.
        mt.level_flow[t][1] = mt.level_flow[ps][1];
        // Only the first point of the first pass scans, and only when temperature walks and the
        // blend has several runs.
        if (n == 1 && k == 1 && p.temp_on && cs.slv_b_runs[e] > 1) {
            // Opening scan of the band in 5 °C steps, then back 10 °C.
            double best = 1.0;
            // The scan starts at 1.0, so a first trial below resolution 1 ends it at once.
            // Otherwise it climbs in 5 °C steps until resolution drops. For example, from 20 °C:
            // 25 and 30 improve, 35 drops, and the walk starts at 25.
            do {
                temp += 5;
                run_trial();
                const double r = std::fabs(development_resolution(t));
                if (r < best)
                    break;
                best = r;
            } while (temp < p.hi);
            temp = std::max(temp - 10, p.lo);
        }
        trial_values best{};
        double final_time = 0;
        // The walk begins from the values left by the scan or by the previous point.
        const double score = walk_grid_point(cs, p, best, final_time);
        store_grid_point(cs, ps, n, score, best, final_time);
        // The next point starts near this point's best values.
        if (p.ph_on)
            ph = std::max(on_decimal_grid(best.ph - 0.1), design_ph_low[ps]);
        if (p.blend_on)
            blend = std::min(best.blend + 2, design_ternary_high[ps]);
        if (p.temp_on)
            temp = std::max(best.temp - 3, p.lo);
    }

    // A second-band point replaces its twin's point only when its score is strictly higher. The
    // final choice reads only the first band, so this is how the upper temperature halves reach
    // it.
    if (band == 2) {
        const int q = ps - second_band_offset;
        for (int n = 1; n <= count; ++n)
            if (design_results[ps][1][n] > design_results[q][1][n])
                copy_point(ps, q, n, cs.max_pres_level2[ps]);
    }
}

} // namespace

// The ranges are split after the copy, because copy_slot overwrites each scratch slot's pH range
// with the source slot's.
void copy_slot_to_scratch() {
    common_stuff& cs = *engine_state;
    const int c = column_slot;
    // The source slot itself is skipped when it lies among the scratch slots.
    for (int s = first_pass_slot; s <= last_scratch_slot; ++s)
        if (s != c)
            copy_slot(cs, c, s);
    split_pass_ranges(cs, c);
}

void calc_design_points() {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    const int e = column_slot;

    // The gradient and range are set on the source slot before the copy, so every pass inherits
    // them.
    set_design_gradient(cs, e);
    set_design_range(e);
    copy_slot_to_scratch();
    // Two temperature bands are used only when temperature is refined and both temperature and
    // blend have several runs.
    const int bands = refine_temp[e] && cs.lc_temp_runs[e] > 1 && cs.slv_b_runs[e] > 1 ? 2 : 1;
    set_design_gradient(cs, e);
    // With equal low and high %B there is no gradient to place points on. The scratch slots are
    // filled, but no point is searched or stored.
    if (library_percent_b_low == library_percent_b_high)
        return;
    set_design_range(e);
    // The level times are rounded to multiples of 1/gradient_step min. For example, with step 2,
    // 7.3 min becomes 14.6, rounds to 15, and gives 7.5.
    const double per_min = gradient_step[e];
    mt.level_time[e][1] = round_half_even(per_min * mt.level_time[e][1]) / per_min;
    mt.level_time[e][2] = round_half_even(per_min * mt.level_time[e][2]) / per_min;

    // The trial slot becomes column_slot for the whole search, and its level times start from the
    // source slot's rounded ones.
    column_slot = trial_slot;
    mt.level_time[trial_slot][1] = mt.level_time[e][1];
    mt.level_time[trial_slot][2] = mt.level_time[e][2];
    for (int band = 1; band <= bands; ++band)
        for (int k = 1; k <= passes_per_band; ++k)
            run_pass(cs, e, band, bands, k);

    // Every point takes the best of the nine first-band passes; ties keep the earlier pass.
    column_slot = e;
    // The point count comes from the first pass; every pass has the same count.
    const int count = design_point_count[first_pass_slot];
    design_point_count[e] = count;
    for (int n = 1; n <= count; ++n) {
        int from = first_pass_slot;
        // Only the nine first-band slots are compared, and a later pass must be strictly better to
        // replace an earlier one.
        for (int s = first_pass_slot + 1; s < first_pass_slot + passes_per_band; ++s)
            if (design_results[s][1][n] > design_results[from][1][n])
                from = s;
        copy_point(from, e, n, cs.max_pres_level2[e]);
    }
}

} // namespace engine
