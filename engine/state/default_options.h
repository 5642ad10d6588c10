// Default options stored once at engine start: LC injection volume (µL), plate number and maximum
// flow (mL/min) of the first column, the ruggedness tolerances of slot 1, GCxGC modulation settings,
// coupled-, pre- and post-column shares and correction factors.
#pragma once

#include "base/indexed_array.h"

namespace engine {

// Ruggedness tolerance (± range) of the additive level `paa_level` per slot, used by the LC
// ruggedness study when the slot has more than one additive run; no edit field changes it.
extern per_slot<double> ruggedness_additive_tol;

// Stores the default options into the state record, the program level table, the work blocks and the
// ruggedness statics. Needs the record and the blocks.
void set_default_options();

} // namespace engine
