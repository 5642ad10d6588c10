// Length (m) of a restrictor for a wanted head pressure (kPa), velocity (cm/s) or hold-up time (min) at a
// given flow (mL/min), by closed form or by a bracketed search on the length.
#include "gc/restrictor_length.h"

#include <cmath>
#include <limits>

#include "gc/carrier_gas.h"
#include "gc/flow_model.h"
#include "gc/monotone_solve.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

namespace engine {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double shortest_m = 1e-6; // first length of the search bracket, m

double wanted_length_m(const gc_column& restrictor, int s) {
    const common_stuff& cs = *engine_state;
    const double T_K = cs.temp_set[s] + kelvin_offset;
    const double flow = cs.flow_initial[s];
    if (!(flow > 0.0) || !(restrictor.diameter_mm > 0.0))
        return nan;
    // pi² − po² of one metre at this flow, kPa²: the flow model's pressure at L = 1 m.
    gc_column one_metre = restrictor;
    one_metre.length_m = 1.0;
    const double p1 = one_metre.inlet_for_flow(flow, T_K);
    const double drop_per_m = (p1 - restrictor.po_kPa) * (p1 + restrictor.po_kPa);
    const auto hold_up_s = [&](double length_m) {
        gc_column c = restrictor;
        c.length_m = length_m;
        return c.hold_up_s(T_K, std::sqrt(c.po_kPa * c.po_kPa + drop_per_m * length_m));
    };
    switch (cs.type_regulation[s]) {
    case 3: {
        const double velocity = cs.linear_initial[s];
        const auto velocity_at = [&](double length_m) {
            return linear_velocity_cm_s(length_m, hold_up_s(length_m));
        };
        // The velocity falls as the restrictor grows; a wanted velocity above that of the shortest
        // restrictor (the outlet flow spread over the bore) has no length.
        if (!(velocity_at(shortest_m) >= velocity))
            return nan;
        return solve_monotone(velocity_at, velocity, shortest_m, 2.0 * shortest_m, false);
    }
    case 4:
        return solve_monotone(hold_up_s, cs.tdf_initial[s] * 60.0, 0.0, shortest_m, true);
    default: {
        double pi = cs.gauge_pi[s] == 0.0 ? cs.atm_pres[s] + 0.001 : cs.gauge_pi[s] + cs.atm_pres[s];
        if (pi < restrictor.po_kPa)
            pi = restrictor.po_kPa + 1.0;
        return (pi - restrictor.po_kPa) * (pi + restrictor.po_kPa) / drop_per_m;
    }
    }
}

} // namespace

void calc_restrictor_length() {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    if (s < 1 || s > max_slots)
        return;
    const int wanted = cs.type_regulation[s];
    const double gauge = cs.gauge_pi[s];
    const double velocity = cs.linear_initial[s];
    const double hold_up = cs.tdf_initial[s];
    cs.lengths[s] = wanted_length_m(column_of_slot(s), s);

    // The other quantities at that length, from the flow the restrictor carries.
    cs.type_regulation[s] = 2;
    calc_carrier_gas(method_table->regulation_mode[s]);
    cs.type_regulation[s] = wanted;
    if (wanted == 3)
        cs.linear_initial[s] = velocity;
    else if (wanted == 4)
        cs.tdf_initial[s] = hold_up;
    else
        cs.gauge_pi[s] = gauge;
}

} // namespace engine
