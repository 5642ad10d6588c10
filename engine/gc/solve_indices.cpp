// Two-run fit of GC retention parameters (a dimensionless, b in K) to measured retention times (s), and
// the simulation of the measured runs with them.
#include "gc/solve_indices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gc/alkane_series.h"
#include "gc/carrier_gas.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {

namespace {

constexpr double widest_b_K = 50000.0;
constexpr double b_scan_step_K = 2000.0;
constexpr double run_discrimination_s = 1e-6;
constexpr int estimate_scan_steps = 8;
constexpr double match_window_s = 30.0;

void copy_compounds(int from, int to) {
    common_stuff& cs = *engine_state;
    const int n = std::clamp(cs.comp_no[from], 0, max_compounds);
    cs.comp_no[to] = n;
    for (int i = 1; i <= n; ++i) {
        cs.comp_name[to][i] = cs.comp_name[from][i];
        cs.ak[to][i] = cs.ak[from][i];
        cs.bk[to][i] = cs.bk[from][i];
        cs.dg[to][i] = cs.dg[from][i];
    }
}

// The run-1 set-up that the fit's set-up saves and the fit restores before it starts.
void save_run1_setup() {
    const common_stuff& cs = *engine_state;
    saved_column_setup& saved = solver_record->saved_setup;
    saved.regulation_type = cs.type_regulation[original_slot];
    saved.hold_up_time = cs.tdf_initial[original_slot];
    saved.linear_velocity = cs.linear_initial[original_slot];
    saved.flow = cs.flow_initial[original_slot];
    saved.oven_temp = method_table->level_temp[original_slot][1];
    saved.gauge_inlet = cs.gauge_pi[column_slot];
}

// The absolute inlet pressure comes back as the saved gauge pressure plus the solver's own
// atmospheric pressure, 101.325 kPa, whatever atm_pres of the slot holds.
void restore_run1_setup() {
    common_stuff& cs = *engine_state;
    const solver_record_block& r = *solver_record;
    cs.type_regulation[column_slot] = r.saved_setup.regulation_type;
    cs.tdf_initial[original_slot] = r.saved_setup.hold_up_time;
    cs.linear_initial[original_slot] = r.saved_setup.linear_velocity;
    cs.flow_initial[original_slot] = r.saved_setup.flow;
    cs.temp_set[original_slot] = r.saved_setup.oven_temp;
    cs.gauge_pi[column_slot] = r.saved_setup.gauge_inlet;
    cs.pi[original_slot] = r.saved_setup.gauge_inlet + r.atmosphere_kpa;
}

// Match quality of each measured peak against its compound's simulated time in run 1.
void score_measured_peaks() {
    const common_stuff& cs = *engine_state;
    measured_peaks_block& peaks = *measured_peaks;
    const int entries = std::min(peaks.measured_peak_count, max_measured_peaks);
    const int n = std::clamp(cs.comp_no[original_slot], 0, max_compounds);
    measured_runs->thirty_second_flag = false;
    for (int k = 1; k <= entries; ++k) {
        const int c = peaks.peak_compound[k];
        peaks.match_quality[k] = 0;
        if (c < 1 || c > n)
            continue;
        const double measured_s = measured_runs->peak_time[1][c];
        const double simulated_s = cs.ret_comp[original_slot][c];
        if (!(measured_s > 0.0) || !(simulated_s > 0.0))
            continue;
        if (std::fabs(simulated_s - measured_s) <= match_window_s) {
            peaks.match_quality[k] = 2;
        } else {
            peaks.match_quality[k] = 1;
            measured_runs->thirty_second_flag = true;
        }
    }
}

} // namespace

bool fit_retention_parameters(const gc_run& run1, double phi1, const gc_run& run2, double phi2, double t1_s,
                              double t2_s, double& ak, double& bk, double b_start_K) {
    if (!(phi1 > 0.0) || !(phi2 > 0.0) || !(t1_s > 0.0) || !(t2_s > 0.0))
        return false;
    const double shift = std::log(phi2) - std::log(phi1);
    // Miss of run 2, s, when run 1 is met exactly with exponent b; NaN when run 1 cannot be met.
    const auto miss = [&](double b, double& ln_a1) {
        ln_a1 = ln_a_for_retention_time(run1, b, t1_s);
        if (std::isnan(ln_a1))
            return std::numeric_limits<double>::quiet_NaN();
        const gc_elution e = elute_compound(run2, ln_a1 + shift, b);
        return (e.eluted ? e.time_s : std::numeric_limits<double>::infinity()) - t2_s;
    };
    // Scans b from `from` to `to` in `steps` steps for a change of sign that the runs tell apart and
    // bisects it.
    const auto search = [&](double from, double to, int steps) {
        double ln_a = 0.0;
        double lo = from;
        double miss_lo = miss(lo, ln_a);
        for (int j = 1; j <= steps; ++j) {
            const double b = from + (to - from) * j / steps;
            const double miss_b = miss(b, ln_a);
            // Runs alike in everything give misses of a rounding's size only, whatever b.
            const bool told_apart = std::fabs(miss_lo) + std::fabs(miss_b) > run_discrimination_s;
            if (!std::isnan(miss_lo) && !std::isnan(miss_b) && (miss_lo > 0.0) != (miss_b > 0.0) &&
                told_apart) {
                double hi = b;
                const bool rising = miss_b > 0.0;
                for (int pass = 0; pass < 60 && hi - lo > 1e-9 * hi; ++pass) {
                    const double mid = 0.5 * (lo + hi);
                    const double m = miss(mid, ln_a);
                    if (std::isnan(m))
                        return false;
                    if (std::fabs(m) < 1e-9) {
                        lo = hi = mid;
                        break;
                    }
                    ((m > 0.0) == rising ? hi : lo) = mid;
                }
                bk = 0.5 * (lo + hi);
                miss(bk, ln_a);
                ak = std::exp(ln_a) / phi1;
                return std::isfinite(ak);
            }
            lo = b;
            miss_lo = miss_b;
        }
        return false;
    };
    if (b_start_K > 0.0) {
        const double x = solver_record->estimate_factor;
        if (search((0.85 - 0.45 * x / 4.0) * b_start_K, (0.75 * x + 1.15) * b_start_K, estimate_scan_steps))
            return true;
    }
    return search(0.0, widest_b_K, static_cast<int>(widest_b_K / b_scan_step_K));
}

void simulate_gc_slot_run(int s, const gc_run& run) {
    common_stuff& cs = *engine_state;
    const int n = std::clamp(cs.comp_no[s], 0, max_compounds);
    const double ln_phi = std::log(phase_ratio_factor(s));
    cs.ret_comp[s][0] = run.start_hold_up_s;
    // Runs 1 and 2 elute only the compounds that take part in them: a compound whose fit failed has no
    // parameters that place it in run 2.
    const bool gated = s == original_slot || s == second_column_slot;
    for (int i = 1; i <= n; ++i) {
        cs.ret_comp[s][i] = 0.0;
        if (gated && cs.select_comp_to_use[s][i] <= 0)
            continue;
        if (!(cs.bk[s][i] > 0.0) || !(cs.ak[s][i] > 0.0))
            continue;
        const gc_elution e = elute_compound(run, std::log(cs.ak[s][i]) + ln_phi, cs.bk[s][i]);
        if (!e.eluted)
            continue;
        cs.ret_comp[s][i] = e.time_s;
        cs.final_temp[s][i] = e.temp_K;
        cs.final_tmf[s][i] = e.hold_up_s;
        cs.initial_k[s][i] = e.k_start;
        cs.final_k_value[s][i] = e.k_end;
    }
}

void solve_indices() {
    common_stuff& cs = *engine_state;
    measured_runs_block& mr = *measured_runs;
    const int measured = std::clamp(mr.peak_count, 0, max_compounds);
    for (int r = 1; r <= 3; ++r)
        for (int i = 1; i <= measured; ++i)
            mr.saved_peak_time[r][i] = mr.peak_time[r][i];

    cs.calc_error = 0;
    solver_running = true;
    cs.match = true;
    column_slot = original_slot;
    save_run1_setup();
    const int last_run = verification_run ? 3 : 2;
    for (int r = 2; r <= last_run; ++r)
        copy_compounds(1, r);

    // The flow model of each run slot, then the run tables; a run whose calculation type the flow model
    // refuses is not simulated.
    indexed_array<gc_run, 1, 3> runs;
    indexed_array<bool, 1, 3> run_ok{};
    for (int r = 1; r <= last_run; ++r) {
        const int error_before = cs.calc_error;
        cs.calc_error = 0;
        column_slot = r;
        calc_carrier_gas(method_table->regulation_mode[r]);
        run_ok[r] = cs.calc_error == 0;
        if (cs.calc_error == 0)
            cs.calc_error = error_before;
        if (run_ok[r])
            runs[r] = build_gc_run(r);
    }
    const auto simulate_runs = [&] {
        for (int r = 1; r <= last_run; ++r)
            if (run_ok[r])
                simulate_gc_slot_run(r, runs[r]);
    };
    simulate_runs();

    if (second_fit_phase && run_ok[1] && run_ok[2]) {
        column_slot = original_slot;
        restore_run1_setup();
        load_alkane_series_fit();
        build_fine_alkane_series();
        simulate_fine_alkane_series(runs[1], phase_ratio_factor(1), runs[2], phase_ratio_factor(2));
        const int n = std::min(measured, std::clamp(cs.comp_no[original_slot], 0, max_compounds));
        for (int i = 1; i <= n; ++i) {
            const double t1 = mr.peak_time[1][i];
            const double t2 = mr.peak_time[2][i];
            if (!(t1 > 0.0) || !(t2 > 0.0))
                continue; // not measured in both runs: nothing to fit
            double a = 0.0;
            double b = 0.0;
            const int nearest = nearest_fine_alkane(t1, t2);
            const double b_start = nearest > 0 ? cs.bbb[nearest] : 0.0;
            if (fit_retention_parameters(runs[1], phase_ratio_factor(1), runs[2], phase_ratio_factor(2), t1,
                                         t2, a, b, b_start)) {
                cs.ak[original_slot][i] = a;
                cs.bk[original_slot][i] = b;
                cs.select_comp_to_use[second_column_slot][i] = 1;
            } else {
                cs.calc_error = 200;
                cs.select_comp_to_use[second_column_slot][i] = -1;
            }
        }
        for (int r = 2; r <= last_run; ++r)
            copy_compounds(1, r);
        simulate_runs();
    }

    if (measured_peaks->measured_peak_count > 0)
        score_measured_peaks();

    const int shown = std::clamp(cs.comp_no[original_slot], 0, max_compounds);
    for (int i = 1; i <= shown; ++i) {
        fit_run_copy[1][i] = cs.ret_comp[original_slot][i];
        fit_run_copy[2][i] = cs.ret_comp[second_column_slot][i];
    }
    for (int r = 1; r <= 3; ++r)
        for (int i = 1; i <= measured; ++i)
            mr.peak_time[r][i] = mr.saved_peak_time[r][i];
    cs.match = false;
    solver_running = false;
    index_fit_started = false;
    two_run_fit_active = false;
    column_slot = original_slot;
}

} // namespace engine
