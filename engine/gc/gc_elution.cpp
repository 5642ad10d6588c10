// GC elution along a run's oven and carrier-gas programs: the run as oven pieces and a half-second grid
// of the column hold-up time, a compound's integration steps (temperature steps of b/4000 K on rising
// ramps, k at the step fraction of the simulation coefficient table, exp(b/T) from the large exponential
// table), its retention time (s), and the pre-exponential factor (as ln a) that puts it at a given time.
#include "gc/gc_elution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gc/carrier_gas.h"
#include "gc/flow_model.h"
#include "gc/program_profile.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "tables/lookup_tables.h"

namespace engine {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double run_after_programs_s = 7200.0;
constexpr double longest_run_s = 100000.0;
constexpr double smallest_b_K = 0.5;
// b / T at or below which the table reader gives k = 1e-14 whatever the factor.
constexpr double table_low_x = 2.0;
constexpr double k_below_table = 1e-14;

// exp(b / T) as the GC reader of the large exponential table gives it (factor 1); 0 where the reader
// gives 1e-14 instead of factor × entry.
double exp_from_table(double b_K, double T_K) {
    const double x = b_K / T_K;
    return x > table_low_x ? retention_factor_from_table(x, 1.0) : 0.0;
}

double retention_factor(double a, double exp_b_over_T) {
    return exp_b_over_T > 0.0 ? a * exp_b_over_T : k_below_table;
}

// Walks the steps of a compound of exponent b through the run in time order; `visit` returns false to
// stop the walk.
template <class Visit> void walk_steps(const gc_run& run, double b_K, Visit&& visit) {
    const double b = b_K < smallest_b_K ? smallest_b_K : b_K;
    for (const gc_oven_piece& p : run.oven) {
        if (!(p.t1_s > p.t0_s))
            continue;
        // A piece over which b / T stays at or below 2 has k = 1e-14 throughout: one step.
        const bool below_table = b <= table_low_x * std::fmin(p.T0_K, p.T1_K);
        if (p.T1_K == p.T0_K || below_table) {
            // A hold (or such a piece), evaluated at the middle of each step; while a pressure or flow
            // program changes tM, steps end on the half-second grid.
            double t = p.t0_s;
            while (t < p.t1_s) {
                double t_next = p.t1_s;
                if (t < run.second_program_end_s) {
                    const double node = (std::floor(t / run.grid_step_s) + 1.0) * run.grid_step_s;
                    t_next = std::fmin(p.t1_s, node);
                }
                gc_elution_step s;
                s.t0_s = t;
                s.dt_s = t_next - t;
                const double K_per_s = (p.T1_K - p.T0_K) / (p.t1_s - p.t0_s);
                s.T0_K = p.T0_K + K_per_s * (t - p.t0_s);
                s.dT_K = K_per_s * s.dt_s;
                s.T_eval_K = s.T0_K + 0.5 * s.dT_K;
                s.column_share = s.dt_s / run.hold_up_at(t + 0.5 * s.dt_s);
                s.exp_b_over_T = below_table ? 0.0 : exp_from_table(b, s.T_eval_K);
                if (!visit(s))
                    return;
                t = t_next;
            }
            continue;
        }
        // A ramp: full temperature steps of b/4000 K and a shorter last one. On a rising ramp k is
        // taken at the step fraction θ of the simulation coefficient table, on a falling one at the
        // middle of the step.
        const bool rising = p.T1_K > p.T0_K;
        step_fraction_lookup fractions = begin_step_fractions(b, p.T0_K, rising);
        const double full_K = fractions.full_step_K;
        const double span_K = std::fabs(p.T1_K - p.T0_K);
        const double direction = rising ? 1.0 : -1.0;
        const double s_per_K = (p.t1_s - p.t0_s) / span_K;
        for (double n = 0.0;; n += 1.0) {
            const double done_K = n * full_K;
            const double remaining_K = span_K - done_K;
            if (!(remaining_K > 0.0))
                break;
            const bool last = remaining_K <= full_K;
            const double step_K = last ? remaining_K : full_K;
            const double theta = next_step_fraction(fractions, step_K);
            gc_elution_step s;
            s.t0_s = p.t0_s + done_K * s_per_K;
            s.dt_s = (last ? p.t1_s : p.t0_s + (done_K + full_K) * s_per_K) - s.t0_s;
            s.T0_K = p.T0_K + direction * done_K;
            s.dT_K = direction * step_K;
            s.T_eval_K = s.T0_K + theta * s.dT_K;
            s.column_share = s.dt_s / run.hold_up_at(s.t0_s + theta * s.dt_s);
            s.exp_b_over_T = exp_from_table(b, s.T_eval_K);
            if (!visit(s))
                return;
            if (last)
                break;
        }
    }
}

// Share of the column the compound moves in a step, and its slope in ln a: −share · k / (1 + k)²,
// written so that k = 0 and k = +Inf both give 0.
double compound_share(double column_share, double k) {
    return column_share / (1.0 + k);
}
double share_slope(double column_share, double k) {
    return -column_share / ((1.0 + k) * (1.0 + 1.0 / k));
}

} // namespace

double gc_run::hold_up_at(double t_s) const {
    if (hold_up_grid_s.empty())
        return start_hold_up_s;
    const double position = t_s / grid_step_s;
    if (!(position > 0.0))
        return hold_up_grid_s.front();
    const auto last = hold_up_grid_s.size() - 1;
    if (!(position < static_cast<double>(last)))
        return hold_up_grid_s.back();
    const auto j = static_cast<std::size_t>(position);
    const double f = position - static_cast<double>(j);
    return hold_up_grid_s[j] + (hold_up_grid_s[j + 1] - hold_up_grid_s[j]) * f;
}

gc_run build_gc_run(int s) {
    const common_stuff& cs = *engine_state;
    gc_run run;
    const gc_column column = column_of_slot(s);
    const program_profile oven = oven_profile(s);
    const program_profile second = setpoint_profile(s);
    const int calc_type = method_table->regulation_mode[s];
    const bool programmed = calc_type == 4 || calc_type == 5;
    double end_s = oven.end_time_s();
    if (programmed)
        end_s = std::fmax(end_s, second.end_time_s());
    end_s = std::fmin(end_s + run_after_programs_s, longest_run_s);
    run.end_s = end_s;
    run.second_program_end_s = programmed ? std::fmin(second.end_time_s(), end_s) : 0.0;

    // The oven pieces, cut at the end of the run; the last level is held to the end.
    for (int i = 0; i + 1 < oven.count && oven.time_s[i] < end_s; ++i) {
        const double t1 = std::fmin(oven.time_s[i + 1], end_s);
        const double T1 = oven.value_at(t1) + kelvin_offset;
        run.oven.push_back({oven.time_s[i], t1, oven.value[i] + kelvin_offset, T1});
    }
    const double program_end = oven.count > 0 ? std::fmin(oven.end_time_s(), end_s) : 0.0;
    if (program_end < end_s) {
        const double T_end = oven.value_at(program_end) + kelvin_offset;
        run.oven.push_back({program_end, end_s, T_end, T_end});
    }

    // A constant inlet pressure is the one the flow model solved, whatever pi has kept.
    const double inlet_kPa = solved_inlet_kPa(s);
    const auto hold_up_at = [&](double t_s, double T_K) {
        switch (calc_type) {
        case 2:
            return column.hold_up_s(T_K, column.inlet_for_flow(cs.flow_initial[s], T_K));
        case 3:
            return cs.tdf_initial[s] * 60.0;
        case 4: {
            double pi = second.value_at(t_s) + column.atm_kPa;
            if (pi < column.po_kPa)
                pi = column.po_kPa + 1.0;
            return column.hold_up_s(T_K, pi);
        }
        case 5:
            return column.hold_up_s(T_K, column.inlet_for_flow(second.value_at(t_s), T_K));
        default:
            return column.hold_up_s(T_K, inlet_kPa);
        }
    };
    run.start_hold_up_s = hold_up_at(0.0, oven.value_at(0.0) + kelvin_offset);
    const int nodes = static_cast<int>(std::ceil(end_s / run.grid_step_s)) + 1;
    run.hold_up_grid_s.resize(static_cast<std::size_t>(nodes));
    for (int j = 0; j < nodes; ++j) {
        const double t = j * run.grid_step_s;
        run.hold_up_grid_s[static_cast<std::size_t>(j)] = hold_up_at(t, oven.value_at(t) + kelvin_offset);
    }
    return run;
}

std::vector<gc_elution_step> gc_elution_steps(const gc_run& run, double b_K, double until_s) {
    std::vector<gc_elution_step> steps;
    if (std::isnan(b_K))
        return steps;
    walk_steps(run, b_K, [&](const gc_elution_step& s) {
        if (!(s.t0_s < until_s))
            return false;
        steps.push_back(s);
        return true;
    });
    return steps;
}

gc_elution elute_compound(const gc_run& run, double ln_a, double b_K) {
    gc_elution e;
    if (run.oven.empty() || std::isnan(ln_a) || std::isnan(b_K))
        return e;
    const double a = std::exp(ln_a);
    const double b = b_K < smallest_b_K ? smallest_b_K : b_K;
    e.k_start = retention_factor(a, exp_from_table(b, run.oven.front().T0_K));
    double moved = 0.0;
    walk_steps(run, b, [&](const gc_elution_step& s) {
        const double k = retention_factor(a, s.exp_b_over_T);
        const double share = compound_share(s.column_share, k);
        if (moved + share >= 1.0 && share > 0.0) {
            const double part = (1.0 - moved) / share;
            e.eluted = true;
            e.time_s = s.t0_s + part * s.dt_s;
            e.temp_K = s.T0_K + part * s.dT_K;
            e.hold_up_s = run.hold_up_at(e.time_s);
            e.k_end = k;
            return false;
        }
        moved += share;
        return true;
    });
    return e;
}

double ln_a_for_retention_time(const gc_run& run, double b_K, double t_s) {
    if (!(t_s >= 0.0) || !(t_s < run.end_s) || std::isnan(b_K))
        return nan;
    const std::vector<gc_elution_step> steps = gc_elution_steps(run, b_K, t_s);
    if (steps.empty())
        return nan;
    // The step that holds t_s counts up to t_s only.
    const gc_elution_step& last = steps.back();
    const double last_part = last.dt_s > 0.0 ? std::fmin(1.0, (t_s - last.t0_s) / last.dt_s) : 1.0;

    // Share of the column the compound has crossed at t_s, and its slope in ln a: both fall with ln a.
    const auto crossed = [&](double ln_a, double* slope) {
        const double a = std::exp(ln_a);
        double sum = 0.0;
        double d = 0.0;
        for (std::size_t j = 0; j < steps.size(); ++j) {
            const double w = j + 1 == steps.size() ? last_part : 1.0;
            const double k = retention_factor(a, steps[j].exp_b_over_T);
            sum += w * compound_share(steps[j].column_share, k);
            if (steps[j].exp_b_over_T > 0.0)
                d += w * share_slope(steps[j].column_share, k);
        }
        if (slope)
            *slope = d;
        return sum;
    };

    // An unretained compound (k = 0) crosses the whole share of the gas; it must exceed one column.
    double unretained = 0.0;
    for (std::size_t j = 0; j < steps.size(); ++j)
        unretained += (j + 1 == steps.size() ? last_part : 1.0) * steps[j].column_share;
    if (!(unretained > 1.0))
        return nan;
    const gc_elution_step& middle = steps[steps.size() / 2];
    const double b = b_K < smallest_b_K ? smallest_b_K : b_K;
    const double guess = std::log(unretained - 1.0) - b / (middle.T0_K + 0.5 * middle.dT_K);
    double lo = guess - 2.0;
    double hi = guess + 2.0;
    for (int grow = 0; grow < 100 && crossed(lo, nullptr) <= 1.0; ++grow)
        lo -= hi - lo;
    for (int grow = 0; grow < 100 && crossed(hi, nullptr) >= 1.0; ++grow)
        hi += hi - lo;
    // No factor places the compound when the crossed share does not pass 1 between the two (k fixed
    // at 1e-14 by the table all along, for one).
    if (!(crossed(lo, nullptr) > 1.0) || !(crossed(hi, nullptr) < 1.0))
        return nan;
    double x = 0.5 * (lo + hi);
    for (int pass = 0; pass < 100 && hi - lo > 1e-13 * std::fmax(1.0, std::fabs(x)); ++pass) {
        double slope = 0.0;
        const double f = crossed(x, &slope) - 1.0;
        if (std::fabs(f) < 1e-14)
            return x;
        if (f > 0.0)
            lo = x;
        else
            hi = x;
        const double newton = slope < 0.0 ? x - f / slope : nan;
        x = newton > lo && newton < hi ? newton : 0.5 * (lo + hi);
    }
    return x;
}

double phase_ratio_factor(int s) {
    const common_stuff& cs = *engine_state;
    return cs.u[s] > 0.0 ? 4.0 * cs.df[s] / cs.u[s] : 1.0;
}

} // namespace engine
