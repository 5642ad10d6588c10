// Compressible laminar (Poiseuille) flow of a carrier gas through an open tube: hold-up time, flow
// referred to atmospheric pressure and room temperature, and the inlet pressure that gives a wanted
// flow or hold-up time. Units: pressures kPa absolute, length m, internal diameter mm, viscosity µPa·s,
// temperatures K, times s, flows mL/min, velocities cm/s.
#pragma once

namespace engine {

// The engine's kelvin offset: every °C temperature of a method becomes K by adding 273.
inline constexpr double kelvin_offset = 273.0;

// Pressure term of the hold-up time, 1/kPa:
//     (pi³ − po³) / (pi² − po²)²  =  (pi² + pi·po + po²) / ((pi − po)·(pi + po)²),
// the second form free of cancellation. pi = po gives +Inf (no pressure drop, no flow); pi < po
// gives a negative value; NaN in, NaN out.
double pressure_term(double pi_kPa, double po_kPa);

// Hold-up time, s, of an open tube of length L (m) and internal diameter d (mm):
//     tM = (128/3) · η · L² · (pi³ − po³) / (d² · (pi² − po²)²)
// in SI units (η Pa·s, L m, d m, p Pa); here η in µPa·s, d in mm, p in kPa, hence the factor 1e-3.
double hold_up_time_s(double eta_uPa_s, double length_m, double diameter_mm, double pi_kPa, double po_kPa);

// Column flow, mL/min, referred to the atmospheric pressure patm and the room temperature Troom:
//     Fo · po = π · d⁴ · (pi² − po²) / (256 · η · L)      (outlet volume flow times outlet pressure)
//     F       = Fo · (po / patm) · (Troom / Tcol)
// The product Fo·po stays finite for a vacuum outlet (po = 0), so F needs no outlet volume flow.
// With η µPa·s, d mm, p kPa, L m: F = π d⁴ (pi² − po²) / (256 η L patm) · 6e4 · Troom / Tcol.
double reference_flow_mL_min(double eta_uPa_s, double length_m, double diameter_mm, double pi_kPa,
                             double po_kPa, double column_K, double atm_kPa, double room_K);

// Average linear velocity, cm/s: ū = 100 · L / tM (L in m, tM in s).
double linear_velocity_cm_s(double length_m, double hold_up_s);

// The inlet pressure, kPa absolute, that carries the flow F (mL/min, referred as above); closed form
//     pi = √(po² + F · 256 · η · L · patm · Tcol / (π · d⁴ · 6e4 · Troom)).
// A negative flow gives NaN.
double inlet_for_flow(double flow_mL_min, double eta_uPa_s, double length_m, double diameter_mm,
                      double po_kPa, double column_K, double atm_kPa, double room_K);

// The inlet pressure, kPa absolute, that gives the hold-up time tM (s). With a vacuum outlet it is the
// closed form pi = (128/3) · η · L² / (d² · tM) · 1e-3; otherwise the pressure term falls strictly from
// +Inf (pi → po) to 0, and a bracketed bisection on pi/po, limited to 200 passes, ends when the bracket
// is narrower than 1e-14 of its value. tM = +Inf gives po; tM ≤ 0 or NaN (or NaN dimensions) give NaN.
double inlet_for_hold_up_time(double hold_up_s, double eta_uPa_s, double length_m, double diameter_mm,
                              double po_kPa);

// Junction pressure, kPa absolute, of two open tubes in series at one temperature and carrying one gas:
// the same mass flow passes both, so k1·(pi² − pm²) = k2·(pm² − po²) with k = d⁴ / L, and
//     pm = √((k1 · pi² + k2 · po²) / (k1 + k2)).
// A front tube of no length (k1 infinite) gives pi, a back tube of no length gives po.
double junction_pressure(double pi_kPa, double po_kPa, double front_length_m, double front_diameter_mm,
                         double back_length_m, double back_diameter_mm);

} // namespace engine
