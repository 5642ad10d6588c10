// Trial simulations of the method developer: every design-point, refinement and ruggedness trial is one
// full LC simulation of column_slot, counted so that the cost of a search can be read off.
#pragma once

namespace engine {

using trial_simulation_fn = void (*)();

// The simulation every trial runs: the LC chromatogram simulation. Tests may put a model of their own
// in its place to follow a search step by step; nothing in the program changes it.
extern trial_simulation_fn developer_simulation;

// Trials simulated by the developer since the start of the run (or since a caller cleared it).
extern long long developer_trial_count;

// One trial: simulates column_slot, which the simulation leaves as it found it.
void run_trial();

} // namespace engine
