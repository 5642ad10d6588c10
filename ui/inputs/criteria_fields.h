// The design and robustness criteria of the method developer, per column slot: the design ranges of
// temperature (°C), pH or buffer (pH units or mM), B1 share (%) and gradient time (min); the
// plus/minus tolerances of the ruggedness study; the robust target and the required resolution.
#pragma once

#include "inputs/field_rows.h"

namespace inputs::criteria {

// Design ranges: stored on every valid exit; a changed text marks the design points out of date.
// The two ends of each range keep their least distance (5 °C, one pH or buffer step, 1 % B1) and
// the slow gradient is never shorter than the fast one.
extern const FieldRow elowtemp;
extern const FieldRow ehightemp;
extern const FieldRow ephlow;
extern const FieldRow ephhigh;
extern const FieldRow eternarylow;  // the upper B1 end, %: the range runs downwards from it
extern const FieldRow eternaryhigh; // the lower B1 end, %
extern const FieldRow egradfast;
extern const FieldRow egradslow;

// Ruggedness tolerances (±): temperature °C, pH or mM, B1 %, start and end %B, gradient time min,
// flow mL/min.
extern const FieldRow erstemp;
extern const FieldRow ersph;
extern const FieldRow ersb;
extern const FieldRow ersseb;
extern const FieldRow erstg;
extern const FieldRow ersflow;

extern const FieldRow erobusttargetrs; // resolution a robust point keeps
extern const FieldRow resgreaterthan;  // required resolution of the critical pair

} // namespace inputs::criteria
