// GC elution along a run's oven and carrier-gas programs: the run as a table of half-second steps
// (temperature K, share of the column crossed by the carrier gas), a compound's retention time (s), and
// the pre-exponential factor (as ln a) that puts a compound at a given retention time.
#include "gc/gc_elution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gc/carrier_gas.h"
#include "gc/flow_model.h"
#include "gc/program_profile.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"

namespace engine {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double run_after_programs_s = 7200.0;
constexpr double longest_run_s = 100000.0;

// Retention factor k and the share of step j that the compound moves: share / (1 + k); exp(ln k) may
// overflow to +Inf, which gives a share of 0.
double compound_share(double column_share, double ln_k) {
    return column_share / (1.0 + std::exp(ln_k));
}

// d(share)/d(ln a) = −share · k / (1 + k), written so that k = 0 and k = +Inf both give 0.
double share_slope(double column_share, double ln_k) {
    const double k = std::exp(ln_k);
    return -column_share / ((1.0 + k) * (1.0 + 1.0 / k));
}

} // namespace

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
    const int steps = static_cast<int>(std::ceil(end_s / run.step_s));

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
            return column.hold_up_s(T_K, cs.pi[s]);
        }
    };
    run.start_hold_up_s = hold_up_at(0.0, oven.value_at(0.0) + kelvin_offset);
    run.T_K.resize(steps);
    run.column_share.resize(steps);
    for (int j = 0; j < steps; ++j) {
        const double t = (j + 0.5) * run.step_s;
        const double T_K = oven.value_at(t) + kelvin_offset;
        run.T_K[j] = T_K;
        run.column_share[j] = run.step_s / hold_up_at(t, T_K);
    }
    return run;
}

gc_elution elute_compound(const gc_run& run, double ln_a, double b_K) {
    gc_elution e;
    if (run.T_K.empty() || std::isnan(ln_a) || std::isnan(b_K))
        return e;
    e.k_start = std::exp(ln_a + b_K / run.T_K.front());
    double moved = 0.0;
    const int steps = static_cast<int>(run.T_K.size());
    for (int j = 0; j < steps; ++j) {
        const double ln_k = ln_a + b_K / run.T_K[j];
        const double share = compound_share(run.column_share[j], ln_k);
        if (moved + share >= 1.0 && share > 0.0) {
            e.eluted = true;
            e.time_s = (j + (1.0 - moved) / share) * run.step_s;
            e.temp_K = run.T_K[j];
            e.hold_up_s = run.step_s / run.column_share[j];
            e.k_end = std::exp(ln_k);
            return e;
        }
        moved += share;
    }
    return e;
}

double ln_a_for_retention_time(const gc_run& run, double b_K, double t_s) {
    const int steps = static_cast<int>(run.T_K.size());
    const double position = t_s / run.step_s;
    if (!(position >= 0.0) || !(position < steps) || std::isnan(b_K))
        return nan;
    const int m = static_cast<int>(position);
    const double part = position - m;

    // Share of the column the compound has crossed at t_s, and its slope in ln a: both fall with ln a.
    const auto crossed = [&](double ln_a, double* slope) {
        double sum = part * compound_share(run.column_share[m], ln_a + b_K / run.T_K[m]);
        double d = part * share_slope(run.column_share[m], ln_a + b_K / run.T_K[m]);
        for (int j = 0; j < m; ++j) {
            const double ln_k = ln_a + b_K / run.T_K[j];
            sum += compound_share(run.column_share[j], ln_k);
            d += share_slope(run.column_share[j], ln_k);
        }
        if (slope)
            *slope = d;
        return sum;
    };

    // An unretained compound (k = 0) crosses the whole share of the gas; it must exceed one column.
    double unretained = part * run.column_share[m];
    for (int j = 0; j < m; ++j)
        unretained += run.column_share[j];
    if (!(unretained > 1.0))
        return nan;
    const double T_mid = run.T_K[m / 2];
    const double guess = std::log(unretained - 1.0) - b_K / T_mid;
    double lo = guess - 2.0;
    double hi = guess + 2.0;
    for (int grow = 0; grow < 100 && crossed(lo, nullptr) <= 1.0; ++grow)
        lo -= hi - lo;
    for (int grow = 0; grow < 100 && crossed(hi, nullptr) >= 1.0; ++grow)
        hi += hi - lo;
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
