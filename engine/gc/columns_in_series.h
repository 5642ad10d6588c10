// Two open tubes in series on one carrier-gas stream: a column behind its restrictor liner (vacuum-outlet
// set-up, the liner solved on the scratch slot 10) and two columns coupled in series (slots 1 and 2).
// Pressures kPa (absolute unless gauge), flows mL/min at atm_pres and room_temp, hold-up times min.
#pragma once

namespace engine {

// The restrictor liner in front of the column of column_slot (vacgclen m, vacgcdia mm, vacgcdf µm of the
// slot), right after the flow model has run on the column: the scratch slot 10 takes the liner, with the
// column's solved inlet pressure (gauge_pi + atm_pres) as its outlet, the column's gas, oven temperature
// and flow (held, regulation 2); the flow model runs on it with the calculation type `calc_type`, VACGCIP
// of the column becomes the liner's absolute inlet pressure at the oven temperature, and the flow model
// runs on the column again. A liner of no length has no pressure drop: VACGCIP is then the column's
// solved inlet pressure and slot 10 is left alone.
void calc_vacuum_column(int calc_type);

// The column of column_slot behind its restrictor liner, with the quantity of type_regulation held: the
// inlet pressure (1) is the pressure at the head of the liner, gauge_pi + atm_pres; then the junction
// of liner and column is solved first (pim, the column's inlet) and the column computed from it; a held
// flow, velocity or hold-up time (2 to 4) belongs to the column, which is computed first, and the liner
// is solved behind it. On return pim is the column's solved inlet pressure (pi follows the flow model's
// rule), VACGCIP the head of the liner and gauge_pi = VACGCIP − atm_pres, the pressure the inlet holds,
// so that a new calculation with the same inputs gives the same results.
void calc_vacuum_inlet_column(int calc_type);

// Slots 1 (front) and 2 (back) coupled in series in one oven (temp_set, gas of slot 1; slot 2 takes
// both): the held quantity of slot 1 (type_regulation[1]) belongs to the pair: 1 its inlet pressure
// gauge_pi[1], 2 its flow flow_initial[1], 3 its average velocity linear_initial[1] over both lengths, 4
// its hold-up time tdf_initial[1]; the pair's outlet is po[2]. The junction pim becomes po[1] and pi[2];
// slots 1 and 2 then hold each column's own flow-model results (the held field of slot 1 keeps the value
// given for the pair), and the pair values coupled_tdf (min), coupled_lv (cm/s), coupled_pi, coupled_po,
// coupled_tdf_correction (tdf[2]/tdf[1]), front_percent = back_percent = 1 (each column's hold-up counts
// whole in coupled_tdf), actual_coupled_percent (front share of the hold-up time), per_length_front and
// front_coupled_length are stored. column_slot is restored.
void calc_coupled_columns(int calc_type);

} // namespace engine
