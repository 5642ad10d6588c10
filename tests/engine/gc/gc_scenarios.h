// GC scenarios shared by the GC engine tests, the restrictor window test and the benchmark: a freshly
// started engine, a GC column on a slot (gas, m, mm, µm, °C, kPa), and the open-tube flow written out
// once more in SI units (Pa, m, Pa·s, K) to check the engine against.
#pragma once

#include <cmath>
#include <numbers>

#include "init/engine_start.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

namespace gc_test {

using namespace engine;

// Statics the GC roads read that the engine start leaves alone.
inline void reset_gc_statics() {
    column_slot = 1;
    fc_slot = 0;
    restrictor_requested = false;
    keep_column2_setpoints = false;
    solver_running = false;
    verification_run = false;
    second_fit_phase = false;
    index_fit_started = false;
    two_run_fit_active = false;
    optimizer_mode = false;
    for (auto& q : controlled_quantity)
        q = 0;
}

inline bool start_engine() {
    shutdown_engine();
    if (!initialise_engine())
        return false;
    reset_gc_statics();
    return true;
}

// A GC column on slot s: carrier gas (1 He, 2 H2, 3 N2, 4 Ar), length m, internal diameter mm, film µm,
// oven °C, outlet kPa absolute (atmospheric 101.325 unless given), inlet held at `gauge_kPa`.
inline void set_gc_column(int s, int gas, double length_m, double u_mm, double df_um, double temp_C,
                          double gauge_kPa, double po_kPa = 101.325) {
    common_stuff& cs = *engine_state;
    cs.gas[s] = gas;
    cs.lengths[s] = length_m;
    cs.u[s] = u_mm;
    cs.df[s] = df_um;
    cs.temp_set[s] = temp_C;
    cs.atm_pres[s] = 101.325;
    cs.po[s] = po_kPa;
    cs.gauge_pi[s] = gauge_kPa;
    cs.type_regulation[s] = 1;
    method_table->regulation_mode[s] = 1;
}

// A two-level oven program on slot s: `first_C` held `hold_s`, then `rate_C_min` up to `last_C`.
inline void set_oven_program(int s, double first_C, double hold_s, double rate_C_min, double last_C) {
    engine_state->max_level2[s] = 2;
    method_table->level_temp[s][1] = first_C;
    method_table->level_hold[s][1] = hold_s;
    method_table->level_ramp[s][1] = rate_C_min;
    method_table->level_temp[s][2] = last_C;
}

// The open-tube flow in SI units, independent of the engine: η Pa·s, L m, d m, pressures Pa, T K.
struct si_tube {
    double eta_Pa_s, length_m, diameter_m, pi_Pa, po_Pa;

    // tM = (128/3) η L² (pi³ − po³) / (d² (pi² − po²)²), s
    double hold_up_s() const {
        const double d3 = pi_Pa * pi_Pa * pi_Pa - po_Pa * po_Pa * po_Pa;
        const double d2 = pi_Pa * pi_Pa - po_Pa * po_Pa;
        return 128.0 / 3.0 * eta_Pa_s * length_m * length_m * d3 / (diameter_m * diameter_m * d2 * d2);
    }
    // Fo·po = π d⁴ (pi² − po²) / (256 η L), referred to patm and Troom, in mL/min.
    double flow_mL_min(double column_K, double atm_Pa, double room_K) const {
        const double fo_po = std::numbers::pi * std::pow(diameter_m, 4) * (pi_Pa * pi_Pa - po_Pa * po_Pa) /
                             (256.0 * eta_Pa_s * length_m);
        return fo_po / atm_Pa * room_K / column_K * 1e6 * 60.0;
    }
    double velocity_cm_s() const { return 100.0 * length_m / hold_up_s(); }
};

} // namespace gc_test
