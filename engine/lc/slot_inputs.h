// Copies of the LC inputs of one column slot into another: what a simulation of the slot reads. The
// translated slot 54 runs on the column, instrument and program of its own, and on every other input
// of its original; a scratch slot (design points, named compounds) or a new translation copies all.
#pragma once

namespace engine {

// The inputs a translation takes unchanged from its original: the column temperature (°C), the eluent
// B whose viscosity sets the back pressure, the isocratic and gradient flags, the flow regulation of
// the program, the column efficiency (%), the run counts of the retention model (gradient runs: one
// run elutes at the start composition; temperature runs and the library's two temperatures) and the
// gradient-time tuning.
void copy_lc_conditions(int from, int to);

// Every LC input of slot `from` that a simulation reads, into slot `to`: the conditions above, the
// column (length mm, internal diameter mm, particle size µm, column factor), the instrument volumes
// (injection µL, dwell and detector mL, extra-column µL and the isocratic start hold) and the program
// (level count, each level's %B and time in min, and the flow in mL/min of every level; %B and time
// of the levels beyond the count stay as they were).
void copy_lc_inputs(int from, int to);

} // namespace engine
