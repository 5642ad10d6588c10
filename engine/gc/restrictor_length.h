// Restrictor length search: the length (m) of an open restrictor of given internal diameter (mm) that
// carries the given carrier-gas flow (mL/min at atm_pres and room_temp) with a wanted head pressure
// (kPa), average linear velocity (cm/s) or hold-up time (min), at its temperature (°C) and outlet pressure.
#pragma once

namespace engine {

// On column_slot (the restrictor calculator's slot 12). flow_initial is the flow the restrictor carries;
// type_regulation names the wanted quantity: 1 the inlet (head) pressure gauge_pi (2, a wanted flow at
// that head pressure, is the same pair and is solved alike), 3 linear_initial, 4 tdf_initial. The length
// follows in closed form from pressure and flow,
//     L = π · d⁴ · (pi² − po²) · 6e4 · Troom / (256 · η · F · patm · Tcol),
// and from a velocity or hold-up time by a bracketed search on L: with the flow fixed, pi² = po² + c·F·L,
// and the hold-up time rises with L while the velocity falls. The flow model then fills the other
// quantities of the slot at that length (the wanted one keeps the value given). A length no restrictor
// has — a velocity above what the flow can reach through any length with this outlet pressure, a flow
// or diameter that is not positive — is left NaN, and so are the quantities computed from it.
void calc_restrictor_length();

} // namespace engine
