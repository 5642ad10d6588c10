// Carrier-gas flow model of a GC column slot: set points at the oven temperature (kPa, mL/min, cm/s,
// min), the 32-point hold-up-time grid and its lines, and the injector liner flow and splitless time.
#include "gc/carrier_gas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "gc/flow_model.h"
#include "gc/program_profile.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/gas_tables.h"
#include "state/hold_up_grid_point.h"
#include "state/shared_statics.h"
#include "state/typed_constants.h"

namespace engine {

namespace {

constexpr int viscosity_segments = 25; // filled segments of the viscosity lines of gases 1..4

// One point of the flow model: absolute inlet pressure (kPa), flow (mL/min), hold-up time (s).
struct flow_point {
    double pi_kPa;
    double flow_mL_min;
    double hold_up_s;
};

flow_point point_at_pressure(const gc_column& c, double T_K, double pi_kPa) {
    return {pi_kPa, c.flow_mL_min(T_K, pi_kPa), c.hold_up_s(T_K, pi_kPa)};
}

// The regulated slot's inlet pressure at T when the flow or the hold-up time is held.
flow_point point_at_flow(const gc_column& c, double T_K, double flow_mL_min) {
    const double pi = c.inlet_for_flow(flow_mL_min, T_K);
    return {pi, flow_mL_min, c.hold_up_s(T_K, pi)};
}

flow_point point_at_hold_up(const gc_column& c, double T_K, double hold_up_s) {
    const double pi = c.inlet_for_hold_up(hold_up_s, T_K);
    return {pi, c.flow_mL_min(T_K, pi), hold_up_s};
}

// Grid points of a flow program: the breakpoints of the oven and of the flow program, in time order,
// at most 32; temperature from the oven program and flow from the flow program at each.
struct program_point {
    double t_s;
    double T_C;
    double flow_mL_min;
};
std::vector<program_point> flow_program_points(int s) {
    const program_profile oven = oven_profile(s);
    const program_profile flow = setpoint_profile(s);
    std::vector<double> times;
    for (int i = 0; i < oven.count; ++i)
        times.push_back(oven.time_s[i]);
    for (int i = 0; i < flow.count; ++i)
        times.push_back(flow.time_s[i]);
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    std::vector<program_point> points;
    for (const double t : times) {
        if (static_cast<int>(points.size()) == grid_points)
            break;
        points.push_back({t, oven.value_at(t), flow.value_at(t)});
    }
    return points;
}

// Lines tM(T) = a·T + b (s over K) joining neighbouring grid points; entry 1 takes the line of entry 2,
// entries after the last point continue the last line 20 K apart.
void build_hold_up_lines(int n) {
    common_stuff& cs = *engine_state;
    for (int i = 1; i <= n; ++i)
        cs.dead_tmp[i] = cs.dead_temp[i] + kelvin_offset;
    for (int i = 2; i <= n; ++i) {
        const double dT = cs.dead_tmp[i] - cs.dead_tmp[i - 1];
        const double t1 = cs.dead_time[i - 1] * 60.0;
        const double t2 = cs.dead_time[i] * 60.0;
        cs.dead_a[i] = dT != 0.0 ? (t2 - t1) / dT : 0.0;
        cs.dead_b[i] = t2 - cs.dead_a[i] * cs.dead_tmp[i];
    }
    cs.dead_a[1] = n >= 2 ? cs.dead_a[2] : 0.0;
    cs.dead_b[1] = n >= 2 ? cs.dead_b[2] : cs.dead_time[1] * 60.0;
    for (int i = n + 1; i <= grid_points; ++i) {
        cs.dead_tmp[i] = cs.dead_tmp[i - 1] + 20.0;
        cs.dead_a[i] = cs.dead_a[i - 1];
        cs.dead_b[i] = cs.dead_b[i - 1];
    }
}

void store_grid_point(int i, double T_C, const flow_point& p) {
    common_stuff& cs = *engine_state;
    cs.dead_temp[i] = T_C;
    cs.dead_pi[i] = p.pi_kPa;
    cs.dead_flow[i] = p.flow_mL_min;
    cs.dead_time[i] = p.hold_up_s / 60.0;
}

} // namespace

int lookup_viscosity_line(int gas, double T_K) {
    common_stuff& cs = *engine_state;
    const int g = carrier_gas_row(gas);
    cs.dead_ok = false;
    int seg = 1;
    while (seg < viscosity_segments && T_K >= cs.dead_tmpp[g][seg + 1])
        ++seg;
    cs.dead_ok = true;
    return seg;
}

double carrier_gas_viscosity(int gas, double T_K) {
    const common_stuff& cs = *engine_state;
    const int g = carrier_gas_row(gas);
    const int seg = lookup_viscosity_line(gas, T_K);
    return (cs.dead_aa[g][seg] * T_K + cs.dead_bb[g][seg]) * 3000.0 / 128.0;
}

double gc_column::hold_up_s(double T_K, double pi_kPa) const {
    return hold_up_time_s(viscosity(T_K), length_m, diameter_mm, pi_kPa, po_kPa);
}

double gc_column::flow_mL_min(double T_K, double pi_kPa) const {
    return reference_flow_mL_min(viscosity(T_K), length_m, diameter_mm, pi_kPa, po_kPa, T_K, atm_kPa, room_K);
}

double gc_column::inlet_for_flow(double flow, double T_K) const {
    return engine::inlet_for_flow(flow, viscosity(T_K), length_m, diameter_mm, po_kPa, T_K, atm_kPa, room_K);
}

double gc_column::inlet_for_hold_up(double hold_up, double T_K) const {
    return inlet_for_hold_up_time(hold_up, viscosity(T_K), length_m, diameter_mm, po_kPa);
}

gc_column column_of_slot(int s) {
    const common_stuff& cs = *engine_state;
    gc_column c;
    c.gas = cs.gas[s];
    c.length_m = cs.lengths[s];
    c.diameter_mm = cs.u[s] - 0.002 * cs.df[s];
    c.po_kPa = cs.po[s];
    c.atm_kPa = cs.atm_pres[s];
    c.room_K = cs.room_temp + kelvin_offset;
    return c;
}

void calc_carrier_gas(int calc_type) {
    common_stuff& cs = *engine_state;
    if (calc_type < 0 || calc_type > 5) {
        cs.calc_error = 155;
        return;
    }
    const int s = column_slot;
    if (s < 1 || s > max_slots)
        return;
    cs.column_number = s;
    const gc_column c = column_of_slot(s);
    const int regulation = cs.type_regulation[s];
    const double set_K = cs.temp_set[s] + kelvin_offset;

    // The set point at the oven temperature, from the held quantity.
    flow_point set;
    switch (regulation) {
    case 2:
        set = point_at_flow(c, set_K, cs.flow_initial[s]);
        break;
    case 3:
        set = point_at_hold_up(c, set_K, 100.0 * c.length_m / cs.linear_initial[s]);
        break;
    case 4:
        set = point_at_hold_up(c, set_K, cs.tdf_initial[s] * 60.0);
        break;
    default: {
        // The held inlet becomes pi as it is; an inlet below the outlet is computed with the outlet
        // + 1 kPa, which only gauge_pi carries back.
        cs.pi[s] = cs.gauge_pi[s] == 0.0 ? c.atm_kPa + 0.001 : cs.gauge_pi[s] + c.atm_kPa;
        set = point_at_pressure(c, set_K, cs.pi[s] < c.po_kPa ? c.po_kPa + 1.0 : cs.pi[s]);
        break;
    }
    }

    // The grid: what stays constant as the oven temperature moves away from temp_set.
    int filled = grid_points;
    if (calc_type == 5) {
        const auto points = flow_program_points(s);
        filled = static_cast<int>(points.size());
        for (int i = 1; i <= filled; ++i) {
            const program_point& p = points[i - 1];
            cs.user_time[i] = p.t_s / 60.0;
            store_grid_point(i, p.T_C, point_at_flow(c, p.T_C + kelvin_offset, p.flow_mL_min));
        }
    } else {
        const double first_K = hold_up_grid_first_point_K(cs.temp_set[s]);
        for (int i = 1; i <= grid_points; ++i) {
            const double T_K = first_K + 20.0 * (i - 1);
            flow_point p;
            if (calc_type == 2)
                p = point_at_flow(c, T_K, set.flow_mL_min);
            else if (calc_type == 3)
                p = point_at_hold_up(c, T_K, set.hold_up_s);
            else
                p = point_at_pressure(c, T_K, set.pi_kPa);
            store_grid_point(i, T_K - kelvin_offset, p);
        }
        // The point of the oven temperature holds the set point itself (an oven temperature beyond the
        // grid has no point of its own).
        const int p = hold_up_grid_point(cs.temp_set[s]);
        const double ratio = (first_K + 20.0 * (p - 1)) / set_K;
        if (ratio >= 0.999 && ratio <= 1.001)
            store_grid_point(p, cs.temp_set[s], set);
    }
    build_hold_up_lines(std::max(filled, 1));
    for (int i = 1; i <= grid_points; ++i)
        cs.dead_pi[i] -= c.atm_kPa;

    if (regulation != 2)
        cs.flow_initial[s] = set.flow_mL_min;
    if (regulation != 3)
        cs.linear_initial[s] = linear_velocity_cm_s(c.length_m, set.hold_up_s);
    if (regulation != 4)
        cs.tdf_initial[s] = set.hold_up_s / 60.0;
    // A constant-pressure run of a held flow, velocity or hold-up time keeps the solved inlet in pi;
    // every other calculation leaves pi as it came. gauge_pi always carries the solved inlet.
    const bool held_inlet = regulation < 2 || regulation > 4;
    if (calc_type == 1 && !held_inlet)
        cs.pi[s] = set.pi_kPa;
    cs.gauge_pi[s] = set.pi_kPa - c.atm_kPa;
}

double solved_inlet_kPa(int s) {
    const common_stuff& cs = *engine_state;
    if (s < 1 || s > max_slots)
        return 0.0;
    return column_of_slot(s).inlet_for_flow(cs.flow_initial[s], cs.temp_set[s] + kelvin_offset);
}

void calc_injector_flow() {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    if (s < 1 || s > max_slots)
        return;
    const double flow = std::fmax(cs.flow_initial[s], 1e-7);
    const double liner_pressure =
        cs.vacuum_inlet && cs.VACGCIP[s] > 0.0 ? cs.VACGCIP[s] : cs.gauge_pi[s] + cs.atm_pres[s];
    cs.injector_flow[s] = (cs.injector_temp[s] + kelvin_offset) * flow / (cs.room_temp + kelvin_offset) *
                          cs.atm_pres[s] / liner_pressure;
    const double volumes = cs.injector_volume[s] / cs.injector_flow[s]; // min per liner volume
    cs.injector_split_time[s][1] = std::trunc(15.0 * volumes + 0.5) / 10.0;
    cs.injector_split_time[s][2] = round_half_even(20.0 * volumes + 0.5) / 10.0;
    const double g = gas_optimum_flow_factor(cs.gas[s]);
    const double d = cs.u[s];
    cs.optimal_flow_range[s][1] = std::trunc(5.6 * g * d * 10.0) / 10.0;
    cs.optimal_flow_range[s][2] = round_half_even(8.0 * g * d * 10.0) / 10.0;
}

} // namespace engine
