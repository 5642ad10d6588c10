// Column and carrier-gas flow model of every slot: gas, dimensions (GC: m, mm, µm; LC: mm, mm, µm),
// pressures (kPa, absolute unless gauge), flow (mL/min), velocity (cm/s), hold-up time (min), oven °C.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct column_flow_fields {
    // Carrier gas of the slot: 1 helium, 2 hydrogen, 3 nitrogen, 4 argon.
    per_slot<int> gas;
    // Column length: GC m, LC mm.
    per_slot<double> lengths;
    // GC: film thickness of the stationary phase, µm; the flow model works with the effective internal
    // diameter u − 0.002 × df (mm).
    per_slot<double> df;
    // Column internal diameter, mm (GC and LC).
    per_slot<double> u;
    // LC: porosity value of the column packing; slots 1 (method to be translated) and 54 (translation) are
    // used.
    per_slot<double> p_value;
    // Not used by any routine.
    per_slot<double> dp;
    // GC: absolute inlet pressure, kPa: the held inlet (gauge_pi + atm_pres) under regulation 1, the solved
    // inlet after a constant-pressure run of a held flow, velocity or hold-up time, otherwise what it held
    // before; the inlet the flow model last solved is solved_inlet_kPa (carrier_gas.h).
    per_slot<double> pi;
    // GC: absolute outlet pressure, kPa: atm_pres for an atmospheric outlet, 0 for a vacuum outlet, or a
    // typed value.
    per_slot<double> po;
    // Coupled columns in series: entry 1 is the length (m) of the first column, entry 2 that of the second,
    // as the coupled-column solve reads and updates them; other entries are not used.
    per_slot<double> coupled_lengths;
    // GC: carrier-gas flow, mL/min, referred to atmospheric pressure and room temperature (room_temp, 22.0
    // °C): the set point under regulation 2, otherwise the computed flow.
    per_slot<double> flow_initial;
    // GC: average linear velocity, cm/s (100 × length in m / hold-up time in s): the set point under
    // regulation 3, otherwise computed.
    per_slot<double> linear_initial;
    // GC: hold-up time, min, at temp_set: the set point under regulation 4, otherwise computed.
    per_slot<double> tdf_initial;
    // Not used by any routine.
    per_slot<double> tdf_final;
    // GC: oven temperature, °C, at which the slot's flow set points hold (the flow calculator's oven
    // temperature); the 32-point grid of  is aligned to it.
    per_slot<double> temp_set;
    // Vacuum-outlet set-up (vacuum_inlet): length of the restrictor liner in front of the column, m; the two
    // liner-length edits store slots 1 and 2 (typed in mm, stored divided by 1000).
    per_slot<double> vacgclen;
    // Vacuum-outlet set-up: internal diameter of the restrictor liner, mm; the two liner-diameter edits store
    // slots 1 and 2 (typed in µm, stored divided by 1000).
    per_slot<double> vacgcdia;
    // Vacuum-outlet set-up: film thickness of the restrictor liner, µm.
    per_slot<double> vacgcdf;
    // Not used by any routine.
    per_slot<double> VacGCLV;
    // Not used by any routine.
    per_slot<double> VACGCHT;
    // Vacuum-outlet set-up: absolute pressure at the head of the restrictor liner, kPa.
    per_slot<double> VACGCIP;
    // Not used by any routine.
    per_slot<double> vacgcipentry;
    // GCxGC: temperature offset, °C, of the second oven.
    double gcxgc_temp_offset;
    // GCxGC: modulation cycle time, the time window of the second dimension.
    double gcxgc_cycle_time;
    // GCxGC: flush time that the GC peak-width routine adds to the second-dimension peak widths.
    double gcxgc_flush_time;
    // GCxGC: gauge pressure at the junction of the two columns, kPa.
    double gcxgc_junction_Pressure;
    // GCxGC: length of the junction capillary, cm, a factor of the second-dimension peak width in the GC
    // peak-width routine.
    double gcxgc_junction_length_cm;
    // GCxGC: internal diameter of the junction capillary, mm.
    double gcxgc_junction_dia_mm;
    // GC: gauge inlet pressure, kPa: the flow model writes the solved inlet − atm_pres back after every
    // solve, and an inlet edit stores the typed value divided by the pressure-unit factor.
    per_slot<double> gauge_pi;
    // Atmospheric pressure, kPa, absolute: the outlet pressure of an atmospheric outlet, the offset between
    // gauge and absolute pressures and the reference pressure of the computed flows.
    per_slot<double> atm_pres;
    // Holds its start value; no routine reads it.
    double plate_temp;
    // Not used by any routine.
    double plate_linear_velocity;
    // GC: the quantity that the flow model holds for the slot; the other three are computed: 1 inlet
    // pressure, 2 flow, 3 average linear velocity, 4 hold-up time.
    per_slot<int> type_regulation;
    // The GC elution stores in it the gauge inlet pressure of the grid point it is working at; no routine
    // reads it.
    double set_pi;
    // Holds its start value; no routine reads it.
    double actual_pi;
    // Not used by any routine.
    double new_u;
    // Not used by any routine.
    double temp_flow_set;
};

} // namespace engine
