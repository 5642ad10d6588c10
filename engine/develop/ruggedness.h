// Ruggedness study of an LC method: the method re-simulated on a full factorial grid of small
// deviations of start and end %B, flow (mL/min), column temperature (°C), pH, additive level, B-solvent
// blend (%) and gradient time (%), with the critical resolution of every point and each factor's effect.
#pragma once

namespace engine {

// Factors of the study, in their nesting order (start %B outermost, gradient time innermost).
enum rugged_factor : int {
    rugged_start_b = 1,
    rugged_end_b,
    rugged_flow,
    rugged_temperature,
    rugged_ph,
    rugged_additive,
    rugged_blend,
    rugged_gradient_time,
};
constexpr int rugged_factor_total = 8;

// Studies column_slot (slots 1..11, which the grid has room for); the argument has no effect. Fills
// the slot's grid, point and factor counts and the effect of every factor varied alone, and leaves the
// method as it found it, simulated at its nominal values. Does nothing before the engine is ready.
void calc_ruggedness(bool unused = true);

} // namespace engine
