// Complex gradients of the LC method developer: each design point's simple gradient becomes a
// three-level gradient with a breakpoint 5 %B above the elution %B of the last peak and a steep ramp
// to the end %B after it (times in min on the slot's grid of tenths of a minute).
#pragma once

namespace engine {

// Loads design point `point` of optimisation level 1 into column_slot: blend and its complement,
// column temperature, pH, additive level and the point's gradient levels.
void load_design_point(int point);

// Breakpoint %B after a simulation of column_slot: the rounded elution %B of the last peak + 5.
int pick_gradient_breakpoint(int point);

// Reshapes the gradient of column_slot around the breakpoint bp: the point's own ramp from B1 runs on
// to bp, a steep ramp scaled by the fastest design gradient tmin (min) follows to the end %B L; the run
// end and its flow move to the new last level. F is the design gradient's start %B.
void refine_gradient_level(int point, int level, double tmin, double F, double L, double B1, double bp);

// Optimisation level 2 of active_slot: a complex gradient for every design point of level 1. Leaves
// column_slot at active_slot.
void calc_complex_gradients();

} // namespace engine
