// A column behind its restrictor liner and two columns coupled in series: junction pressure (kPa), the
// liner's head pressure, and the shares of the pair's hold-up time (min).
#include "gc/columns_in_series.h"

#include <cmath>

#include "gc/carrier_gas.h"
#include "gc/flow_model.h"
#include "gc/monotone_solve.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {

namespace {

// The held inlet pressure of a slot, kPa absolute: gauge_pi + atm_pres, or atm_pres + 0.001 for a
// gauge pressure of 0 (the flow model's own rule).
double held_inlet(int s) {
    const common_stuff& cs = *engine_state;
    return cs.gauge_pi[s] == 0.0 ? cs.atm_pres[s] + 0.001 : cs.gauge_pi[s] + cs.atm_pres[s];
}

// Runs the flow model on slot s with its inlet pressure held at pi (kPa absolute), then gives the slot
// back its own held quantity and that quantity's value.
void compute_at_inlet(int s, double pi_kPa, int calc_type) {
    common_stuff& cs = *engine_state;
    const int regulation = cs.type_regulation[s];
    const double flow = cs.flow_initial[s];
    const double velocity = cs.linear_initial[s];
    const double hold_up = cs.tdf_initial[s];
    cs.type_regulation[s] = 1;
    cs.gauge_pi[s] = pi_kPa - cs.atm_pres[s];
    column_slot = s;
    calc_carrier_gas(calc_type);
    cs.type_regulation[s] = regulation;
    if (regulation == 2)
        cs.flow_initial[s] = flow;
    else if (regulation == 3)
        cs.linear_initial[s] = velocity;
    else if (regulation == 4)
        cs.tdf_initial[s] = hold_up;
}

} // namespace

void calc_vacuum_column(int calc_type) {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    if (s < 1 || s > max_slots)
        return;
    cs.column_number = s;
    // The column's inlet as its flow model has just solved it (pi may keep the held or an earlier value).
    const double column_inlet = cs.gauge_pi[s] + cs.atm_pres[s];
    if (!(cs.vacgclen[s] > 0.0) && !std::isnan(cs.vacgclen[s])) {
        cs.VACGCIP[s] = column_inlet;
        return;
    }
    const int liner = vacuum_liner_slot;
    cs.po[liner] = column_inlet;
    cs.atm_pres[liner] = cs.atm_pres[s];
    cs.temp_set[liner] = cs.temp_set[s];
    cs.flow_initial[liner] = cs.flow_initial[s];
    cs.gas[liner] = cs.gas[s];
    cs.u[liner] = cs.vacgcdia[s];
    cs.df[liner] = cs.vacgcdf[s];
    cs.lengths[liner] = cs.vacgclen[s];
    cs.type_regulation[liner] = 2;
    method_table->regulation_mode[liner] = 2;
    column_slot = liner;
    calc_carrier_gas(calc_type);
    cs.VACGCIP[s] = cs.gauge_pi[liner] + cs.atm_pres[liner];
    column_slot = s;
    calc_carrier_gas(calc_type);
}

void calc_vacuum_inlet_column(int calc_type) {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    if (s < 1 || s > max_slots)
        return;
    const int regulation = cs.type_regulation[s];
    const bool head_held = regulation < 2 || regulation > 4;
    const double head = held_inlet(s);
    if (head_held) {
        gc_column column = column_of_slot(s);
        const double liner_diameter = cs.vacgcdia[s] - 0.002 * cs.vacgcdf[s];
        cs.pim = junction_pressure(head, column.po_kPa, cs.vacgclen[s], liner_diameter, column.length_m,
                                   column.diameter_mm);
        cs.gauge_pi[s] = cs.pim - cs.atm_pres[s];
    }
    calc_carrier_gas(calc_type);
    calc_vacuum_column(calc_type);
    cs.pim = cs.gauge_pi[s] + cs.atm_pres[s];
    if (head_held) {
        // The liner solved behind the column gives the head back to rounding; the held value stays as given.
        cs.VACGCIP[s] = head;
        cs.gauge_pi[s] = head - cs.atm_pres[s];
    } else {
        cs.gauge_pi[s] = cs.VACGCIP[s] - cs.atm_pres[s];
    }
}

void calc_coupled_columns(int calc_type) {
    common_stuff& cs = *engine_state;
    const int saved_slot = column_slot;
    cs.temp_set[second_column_slot] = cs.temp_set[original_slot];
    cs.gas[second_column_slot] = cs.gas[original_slot];
    gc_column front = column_of_slot(1);
    gc_column back = column_of_slot(2);
    const double T_K = cs.temp_set[original_slot] + kelvin_offset;
    const double po = back.po_kPa;
    const double total_length = front.length_m + back.length_m;

    const auto junction = [&](double p_in) {
        return junction_pressure(p_in, po, front.length_m, front.diameter_mm, back.length_m,
                                 back.diameter_mm);
    };
    const auto pair_hold_up_s = [&](double p_in) {
        gc_column f = front;
        f.po_kPa = junction(p_in);
        return f.hold_up_s(T_K, p_in) + back.hold_up_s(T_K, f.po_kPa);
    };

    double p_in;
    switch (cs.type_regulation[original_slot]) {
    case 2: {
        gc_column f = front;
        f.po_kPa = back.inlet_for_flow(cs.flow_initial[original_slot], T_K);
        p_in = f.inlet_for_flow(cs.flow_initial[original_slot], T_K);
        break;
    }
    case 3:
    case 4: {
        const double target_s = cs.type_regulation[original_slot] == 3
                                    ? 100.0 * total_length / cs.linear_initial[original_slot]
                                    : cs.tdf_initial[original_slot] * 60.0;
        p_in = solve_monotone(pair_hold_up_s, target_s, po, std::fmax(2.0 * po, po + 10.0), false);
        break;
    }
    default:
        p_in = held_inlet(1);
        if (p_in < po)
            p_in = po + 1.0;
        break;
    }

    cs.pim = junction(p_in);
    cs.po[original_slot] = cs.pim;
    compute_at_inlet(1, p_in, calc_type);
    compute_at_inlet(2, cs.pim, calc_type);

    // Each column's own hold-up time, min: the held field of slot 1 may carry the pair's value instead.
    gc_column front_behind = front;
    front_behind.po_kPa = cs.pim;
    const double tdf_front = front_behind.hold_up_s(T_K, p_in) / 60.0;
    const double tdf_back = back.hold_up_s(T_K, cs.pim) / 60.0;
    cs.front_percent = 1.0;
    cs.back_percent = 1.0;
    cs.coupled_tdf = tdf_front * cs.front_percent + tdf_back * cs.back_percent;
    cs.coupled_lv = total_length * 100.0 / (cs.coupled_tdf * 60.0);
    cs.coupled_pi = cs.pi[original_slot];
    cs.coupled_po = cs.po[second_column_slot];
    cs.coupled_tdf_correction = tdf_back / tdf_front;
    cs.actual_coupled_percent = tdf_front / cs.coupled_tdf;
    cs.per_length_front = front.length_m / total_length;
    cs.front_coupled_length = front.length_m;
    cs.precolumn_percent = 0.0;
    cs.act_pre_percent = 0.0;
    column_slot = saved_slot;
}

} // namespace engine
