// Migration of one compound through an LC column along the slot's gradient program: retention time
// (min), retention factor and %B at elution, the plate number collected on the way and the peak
// width (s). Flows in mL/min, column length and diameter in mm, particle size in µm.
#include "lc/gradient_elution.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lc/dead_times.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "tables/lookup_tables.h"

namespace engine {

double packed_column_plates(double flow_mL_min, double u_mm, double particle_um, double length_mm,
                            double temp_C, double efficiency_pct, double k) {
    const double t_K = temp_C + 273;
    const double r = u_mm / 2;
    // Interstitial linear velocity, mm/s.
    const double v = flow_mL_min / (std::numbers::pi * r * r * 0.6 / 100 * 6);
    const double dp = particle_um / 1000;
    // Diffusion of the solute in the eluent, rising with temperature.
    double d = 9.5;
    if (t_K > 223)
        d = 9.5 * (0.012 * t_K - 3.05) * 2.8;
    const double a = 0.66 * dp * 0.92;
    const double b = 2 * 0.00008 * d / v;
    const double c = 0.92 * 100000 * dp * dp * v / d / 30 * (0.4 / 0.6) * 2 * k / ((1 + k) * (1 + k));
    return length_mm / (a + b + c) * efficiency_pct / 100;
}

double calc_plate_number(int L, double k) {
    const common_stuff& cs = *engine_state;
    const int s = column_slot;
    return packed_column_plates(method_table->level_flow[s][L], cs.u[s], cs.df[s], cs.lengths[s],
                                method_table->level_temp[s][1], column_efficiency[s], k);
}

void calc_peak_width(int s, int i) {
    common_stuff& cs = *engine_state;
    // Band compression of the gradient: the later a peak elutes in %B, the less it narrows.
    const double b = cs.gradient[s] ? 2 - cs.elution_b[s][i] / 100 : 1.0;
    cs.width_comp[s][i] =
        4 * cs.final_tmf[s][i] * (1 + b * cs.final_k_value[s][i]) / std::sqrt(cs.plate_comp[s][i]) +
        extra_column_term / 1000 / method_table->level_flow[s][1] * 60;
}

void integrate_gradient_elution(double& ret, double& final_k, double& elution_pct,
                                const per_level<double>& phi, const per_level<double>& times,
                                const per_level<double>& durations, int i, int n_cond,
                                const model_line& lcw_i, const model_line& lcs_i) {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    const int n = std::clamp(cs.max_pres_level2[s], 1, max_levels);
    const auto& level_flow = method_table->level_flow[s];
    const auto& level_b = method_table->level_setpoint[s];
    const bool tuned = second_fit_phase;
    const bool isocratic_slot = cs.isocratic[s];
    const bool gradient_slot = cs.gradient[s];

    // The compound's ln k line at the method's conditions: ln k = sa − φ sb.
    double sa = 0, sb = 0;
    for (int c = 1; c <= n_cond; ++c) {
        const double w = combined_weight(c);
        if (w == 0)
            continue;
        sa += w * lcw_i[c];
        sb += w * lcs_i[c];
    }
    const double p = cs.p_value[s];
    auto k_exact = [&](double f) { return p * std::exp(sa - f * sb); };

    double plates = 1;
    ret = 0;
    double f_pos = 1e-10; // fraction of the column passed
    double k = 100000;
    double comp = phi[1]; // composition at the compound's position
    double f_plate = 0;   // fraction up to which plates are counted
    int idx = isocratic_slot ? 1 : 2;
    bool eluted = false, stop = false;
    double ret_end = 0;
    double t0 = 0;
    double elution = 100 * phi[1];
    double dwell_time = 0;
    // Time steps that seed the first advance of a ramp.
    double last_ramp_first_dt = 0, last_ramp_last_dt = 0;
    bool any_ramp = false, previous_was_ramp = false;

    int L = 1;
    for (;;) {
        t0 = tuned ? method_table->level_dead_time[s][idx] * cs.tune_dead[1] : level_dead_time_at(s, L + 1);
        double dur = L == 1 ? 0.0 : durations[L - 1];
        if (tuned && L > 1)
            dur *= cs.tune_grad[s];

        double h = 0;
        if (L >= 2 && phi[L] == phi[L - 1])
            h = dur;
        if (L == 1) {
            h = engine_state->dwell_volume[s] / level_flow[2];
            if (tuned)
                h *= cs.tune_dwell[1] * cs.tune_dead[1];
            if (cs.isocratic[1]) {
                // An isocratic run holds the start composition without end.
                const double q = cs.extra_volume[s] / level_flow[1];
                h = tuned ? q * cs.tune_dead[1] + 9999999 : q + 999999;
            }
            if (h == 0)
                h = 0.0001;
            dwell_time = h;
        }
        if (h > 0 || cs.isocratic[1])
            k = k_exact(comp);

        // Through the hold.
        const double x = f_pos + h / ((1 + k) * t0);
        if (gradient_slot && x > 1) {
            ret += (1 - f_pos) * (1 + k) * t0;
            f_pos = 1;
        } else if (!gradient_slot) {
            f_pos = 1;
            ret = (1 + k) * t0;
        } else {
            f_pos = x;
            ret += h;
        }
        ret_end = ret;
        if (isocratic_slot) {
            f_pos = 1;
            ret_end = h;
        }
        if (f_pos > f_plate) {
            const int level = isocratic_slot ? 1 : (L == 1 ? 2 : L);
            plates += (f_pos - f_plate) * calc_plate_number(level, k);
            f_plate = f_pos;
        }
        if (cs.lc_grad_runs[s] == 1) {
            // A one-run model: the compound leaves at the start composition.
            ret = ret / f_pos;
            f_pos = 1;
            ret_end = ret;
        }
        elution = 100 * phi[L == 1 ? 1 : L - 1];

        bool ramp_ran = false;
        if (f_pos < 0.9996 && dur > 0 && L >= 2 && phi[L] != phi[L - 1]) {
            ramp_ran = true;
            const double delta = phi[L] - phi[L - 1];
            const double slope = delta / dur;
            const double target = phi[L];
            const double f0 = f_pos;
            const double seed =
                !any_ramp ? dwell_time : (previous_was_ramp ? last_ramp_last_dt : last_ramp_first_dt);
            double est = seed / ((1 + k) * t0);
            double mult = 0.4;
            // Composition change of 0.0048 per step at the inlet, finer near the outlet.
            double dt = 0.0048 * dur / delta;
            if (f_pos > 0.3) {
                mult = 0.6;
                dt /= 2;
            }
            if (f_pos > 0.6) {
                mult = 0.9;
                dt /= 2;
            }
            if (f_pos > 0.96) {
                mult = 1.2;
                dt /= 2;
            }
            dt = std::max(dt, 0.00001);
            last_ramp_first_dt = dt;
            double dphi = dt * delta / dur;
            double df_last = 0.95 * est; // the last advance, seeded from the estimate
            long steps = 0;
            double phi_inlet = phi[L - 1];
            // The composition at the compound lags the inlet by the eluent's travel in this ramp.
            const double lag_slope = t0 * slope;
            const double lag_slope_sb = lag_slope * sb;
            bool at_target = false;
            // The advance per step is dt / ((1 + k) t0); dt / t0 changes only with dt or t0.
            double dt_per_t0 = dt / t0;
            do {
                // Taken ahead of the advance it serves: the predicted advance is 0.995 ΔF² over the
                // previous advance, which is the present ΔFlast.
                const double est_scale = 0.995 / df_last;
                phi_inlet += dphi;
                const double lag = est / 2 + (f_pos - f0);
                comp = phi_inlet - lag * lag_slope;
                // ln k at the compound, formed from the inlet's so that the step's chain is short.
                double ln_k = (sa - phi_inlet * sb) + lag * lag_slope_sb;
                if ((delta > 0 && comp > target) || (delta < 0 && comp < target)) {
                    dt = dt * (dphi - (comp - target)) / dphi;
                    dt_per_t0 = dt / t0;
                    comp = target;
                    ln_k = sa - target * sb;
                }
                at_target = comp == target;
                // From the tables; an undefined model (not a number) stays undefined.
                k = std::isnan(ln_k) ? ln_k : lookup_exp_table(ln_k, p);
                const double advance = dt_per_t0 / (1 + k);
                const double f_new = f_pos + advance;
                if (f_new > 0.9996) {
                    ret += (1 - f_pos) * dt / (f_new - f_pos);
                    elution = 100 * (phi_inlet - (1 - f0) * lag_slope);
                    f_pos = 1;
                    eluted = stop = true;
                } else {
                    const double df = std::max(advance, 1e-8);
                    ret += dt;
                    f_pos = f_new;
                    df_last = df;
                    est = df * df_last * est_scale;
                    if (f_pos + est > mult) {
                        mult += 0.3;
                        dt /= 2;
                        dt_per_t0 /= 2;
                        dphi /= 2;
                        df_last /= 2;
                        est /= 2;
                    }
                }
                ret_end = ret;
                ++steps;
                const bool next_level = idx <= n && ret >= (idx >= 2 ? times[idx - 1] : 0.0);
                if (f_pos > f_plate && (f_pos >= 1 || stop || steps > 100000 || at_target || next_level)) {
                    plates += (f_pos - f_plate) * calc_plate_number(L, 2 * k);
                    f_plate = f_pos;
                }
                if (next_level) {
                    ++idx;
                    t0 =
                        idx > n ? method_table->level_dead_time[s][1] : method_table->level_dead_time[s][idx];
                    dt_per_t0 = dt / t0;
                }
            } while (!(f_pos >= 1 || stop || steps > 100000 || at_target));
            last_ramp_last_dt = dt;
            any_ramp = true;
        }
        previous_was_ramp = ramp_ran;

        if (!(L + 1 <= n && f_pos < 0.9996 && !eluted && level_b[L + 1] >= level_b[L]))
            break;
        ++L;
    }

    // Not through the column by the end of the program: it finishes at the last retention factor.
    if (f_pos < 1)
        ret = ret_end + (1 + k) * t0 * (1 - f_pos);
    if (gradient_slot)
        ret = ret_end + (1 + k) * t0 * (1 - f_pos);
    elution_pct = elution;
    final_k = k;
    cs.final_tmf[s][i] = t0 * 60;
    cs.plate_comp[s][i] = plates;
    if (cs.lib_active && ret > 1000) {
        ret = 1000;
        final_k = 10;
    }
}

} // namespace engine
