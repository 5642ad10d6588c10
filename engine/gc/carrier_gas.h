// The carrier-gas flow model of a GC column slot: gas viscosity from the state's viscosity lines, inlet
// pressure, flow, average linear velocity and hold-up time at the oven temperature of the slot's set
// points, the 32-point hold-up-time grid, and the injector liner values. Pressures kPa (absolute unless
// gauge), flows mL/min at atm_pres and room_temp, velocities cm/s, hold-up times min, temperatures °C.
#pragma once

#include "state/slot_roles.h"

namespace engine {

// Segment 1..25 of the viscosity lines of carrier gas `gas` that serves T (K): segment s from
// dead_tmpp[s] up to dead_tmpp[s + 1]; below the first breakpoint segment 1, from the last filled one
// on the last segment. Sets dead_ok. The gas number is taken into 1..4 (0, "no gas chosen", as helium).
int lookup_viscosity_line(int gas, double T_K);

// Carrier-gas viscosity, µPa·s, at T (K): the line value aa·T + bb of the segment is (128/3000)·η.
double carrier_gas_viscosity(int gas, double T_K);

// A slot's column as the flow model sees it: gas, length (m), effective internal diameter u − 0.002·df
// (mm), outlet and atmospheric pressure (kPa absolute) and the reference temperature of flows (K).
struct gc_column {
    int gas = 1;
    double length_m = 0;
    double diameter_mm = 0;
    double po_kPa = 0;
    double atm_kPa = 0;
    double room_K = 0;

    double viscosity(double T_K) const { return carrier_gas_viscosity(gas, T_K); }
    double hold_up_s(double T_K, double pi_kPa) const;
    double flow_mL_min(double T_K, double pi_kPa) const;
    double inlet_for_flow(double flow_mL_min, double T_K) const;
    double inlet_for_hold_up(double hold_up_s, double T_K) const;
};
gc_column column_of_slot(int slot);

// The flow model on column_slot. The slot's type_regulation names the quantity held at the oven
// temperature temp_set (1 inlet pressure gauge_pi, 2 flow_initial, 3 linear_initial, 4 tdf_initial; any
// other value as 1); the other three are solved there. The calculation type (as a rule the slot's
// regulation_mode) says what the 32-point grid holds as the oven temperature changes: 1 the inlet
// pressure, 2 the flow, 3 the hold-up time (velocity), 5 the flow program (grid points are the
// breakpoints of the oven and flow programs); 0 and 4 are computed as 1. A type outside 0..5 stores 155
// in calc_error and computes nothing.
// On return: flow_initial, linear_initial, tdf_initial (those not held) at temp_set, gauge_pi = solved
// inlet − atm_pres, po unchanged, the grid tables dead_temp, dead_time, dead_flow, dead_pi (gauge) and
// the hold-up-time lines dead_a, dead_b, dead_tmp (lines joining neighbouring grid points, tM(T) in s
// over T in K). pi holds the solved absolute inlet only after calculation type 1 with a held flow,
// velocity or hold-up time; a held inlet pressure sets pi to gauge_pi + atm_pres (atm_pres + 0.001 kPa
// for a gauge_pi of 0) and is computed with it, or with po + 1 kPa when it is below po; every other
// calculation leaves pi as it was.
void calc_carrier_gas(int calc_type);

// The column's absolute inlet pressure, kPa, at its set-point oven temperature as the flow model last
// solved it: the inlet that carries the slot's flow_initial at temp_set. pi may hold the held or an
// earlier pressure, and behind a restrictor liner gauge_pi is the head of the liner; what works with
// or shows the column's own inlet takes this one. 0 for a slot outside 1..54.
double solved_inlet_kPa(int s);

// Injector values of column_slot from its column flow: the liner flow at injector temperature and inlet
// pressure, (injector_temp + 273)·F/(room_temp + 273)·atm_pres/(gauge_pi + atm_pres) (with vacuum_inlet
// and a positive VACGCIP, VACGCIP is the liner pressure), the splitless time range of 1.5 to 2 liner
// volumes (min) and the optimal column flow range of the gas and internal diameter (mL/min).
void calc_injector_flow();

} // namespace engine
